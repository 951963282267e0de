/*
 * Runs the tutorial nodes that teach influencers, the social campaign, the fortune wheel and the
 * big event. Execute sets up the first hint, or in some states ends the node at once when there is
 * nothing to teach or the target is missing. After that, window and task events, arriving through
 * Update or through subscriptions, move the node between avatar lines and a pointing hand held in
 * _pointer. FinishNode removes the hand and then reports the end. Avatar callbacks, subscriptions
 * and coroutines are tied to NodeLifetime(), so they stop with their node. Inject has to come
 * before Execute, because the injected pointers are used directly.
 */
#include "game/tutorial/node_states/feature_states.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/boosts/campaigns/ads_banner_view.h"
#include "game/boosts/campaigns/social_campaign.h"
#include "game/boosts/campaigns/social_companies_window.h"
#include "game/boosts/i_lootbox_service.h"
#include "game/boosts/influencers/i_influencer.h"
#include "game/boosts/influencers/i_influencer_config.h"
#include "game/boosts/lootboxes/i_lootbox_products.h"
#include "game/boosts/lootboxes/lootbox_custom_reward_slot.h"
#include "game/boosts/lootboxes/lootbox_shop_slot.h"
#include "game/boosts/lootboxes/lootbox_window.h"
#include "game/events/bigevents/active_event_window.h"
#include "game/events/bigevents/i_checkpoint.h"
#include "game/events/minigames/mini_games_application_state.h"
#include "game/events/wheel/fortune_spinner.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/input/i_input_controller.h"
#include "game/framework/seams/i_tutorial_visual_service.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/states/startup_states.h"
#include "game/framework/widgets/generic_button.h"
#include "game/framework/windows/fullscreen_window.h"
#include "game/framework/windows/popup_window.h"
#include "game/goals/i_to_do_manager.h"
#include "game/goals/quests_window/quest_window.h"
#include "game/goals/todo/to_do_list.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment_window/equipment_info_window.h"
#include "game/salon/equipment_window/i_equipment_info_tab.h"
#include "game/salon/model/i_salon_container.h"
#include "game/tutorial/core/tutorial_camera.h"
#include "game/tutorial/core/tutorial_node.h"
#include "game/tutorial/guidance/i_tutorial_target_registry.h"
#include "game/tutorial/guidance/tutorial_target.h"
#include "game/tutorial/node_states/node_state_helpers.h"
#include "game/tutorial/pointers/tutorial_pointer.h"

namespace veloria {

namespace {

using Action = ToDoEntity::TargetAction;
using node_states::CompletedTask;
using node_states::DestroyPointer;
using node_states::Served;
using node_states::WhileAlive;

/// A hand under `rect`, pointing at it from `anchor`.
TutorialPointer* PointUnder(engine::RectTransform* rect, AnchorPosition anchor, bool ignoreCanvas,
                            float scale) {
    // A null rect gives a null pointer instead of an error, so callers can pass the result of
    // RectOf straight in, even for a button that does not exist.
    if (rect == nullptr) return nullptr;
    TutorialPointer* pointer = node_states::MakePointer(rect->GetNode());
    if (pointer == nullptr) return nullptr;
    // The hand is placed and scaled before ShowPointer, so it does not appear somewhere else
    // first.
    pointer->PointAtRectTransform(rect, anchor, true, ignoreCanvas).SetScale(scale);
    pointer->ShowPointer(true);
    return pointer;
}

// Null in, null out: together with the check in PointUnder this lets a window without the button
// simply go without a hand.
engine::RectTransform* RectOf(engine::Button* button) {
    return button ? button->GetNode().GetComponent<engine::RectTransform>() : nullptr;
}

engine::RectTransform* RectOf(GenericButton* button) {
    return button ? button->GetNode().GetComponent<engine::RectTransform>() : nullptr;
}

/// The window of a window record, whichever kind.
BaseWindow* WindowOf(const TutorialEvent& event, bool opened) {
    // Fullscreen and popup windows report through separate event types, so both are tried. Null
    // means the event is not of the requested kind, which is how the Update methods tell opening
    // from closing: an OnClosePopupWindow record gives null for opened = true and its window for
    // opened = false.
    if (opened) {
        if (const auto* open = event.As<OnOpenWindow>()) return open->Window;
        if (const auto* open = event.As<OnOpenPopupWindow>()) return open->Window;
        return nullptr;
    }
    if (const auto* close = event.As<OnCloseWindow>()) return close->Window;
    if (const auto* close = event.As<OnClosePopupWindow>()) return close->Window;
    return nullptr;
}

}  // namespace

// ---- GetInfluencerTutorialState ------------------------------------------------------------------------

void GetInfluencerTutorialState::Inject(ILootboxService& lootboxes) { _lootboxService = &lootboxes; }

std::span<const TutorialNodeType> GetInfluencerTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::GetInfluencer>();
}

