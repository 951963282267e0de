#pragma once

#include "engine/reactive/property.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Button;
class CanvasGroup;
class SkeletonData;
class SkeletonGraphic;
struct BuildContext;
}  // namespace engine

namespace veloria {

class GainAnimation;
class IFeaturesAvailabilityService;
class IPayoffService;
class ISavedCoinsHolder;
class ITipsHolder;

/// Plays the short burst over a coin that has just been collected.
class CollectedMoneyAnimation final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "CollectedMoneyAnimation"; }
    void Play();

private:
    engine::SkeletonGraphic* _collectMoneyAnim = nullptr;
    BOOST_DESCRIBE_CLASS(CollectedMoneyAnimation, (), (), (), (_collectMoneyAnim))
};

/// The coin floating over an employee or a cash register while money waits there: bigger, with rays, once an
/// employee holds all the tips it can; a tap collects it.
class CollectedMoneyIndicator final : public engine::Component {
public:
    enum class State { None = 0, Hidden = 1, Normal = 2, Bouncing = 3 };

    [[nodiscard]] const char* TypeName() const override { return "CollectedMoneyIndicator"; }
    /// Markup: the coin's two looks by skeleton name ("coin", "coinWithRays").
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);
    void Inject(IFeaturesAvailabilityService& features, IPayoffService& payoff);

    CollectedMoneyIndicator& SetEmployee(ITipsHolder& employee);
    CollectedMoneyIndicator& SetCashier(ISavedCoinsHolder& cashier);
    [[nodiscard]] State CurrentState() const { return _currentState; }
    [[nodiscard]] bool IsAvailable() const;

protected:
    void OnCreate() override;

private:
    void EnsureCanvasGroup();
    void Init(const engine::ReadOnlyProperty<std::int32_t>& counter);
    void Evaluate();
    void ApplyState(State state);
    void LoadData(const std::shared_ptr<const engine::SkeletonData>& data);
    void CollectEmployeeTips();
    void Tap();

    IFeaturesAvailabilityService* _features = nullptr;
    IPayoffService* _payOffService = nullptr;
    engine::SkeletonGraphic* _skeleton = nullptr;
    std::shared_ptr<const engine::SkeletonData> _skeletonDataCoin;
    std::shared_ptr<const engine::SkeletonData> _skeletonDataCoinWithRays;
    CollectedMoneyAnimation* _collectMoneyAnim = nullptr;
    GainAnimation* _gainAnimation = nullptr;
    engine::CanvasGroup* _canvasGroup = nullptr;
    engine::Button* _button = nullptr;
    std::string _animationName = "animation2";
    const engine::ReadOnlyProperty<std::int32_t>* _collected = nullptr;
    ITipsHolder* _employee = nullptr;
    ISavedCoinsHolder* _cashier = nullptr;
    State _currentState = State::None;
    BOOST_DESCRIBE_CLASS(CollectedMoneyIndicator, (), (), (),
                         (_skeleton, _collectMoneyAnim, _gainAnimation, _canvasGroup, _button,
                          _animationName))
};

}  // namespace veloria
