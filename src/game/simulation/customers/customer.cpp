/*
 * Runs one customer from spawn to return, passing work to a state machine, a navigation, a
 * visualizer and an optional overhead interface. Setup stores the services and finds the figure;
 * UpdateCustomerData then resets the customer for a new visit and sends it to the salon, so Setup
 * must come first. Patience, tips, saved money and the wished workplace are kept here, while
 * behaviour is changed through SetState. Scandal events reach the customer from OnEnable until it
 * is pooled or destroyed, and the later one-line methods are what the states use to show things.
 */
#include "game/simulation/customers/customer.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tween/tween_manager.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/simulation_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/hud/sound/sound_manager.h"
#include "game/salon/equipment/workplace_model.h"
#include "game/salon/model/i_salon_container.h"
#include "game/simulation/customers/customer_state_machine.h"
#include "game/simulation/customers/customer_ui.h"
#include "game/simulation/customers/customer_visualizer.h"
#include "game/simulation/navigation/customer_navigation.h"
#include "game/simulation/queues/i_customer_queue.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/player/i_bills_data.h"

#include <algorithm>
#include <cmath>

namespace veloria {

namespace {

/// How far a scandal reaches the customers around it.
constexpr float kScandalReach = 9;
// Given to the other active customers when a scandalist calms down and taken from them when one is
// ignored, however far away they stand.
constexpr float kScandalPatience = 10;
// Holds from the spawn until UpdatePatience replaces it with the time of a workplace.
constexpr float kSpawnPatience = 30;

engine::Vec2 Centre(const engine::Rect& rect) { return {rect.x + rect.width / 2, rect.y + rect.height / 2}; }

/// Coins for the player, named by what granted them.
void GrantCoins(std::int64_t coins, std::string sender) {
    // The coins travel as an event; the amount is not checked here, so zero is sent as well.
    OnGetReward reward;
    reward.Rewards.emplace_back(RewardType::Soft, std::string(), std::string(), coins, 0.0, std::string(),
                                false);
    reward.Sender = TypeIdentity(std::move(sender));
    EventsHolder<OnGetReward>::Invoke(reward);
}

// The edge itself is outside: a point exactly `radius` away does not count.
bool IsPointInCircle(engine::Vec2 point, engine::Vec2 centre, float radius) {
    return std::hypot(point.x - centre.x, point.y - centre.y) < radius;
}

}  // namespace

Customer::Customer() = default;

Customer::~Customer() = default;

// Keeps its own copy of the services. Parts already present are kept, so a second call does not
// create a second figure.
void Customer::Setup(const CustomerServices& services, bool isMale) {
    _services = std::make_unique<CustomerServices>(services);
    _isMale = isMale;
    if (_visualizer == nullptr) _visualizer = GetNode().GetComponentInChildren<CustomerVisualizer>(true);
    // The figure stands on a node of its own, which walks with the customer and is reset under it.
    if (_visualizer == nullptr)
        _visualizer = &GetNode().CreateChild("Figure").AddComponent<CustomerVisualizer>();
    if (_ui == nullptr) _ui = GetNode().GetComponentInChildren<CustomerUI>(true);
    _visualizer->Setup(*this, services.states.random, _moveDuration);
    if (_ui) {
        _ui->SetCustomer(this, isMale, services.isSimulationPaused);
        _ui->SetTiredAction([this] { SetState(UnitStateType::Resting); });
    }
}

void Customer::OnEnable() {
    // Each spawn listens again; a listener that is already there is not doubled.
    _scandalSubscriptions.Clear();
    EventsHolder<OnScandalistCalmedDown>::Subscribe(
        _scandalSubscriptions, [this](const OnScandalistCalmedDown& event) { OnCalmedDown(event); });
    EventsHolder<OnScandalistIgnored>::Subscribe(
        _scandalSubscriptions, [this](const OnScandalistIgnored& event) { OnIgnored(event); });
}

// Stops whatever could still move the node or act on it: the walk, its tweens and the running
// states.
void Customer::OnDestroy() {
    _scandalSubscriptions.Clear();
    if (_navigation) _navigation->Stop();
    GetRuntime().GetTweens().KillTarget(&GetNode());
    if (_states) _states->ForceStopStates();
}

// Begins a new visit, also for a customer used before. The navigation and the state machine are
// built on the first spawn and reused; patience, tips, skin and interface are reset each time.
void Customer::UpdateCustomerData(const CustomerData& data) {
    if (!_services) {
        engine::log::Error("A customer was spawned before its pool set it up");
        return;
    }
    if (!_navigation) {
        // Made before the state machine, because Navigation() dereferences it without a check.
        _navigation = std::make_unique<CustomerNavigation>(
            CustomerNavigation::Walker{*this, GetNode(), *_visualizer, _moveDuration, _speedMove},
            _services->paths, _services->tweens, _services->moveSpeedBuff);
    }
    _isUnderBaff = false;
    _isPaused = false;
    if (!_states) {
        _states = std::make_unique<CustomerStateMachine>(*this, _services->states, _services->mainQueue,
                                                         [this] { OnRestRequested(); });
    }
    // A tip that was forced applies only until the queue is done.
    _states->SetQueueDoneAction([this] { _isForcedToGiveTips = false; });
    _currentPatience = kSpawnPatience;
    auto& random = _services->states.random;
    const int premium = _services->bills != nullptr && _services->bills->HasPremium() ? 2 : 1;
    // A random value of 0.5 gives 20 + 15 = 35 percent, and premium doubles it to 70. The cast
    // drops the fraction before the doubling, so premium results are even.
    _tipsPercent = premium * (20 + static_cast<std::int32_t>(30 * random.Value()));
    // Drawn before TimeToAwait is looked at, so a spawn takes the same draws from the shared
    // random either way; a wait under 10 then overrules the result.
    _isForcedToGiveTips = random.Value() < 0.3f;
    if (data.TimeToAwait < 10) _isForcedToGiveTips = false;
    _visualizer->SetSkinsData(data.SkinsToCombine, data.SpecialSkins, data.ClothData);
    _race = data.VisitorRace;
    _visualizer->HideAllFX();
    _visualizer->ChangeSorting(CustomerVisualizer::kDefaultOrder);
    _visualizer->ChangeSkeletoneAlfa(1);
    if (_ui) {
        _ui->HideEmotion();
        _ui->HideAll();
        _ui->ShowTiredButton(false);
    }
    // States left from an earlier visit must end before the new visit enters its first one.
    _states->ForceStopStates();
    SetState(UnitStateType::GoingToSalon);
}

void Customer::SetState(UnitStateType kind) {
    // Before the first spawn there is no state machine, and the request is dropped.
    if (_states) _states->SetState(kind);
}

void Customer::OnRestRequested() {
    // A customer has nowhere to rest: the tired button only gives it back its patience and tells the salon.
    UpdatePatience();
    if (_ui) _ui->ShowTiredButton(false);
    EventsHolder<OnSentToRest>::Invoke(OnSentToRest{this});
}

UnitStateType Customer::GetCurrentStateType() const {
    // Without a state machine this answers Idle, while IsStateEqual answers false even when asked
    // about Idle.
    return _states ? _states->CurrentStateType() : UnitStateType::Idle;
}

bool Customer::IsStateEqual(std::span<const UnitStateType> kinds) const {
    return _states && _states->IsStateEqual(kinds);
}

bool Customer::IsStateDone() const { return _states && _states->IsStateDone(); }

BaseUnitState* Customer::CurrentState() const { return _states ? _states->CurrentState() : nullptr; }

void Customer::ForceStopStates() {
    if (_states) _states->ForceStopStates();
}

void Customer::MakeScandalist() {
    if (_states) _states->MakeScandalist();
}

// Does nothing while the wished workplace is available or the customer is leaving after paying;
// otherwise the running states are stopped and the customer goes to Left.
void Customer::ForceReEnqueue() {
    if ((_wishedWorkPlace != nullptr && _wishedWorkPlace->IsAvailable()) ||
        CurrentMovingState() == MovingState::LeavingPaid)
        return;
    ForceStopStates();
    SetState(UnitStateType::Left);
}

void Customer::ChangeCurrentQueue(ICustomerQueue* queue) { _currentQueue = queue; }

IWorkplace* Customer::CurrentQueueWorkplace() const {
    ICustomerQueue* queue = CurrentQueue();
    return queue ? queue->Workplace() : nullptr;
}

void Customer::UpdatePatience() {
    if (IWorkplace* workplace = CurrentQueueWorkplace()) _currentPatience = workplace->CustomerTiredTime();
}

// Patience does not go below zero here: 3 with -5 becomes 0. The emotion then follows the new
// value, so a gain that is still too small leaves the customer disappointed.
void Customer::AddPatience(float amount) {
    _currentPatience = std::max(0.0f, _currentPatience + amount);
    if (_ui == nullptr) return;
    if (IsTired()) {
        _ui->ShowEmotion(VisitorEmotion::Dissapointed);
    } else {
        _ui->HideEmotion();
    }
}

// Unlike AddPatience, this neither limits the value nor touches the emotion shown.
void Customer::AddWaitTime(float seconds) { _currentPatience += seconds; }

// One or less is tired anywhere. In a workplace's queue the limit is a fifth of its time: with 60,
// patience of 12 or less counts as tired.
bool Customer::IsTired() const {
    if (_currentPatience <= 1) return true;
    if (IWorkplace* workplace = CurrentQueueWorkplace())
        return _currentPatience <= 0.2f * workplace->CustomerTiredTime();
    return false;
}

void Customer::SetTired() {
    // One is the value IsTired accepts whichever queue the customer is in, or none.
    _currentPatience = 1;
    SetState(UnitStateType::Idle);
    if (_ui) _ui->ShowTiredButton(true);
}

WorkType Customer::WishedWorkType() const {
    return _wishedWorkPlace ? _wishedWorkPlace->WorkType() : WorkType::None;
}

// Replaces the earlier wish even when nothing is available; the wish is then null and the result
// None.
WorkType Customer::SetRandomWorkType() {
    _wishedWorkPlace =
        _services && _services->salon ? _services->salon->GetRandomAvailableWorkPlace() : nullptr;
    return WishedWorkType();
}

// With a callback in place, the pool alone decides what happens next. Without one the customer
// stops its states and cleans up itself.
void Customer::ReturnToPool() {
    if (_services && _services->onReturn) {
        _services->onReturn(*this);
        return;
    }
    ForceStopStates();
    OnPool();
}

// The queue must let go of the customer before it is reused. Saved money not collected by now is
// cleared without being granted.
void Customer::OnPool() {
    _scandalSubscriptions.Clear();
    if (ICustomerQueue* queue = CurrentQueue()) queue->RemoveCustomer(*this);
    _savedMoney.Set(0);
}

void Customer::SetSpawnPoint(veloria::SpawnPoint point, engine::Vec2 position) {
    _spawnPoint = point;
    GetNode().SetWorldPosition(position);
}

void Customer::SetAsTutorialCustomer(float speedUp, float commonMultiplier) {
    // A speed of zero or less rejects the whole call, so the multiplier stays as it was too.
    if (speedUp <= 0) return;
    if (_navigation) _navigation->ChangeSpeed(speedUp);
    _multiplier = commonMultiplier;
}

// A percentage of zero or less keeps the present one. A chance of zero or less forces the tip,
// while a positive one is rolled: 0.25 forces it when the random value is below 0.25. Without
// services a positive chance gives no forced tip.
void Customer::OnTipsEvent(float tipsChance, std::int32_t tipsPercent) {
    if (tipsPercent > 0) _tipsPercent = tipsPercent;
    _isForcedToGiveTips =
        tipsChance > 0 ? (_services && _services->states.random.Value() < tipsChance) : true;
}

void Customer::SaveMoney(std::int64_t value) { _savedMoney.Set(_savedMoney.Value() + value); }

void Customer::TryCollectMoney(const std::function<void()>& onSuccess) {
    if (_savedMoney.Value() <= 0) return;
    GrantCoins(_savedMoney.Value(), "Customer");
    // Cleared before the callback, which therefore sees an empty purse and cannot collect the same
    // money twice.
    _savedMoney.Set(0);
    if (onSuccess) onSuccess();
}

// ---- scandals around

engine::Rect Customer::Bounds() const { return _visualizer ? _visualizer->Bounds() : engine::Rect{}; }

// Either of two points is enough, the node's position or the centre of the figure. A customer
// whose node is 9.5 away is still near when its figure's centre is 8 away.
bool Customer::IsNear(Customer& scandalist) const {
    const engine::Vec2 centre = Centre(scandalist.Bounds());
    return IsPointInCircle(Position(), centre, kScandalReach) ||
           IsPointInCircle(Centre(Bounds()), centre, kScandalReach);
}

// Every listening customer gets the event, so the first branch is the scandalist itself and the
// rest is for bystanders. The scandalist leaves with a reward, or without one when no workplace
// can be found for it.
void Customer::OnCalmedDown(const OnScandalistCalmedDown& event) {
    if (!GetNode().ActiveInHierarchy()) return;
    if (event.Customer == this) {
        if (_wishedWorkPlace == nullptr) SetRandomWorkType();
        if (_wishedWorkPlace == nullptr) {
            SetState(UnitStateType::Left);
            return;
        }
        GrantCoins(_services && _services->formulas ? _services->formulas->GetScandalistReward() : 0,
                   "OnScandalistCalmedDown");
        // Set before the state changes, so the way of leaving is already known when Left begins.
        ChangeQueuingState(MovingState::LeavingNormal);
        SetState(UnitStateType::Left);
        return;
    }
    if (event.Customer == nullptr) return;
    if (IsNear(*event.Customer) && _ui) _ui->ShowEmotion(VisitorEmotion::Happy);
    // Outside the distance check: only those nearby look happy, but every other active customer
    // gains patience.
    _currentPatience += kScandalPatience;
}

void Customer::OnIgnored(const OnScandalistIgnored& event) {
    if (!GetNode().ActiveInHierarchy()) return;
    if (event.Customer == this) {
        if (_ui) _ui->ShowEmotion(VisitorEmotion::Dissapointed);
        ChangeQueuingState(MovingState::LeavingSad);
        SetState(UnitStateType::Left);
        return;
    }
    if (event.Customer == nullptr) return;
    // Customers in these states stay even when near, so a service under way is not broken off and
    // another scandal runs its own course.
    static constexpr UnitStateType kKept[] = {UnitStateType::Scandalist, UnitStateType::Processing,
                                              UnitStateType::Service};
    if (IsNear(*event.Customer) && !IsStateEqual(kKept)) {
        ChangeQueuingState(MovingState::LeavingSad);
        SetState(UnitStateType::Left);
    }
    // Applies to those who stay and those who leave alike. The value may fall below zero, which
    // IsTired counts as tired.
    _currentPatience -= kScandalPatience;
}

// ---- pause

void Customer::OnPause() {
    // A customer that is not active in the scene, such as one waiting in a pool, is left alone.
    if (!GetNode().ActiveInHierarchy()) return;
    GetRuntime().GetTweens().PauseTarget(&GetNode());
    if (_navigation) _navigation->Pause();
    _visualizer->AnimationController().OnPause();
    _isPaused = true;
    if (_states) _states->OnPause();
}

// Undoes OnPause. The states come last, so the animation, the tweens and the walk are already
// running when they continue.
void Customer::OnResume() {
    if (!GetNode().ActiveInHierarchy()) return;
    _isPaused = false;
    _visualizer->AnimationController().OnUnpause(_moveDuration);
    GetRuntime().GetTweens().PlayTarget(&GetNode());
    if (_navigation) _navigation->Resume();
    if (_states) _states->OnResume();
}

// ---- placement

engine::Vec2 Customer::Position() const { return GetNode().WorldPosition(); }

void Customer::SetPosition(engine::Vec2 point) { GetNode().SetWorldPosition(point); }

bool Customer::IsTweening() const { return _navigation && _navigation->IsWalking(); }

// Valid only after the first UpdateCustomerData, which creates the navigation.
ICustomerNavigation& Customer::Navigation() { return *_navigation; }

// ---- what the states show

void Customer::ShowEmoji(Emoji emoji, bool loop) {
    if (_ui) _ui->ShowEmoji(emoji, loop);
}

bool Customer::IsShowingEmotion() const { return _ui && _ui->IsShowingEmotion(); }

void Customer::HideEmotion() {
    if (_ui) _ui->HideEmotion();
}

void Customer::ShowTiredButton(bool show) {
    if (_ui) _ui->ShowTiredButton(show);
}

void Customer::ShowAnnoyance() {
    if (_ui) _ui->ShowAnnoyance();
}

void Customer::HideAnnoyance() {
    if (_ui) _ui->HideAnnoyance();
}

void Customer::HideAll() {
    if (_ui) _ui->HideAll();
}

void Customer::ShowExperience(std::string_view) {
    if (_ui) _ui->PlayExpAnimation();
}

void Customer::PlaySound(std::string_view name) {
    SoundManager::Play(SoundSourceType::Scandal, name, true, false);
}

// A positive speed sets the time scale and plays in the normal way; zero or less leaves the time
// scale alone and forces the animation. A facing of zero counts as facing right way round, scale
// 1.
void Customer::PlayAnimation(std::string_view name, int facing, float speed) {
    auto& controller = _visualizer->AnimationController();
    if (speed > 0) {
        controller.SetTimeScale(speed);
        controller.SetAnimation(name, facing < 0 ? -1.0f : 1.0f);
    } else {
        controller.ForceSetAnimation(name, facing < 0 ? -1.0f : 1.0f, true);
    }
}

// Like the visualizer calls below, this has no null check and relies on Setup having run.
void Customer::ResetSkeletonPosition() { _visualizer->AnimationController().SetVectorZero(); }

void Customer::SetOpacity(float alpha) { _visualizer->ChangeSkeletoneAlfa(alpha); }

void Customer::StartService() { _visualizer->StartService(); }

void Customer::SetWorkplaceVisual(WorkType workType, int facing) {
    _visualizer->SetWorkPlaceVisual(workType, facing < 0 ? -1.0f : 1.0f);
}

void Customer::GetAngry() { _visualizer->GetAngry(); }

void Customer::ChangeSorting(int order) { _visualizer->ChangeSorting(order); }

// Switches the figure's node, not the customer's own, so a hidden customer still passes the
// activity checks of the pause and scandal handlers.
void Customer::SetVisible(bool visible) { _visualizer->GetNode().SetActive(visible); }

void Customer::UpdateSkinAfterService(WorkType workType) { _visualizer->UpdateSkinAfterService(workType); }

void Customer::ShowHappy() {
    if (_ui) _ui->ShowEmotion(VisitorEmotion::Happy);
}

std::string_view Customer::CurrentAnimation() const { return _visualizer->CurrentAnimation(); }

void Customer::SetSkeletonScaleX(float scaleX) { _visualizer->AnimationController().SetScaleX(scaleX); }

void Customer::SetSkeletonTimeScale(float scale) { _visualizer->AnimationController().SetTimeScale(scale); }

// Holds one listener at a time: the old one is dropped first, and an empty function just removes
// it. The listener runs when an animation starts and again when one completes.
void Customer::OnAnimationCycle(std::function<void()> listener) {
    _animationCycle.Clear();
    engine::SkeletonRenderer* skeleton = _visualizer->Skeleton();
    engine::AnimationState* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    if (!listener || state == nullptr) return;
    // Both subscriptions share a single function object, so state kept inside the listener is
    // common to starts and completions.
    auto shared = std::make_shared<std::function<void()>>(std::move(listener));
    state->Started.Subscribe(_animationCycle, [shared](engine::TrackEntry&) { (*shared)(); });
    state->Completed.Subscribe(_animationCycle, [shared](engine::TrackEntry&) { (*shared)(); });
}

}  // namespace veloria
namespace veloria {
VELORIA_COMPONENT(Customer);
}