void GetInfluencerTutorialState::Execute(const TutorialNode&) {
    // A quest window that is already open when the node starts sends no new open event, so its
    // close button is pointed at from here as well as from OnWindowOpened.
    node_states::PointAt(Visual(), TutorialObserveType::ShopWindow, std::monostate{}, 0);
    if (auto* quests = dynamic_cast<QuestWindow*>(FullscreenWindow::CurrentWindow()))
        PointAtRectTransform(RectOf(quests->CloseButton()));
}

void GetInfluencerTutorialState::PointAtRectTransform(engine::RectTransform* rect) {
    // The old hand goes first, so this state holds one hand at most. With a null rect the result
    // is no hand at all.
    DestroyPointer(_pointer);
    _pointer = PointUnder(rect, AnchorPosition::BottomCenter, true, 1.5f);
}

void GetInfluencerTutorialState::OnWindowOpened(BaseWindow& window) {
    // The hand is removed for whatever window opens, even one that none of the branches below
    // handles, since its target may now be covered.
    DestroyPointer(_pointer);
    if (auto* shop = dynamic_cast<ILootboxSlots*>(&window)) {
        // _shopWindow also serves as the "shop already seen" mark. The first opening plays the
        // avatar line and points at the slot when it ends; later openings go straight to the slot.
        // It is stored before the avatar starts because ShowShopSlot reads it in the callback.
        if (_shopWindow == nullptr) {
            _shopWindow = shop;
            Visual().ShowAvatar({}, WhileAlive(NodeLifetime(), [this] { ShowShopSlot(); }), 0.0f,
                                {AvatarKey{"INFLUENCERS_TUT_5", Emotions::normal}});
        } else {
            _shopWindow = shop;
            ShowShopSlot();
        }
        return;
    }
    if (auto* lootbox = dynamic_cast<LootBoxWindow*>(&window)) {
        // Reward slots appear after the window has opened, so the state listens for additions to
        // OpenSlots instead of reading the list now.
        lootbox->OpenSlots().Added.AsObservable().Subscribe(
            NodeLifetime(), [this](const auto& added) { OnAddInfluencerSlot(added.item); });
        return;
    }
    if (auto* quests = dynamic_cast<QuestWindow*>(&window))
        PointAtRectTransform(RectOf(quests->CloseButton()));
}

// Points at the slot of the Regular lootbox. If the shop has no such slot, the old hand is still
// removed and none replaces it.
void GetInfluencerTutorialState::ShowShopSlot() {
    DestroyPointer(_pointer);
    if (_shopWindow == nullptr) return;
    if (LootboxShopSlot* slot = _shopWindow->TryToGetLootBoxSlotByType(LootBoxType::Regular))
        PointAtRectTransform(slot->GetNode().GetComponent<engine::RectTransform>());
}

void GetInfluencerTutorialState::OnAddInfluencerSlot(LootboxCustomRewardSlot* slot) {
    // The shared pointer is cleared for whichever reward appears, but only an InfluencerCard leads
    // on to the closing lines. For example, a box that gives another reward first and the card
    // second starts the coroutine once, on the second.
    node_states::ClearPointer(Visual());
    if (slot == nullptr || slot->GetRewardType() != RewardType::InfluencerCard) return;
    Scheduler().Start(NodeLifetime(), ShowAvatarDelayed());
}

