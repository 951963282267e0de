/*
 * Holds the current tutorial target and a queue of advisor lines, two flows that meet only in this
 * object. Money events compare the soft balance with the target's cost and set the pointer flag,
 * while to-do events clear the target once its task or list is done. Advisor requests wait in a
 * deque, and each one's finish callback starts the next. Inject has to run before the events
 * arrive, since the handlers use the tutorial service unchecked.
 */
#include "game/tutorial/guidance/tutorial_visual_service.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "game/boosts/cleaning/cleanable_area.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/goal_events.h"
#include "game/framework/input/i_input_controller.h"
#include "game/framework/seams/i_tutorial_service.h"
#include "game/goals/todo/to_do_entity.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/i_equipment_property.h"
#include "game/salon/model/area.h"
#include "game/salon/services/service_data.h"
#include "game/startup/player/player_data.h"
#include "game/tutorial/guidance/i_tutorial_avatar.h"

#include <memory>

namespace veloria {

namespace {

using Action = ToDoEntity::TargetAction;

/// The task that was completed stands for the current target.
bool IsTargetOf(const TutorialVisualTarget& target, const ToDoEntity& task) {
    const std::string& args = task.AdditionalArgs;
    const TutorialObserveType type = target.ObserveType();
    // The observe type has to fit the action and, where the task names an object, the ids have to
    // agree. A BuyArea task with args "hall" matches a Buyable target holding the area "hall"; a
    // Buyable target holding equipment fails, because As<BaseArea>() gives null.
    switch (task.Action) {
        case Action::AddEquipment: {
            const IEquipment* equipment = target.As<IEquipment>();
            return type == TutorialObserveType::Buyable && equipment && equipment->ID() == args;
        }
        case Action::UpgradeService:
        case Action::BuyService: {
            const ServiceData* service = target.As<ServiceData>();
            return type == TutorialObserveType::Service && service && service->ID() == args;
        }
        case Action::BuyArea: {
            const BaseArea* area = target.As<BaseArea>();
            return type == TutorialObserveType::Buyable && area && area->ID() == args;
        }
        // This action and the next two name no object, so the observe type alone decides.
        case Action::ClaimAdsBonus:
            return type == TutorialObserveType::AdsBonus;
        case Action::ClaimTips:
            return type == TutorialObserveType::ClaimTips;
        case Action::FortuneSpinner:
            return type == TutorialObserveType::FortuneSpinner;
        // Here args are ignored because any service will do, but the target still has to hold a
        // ServiceData.
        case Action::UpgradeAnyService:
        case Action::BuyAnyService:
            return type == TutorialObserveType::Service && target.As<ServiceData>() != nullptr;
        case Action::UpgradeProperty: {
            const IEquipmentProperty* property = target.As<IEquipmentProperty>();
            return type == TutorialObserveType::EquipmentProperty && property && property->Id() == args;
        }
        case Action::UpgradeEquipment: {
            const IEquipment* equipment = target.As<IEquipment>();
            return type == TutorialObserveType::EquipmentLevel && equipment && equipment->ID() == args;
        }
        case Action::ReachLevel:
            return type == TutorialObserveType::ReachLevel;
        case Action::BuySkinForEquipment:
            return type == TutorialObserveType::Skin;
        default:
            return false;
    }
}

}  // namespace

void TutorialVisualService::Inject(IInputController& input, ITutorialService& tutorial,
                                   engine::Optional<ITutorialAvatar> avatar) {
    _input = &input;
    _tutorial = &tutorial;
    _avatar = avatar;
}

void TutorialVisualService::Initialize() {
    _subscriptions.push_back(PlayerData::OnSoftMoneyUpdate().Subscribe(
        *this, [this](std::int64_t coins) { OnSoftMoneyUpdate(coins); }));
    // The hard money amount is dropped, because the pointer depends on soft money alone; the check
    // simply runs again with the current soft balance.
    _subscriptions.push_back(PlayerData::OnHardMoneyUpdate().Subscribe(
        *this, [this](std::int32_t) { OnSoftMoneyUpdate(PlayerData::SoftMoney()); }));
    _subscriptions.push_back(EventsHolder<OnToDoEntityCompleted>::Subscribe(
        *this, [this](const OnToDoEntityCompleted& event) { OnEntityComplete(event); }));
    _subscriptions.push_back(EventsHolder<OnToDoListTaken>::Subscribe(
        *this, [this](const OnToDoListTaken& event) { OnToDoListTakenOrCompleted(event.List); }));
    _subscriptions.push_back(EventsHolder<OnToDoListCompleted>::Subscribe(
        *this, [this](const OnToDoListCompleted& event) { OnToDoListTakenOrCompleted(event.List); }));
}

void TutorialVisualService::Dispose() {
    // The handlers capture `this`, so they have to be cut off before the service goes away.
    for (engine::Subscription& subscription : _subscriptions) subscription.Dispose();
    _subscriptions.clear();
    // Requests still waiting are dropped, and neither their start nor their finish actions run.
    _requests.clear();
}

void TutorialVisualService::ForceSetTarget(TutorialVisualTargetPtr target) {
    _target.Set(target);
    if (target && target->ObserveType() == TutorialObserveType::Buyable && target->Buyable()) {
        // UpdateCost has to come before Cost is read below. With a cost of 100, a balance of 100
        // shows the pointer and 99 hides it.
        target->UpdateCost();
        _showingPointer.Set(PlayerData::SoftMoney() >= target->Cost());
    }
}

void TutorialVisualService::OnSoftMoneyUpdate(std::int64_t coins) {
    const TutorialVisualTargetPtr& target = _target.Value();
    // With no target, or one that can't be bought, a change of balance leaves the pointer flag as
    // it was.
    if (!target || !target->IsBuyable()) return;
    _showingPointer.Set(coins >= target->Cost());
}

void TutorialVisualService::ForceRecalculateTarget() {
    // While a tutorial step is active the pointer flag is not recomputed here, though money events
    // still update it directly.
    if (_tutorial->HasActiveStep()) return;
    OnSoftMoneyUpdate(PlayerData::SoftMoney());
}

void TutorialVisualService::OnEntityComplete(const OnToDoEntityCompleted& event) {
    const TutorialVisualTargetPtr target = _target.Value();
    if (!target) return;
    // An event without an entity matches no target, so it can only lead to the recalculation
    // below.
    if (event.Entity && IsTargetOf(*target, *event.Entity)) _target.Set(nullptr);
    ForceRecalculateTarget();
}

void TutorialVisualService::OnToDoListTakenOrCompleted(ToDoList*) {
    const TutorialVisualTargetPtr& target = _target.Value();
    if (!target || target->ObserveType() != TutorialObserveType::ToDoList) return;
    // At an OpenWindow node the target stays, even though its list was just taken or completed.
    if (_tutorial->GetCurrentNodeType() == TutorialNodeType::OpenWindow) return;
    _target.Set(nullptr);
    ForceRecalculateTarget();
}

void TutorialVisualService::ShowAvatar(std::function<void()> onStart, std::function<void()> onFinish,
                                       float delay, std::vector<AvatarKey> keys) {
    // With no keys nothing is queued and neither action is called, so callers can't rely on
    // onFinish for an empty list.
    if (keys.empty()) return;
    // Set before the request starts and cleared only when the queue runs out, so watchers see no
    // gap between two queued requests.
    _hasActiveAvatar.Set(true);
    _requests.push_back({std::move(onStart), std::move(onFinish), delay, std::move(keys)});
    // Lines asked for while others play (from their finish action too) wait for them to end.
    if (!_isPlaying) PlayNextRequest();
}

void TutorialVisualService::ShowAvatar(std::function<void()> onStart, std::function<void()> onFinish,
                                       Emotions emotion, float delay,
                                       const std::vector<std::string>& stringKeys) {
    std::vector<AvatarKey> keys;
    keys.reserve(stringKeys.size());
    // Every line gets the same emotion; `delay` belongs to the whole request and is passed on
    // separately below.
    for (const std::string& key : stringKeys) keys.push_back(AvatarKey{key, emotion, {}, {}, 0.0f});
    ShowAvatar(std::move(onStart), std::move(onFinish), delay, std::move(keys));
}

void TutorialVisualService::PlayNextRequest() {
    if (_requests.empty()) {
        _isPlaying = false;
        _hasActiveAvatar.Set(false);
        return;
    }
    // Set before onStart runs, so a ShowAvatar call made inside it joins the queue instead of
    // starting a second playing.
    _isPlaying = true;
    // The request leaves the queue before any of its actions run, so an action that adds lines
    // can't disturb it.
    AvatarRequest request = std::move(_requests.front());
    _requests.pop_front();
    // Shared by all copies of the callback; a bool captured by value would be separate in each
    // copy, and a second report could start another request.
    auto finished = std::make_shared<bool>(false);
    auto finish = [this, finished, onFinish = std::move(request.onFinish)] {
        if (*finished) return;  // the advisor reports each playing once; a second report changes nothing
        *finished = true;
        // Runs before the next request is taken, so lines it asks for land behind those already
        // waiting, and they play even if the queue was empty.
        if (onFinish) onFinish();
        PlayNextRequest();
    };
    if (request.onStart) request.onStart();
    // Without an advisor the finish action follows the start action at once, and the queue moves
    // on within the same call.
    if (_avatar)
        _avatar->PlayAvatar(std::move(finish), request.delay, std::move(request.keys));
    else
        finish();
}

void TutorialVisualService::ForceMoveCameraToTarget(bool block) {
    const TutorialVisualTargetPtr& target = _target.Value();
    if (!target) return;
    const CleanableArea* area = target->As<CleanableArea>();
    // Only a cleanable area that has a button gives the camera somewhere to go; for other targets
    // the call does nothing.
    if (!area || !area->ButtonRT()) return;
    _input->ForceMoveCameraToTransform(area->ButtonRT()->GetNode(), block, {}, 0.3f);
}

}  // namespace veloria
