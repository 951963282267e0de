#pragma once

#include "engine/core/ref.h"
#include "engine/render/draw_types.h"
#include "game/simulation/characters/employee_visualizer.h"
#include "game/simulation/customers/customer_animation_controller.h"
#include "game/startup/design/work_type.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Random;
class SkeletonRenderer;
}  // namespace engine

namespace veloria {

class Customer;
class CustomerClothData;

/// A customer's figure: its look made of skins, the procedure skins a service swaps in and out, a new hair
/// style after a haircut, its poses, its few effects and its drawing order.
class CustomerVisualizer final : public EmployeeVisualizer {
public:
    static constexpr std::string_view kRestAnimationVariant0 = "sw_general_couch";
    static constexpr std::string_view kRestAnimationVariant1 = "sw_general_couch2";
    /// The drawing order a customer has outside any equipment's zone.
    static constexpr int kDefaultOrder = 9;

    [[nodiscard]] const char* TypeName() const override { return "CustomerVisualizer"; }

    void Setup(Customer& customer, engine::Random& random, float moveDuration);
    [[nodiscard]] CustomerAnimationController& AnimationController();
    void UpdateSkeleton(const SkinMaterial& material, const SkinPackage& package) override;
    /// A customer faces the way it walks, never the way a workplace does.
    void RestoreScale() override {}

    [[nodiscard]] engine::Rect Bounds() const;
    /// The animation on the first track; empty when none plays.
    [[nodiscard]] std::string_view CurrentAnimation() const;
    [[nodiscard]] int SortingOrder() const;
    /// Customers stand at order 9 among the furniture; a higher order draws them over what stands in front.
    void ChangeSorting(int order, std::optional<std::string_view> layer = std::nullopt) override;
    void ChangeSkeletoneAlfa(float alpha);
    void SetSkeletonVisible(bool visible);

    /// The look of a new spawn: `special` when it has entries, otherwise `main`.
    void SetSkinsData(std::vector<std::string> main, std::vector<std::string> special,
                      const CustomerClothData* catalogue);
    [[nodiscard]] const std::vector<std::string>& CurrentSkins() const { return _currentSkins; }
    void SetAnimation(std::string_view name) override { SetAnimation(name, 1); }
    void SetAnimation(std::string_view name, float scaleX) override;
    void OnMove(engine::Vec2 target) { AnimationController().SetMoveAnimation(target); }
    void SpeedBonusFX(bool on);
    void HideAllFX();

    void GetAngry();
    void GetSad();
    void GetSitOnSofa(float scaleX);
    void StartService();
    /// The service pose, with the procedure's skins where it has them.
    void SetWorkPlaceVisual(WorkType workType, float scaleX);
    /// The look after the service: the one from before the procedure, or the normal one (restyled after a
    /// haircut).
    void UpdateSkinAfterService(WorkType workType);
    [[nodiscard]] bool HasTemporarySkins() const { return _tempSkins.has_value(); }

protected:
    /// A customer is dressed at every spawn, not when it is made.
    void OnCreate() override {}
    [[nodiscard]] bool HasRoot() const override { return _rootVisitor != nullptr; }
    [[nodiscard]] float AnimationTimeScale() const override { return _moveDuration; }

private:
    [[nodiscard]] std::optional<std::vector<std::string>> GetTemporarySkin(WorkType workType) const;
    void UseTemporarySkin(WorkType workType);
    void UpdateSkins(std::vector<std::string> skins);
    void ApplySkins(const std::vector<std::string>& skins);
    void ChangeHair();
    /// Shows an effect and plays it from the start, or hides it.
    static void Show(engine::SkeletonRenderer* effect, bool show, bool loop = false);

    Customer* _rootVisitor = nullptr;
    engine::Random* _random = nullptr;
    float _moveDuration = 1;
    std::unique_ptr<CustomerAnimationController> _animationController;
    const CustomerClothData* _clothData = nullptr;
    std::vector<std::string> _currentSkins;
    std::vector<std::string> _specialSkins;
    std::vector<std::string> _mainSkins;
    std::optional<std::vector<std::string>> _tempSkins;

    // Effects are optional: a template without one shows nothing there.
    engine::SkeletonRenderer* _fxCloudHair = nullptr;
    engine::SkeletonRenderer* _fxGlitterHair = nullptr;
    engine::SkeletonRenderer* _fxGlitterManicure0 = nullptr;
    engine::SkeletonRenderer* _fxGlitterManicure1 = nullptr;
    engine::SkeletonRenderer* _fxFireTrail = nullptr;
    BOOST_DESCRIBE_CLASS(CustomerVisualizer, (EmployeeVisualizer), (), (),
                         (_fxCloudHair, _fxGlitterHair, _fxGlitterManicure0, _fxGlitterManicure1,
                          _fxFireTrail))
};

}  // namespace veloria