engine::Task<> GetInfluencerTutorialState::ShowAvatarDelayed() {
    // Half a second passes between the card's slot being added and the avatar. The wait takes the
    // node's token, so it is bound to the node.
    co_await engine::Delay(engine::Seconds(0.5), NodeToken());
    std::string name;
    // A missing tutorial influencer does not stop the lines: they are shown without a name, and
    // the node can still end.
    if (IInfluencer* influencer = _lootboxService->TutorialInfluencer())
        name = influencer->Config().LocalizedName();
    AvatarKey named{"INFLUENCERS_TUT_6", Emotions::wonder, AvatarKey::AdditionalArgsType::LocalizationKey,
                    name, 0.5f};
    // The end of these two lines is what finishes the node, so the callback must stay on this
    // call.
    Visual().ShowAvatar({}, WhileAlive(NodeLifetime(), [this] { FinishNode(); }), 0.5f,
                        {named, AvatarKey{"INFLUENCERS_TUT_7", Emotions::haughtiness}});
}

void GetInfluencerTutorialState::Update(const TutorialEvent& event) {
    // The close check below returns to the shop slot under three conditions: the shop has been
    // seen, the closed window is not a shop itself, and the current fullscreen window is that same
    // shop. Testing _shopWindow for null first matters, because a failed cast of the current
    // window also gives null and would otherwise compare equal.
    if (BaseWindow* opened = WindowOf(event, true)) {
        OnWindowOpened(*opened);
        return;
    }
    // The shop's information card closed over the shop: back to the lootbox.
    if (BaseWindow* closed = WindowOf(event, false);
        closed != nullptr && _shopWindow != nullptr && dynamic_cast<ILootboxSlots*>(closed) == nullptr &&
        dynamic_cast<ILootboxSlots*>(FullscreenWindow::CurrentWindow()) == _shopWindow)
        ShowShopSlot();
}

void GetInfluencerTutorialState::FinishNode() {
    DestroyPointer(_pointer);
    ReportFinished();
}

// ---- AssignInfluencerTutorialState ---------------------------------------------------------------------

void AssignInfluencerTutorialState::Inject(ISalonContainer& salon, EquipmentInfoWindow& window,
                                           IInputController& input, ILootboxService& lootboxes) {
    _salon = &salon;
    _equipmentInfoWindow = &window;
    _inputController = &input;
    _lootboxService = &lootboxes;
}

std::span<const TutorialNodeType> AssignInfluencerTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::AssignInfluencer>();
}

void AssignInfluencerTutorialState::Execute(const TutorialNode&) {
    _manicure = _salon->GetEquipment("ManicureTable");
    // Later steps point at this table and move the camera to it, so without it the node ends at
    // once rather than leaving the player with no goal.
    if (_manicure == nullptr) {
        engine::log::Error("The salon has no manicure table for its influencer");
        FinishNode();
        return;
    }
    // The node can start while the lootbox or the shop is still open, and no open event will come
    // for them. OnWindowOpened is therefore called by hand, for the popup first because it can lie
    // over the shop.
    if (auto* lootbox = dynamic_cast<LootBoxWindow*>(PopupWindow::CurrentWindow())) {
        OnWindowOpened(*lootbox);
    } else if (FullscreenWindow* shown = FullscreenWindow::CurrentWindow();
               shown != nullptr && dynamic_cast<ILootboxSlots*>(shown) != nullptr) {
        OnWindowOpened(*shown);
    }
    node_states::PointAt(Visual(), TutorialObserveType::AssignInfluencer, _manicure, 0);
    // From here on the lesson follows the equipment window's tabs: OnChangeTab picks out the
    // influencers tab and starts the next step.
    _equipmentInfoWindow->CurrentTab().SubscribeChanges(
        NodeLifetime(), [this](IEquipmentInfoTab* const& tab) { OnChangeTab(tab); });
}

void AssignInfluencerTutorialState::OnWindowOpened(BaseWindow& window) {
    // A window that is neither the lootbox nor the shop leaves close null, so opening it removes
    // the hand without placing a new one.
    DestroyPointer(_pointer);
    engine::Button* close = nullptr;
    if (auto* popup = dynamic_cast<LootBoxWindow*>(&window)) {
        close = popup->CloseButton();
    } else if (dynamic_cast<ILootboxSlots*>(&window) != nullptr) {
        // ILootboxSlots only identifies the shop; the close button comes from the same object seen
        // as a FullscreenWindow.
        if (auto* fullscreen = dynamic_cast<FullscreenWindow*>(&window)) close = fullscreen->CloseButton();
    }
    if (close != nullptr) _pointer = PointUnder(RectOf(close), AnchorPosition::BottomCenter, true, 1.5f);
}

