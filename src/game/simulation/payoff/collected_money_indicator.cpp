/*
 * Shows a coin while tips or saved money wait, and collects them on a tap. SetEmployee or
 * SetCashier binds a counter; each change of it runs Evaluate, which picks a state, and ApplyState
 * turns that into skeleton, scale and tap blocking. Inject must come before creation or binding,
 * since both paths use the services without a null check. Collecting goes back to the bound
 * holder, and the burst plays only once the holder has really collected.
 */
#include "game/simulation/payoff/collected_money_indicator.h"
#include "game/hud/markup_lookups.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/scene/node.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/simulation_events.h"
#include "game/framework/rewards/reward_type.h"
#include "game/framework/seams/i_money_holders.h"
#include "game/hud/feedback/gain_animation.h"
#include "game/hud/sound/sound_manager.h"
#include "game/simulation/simulation_services.h"
#include "game/startup/features/i_features_availability_service.h"

namespace veloria {

VELORIA_COMPONENT(CollectedMoneyIndicator);
VELORIA_COMPONENT(CollectedMoneyAnimation);

namespace {
// Size of the coin at the tips limit, relative to 1 for the normal coin.
constexpr float kBouncingScale = 1.5f;

const char* StateName(CollectedMoneyIndicator::State state) {
    switch (state) {
        case CollectedMoneyIndicator::State::Hidden:
            return "Hidden";
        case CollectedMoneyIndicator::State::Normal:
            return "Normal";
        case CollectedMoneyIndicator::State::Bouncing:
            return "Bouncing";
        default:
            return "None";
    }
}
}  // namespace

void CollectedMoneyAnimation::Play() {
    if (!_collectMoneyAnim) return;
    engine::AnimationState* state = _collectMoneyAnim->GetAnimationState();
    if (!state) return;
    // No blending from an earlier animation, so a replayed burst starts cleanly from its own first
    // frame.
    state->SetDefaultMix(0);
    // Played once without looping; its completion hides the node again until the next burst.
    state->SetAnimation(0, "anim2", false);
    _collectMoneyAnim->GetNode().SetActive(true);
    state->Completed.Subscribe(
        *this, [this](engine::TrackEntry&) { _collectMoneyAnim->GetNode().SetActive(false); });
}

bool CollectedMoneyIndicator::SetAttribute(std::string_view key, std::string_view value,
                                           engine::BuildContext& context, std::string& error) {
    // An unknown key returns false with the error text untouched, while a failed skeleton lookup
    // returns false with a reason.
    if (key != "coin" && key != "coinWithRays") return false;
    (key == "coin" ? _skeletonDataCoin : _skeletonDataCoinWithRays) = FindSkeleton(context, value, error);
    return error.empty();
}

void CollectedMoneyIndicator::Inject(IFeaturesAvailabilityService& features, IPayoffService& payoff) {
    _features = &features;
    _payOffService = &payoff;
}

bool CollectedMoneyIndicator::IsAvailable() const {
    return _features->IsAvailable(FeatureType::ShowTips).Value();
}

void CollectedMoneyIndicator::EnsureCanvasGroup() {
    // The coin lets taps through while hidden; a template that names no group of its own gets one here.
    if (_canvasGroup) return;
    _canvasGroup = GetNode().GetComponent<engine::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = &GetNode().AddComponent<engine::CanvasGroup>();
}

void CollectedMoneyIndicator::OnCreate() {
    EnsureCanvasGroup();
    EventsHolder<OnCollectAllCoins>::Subscribe(
        *this, std::function<void(const OnCollectAllCoins&)>([this](const OnCollectAllCoins&) {
            // A coin bound to a cashier ignores this event, because the cash register subscribes
            // to it and collects its own balance.
            if (_employee) CollectEmployeeTips();
        }));
    _features->IsAvailable(FeatureType::ShowTips).SubscribeChanges(*this, [this](bool available) {
        // Only the look and the taps are switched off; the state is kept, and a coin already
        // hidden needs nothing.
        if (!available && (_currentState == State::Normal || _currentState == State::Bouncing)) {
            if (_skeleton) _skeleton->SetEnabled(false);
            if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(false);
        }
        // Switched back on, the coin shows its present state again rather than waiting for a change.
        if (available) {
            // ApplyState returns early when the state is unchanged. Without this reset, a coin
            // that was Normal before the switch would stay invisible after it.
            _currentState = State::None;
            Evaluate();
        }
    });
}

CollectedMoneyIndicator& CollectedMoneyIndicator::SetEmployee(ITipsHolder& employee) {
    _employee = &employee;
    Init(employee.CollectedTips());
    // A change in whether tips can be multiplied also refreshes the coin, though the count itself
    // has not moved.
    employee.CanMultiplyTips().SubscribeChanges(*this, [this](bool) { Evaluate(); });
    return *this;
}

CollectedMoneyIndicator& CollectedMoneyIndicator::SetCashier(ISavedCoinsHolder& cashier) {
    _cashier = &cashier;
    Init(cashier.SavedCoins());
    return *this;
}

void CollectedMoneyIndicator::Init(const engine::ReadOnlyProperty<std::int32_t>& counter) {
    // Bound before its own creation step, it still needs the group to let taps through.
    EnsureCanvasGroup();
    // Set before subscribing, because the callback leads to Evaluate, which gives up while no
    // counter is bound.
    _collected = &counter;
    counter.Subscribe(*this, [this](std::int32_t) { Evaluate(); });
    if (_button) _button->Clicked.Subscribe(*this, [this] { Tap(); });
}

void CollectedMoneyIndicator::Evaluate() {
    if (!_collected) return;
    const std::int32_t count = _collected->Value();
    const std::int32_t most = _payOffService->MaxTipsCount();
    // With a limit of 5, a count of 0 hides the coin, 1 to 4 show it normally, and 5 or more make
    // it bounce. Zero is tested first, so a limit of 0 still hides an empty coin. The same limit
    // applies to a cashier's balance.
    ApplyState(count == 0 ? State::Hidden : count >= most ? State::Bouncing : State::Normal);
}

void CollectedMoneyIndicator::ApplyState(State state) {
    engine::log::Debug("Tips set state {}", StateName(state));
    if (state == _currentState) return;
    // Stored before the availability check, so CurrentState can say Normal or Bouncing while the
    // feature is off and nothing is drawn.
    _currentState = state;
    if (state == State::Hidden || !IsAvailable()) {
        if (_skeleton) _skeleton->SetEnabled(false);
        // A hidden coin must stop blocking raycasts, or it would swallow taps meant for what lies
        // behind it.
        if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(false);
        return;
    }
    if (_skeleton) _skeleton->SetEnabled(true);
    GetNode().SetActive(true);
    if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(true);
    const bool bouncing = state == State::Bouncing;
    // Without a skeleton with rays the plain coin is used, still at the larger scale.
    LoadData(bouncing && _skeletonDataCoinWithRays ? _skeletonDataCoinWithRays : _skeletonDataCoin);
    if (_skeleton) {
        const float scale = bouncing ? kBouncingScale : 1.0f;
        _skeleton->GetNode().SetLocalScale({scale, scale});
    }
}

void CollectedMoneyIndicator::LoadData(const std::shared_ptr<const engine::SkeletonData>& data) {
    if (!_skeleton || !data) return;
    // The data is replaced first, then the looping animation is started on the state that belongs
    // to it.
    _skeleton->SetData(data);
    if (engine::AnimationState* state = _skeleton->GetAnimationState())
        state->SetAnimation(0, _animationName, true);
}

void CollectedMoneyIndicator::CollectEmployeeTips() {
    // Both a tap and the collect-all event lead here, so an employee with no tips must produce
    // neither sound nor animation.
    if (!_employee || _employee->CollectedTips().Value() <= 0) return;
    // The amount is read before TryCollectTips runs, so the animation shows the value as it stood
    // before collecting.
    if (_gainAnimation) _gainAnimation->PlayAnimation(_employee->TipsValue());
    SoundManager::PlayCurrencySound(CurrencyType::Soft, false);
    if (_employee->TryCollectTips() && _collectMoneyAnim) _collectMoneyAnim->Play();
}

void CollectedMoneyIndicator::Tap() {
    // An employee takes precedence if both holders are bound. For a cashier the burst is passed as
    // a callback, which CashRegisterView runs only after sending the reward.
    if (_employee) return CollectEmployeeTips();
    if (_cashier)
        _cashier->TryCollectMoney([this] {
            if (_collectMoneyAnim) _collectMoneyAnim->Play();
        });
}

}  // namespace veloria
