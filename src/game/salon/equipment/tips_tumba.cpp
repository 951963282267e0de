/*
 * Runs the tips cabinet, and passes slot moves of the visitors' sofa on to its seats. Tip events
 * add to a collected sum up to a limit, and the obtained event pays that sum out as a soft
 * currency reward and empties the cabinet. Both numbers are saved as one text in the equipment
 * record. A limit of 0 counts as not yet worked out and is computed again when tips come in or a
 * save is restored.
 */
#include "engine/core/log.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/simulation_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/salon/equipment/equipment_models.h"
#include "game/salon/equipment/i_equipment_property.h"
#include "game/salon/equipment/i_equipment_view.h"
#include "game/salon/equipment/i_workplace_view.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace veloria {

namespace {

/// What the cabinet holds before premium doubles it. The cabinet is kept without a cap of its own: it never
/// fills, and tips reach the player at the cash register instead.
constexpr std::int64_t kBaseTipsLimit = 0;
/// What a tip without a named workplace brings.
constexpr std::int64_t kUnnamedTip = 50;

// True only if the whole text is one number that fits: "12" passes, while "12x" and an empty text
// fail. `value` may already be written on failure, so callers must not use it then.
bool ParseWhole(std::string_view text, std::int64_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void VisitorsSofa::OnMovedToOtherSlot() {
    if (IsAvailable() && PlacedView())
        if (IRestableView* seats = PlacedView()->AsRestable()) seats->OnMovedToOtherSlot();
}

TipsTumba::TipsTumba(const IEquipmentConfig& config) : FunctionalEquipmentModel(config) {
    // `struct` is needed because the member function of the same name hides the event type inside
    // this class.
    EventsHolder<struct OnTipsCollected>::Subscribe(*this, &TipsTumba::OnTipsCollected);
    EventsHolder<struct OnTipsObtained>::Subscribe(*this, &TipsTumba::OnTipsObtained);
}

ITipsCabinetView* TipsTumba::CabinetView() const {
    // Null while the cabinet is not available, has no view or its view is not a tips cabinet; the
    // position queries then answer {0, 0}.
    return IsAvailable() && PlacedView() ? PlacedView()->AsTipsCabinet() : nullptr;
}

engine::Vec2 TipsTumba::PointToMove() const {
    const ITipsCabinetView* view = CabinetView();
    return view ? view->PointToMove() : engine::Vec2{0, 0};
}

engine::Vec2 TipsTumba::Position() const {
    const ITipsCabinetView* view = CabinetView();
    return view ? view->Position() : engine::Vec2{0, 0};
}

void TipsTumba::UpdateTipsLimit() {
    std::int64_t limit = kBaseTipsLimit;
    // Without bills data the player counts as having no premium. Doubling the base of 0 still
    // gives 0.
    if (const IBillsData* bills = PlayerData::BillsInfo(); bills && bills->HasPremium()) limit *= 2;
    _tipsLimit.Set(limit);
}

void TipsTumba::OnTipsCollected(const struct OnTipsCollected& record) {
    if (!IsAvailable()) return;
    if (_tipsLimit.Value() == 0) UpdateTipsLimit();
    // With the limit computed from a base of 0 the method ends here. Tips are added only under a
    // positive limit, such as one restored from a save.
    if (_collectedTips.Value() >= _tipsLimit.Value()) return;
    std::int64_t amount = kUnnamedTip;
    if (record.Equipment) {
        const IEquipmentProperty* income = record.Equipment->GetProperty(EquipmentPropertyType::Income);
        const double value = income ? income->Value() : 0;
        // The fraction is cut off: 10 percent of an income of 125 is 12.5 and adds 12. A workplace
        // without an income property adds 0.
        amount = static_cast<std::int64_t>(record.TipsPercent * 0.01 * value);
    }
    // The part of a tip above the limit is lost: 95 plus 12 under a limit of 100 gives 100.
    _collectedTips.Set(std::clamp<std::int64_t>(_collectedTips.Value() + amount, 0, _tipsLimit.Value()));
    // Sent once per filling, since a full cabinet returns early above until it is emptied.
    if (_collectedTips.Value() == _tipsLimit.Value())
        OnAnalyticsEvent::Push("tips_full", {{"result", std::to_string(_tipsLimit.Value())}});
}

void TipsTumba::OnTipsObtained(const struct OnTipsObtained& record) {
    if (_collectedTips.Value() <= 0) return;
    std::int64_t collected = _collectedTips.Value();
    // A multiplier of 1 or less pays the plain sum; 40 with a multiplier of 2 pays 80.
    if (record.Multiplier > 1)
        collected =
            static_cast<std::int64_t>(std::nearbyint(static_cast<double>(collected) * record.Multiplier));
    OnGetReward reward;
    reward.Rewards.emplace_back(RewardType::Soft, std::string(), std::string(), collected, 0.0, std::string(),
                                false);
    reward.Sender = TypeIdentity::Of<TipsTumba>();
    EventsHolder<OnGetReward>::Invoke(reward);
    _collectedTips.Set(0);
    // The limit is computed afresh after each payout, so a change of premium or a limit from a
    // save lasts only until then.
    UpdateTipsLimit();
    if (ITipsCabinetView* view = CabinetView()) view->OnTipsTaken();
}

SerializedEquipment TipsTumba::Serialize() const {
    SerializedEquipment record = FunctionalEquipmentModel::Serialize();
    // Collected first, then the limit, as in "30@100"; ParseAdditionalInfo relies on this order.
    record.AdditionalInfo = fmt::format("{}@{}", _collectedTips.Value(), _tipsLimit.Value());
    return record;
}

std::pair<std::int64_t, std::int64_t> TipsTumba::ParseAdditionalInfo(const std::string& text) {
    const auto at = text.find('@');
    std::int64_t collected = 0;
    std::int64_t limit = 0;
    // Both halves must be whole numbers. If either fails, both are dropped, so a half-read pair is
    // never used.
    if (at == std::string::npos || !ParseWhole(std::string_view(text).substr(0, at), collected) ||
        !ParseWhole(std::string_view(text).substr(at + 1), limit)) {
        engine::log::Warning("The tips cabinet's saved tips \"{}\" cannot be read; it starts empty", text);
        return {0, 0};
    }
    return {collected, limit};
}

void TipsTumba::Deserialize(const SerializedEquipment* record) {
    FunctionalEquipmentModel::Deserialize(record);
    // A record without this text leaves the current sum and limit as they are.
    if (record && !record->AdditionalInfo.empty()) {
        const auto [collected, limit] = ParseAdditionalInfo(record->AdditionalInfo);
        _collectedTips.Set(collected);
        _tipsLimit.Set(limit);
    }
    // A positive saved limit is kept as it is; 0, also from unreadable text, is computed anew.
    if (_tipsLimit.Value() == 0) UpdateTipsLimit();
}

}  // namespace veloria