void AssignInfluencerTutorialState::OnWindowClosed(BaseWindow& window) {
    DestroyPointer(_pointer);
    FullscreenWindow* shown = FullscreenWindow::CurrentWindow();
    // Leads the player out one window at a time. Closing the lootbox over the shop moves the hand
    // to the shop's close button; every other close goes on to the camera move towards the
    // manicure table.
    if (dynamic_cast<LootBoxWindow*>(&window) != nullptr && shown != nullptr &&
        dynamic_cast<ILootboxSlots*>(shown) != nullptr) {
        OnWindowOpened(*shown);
        return;
    }
    if (engine::Node* view = node_states::ViewNode(_manicure))
        _inputController->MoveCameraToTarget(view, nullptr, true, {}, 0.3f, true);
}

// Tab changes are also reported while the window is hidden or when no tab is selected, so these
// cases are dropped before the type is read.
void AssignInfluencerTutorialState::OnChangeTab(IEquipmentInfoTab* tab) {
    if (_equipmentInfoWindow->IsHidden() || tab == nullptr || tab->Type() != EquipmentInfoTab::Influencers)
        return;
    // The two avatar lines are for the first visit. The flag is set in PointAtSlot, which runs
    // when the lines end, and from then on a return to the tab brings back just the hand.
    if (_hasShownAvatarInInfluencersTab) {
        PointAtSlot(*tab);
        return;
    }
    Visual().ShowAvatar({}, WhileAlive(NodeLifetime(), [this, tab] { PointAtSlot(*tab); }), 0.0f,
                        {AvatarKey{"INFLUENCERS_TUT_8", Emotions::normal},
                         AvatarKey{"INFLUENCERS_TUT_9", Emotions::satisfaction}});
}

void AssignInfluencerTutorialState::PointAtSlot(IEquipmentInfoTab& tab) {
    _hasShownAvatarInInfluencersTab = true;
    IInfluencer* influencer = _lootboxService->TutorialInfluencer();
    DestroyPointer(_pointer);
    if (influencer == nullptr) return;
    // The slot is found by the influencer's id, not by its position in the tab. The old hand is
    // already gone at this point, so without a match there is no hand.
    for (IEquipmentInfoSlot* slot : tab.Slots()) {
        if (slot != nullptr && slot->ID() == influencer->Id()) {
            _pointer = PointUnder(slot->MainButtonRT(), AnchorPosition::BottomRight, true, 1.5f);
            return;
        }
    }
}

// An event is handled by the first test that fits it. Window events only move the hand or the
// camera; the node ends when the AssignInfluencer task is reported complete.
void AssignInfluencerTutorialState::Update(const TutorialEvent& event) {
    if (BaseWindow* opened = WindowOf(event, true)) {
        OnWindowOpened(*opened);
    } else if (BaseWindow* closed = WindowOf(event, false)) {
        OnWindowClosed(*closed);
    } else if (CompletedTask(event, Action::AssignInfluencer) != nullptr) {
        FinishNode();
    }
}

void AssignInfluencerTutorialState::FinishNode() {
    DestroyPointer(_pointer);
    ReportFinished();
}

// ---- CampaignTutorialState -----------------------------------------------------------------------------

namespace {

/// A campaign runs, or the last one has more than five seconds left: there is nothing to teach.
[[nodiscard]] bool HasCampaign() {
    // The comparison is strict: with no current data, a duration of exactly 5 seconds returns
    // false and the lesson runs, while 6 seconds returns true and the node is skipped.
    return SocialCampaign::CurrentData().has_value() || SocialCampaign::Duration() > std::chrono::seconds(5);
}

}  // namespace

void CampaignTutorialState::Inject(SocialCompaniesWindow& window, TutorialCamera& camera,
                                   ISalonContainer& salon) {
    _campaignWindow = &window;
    _camera = &camera;
    _salon = &salon;
}

std::span<const TutorialNodeType> CampaignTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::StartCampaign>();
}

