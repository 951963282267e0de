/*
 * Carries a salon area from purchase through a timed construction to opening, and to and from its
 * save record. TryBuy charges the price and fixes an end time; repeated UpdateStateTime calls
 * compare it with the clock and move the area to Complete. OnCompletedPressed then starts the
 * opening effect and hands the area to the salon's Buy, while OnEnableArea makes it Available.
 * Each of these changes passes through SetState, which asks for a save and reports to analytics.
 */
#include "game/salon/model/area.h"

#include "engine/core/log.h"
#include "engine/tasks/scheduler.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/helpers/stamps.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/hud/sound/sound_manager.h"
#include "game/salon/equipment/construction_config.h"
#include "game/salon/equipment/equipment_config.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/i_time_service.h"
#include "game/salon/model/equipment_slot.h"
#include "game/salon/model/i_salon_container.h"
#include "game/salon/slots/area_part.h"
#include "game/startup/player/player_data.h"

#include <boost/describe/enum_to_string.hpp>

#include <cmath>
#include <memory>

namespace veloria {

// Floor and Wall get a reference to an area still under construction, so their constructors must
// not rely on overrides in a derived area.
BaseArea::BaseArea(AreaSettings settings, AreaServices services)
    : _settings(std::move(settings)),
      _services(services),
      _floor(std::make_unique<veloria::Floor>(*this)),
      _wall(std::make_unique<veloria::Wall>(*this)) {}

// Defined here because the header only forward-declares Floor and Wall, and deleting them through
// unique_ptr needs their full types.
BaseArea::~BaseArea() = default;

// Also refreshes the text CostString returns, which is empty until the first call. A missing entry
// yields 0, so a zero price alone doesn't show that the area is for sale; HasPrice does.
std::int64_t BaseArea::Cost() {
    const ConstructableConfig* entry =
        _services.constructionConfig ? _services.constructionConfig->GetConstructionConfig(ID()) : nullptr;
    const std::int64_t price = entry ? entry->SoftCost() : 0;
    _costString = GetShortNumber(price, 1000);
    return price;
}

std::int64_t MainArea::Cost() {
    static_cast<void>(BaseArea::Cost());  // keeps the price text in step
    return 0;
}

bool BaseArea::HasPrice() const {
    return _services.constructionConfig && _services.constructionConfig->GetConstructionConfig(ID());
}

// Follows the order in the settings, so the first unopened id is the one reported. Without a
// salon, any requirement counts as unmet.
std::string BaseArea::RequiredArea() const {
    for (const auto& id : _settings.dependency.areaRequires) {
        if (!_services.salon || !_services.salon->FindArea(id, true)) return id;
    }
    return {};
}

bool BaseArea::CanBePurchased() const {
    if (IsGained()) return false;
    if (PlayerData::CurrentLevel() < _settings.dependency.levelRequire) return false;
    return HasPrice() && RequiredArea().empty();
}

void BaseArea::SetState(ConstructableState state) {
    _state.Set(state);
    // The state is set first, so a save made in response records the new one. While the game
    // loads, restoring areas through Deserialize asks for no save.
    if (!_services.stateMachine || !_services.stateMachine->IsLoading()) OnNeedsToSave::Invoke();
    if (state != ConstructableState::None) {
        OnAnalyticsEvent::Push(
            "construction",
            {{"id", ID()}, {"result", boost::describe::enum_to_string(state, "")}, {"via", "area"}});
    }
}

void BaseArea::ResetTimer() {
    _stateEndTime = 0;
    // -1 means that no countdown runs; a running one shows at least 1.
    _stateLeftTime.Set(-1);
}

std::int64_t BaseArea::NowMilliseconds() const {
    return _services.time ? ToUnixDate(_services.time->Now()) : 0;
}

bool BaseArea::TryBuy(IReturnableWindow* windowToReturn) {
    // An area without a construction entry has no price: it is never sold for nothing.
    if (!HasPrice()) {
        engine::log::Error("{} has no construction entry and cannot be bought", ID());
        return false;
    }
    // Payment comes before any change, so a refused purchase leaves state and timer as they were.
    if (!PlayerData::TryPurchaseBySoft(Cost(), "buy_area", ID(), false, true, windowToReturn)) return false;
    const std::int64_t seconds = _services.salon ? _services.salon->GetConstructionTime(*this) : 0;
    // The end is an absolute time: at 1,000,000 ms, a 90-second build ends at 1,090,000. It is set
    // before SetState so that a save triggered there includes it.
    _stateEndTime = NowMilliseconds() + seconds * 1000;
    SetState(ConstructableState::Construction);
    return true;
}

// Nothing here schedules the next check; the countdown advances only when this is called.
void BaseArea::UpdateStateTime() {
    switch (_state.Value()) {
        case ConstructableState::None:
        case ConstructableState::Available:
            ResetTimer();
            break;
        case ConstructableState::Construction: {
            const std::int64_t left = _stateEndTime - NowMilliseconds();
            if (left <= 0) {
                // Cleared before the state changes, so the save that SetState requests holds no
                // stale end time.
                ResetTimer();
                SetState(ConstructableState::Complete);
            } else {
                // Rounds up: 1,500 ms left shows as 2 and 1 ms as 1, so 0 never appears during
                // construction.
                _stateLeftTime.Set(static_cast<std::int32_t>(std::ceil(static_cast<float>(left) / 1000.0f)));
            }
            break;
        }
        case ConstructableState::Complete:
            break;
    }
}

void BaseArea::Speedup(std::int32_t seconds) {
    // A speed-up that arrives after the timer ended (a long advert) has nothing left to shorten.
    if (!IsConstructing()) return;
    // With 90 seconds left, a speed-up of 60 leaves 30; with 40 left, the end falls in the past
    // and the update below completes the area within this call.
    _stateEndTime -= static_cast<std::int64_t>(seconds) * 1000;
    UpdateStateTime();
}

void BaseArea::OnCompletedPressed() {
    if (!IsComplete()) return;
    // Nothing waits for the opening: Buy runs as soon as this call returns.
    PlaySpawnAnimation({});
    if (_services.salon) _services.salon->Buy(this);
}

void BaseArea::OnEnableArea() {
    // Keeps a repeated call from saving, reporting and raising the event again.
    if (IsAvailable()) return;
    SetState(ConstructableState::Available);
    UpdateView();
    EventsHolder<OnAvailableCleanArea>::Invoke({});
}

void BaseArea::UpdateView() {
    if (_presenter) _presenter->UpdateView(*this);
}

void BaseArea::PlaySpawnAnimation(std::function<void()> onComplete) {
    // Without effects or a presenter the callback runs before this function returns, so callers
    // must be ready for that.
    if (_settings.spawnEffects.empty() || !_presenter) {
        UpdateView();
        if (onComplete) onComplete();
        return;
    }
    SoundManager::Play(SoundSourceType::UI, "vt_building_end", true, false);
    // The presenter may outlive the area; its callbacks do nothing once the area has gone.
    auto alive = GetLifetime().Weak();
    _presenter->PlayOpening(
        *this,
        [this, alive] {
            if (alive) UpdateView();
        },
        [alive, done = std::move(onComplete)] {
            if (alive && done) done();
        });
}

engine::Task<> BaseArea::PlayConstructionAnimation() {
    // The flag is shared because the callback may be kept by the presenter, apart from this
    // coroutine's frame.
    auto done = std::make_shared<bool>(false);
    PlaySpawnAnimation([done] { *done = true; });
    co_await engine::WaitUntil([done] { return *done; });
}

std::vector<IEquipment*> BaseArea::GetAllInstalledEquipment() const {
    std::vector<IEquipment*> installed;
    for (EquipmentSlot* slot : _slots) {
        if (IEquipment* equipment = slot->CurrentEquipment()) installed.push_back(equipment);
    }
    return installed;
}

std::vector<IEquipment*> BaseArea::GetAllInstalledWorkPlaces() const {
    std::vector<IEquipment*> installed = GetAllInstalledEquipment();
    std::erase_if(installed, [](IEquipment* e) { return e->Config().Type() != EquipmentType::Workplace; });
    return installed;
}

SerializedArea BaseArea::Serialize() const {
    SerializedArea record;
    record.ID = ID();
    record.State = static_cast<std::int32_t>(_state.Value());
    // Stores the end rather than the time left, so time spent outside the game counts towards
    // construction.
    record.StateEndTime = _stateEndTime;
    record.FloorSkinData = _floor->SerializeSkins();
    record.WallSkinData = _wall->SerializeSkins();
    return record;
}

// A null record also reaches the floor and wall, as null skin data, before the state returns to
// None.
void BaseArea::Deserialize(const SerializedArea* record) {
    _wall->DeserializeSkins(record ? &record->WallSkinData : nullptr);
    _floor->DeserializeSkins(record ? &record->FloorSkinData : nullptr);
    if (!record) {
        SetState(ConstructableState::None);
        return;
    }
    const std::int32_t state = record->State;
    // A number outside 0 to 3, such as 7, restores as None.
    SetState(state >= 0 && state <= 3 ? static_cast<ConstructableState>(state) : ConstructableState::None);
    if (record->StateEndTime > 0) _stateEndTime = record->StateEndTime;
}

std::unique_ptr<BaseArea> CreateArea(AreaSettings settings, AreaServices services) {
    static constexpr const char* kKinds[] = {"AdditionalZoneArea", "RestArea",    "SecondFloorArea",
                                             "ManagerArea",        "OldCafeArea", "AvatarRoomArea",
                                             "TutorialArea"};
    // Only this kind has a class of its own; the others differ just in settings.
    if (settings.kind == "MainArea") return std::make_unique<MainArea>(std::move(settings), services);
    bool known = false;
    for (const char* kind : kKinds) known = known || settings.kind == kind;
    if (!known) engine::log::Error("Area {} is of no known kind \"{}\"", settings.id, settings.kind);
    return std::make_unique<BaseArea>(std::move(settings), services);
}

}  // namespace veloria
