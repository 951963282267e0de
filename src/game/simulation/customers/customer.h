#pragma once

#include "engine/core/ref.h"
#include "engine/reactive/property.h"
#include "engine/scene/component.h"
#include "game/salon/model/rest_service.h"
#include "game/simulation/customers/customer_data.h"
#include "game/simulation/i_customer.h"
#include "game/simulation/units/customer_state_services.h"
#include "game/simulation/units/subscription_set.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace engine {
class TweenManager;
}

namespace veloria {

class CustomerNavigation;
class CustomerStateMachine;
class CustomerUI;
class CustomerVisualizer;
class IBillsData;
class IFormulasService;
class ISalonContainer;
class IWorkplace;
class PathsController;
struct OnScandalistCalmedDown;
struct OnScandalistIgnored;

/// What a customer needs of the salon; the pool hands the same services to every customer it makes.
struct CustomerServices {
    CustomerStateServices states;
    engine::TweenManager& tweens;
    PathsController& paths;
    ICustomerQueue* mainQueue = nullptr;
    ISalonContainer* salon = nullptr;
    IFormulasService* formulas = nullptr;
    const IBillsData* bills = nullptr;
    /// The walking-speed buff; 1 without one.
    std::function<float()> moveSpeedBuff;
    /// Whether the salon stands paused: the calming countdown holds meanwhile.
    std::function<bool()> isSimulationPaused;
    /// Takes a customer that walked out back into its pool.
    std::function<void(Customer&)> onReturn;
};

/// One visitor of the salon: it walks in from the street, queues, is served, pays and walks out, and is then
/// spawned again by its pool with a fresh look. It keeps what the simulation asks about a visitor, hosts its
/// behaviour states and reacts to scandals around it.
class Customer final : public engine::Component,
                       public ICustomer,
                       public ICustomerPresentation,
                       public IRestable {
public:
    Customer();
    ~Customer() override;
    [[nodiscard]] const char* TypeName() const override { return "Customer"; }

    /// Gives the customer its services and its figure; the pool calls it once, right after building it.
    void Setup(const CustomerServices& services, bool isMale);
    /// The per-spawn reset, ending in the walk in.
    void UpdateCustomerData(const CustomerData& data);
    void SetState(UnitStateType kind);
    [[nodiscard]] UnitStateType GetCurrentStateType() const;
    [[nodiscard]] bool IsStateEqual(std::span<const UnitStateType> kinds) const;
    [[nodiscard]] bool IsStateDone() const;
    void ForceStopStates();
    void ForceReEnqueue();
    /// The pool took the customer back: no scandal news, no queue, no coins.
    void OnPool();
    void OnResume();
    void SetSpawnPoint(veloria::SpawnPoint point, engine::Vec2 position);
    void SetAsTutorialCustomer(float speedUp, float commonMultiplier);
    void SetTired();
    void OnTipsEvent(float tipsChance, std::int32_t tipsPercent);
    void SaveMoney(std::int64_t value);
    void TryCollectMoney(const std::function<void()>& onSuccess);
    void AddWaitTime(float seconds);
    /// Whether this visit has been paid for; a visit is paid once, whoever takes the payment.
    [[nodiscard]] bool HasPaid() const { return _hasPaid; }
    void MarkPaid() { _hasPaid = true; }
    void StartVisit() { _hasPaid = false; }

    [[nodiscard]] CustomerData::Race Race() const { return _race; }
    [[nodiscard]] IWorkplace* WishedWorkPlace() const { return _wishedWorkPlace; }
    void SetWishedWorkPlace(IWorkplace* workplace) { _wishedWorkPlace = workplace; }
    [[nodiscard]] std::int32_t TipsPercent() const { return _tipsPercent; }
    [[nodiscard]] bool IsForcedToGiveTips() const { return _isForcedToGiveTips; }
    [[nodiscard]] bool IsUnderBaff() const { return _isUnderBaff; }
    [[nodiscard]] float Multiplier() const { return _multiplier; }
    [[nodiscard]] float MoveDuration() const { return _moveDuration; }
    [[nodiscard]] float SpeedMove() const { return _speedMove; }
    [[nodiscard]] const engine::ReadOnlyProperty<std::int64_t>& SavedMoney() const { return _savedMoney; }
    [[nodiscard]] CustomerVisualizer& Visualizer() const { return *_visualizer; }
    [[nodiscard]] CustomerUI* UI() const { return _ui; }
    [[nodiscard]] CustomerNavigation* NavigationObject() const { return _navigation.get(); }
    /// Where the figure is drawn, for nearness to a scandal.
    [[nodiscard]] engine::Rect Bounds() const;

    // ICustomer
    [[nodiscard]] veloria::Customer* AsCustomer() override { return this; }
    [[nodiscard]] IRestable* AsRestable() override { return this; }
    [[nodiscard]] bool IsMale() const override { return _isMale; }
    [[nodiscard]] veloria::SpawnPoint SpawnPoint() const override { return _spawnPoint; }
    [[nodiscard]] engine::Vec2 Position() const override;
    void SetPosition(engine::Vec2 point) override;
    [[nodiscard]] bool IsTweening() const override;
    [[nodiscard]] bool IsPaused() const override { return _isPaused; }
    [[nodiscard]] double ExperienceMultiplier() const override { return 1; }
    [[nodiscard]] float ServiceMultiplier() const override { return _multiplier; }
    [[nodiscard]] BaseUnitState* CurrentState() const override;
    [[nodiscard]] ICustomerQueue* CurrentQueue() const override { return _currentQueue.Get(); }
    void ChangeCurrentQueue(ICustomerQueue* queue) override;
    [[nodiscard]] MovingState CurrentMovingState() const override { return _movingState.Value(); }
    void ChangeQueuingState(MovingState state) override { _movingState.Set(state); }
    [[nodiscard]] float CurrentPatience() const override { return _currentPatience; }
    void AddPatience(float amount) override;
    void UpdatePatience() override;
    [[nodiscard]] bool IsTired() const override;
    [[nodiscard]] WorkType WishedWorkType() const override;
    WorkType SetRandomWorkType() override;
    void MakeScandalist() override;
    void OnPause() override;
    void ReturnToPool() override;
    [[nodiscard]] ICustomerNavigation& Navigation() override;
    [[nodiscard]] ICustomerPresentation& Presentation() override { return *this; }

    // ICustomerPresentation
    void ShowEmoji(Emoji emoji, bool loop) override;
    [[nodiscard]] bool IsShowingEmotion() const override;
    void HideEmotion() override;
    void ShowTiredButton(bool show) override;
    void ShowAnnoyance() override;
    void HideAnnoyance() override;
    void HideAll() override;
    void ShowExperience(std::string_view text) override;
    void PlaySound(std::string_view name) override;
    void PlayAnimation(std::string_view name, int facing, float speed) override;
    void ResetSkeletonPosition() override;
    void SetOpacity(float alpha) override;
    void StartService() override;
    void SetWorkplaceVisual(WorkType workType, int facing) override;
    void GetAngry() override;
    void ChangeSorting(int order) override;
    void SetVisible(bool visible) override;
    void UpdateSkinAfterService(WorkType workType) override;
    void ShowHappy() override;
    [[nodiscard]] std::string_view CurrentAnimation() const override;
    void SetSkeletonScaleX(float scaleX) override;
    void SetSkeletonTimeScale(float scale) override;
    void OnAnimationCycle(std::function<void()> listener) override;

    // IRestable: a customer never rests.
    [[nodiscard]] Kind RestableKind() const override { return Kind::Customer; }
    void ForceStopRest() override {}

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnCalmedDown(const OnScandalistCalmedDown& event);
    void OnIgnored(const OnScandalistIgnored& event);
    [[nodiscard]] bool IsNear(Customer& scandalist) const;
    void OnRestRequested();
    [[nodiscard]] IWorkplace* CurrentQueueWorkplace() const;

    std::unique_ptr<CustomerServices> _services;
    std::unique_ptr<CustomerStateMachine> _states;
    std::unique_ptr<CustomerNavigation> _navigation;
    SubscriptionSet _scandalSubscriptions;
    SubscriptionSet _animationCycle;
    engine::Property<MovingState> _movingState{MovingState::None};
    engine::Property<std::int64_t> _savedMoney{0};
    engine::Ref<ICustomerQueue> _currentQueue;
    IWorkplace* _wishedWorkPlace = nullptr;
    veloria::SpawnPoint _spawnPoint = veloria::SpawnPoint::None;
    CustomerData::Race _race = CustomerData::Race::Euro;
    float _currentPatience = 30;
    std::int32_t _tipsPercent = 0;
    bool _isForcedToGiveTips = false;
    bool _isUnderBaff = false;
    bool _isPaused = false;
    bool _isMale = false;
    bool _hasPaid = false;
    float _multiplier = 1;

    // Set on the template.
    float _moveDuration = 1;
    float _speedMove = 4;
    CustomerUI* _ui = nullptr;
    CustomerVisualizer* _visualizer = nullptr;
    BOOST_DESCRIBE_CLASS(Customer, (), (), (), (_moveDuration, _speedMove, _ui, _visualizer))
};

}  // namespace veloria