void CampaignTutorialState::Execute(const TutorialNode&) {
    engine::log::Info("1SocialCampaign.CurrentData {}", SocialCampaign::CurrentData().has_value());
    // This check comes before the open window is hidden and the camera is fixed, so a skipped
    // lesson leaves the player's screen as it was.
    if (HasCampaign()) {
        engine::log::Info("Try to finish social campaign");
        FinishNode();
        return;
    }
    // A fullscreen window would cover the banner that the camera is about to show.
    if (FullscreenWindow* shown = FullscreenWindow::CurrentWindow()) shown->Hide();
    IEquipment* banner = _salon->GetEquipment("AdsBanner");
    engine::Node* view = node_states::ViewNode(banner);
    // The banner is dereferenced further down, and only after this check has passed.
    if (view == nullptr) {
        engine::log::Error("The salon has no advertising banner for the campaign lesson");
        FinishNode();
        return;
    }
    // The camera stays on the banner until OnDisposeAction releases it, so each way out of this
    // state has to pass through there.
    _camera->FixCameraOnTransform(*view, 0, 0.3f);
    if (auto* sign = dynamic_cast<AdsBannerView*>(&banner->View());
        sign != nullptr && sign->TextRT() != nullptr) {
        // This hand is set up directly rather than through PointUnder: it sits to the left of the
        // sign's text, on the top layer, and is animated. A banner without sign text is shown by
        // the camera alone.
        if (TutorialPointer* pointer = node_states::MakePointer(sign->TextRT()->GetNode())) {
            _pointer = pointer;
            pointer->SetAnchorAndRotation(AnchorPosition::MiddleLeft, true)
                .SetTopLayer(TutorialPointer::kTopLayer);
            pointer->SetScale(1.5f).Animate();
        }
    }
}

void CampaignTutorialState::Update(const TutorialEvent& event) {
    const auto* opened = event.As<OnOpenWindow>();
    if (opened == nullptr || opened->Window != _campaignWindow) return;
    engine::log::Info("SocialCampaign.CurrentData {}", SocialCampaign::CurrentData().has_value());
    // Tested again because a campaign may have begun between Execute and the opening of this
    // window.
    if (HasCampaign()) {
        FinishNode();
        return;
    }
    Visual().ShowAvatar({}, WhileAlive(NodeLifetime(), [this] { OnShowSlot(); }), Emotions::normal, 0.0f,
                        {"CAMPAIGN_TUT_2"});
}

void CampaignTutorialState::OnShowSlot() {
    // The window receives the callback that ends the node, so nothing in OnShowSlot or
    // OnShowButton finishes it directly.
    _campaignWindow->SetTutorialSettings(WhileAlive(NodeLifetime(), [this] { FinishNode(); }));
    // Both buttons are locked while the slot is explained, so the player can neither start nor
    // leave halfway. OnShowButton unlocks the begin button once the next avatar line has ended.
    if (GenericButton* begin = _campaignWindow->BeginButton()) begin->ForceSetInteractable(false);
    if (engine::Button* close = _campaignWindow->CloseButton()) close->SetInteractable(false);
    engine::RectTransform* slot = _campaignWindow->CustomerSlotRT();
    // This step follows either the pulse or, when there is no slot, comes at once. It sets the
    // scale back to 1 because a yoyo loop can stop at the enlarged 1.03.
    auto showButton = WhileAlive(NodeLifetime(), [this, slot] {
        if (slot != nullptr) slot->GetNode().SetLocalScale({1, 1});
        Visual().ShowAvatar({}, WhileAlive(NodeLifetime(), [this] { OnShowButton(); }), Emotions::normal,
                            0.0f, {"CAMPAIGN_TUT_3"});
    });
    // Without a slot no tween would ever call the continuation and the begin button would stay
    // locked, so it is called here.
    if (slot == nullptr) {
        showButton();
        return;
    }
    auto& tweens = slot->GetNode().GetScene().GetRuntime().GetTweens();
    // Opening the window again can reach this line while an earlier pulse is running; two tweens
    // would then fight over the same scale.
    tweens.KillTarget(&slot->GetNode());
    engine::tween::Scale(tweens, slot->GetNode(), {1.03f, 1.03f}, engine::Seconds(0.5))
        .SetLoops(3, engine::LoopType::Yoyo)
        .OnComplete(std::move(showButton));
}

