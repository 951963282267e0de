/*
 * Keeps one influencer's progress and turns it into a multiplier. Level, cards and seat are
 * observable properties: a new level refreshes the random weight and the multiplier, a new seat
 * looks up its equipment and refreshes the multiplier, and new cards at level 0 can unlock the
 * influencer. Costs and multipliers come from the formulas service, which reads the current level
 * through `_inputs`. Inject must come before Initialize, because subscribing runs the handlers at
 * once and they use that service.
 */
#include "game/boosts/influencers/influencer.h"

#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/influencer_events.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/startup/formulas/i_formulas_service.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <utility>

namespace veloria {

namespace {

// Adds in 64 bits and clamps, so 2147483647 plus 1 stays 2147483647 instead of overflowing.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

}  // namespace

Influencer::Influencer(const IInfluencerConfig& config) : _config(config) {}

Influencer::~Influencer() { Dispose(); }

void Influencer::Inject(IFormulasService& formulasService, EquipmentLookup equipment) {
    _formulasService = &formulasService;
    _findEquipment = std::move(equipment);
}

void Influencer::Initialize() {
    _level.Subscribe(*this, [this](const std::int32_t&) { HandleLevel(); });
    _cards.Subscribe(*this, [this](const std::int32_t&) { HandleCardsCount(); });
    _assignedSlot.Subscribe(*this, [this](const EquipmentSlotData& slot) { HandleSlot(slot); });
}

void Influencer::Dispose() { GetLifetime().End(); }

std::string Influencer::ToPercentText(float multiplier) {
    // Only the part above 1 is shown: 1.125 leaves 12.5, which rounds to 12 and prints "+12%".
    const float percent = (multiplier - 1.0f) * 100.0f;
    // The default rounding mode rounds halves to the even neighbour.
    return fmt::format("+{}%", static_cast<long long>(std::nearbyint(percent)));
}

bool Influencer::CanBeUpgraded() const {
    std::int32_t cost = 0;
    return CanBeUpgraded(cost);
}

// `upgradeCost` is filled even when the answer is false. A cost of zero or less means no upgrade,
// however many cards there are.
bool Influencer::CanBeUpgraded(std::int32_t& upgradeCost) const {
    upgradeCost = GetUpgradeCost();
    if (upgradeCost <= 0) return false;
    return _cards.Value() > 0 && _cards.Value() >= upgradeCost;
}

std::int32_t Influencer::GetUpgradeCost() const {
    return _formulasService->GetInfluencerUpgradeCost(_inputs);
}

bool Influencer::TryUpgrade() {
    std::int32_t cost = 0;
    if (!CanBeUpgraded(cost)) return false;
    // The level rises before the cards are paid. Paying first would run HandleCardsCount while the
    // level is still 0, and leftover cards could buy a second upgrade inside this one. `cost` was
    // read beforehand, since the formulas follow the live level.
    _level.Set(SaturatingAdd(_level.Value(), 1));
    _cards.Set(_cards.Value() - cost);
    if (_level.Value() == 1)
        EventsHolder<OnInfluencerBecameAvailable>::Invoke({this});
    else
        EventsHolder<OnInfluencerUpgraded>::Invoke({this});
    OnNeedsToSave::Invoke();
    return true;
}

float Influencer::GetMultiplierForEquipment(const IEquipment* equipment) const {
    if (!equipment || equipment->VeloriaClass() == _config.VeloriaClass()) return _baseMultiplier;
    // Equipment of another class gets half the bonus: 1.5 becomes 0.5 * 0.5 + 1 = 1.25.
    return (_baseMultiplier - 1.0f) * 0.5f + 1.0f;
}

std::optional<SerializedInfluencer> Influencer::Serialize() const {
    if (_level.Value() == 0 && _cards.Value() == 0) return std::nullopt;
    const auto& slot = _assignedSlot.Value();
    return SerializedInfluencer{
        _config.Id(), _level.Value(), _cards.Value(), {slot.EquipmentId, slot.SlotIndex}};
}

void Influencer::Deserialize(const SerializedInfluencer* record) {
    if (!record) return;
    // The level goes in before the cards: with the level still 0, setting the cards could trigger
    // the automatic unlock and spend saved cards.
    _level.Set(record->Level);
    _cards.Set(record->Count);
    _assignedSlot.Set({record->AssignedSlot.EquipmentId, record->AssignedSlot.SlotIndex});
}

void Influencer::AddCards(std::int32_t count) { _cards.Set(SaturatingAdd(_cards.Value(), count)); }

std::string Influencer::GetCurrentMultiplierString() const { return GetMultiplierString(_level.Value()); }

std::string Influencer::GetNextLevelMultiplierString() const {
    return GetMultiplierString(SaturatingAdd(_level.Value(), 1));
}

std::string Influencer::GetMultiplierString(std::int32_t level) const {
    if (_level.Value() <= 0) return {};
    // The formula takes an offset from the current level: at level 3, asking for level 5 passes 2.
    return ToPercentText(_formulasService->GetInfluencerMultiplier(_inputs, level - _level.Value()));
}

int CompareInCollection(const IInfluencer& a, float aMultiplier, const IInfluencer& b, float bMultiplier,
                        std::optional<VeloriaClass> classFilter) {
    const bool aExists = a.Exists();
    if (aExists != b.Exists()) return aExists ? -1 : 1;
    const auto byName = [&] {
        const int order = a.Config().Name().compare(b.Config().Name());
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    };
    // Influencers not yet obtained go by name alone; class and multiplier play no part.
    if (!aExists) return byName();
    if (classFilter) {
        const bool aMatches = a.Config().VeloriaClass() == *classFilter;
        if (aMatches != (b.Config().VeloriaClass() == *classFilter)) return aMatches ? -1 : 1;
    }
    if (std::fabs(aMultiplier - bMultiplier) < 1e-7f) return byName();
    return aMultiplier > bMultiplier ? -1 : 1;
}

int Influencer::CompareTo(const IInfluencer& other,
                          std::optional<::veloria::VeloriaClass> classFilter) const {
    return CompareInCollection(*this, _multiplier.Value(), other, other.Multiplier().Value(), classFilter);
}

void Influencer::ApplyCheatValues(std::optional<std::int32_t> level, std::optional<std::int32_t> cards) {
    // Same order as in Deserialize. Level 0 together with enough cards for the first upgrade ends
    // at level 1, because the cards watcher unlocks at once.
    if (level) _level.Set(*level);
    if (cards) _cards.Set(*cards);
}

void Influencer::HandleLevel() {
    _randomWeight = _formulasService->GetInfluencerRandomWeight(_inputs);
    UpdateMultiplier();
}

void Influencer::HandleCardsCount() {
    if (_level.Value() == 0 && CanBeUpgraded()) TryUpgrade();
}

void Influencer::HandleSlot(const EquipmentSlotData& slot) {
    // An empty id, a missing lookup or unknown equipment all give null, for which the full base
    // multiplier applies.
    _assignedEquipment =
        slot.EquipmentId.empty() || !_findEquipment ? nullptr : _findEquipment(slot.EquipmentId);
    UpdateMultiplier();
}

void Influencer::UpdateMultiplier() {
    _baseMultiplier = _formulasService->GetInfluencerMultiplier(_inputs, 0);
    _multiplier.Set(GetMultiplierForEquipment(_assignedEquipment));
}

}  // namespace veloria
