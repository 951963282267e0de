#pragma once

#include "engine/core/ref.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "game/salon/views/typed_equipment_views.h"

#include <string>
#include <vector>

namespace engine {
class SkeletonRenderer;
}  // namespace engine

namespace veloria {

class FortuneSpinner;
struct OnGoTo;

/// The cat bed in the salon: the cat in it tells by its animation whether a free spin of the fortune wheel
/// is ready (it waits and swishes its tail) or the wheel cools down (it stretches, licks a paw or sleeps);
/// a tap opens the wheel, and a to-do list's "go to" for the wheel brings the camera to the bed.
class CatBedView final : public FunctionalEquipmentView, public engine::Updatable {
public:
    /// The cat's animations while a free spin is ready.
    static inline const std::vector<std::string> kAdsReadyAnimations{"waiting", "tail_swish"};
    /// The cat's animations while the wheel cools down, and after a free spin.
    static inline const std::vector<std::string> kAnimationForRandom{"stretch", "lick_paw", "sleep"};

    [[nodiscard]] const char* TypeName() const override { return "CatBedView"; }
    void Initialize(IEquipment& model) override;
    void OnSelected() override;
    void OnUpdate() override;
    /// A random animation of the cooldown set, as after a free spin.
    void SetRandomAnimation();

    [[nodiscard]] const std::string& CurrentAnimation() const { return _currentAnimation; }
    [[nodiscard]] engine::SkeletonRenderer* Cat() const { return _catSkeleton.Get(); }

protected:
    void OnEnable() override;

private:
    void OnCooldownChanged(bool cooling);
    void UpdateAnimation(bool cooling);
    void StopCat();
    void Play(const std::vector<std::string>& names);
    void OnGoToReceive(const OnGoTo& request);
    [[nodiscard]] FortuneSpinner* Window();
    [[nodiscard]] bool IsCooling();

    engine::Ref<engine::SkeletonRenderer> _catSkeleton;
    engine::Ref<FortuneSpinner> _fortuneSpinnerWindow;
    engine::Subscription _cooldown;
    std::string _currentAnimation;
    bool _wasVisible = false;
};

}  // namespace veloria