void CampaignTutorialState::OnShowButton() {
    GenericButton* begin = _campaignWindow->BeginButton();
    if (begin == nullptr) return;
    if (!_pointer) _pointer = PointUnder(RectOf(begin), AnchorPosition::UpperCenter, false, 1.5f);
    // The button is unlocked whether or not a hand was placed for it.
    begin->ForceSetInteractable(true);
}

void CampaignTutorialState::FinishNode() {
    // Cleanup is shared with disposal, so a node that ends normally also drops its hand and frees
    // the camera, and does so before the end is reported.
    OnDisposeAction();
    ReportFinished();
}

void CampaignTutorialState::OnDisposeAction() {
    DestroyPointer(_pointer);
    _camera->UnfixCamera();
    TutorialStateBase::OnDisposeAction();
}

// ---- FortuneSpinnerTutorialState -----------------------------------------------------------------------

void FortuneSpinnerTutorialState::Inject(IToDoManager& todo) { _toDoManager = &todo; }

std::span<const TutorialNodeType> FortuneSpinnerTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::FortuneSpinner>();
}

void FortuneSpinnerTutorialState::Execute(const TutorialNode&) {
    // The designers list the wheel as an extra task of its list: either kind teaches it.
    const ToDoList* list = _toDoManager->CurrentList().Value();
    const ToDoEntity* task = list ? list->GetEntityByAction(Action::FortuneSpinner, false) : nullptr;
    if (task == nullptr && list != nullptr) task = list->GetEntityByAction(Action::FortuneSpinner, true);
    if (task == nullptr || task->IsCompleted()) {
        if (task == nullptr) engine::log::Error("The current to-do list has no fortune wheel task");
        FinishNode();
        return;
    }
    node_states::PointAt(Visual(), TutorialObserveType::FortuneSpinner, std::monostate{}, 0);
}

engine::Task<> FortuneSpinnerTutorialState::SetTutorialView(FortuneSpinner& wheel) {
    // Checked here and again after the wait: if the window opens twice in quick succession, two
    // coroutines may be waiting, and the second must not add another hand.
    if (_pointer) co_return;
    engine::Ref<FortuneSpinner> held = &wheel;
    // The open event can arrive before the wheel is active in the scene. The Ref notices if the
    // wheel is destroyed meanwhile; the wait then ends too, and the null check below leaves the
    // coroutine.
    co_await engine::WaitUntil([held] { return !held || held->GetNode().ActiveInHierarchy(); });
    FortuneSpinner* shown = held.Get();
    if (shown == nullptr || _pointer) co_return;
    GenericButton* spin = shown->HardSpinButton();
    TutorialPointer* pointer = node_states::MakePointer(shown->GetNode());
    if (pointer == nullptr) co_return;
    _pointer = pointer;
    pointer->PointAtRectTransform(RectOf(spin), AnchorPosition::UpperCenter, true, false).SetScale(1.3f);
    pointer->ShowPointer(true);
    // The wheel gets the sector for the lesson and a callback that hides the hand. The callback
    // does not end the node; that waits for the FortuneSpinner task in Update.
    shown->ApplyTutorialSettings(kTutorialSector, WhileAlive(NodeLifetime(), [this] {
                                     if (TutorialPointer* hand = _pointer.Get()) hand->Hide();
                                 }));
}

void FortuneSpinnerTutorialState::Update(const TutorialEvent& event) {
    if (const auto* opened = event.As<OnOpenWindow>()) {
        if (auto* wheel = dynamic_cast<FortuneSpinner*>(opened->Window))
            Scheduler().Start(NodeLifetime(), SetTutorialView(*wheel));
        return;
    }
    if (CompletedTask(event, Action::FortuneSpinner) != nullptr) FinishNode();
}

void FortuneSpinnerTutorialState::FinishNode() {
    OnDisposeAction();
    ReportFinished();
}

void FortuneSpinnerTutorialState::OnDisposeAction() {
    if (TutorialPointer* pointer = _pointer.Get()) pointer->GetNode().Destroy();
    // Clearing the reference lets this method run a second time without touching a hand it has
    // already destroyed.
    _pointer = nullptr;
    TutorialStateBase::OnDisposeAction();
}

