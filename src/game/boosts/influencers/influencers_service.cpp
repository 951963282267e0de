/*
 * Runs the influencer collection and ties it to rewards, equipment and saves. Configure stores the
 * collaborators, Initialize builds the influencers and subscribes to them, and only then can
 * Deserialize find the ones a save names. Reward cards go to an influencer, whose level changes
 * flow back through the subscriptions into the upgrade flag and its equipment's multiplier.
 * Seating is kept twice, in the influencer's own slot and in `_slotAssignments`, and Assign and
 * Unassign change both together.
 */
#include "game/boosts/influencers/influencers_service.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/influencer_events.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/helpers/weighted_random.h"
#include "game/framework/localization/localize.h"
#include "game/framework/rewards/reward_config.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/startup/persistence/progress_serializer.h"
#include "game/startup/save/serialized_boosts.h"

#include <algorithm>
#include <limits>

namespace veloria {

namespace {

// Limits a 64-bit reward amount to the range of a card count: 3000000000 becomes 2147483647
// instead of wrapping to a negative number.
std::int32_t ToCardCount(std::int64_t count) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(count, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

InfluencersService::InfluencersService() = default;

InfluencersService::~InfluencersService() { Dispose(); }

void InfluencersService::Configure(const IInfluencersConfigsContainer& configs,
                                   Influencer::EquipmentLookup equipment, IFormulasService& formulas,
                                   engine::Random& random, ListBeforeOpening listBeforeOpening) {
    // The configs, formulas and random source are kept as pointers, so they must outlive their use
    // by this service.
    _configs = &configs;
    _findEquipment = std::move(equipment);
    _formulas = &formulas;
    _random = &random;
    _listBeforeOpening = std::move(listBeforeOpening);
}

void InfluencersService::Initialize() {
    // Does nothing before Configure, and nothing on a repeated call once influencers exist, so no
    // influencer is created twice.
    if (!_configs || !_influencers.empty()) return;
    for (const IInfluencerConfig* config : _configs->GetAll()) {
        auto influencer = std::make_unique<Influencer>(*config);
        influencer->Inject(*_formulas, [this](std::string_view id) { return FindEquipment(id); });
        influencer->Initialize();
        _all.push_back(influencer.get());
        _influencers.push_back(std::move(influencer));
    }
    // Runs after each influencer's own Initialize, so the level watcher that refreshes its
    // multiplier is registered ahead of the one here that reads it.
    for (IInfluencer* influencer : _all) {
        influencer->Cards().SubscribeChanges(*this, [this](const std::int32_t&) { UpdateUpgradesFlag(); });
        influencer->Level().SubscribeChanges(*this, [this, influencer](const std::int32_t&) {
            // Every level step of a seated influencer shows in its equipment's income at once.
            if (influencer->IsAssignedToEquipment())
                RecomputeMultiplier(influencer->AssignedSlot().Value().EquipmentId);
            UpdateUpgradesFlag();
        });
    }
    // Gives the flag its starting value from the finished collection.
    UpdateUpgradesFlag();
    EventsHolder<veloria::OnGetReward>::Subscribe(*this, &InfluencersService::OnGetReward);
}

void InfluencersService::Dispose() {
    // The service stops listening first, then the influencers end their own watchers.
    GetLifetime().End();
    for (auto& influencer : _influencers) influencer->Dispose();
}

std::string InfluencersService::NotAvailableTip() const {
    std::string tip = Localize("INFLUENCERS_HINT_1");
    // The first at sign in the localized hint marks where the title of the list goes.
    const auto at = tip.find('@');
    if (at == std::string::npos) return tip;
    const std::optional<std::string> list = _listBeforeOpening ? _listBeforeOpening() : std::nullopt;
    if (list) {
        tip.replace(at, 1, Localize(*list + "_TITLE"));
    } else {
        // Without a list to name, the hint reads on without the title and its space.
        const bool spaceBefore = at > 0 && tip[at - 1] == ' ';
        // With no list, "Finish @ first" becomes "Finish first": the space before the sign goes
        // with it. A sign at the very start is removed alone.
        tip.erase(spaceBefore ? at - 1 : at, spaceBefore ? 2 : 1);
    }
    return tip;
}

IInfluencer* InfluencersService::GetInfluencer(std::string_view id) const {
    for (IInfluencer* influencer : _all)
        if (influencer->Id() == id) return influencer;
    return nullptr;
}

IInfluencer* InfluencersService::GetInfluencerForReward(Rarity rarity) {
    return PickForReward([rarity](const IInfluencer& i) { return i.Config().Rarity() == rarity; });
}

IInfluencer* InfluencersService::GetInfluencerForReward(VeloriaClass veloriaClass) {
    return PickForReward(
        [veloriaClass](const IInfluencer& i) { return i.Config().VeloriaClass() == veloriaClass; });
}

IInfluencer* InfluencersService::PickForReward(const std::function<bool(const IInfluencer&)>& predicate) {
    std::vector<IInfluencer*> candidates;
    for (IInfluencer* influencer : _all) {
        if (!predicate(*influencer)) continue;
        // The influencer that last received cards in its rarity is passed over, so the same one is
        // not offered twice running. If it is the only match, the result is null.
        if (std::ranges::find(_lastAddedInfluencers, influencer->Id()) != _lastAddedInfluencers.end())
            continue;
        candidates.push_back(influencer);
    }
    if (candidates.empty() || !_random) return nullptr;
    std::vector<float> weights;
    weights.reserve(candidates.size());
    for (const IInfluencer* candidate : candidates) weights.push_back(candidate->RandomWeight());
    const int index = GetRandomItemIndex(std::span<const float>(weights), *_random);
    // An index outside the list means nothing was drawn and also gives null.
    return index >= 0 && index < static_cast<int>(candidates.size()) ? candidates[index] : nullptr;
}

const engine::ReadOnlyProperty<float>& InfluencersService::GetEquipmentIncomeMultiplier(
    const std::string& equipmentId, EquipmentPropertyType type) {
    // Other property types share one constant property of 1, as influencers affect income only.
    if (type != EquipmentPropertyType::Income) return _noMultiplier;
    return MultiplierOf(equipmentId);
}

engine::Property<float>& InfluencersService::MultiplierOf(const std::string& equipmentId) {
    // The entry is created on first request with the neutral 1, so a caller can hold the property
    // before anyone is seated there. Later changes go into the same object.
    auto& entry = _multipliers[equipmentId];
    if (!entry) entry = std::make_unique<engine::Property<float>>(1.0f);
    return *entry;
}

engine::Property<IInfluencer*>& InfluencersService::Slot(const EquipmentSlotData& slot) {
    // Asking about a slot creates its entry, empty at first; even IsSlotAssigned does so.
    auto& entry = _slotAssignments[slot];
    if (!entry) entry = std::make_unique<engine::Property<IInfluencer*>>(nullptr);
    return *entry;
}

bool InfluencersService::IsSlotAssigned(const EquipmentSlotData& slot) {
    return Slot(slot).Value() != nullptr;
}

const engine::ReadOnlyProperty<IInfluencer*>& InfluencersService::GetInfluencerAssignedToSlot(
    const EquipmentSlotData& slot) {
    return Slot(slot);
}

IEquipment* InfluencersService::FindEquipment(std::string_view id) const {
    return _findEquipment && !id.empty() ? _findEquipment(id) : nullptr;
}

void InfluencersService::RecomputeMultiplier(const std::string& equipmentId) {
    // Bonuses add up rather than multiply: occupants at 1.5 and 1.25 give 1 + 0.5 + 0.25 = 1.75.
    // Unknown equipment or empty slots leave 1.
    float sum = 0;
    if (IEquipment* equipment = FindEquipment(equipmentId)) {
        for (const EquipmentInfluencerSlot& slot : equipment->GetInfluencersSlots())
            if (IInfluencer* occupant = Slot(slot.Data()).Value())
                sum += occupant->Multiplier().Value() - 1.0f;
    }
    MultiplierOf(equipmentId).Set(1.0f + sum);
}

void InfluencersService::AssignEquipment(const EquipmentSlotData& slot, IInfluencer& influencer) {
    Assign(slot, influencer, true, true);
}

void InfluencersService::UnassignEquipment(const EquipmentSlotData& slot) { Unassign(slot, true, true); }

void InfluencersService::Assign(const EquipmentSlotData& slotData, IInfluencer& influencer, bool moveAway,
                                bool save) {
    // A copy: the slot may be one an influencer holds, which changes below.
    const EquipmentSlotData slot = slotData;  // NOLINT(performance-unnecessary-copy-initialization)
    IEquipment* equipment = FindEquipment(slot.EquipmentId);
    if (!equipment) {
        // A slot of equipment the salon does not know cannot seat anyone: the influencer keeps its level and
        // cards and sits nowhere.
        engine::log::Error("Influencer {} cannot sit in {}: the salon has no such equipment", influencer.Id(),
                           slot.ToString());
        // Clears only a seat that names this unknown equipment, as a loaded save can. An
        // influencer seated elsewhere keeps that seat.
        if (influencer.AssignedSlot().Value() == slot) influencer.SetEquipmentSlotAssignment({});
        return;
    }
    // Leaving the old seat recomputes the old equipment's multiplier here; the new equipment's
    // follows below. The save is held back so that a move asks for one at the end, not two.
    if (moveAway && influencer.IsAssignedToEquipment())
        Unassign(influencer.AssignedSlot().Value(), true, false);
    auto& occupant = Slot(slot);
    // The displaced occupant skips the recompute, because the same equipment is recomputed once
    // the newcomer sits.
    if (occupant.Value() && occupant.Value() != &influencer) Unassign(slot, false, false);
    // Both records must be set before the recompute: the slot assignment makes the influencer work
    // out its multiplier for this equipment's class, and the occupant entry is what the sum reads.
    influencer.SetEquipmentSlotAssignment(slot);
    occupant.Set(&influencer);
    RecomputeMultiplier(slot.EquipmentId);
    EventsHolder<OnInfluencerAssignedToEquipment>::Invoke({&influencer, equipment, slot.SlotIndex});
    if (save) RequestSave();
}

void InfluencersService::Unassign(const EquipmentSlotData& slotData, bool updateMultiplier, bool save) {
    // A copy: the slot may be the one the occupant holds, which is cleared below.
    const EquipmentSlotData slot = slotData;  // NOLINT(performance-unnecessary-copy-initialization)
    auto& occupant = Slot(slot);
    IInfluencer* former = occupant.Value();
    if (!former) return;  // nobody to move out: no removal to report
    // Both sides of the seat are cleared before the recompute and the event, so listeners find the
    // slot already empty.
    former->SetEquipmentSlotAssignment({});
    occupant.Set(nullptr);
    if (updateMultiplier) RecomputeMultiplier(slot.EquipmentId);
    EventsHolder<OnInfluencerRemovedFromEquipment>::Invoke(
        {former, FindEquipment(slot.EquipmentId), slot.SlotIndex});
    if (save) RequestSave();
}

void InfluencersService::OnGetReward(const veloria::OnGetReward& reward) {
    // Rewards of other types are skipped; for a card line, Data() is the influencer's id.
    for (const RewardConfig& line : reward.Rewards)
        if (line.GetRewardType() == RewardType::InfluencerCard)
            AddCards(line.Data(), ToCardCount(line.NumData()));
}

void InfluencersService::AddCards(std::string_view id, std::int32_t count) {
    IInfluencer* influencer = GetInfluencer(id);
    if (!influencer) {
        engine::log::Error("Influencer with id {} not found", id);
        return;
    }
    const Rarity rarity = influencer->Config().Rarity();
    // Keeps at most one remembered influencer per rarity. If A was remembered and B of the same
    // rarity gets cards, A is dropped and can be picked again. A repeat of the same influencer is
    // dropped and added back, so no duplicates build up.
    std::erase_if(_lastAddedInfluencers, [&](const std::string& other) {
        const IInfluencer* previous = GetInfluencer(other);
        return previous && previous->Config().Rarity() == rarity;
    });
    _lastAddedInfluencers.emplace_back(influencer->Id());
    // Can unlock the influencer on the spot when it is at level 0 and the new total covers the
    // cost.
    influencer->AddCards(count);
    RequestSave();
}

void InfluencersService::UpdateUpgradesFlag() {
    // Checked over the whole collection each time, since one influencer's spent cards say nothing
    // about the others.
    _influencersToUpgradeExist.Set(
        std::ranges::any_of(_all, [](const IInfluencer* i) { return i->CanBeUpgraded(); }));
}

void InfluencersService::RequestSave() {
    // Cards that come before the save system is ready go with its first save.
    if (ProgressSerializer::IsReady().Value()) OnNeedsToSave::Invoke();
}

SerializedInfluencers InfluencersService::Serialize() const {
    SerializedInfluencers record;
    record.AskAboutInfluencerSwap = _askAboutInfluencerSwap;
    for (const IInfluencer* influencer : _all)
        if (auto saved = influencer->Serialize()) record.Influencers.push_back(std::move(*saved));
    return record;
}

void InfluencersService::Deserialize(const SerializedInfluencers* record) {
    if (!record) return;
    _askAboutInfluencerSwap = record->AskAboutInfluencerSwap;
    for (const SerializedInfluencer& saved : record->Influencers) {
        IInfluencer* influencer = GetInfluencer(saved.Id);
        // Ids that no config has any more are skipped; influencers the record does not name keep
        // their present state.
        if (!influencer) continue;
        influencer->Deserialize(&saved);
        if (influencer->IsAssignedToEquipment())
            Assign(influencer->AssignedSlot().Value(), *influencer, false, false);
    }
}

}  // namespace veloria