// ---- FinishBigEventCheckpointTutorialState -------------------------------------------------------------

void FinishBigEventCheckpointTutorialState::Inject(ITutorialTargetRegistry& targets) { _targets = &targets; }

void FinishBigEventCheckpointTutorialState::AddSpotlightTarget(engine::Node& node,
                                                               std::vector<std::string> lines) {
    auto& target = node.AddComponent<TutorialTarget>();
    // The ids are set before Inject, so the target already has them when it is handed the
    // registry. They are the keys of the avatar lines during which the node is to be lit.
    target.SetTargetIds(std::move(lines));
    target.Inject(engine::Optional<ITutorialTargetRegistry>(_targets));
}

std::span<const TutorialNodeType> FinishBigEventCheckpointTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::FinishBigEventCheckpoint>();
}

void FinishBigEventCheckpointTutorialState::Execute(const TutorialNode&) {
    if (auto* window = dynamic_cast<ActiveEventWindow*>(FullscreenWindow::CurrentWindow())) {
        _activeEventWindow = window;
        // Only the first achieved star becomes a target. The search runs before ShowAvatar, so the
        // target exists when the first line appears.
        for (CheckpointView* view : window->Views()) {
            if (view != nullptr && view->Star() != nullptr && view->Star()->IsAchieved()) {
                AddSpotlightTarget(view->Star()->GetNode(), {"DUZUZOVUVUDE_TUT_4", "DUZUZOVUVUDE_TUT_5"});
                break;
            }
        }
        Visual().ShowAvatar({}, WhileAlive(NodeLifetime(), [this] { ShowPointer(); }), 0.0f,
                            {AvatarKey{"DUZUZOVUVUDE_TUT_4", Emotions::normal},
                             AvatarKey{"DUZUZOVUVUDE_TUT_5", Emotions::haughtiness}});
    }
    // Closing the event window removes the hand but not the node, which goes on when the window is
    // opened again.
    EventsHolder<OnCloseWindow>::Subscribe(NodeLifetime(), [this](const OnCloseWindow& closed) {
        if (dynamic_cast<ActiveEventWindow*>(closed.Window) != nullptr) DestroyPointer(_pointer);
    });
    EventsHolder<OnOpenWindow>::Subscribe(NodeLifetime(), [this](const OnOpenWindow& opened) {
        auto* window = dynamic_cast<ActiveEventWindow*>(opened.Window);
        // Until the first hand has been placed, the avatar callback started in Execute is in
        // charge of showing it; this handler brings it back on later openings.
        if (window == nullptr || !_hasSeenPointer) return;
        _activeEventWindow = window;
        Scheduler().Start(NodeLifetime(), ShowPointerAsync());
    });
}

void FinishBigEventCheckpointTutorialState::ShowPointer() {
    ActiveEventWindow* window = _activeEventWindow.Get();
    CheckpointView* view = window ? window->GetFirstReachedCheckpointView() : nullptr;
    // With no reached checkpoint there is no reward to claim, and no status change to wait for, so
    // the node ends. The same happens if the window is gone by the time the lines end.
    if (view == nullptr || view->Checkpoint() == nullptr) {
        FinishNode();
        return;
    }
    view->Checkpoint()->Status().SubscribeChanges(NodeLifetime(), [this](const CheckpointStatus& status) {
        // Other status changes are ignored. Obtained means the reward has been claimed, and the
        // three closing lines then lead to FinishNode.
        if (status != CheckpointStatus::Obtained) return;
        // What was claimed shows on the claim button: it is lit while the advisor tells of it.
        if (ActiveEventWindow* shown = _activeEventWindow.Get();
            shown != nullptr && shown->ClaimButton() != nullptr)
            AddSpotlightTarget(shown->ClaimButton()->GetNode(), {"DUZUZOVUVUDE_TUT_6", "DUZUZOVUVUDE_TUT_7"});
        Visual().ShowAvatar({}, WhileAlive(NodeLifetime(), [this] { FinishNode(); }), 0.0f,
                            {AvatarKey{"DUZUZOVUVUDE_TUT_6", Emotions::normal},
                             AvatarKey{"DUZUZOVUVUDE_TUT_7", Emotions::normal},
                             AvatarKey{"DUZUZOVUVUDE_TUT_8", Emotions::satisfaction}});
    });
    DestroyPointer(_pointer);
    _pointer = PointUnder(RectOf(view->ClaimButton()), AnchorPosition::UpperCenter, true, 1.5f);
    _hasSeenPointer = true;
}

engine::Task<> FinishBigEventCheckpointTutorialState::ShowPointerAsync() {
    co_await engine::Delay(engine::Seconds(0.6), NodeToken());
    // Tested after the 0.6 second delay, not before it, because a hand may have been placed in the
    // meantime.
    if (!_pointer) ShowPointer();
}

void FinishBigEventCheckpointTutorialState::FinishNode() {
    OnDisposeAction();
    ReportFinished();
}

void FinishBigEventCheckpointTutorialState::OnDisposeAction() {
    DestroyPointer(_pointer);
    TutorialStateBase::OnDisposeAction();
}

// ---- StartDuzuzovuvudeTutorialState --------------------------------------------------------------------

void StartDuzuzovuvudeTutorialState::Inject(IApplicationStateMachine& stateMachine) {
    _stateMachine = &stateMachine;
}

std::span<const TutorialNodeType> StartDuzuzovuvudeTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::StartDuzuzovuvude>();
}

void StartDuzuzovuvudeTutorialState::Execute(const TutorialNode&) {
    engine::log::Info("_____! StartDuzuzovuvudeTrigger start Tutorial!");
    // A change handler receives only the new state, so the previous one is kept in a shared box
    // that outlives Execute and is updated on each change.
    auto previous = std::make_shared<ApplicationState*>(_stateMachine->CurrentState().Value());
    _stateMachine->CurrentState().SubscribeChanges(
        NodeLifetime(), [this, previous](ApplicationState* const& now) {
            // The old value is taken and the new one stored in one step. Going from the main state
            // directly to the mini games finishes the node. Going main, other, mini games does
            // not, because at the second change the value before is the other state.
            ApplicationState* before = std::exchange(*previous, now);
            if (dynamic_cast<MainApplicationState*>(before) != nullptr &&
                dynamic_cast<MiniGamesApplicationState*>(now) != nullptr)
                FinishNode();
        });
    EventsHolder<OnOpenWindow>::Subscribe(NodeLifetime(), [this](const OnOpenWindow& opened) {
        auto* window = dynamic_cast<ActiveEventWindow*>(opened.Window);
        if (window == nullptr) return;
        _activeEventWindow = window;
        // The three introductory lines belong to the first opening; once ShowPointer has run, a
        // reopened window gets its hand straight away.
        if (_hasOpenedWindow) {
            ShowPointer();
            return;
        }
        Visual().ShowAvatar({}, WhileAlive(NodeLifetime(), [this] { ShowPointer(); }), 0.0f,
                            {AvatarKey{"DUZUZOVUVUDE_TUT_1", Emotions::wonder},
                             AvatarKey{"DUZUZOVUVUDE_TUT_2", Emotions::satisfaction},
                             AvatarKey{"DUZUZOVUVUDE_TUT_3", Emotions::haughtiness}});
    });
    EventsHolder<OnCloseWindow>::Subscribe(NodeLifetime(), [this](const OnCloseWindow& closed) {
        if (dynamic_cast<ActiveEventWindow*>(closed.Window) != nullptr) DestroyPointer(_pointer);
    });
}

void StartDuzuzovuvudeTutorialState::ShowPointer() {
    // Set before the window is checked, so the introduction counts as seen even if the player
    // closed the window during the lines and it no longer exists.
    _hasOpenedWindow = true;
    ActiveEventWindow* window = _activeEventWindow.Get();
    if (window == nullptr) return;
    DestroyPointer(_pointer);
    // The hand only shows the claim button; the press itself is not observed here, and the node
    // ends on the change of application state.
    _pointer = PointUnder(RectOf(window->ClaimButton()), AnchorPosition::UpperCenter, true, 1.5f);
}

void StartDuzuzovuvudeTutorialState::FinishNode() {
    OnDisposeAction();
    ReportFinished();
}

void StartDuzuzovuvudeTutorialState::OnDisposeAction() {
    DestroyPointer(_pointer);
    TutorialStateBase::OnDisposeAction();
}

}  // namespace veloria
