/*
 * Dresses and animates a customer's figure and controls its sorting, colour, visibility and
 * effects. The animation controller is built on first use and dropped whenever the figure is set
 * up again or gets a new skeleton. `_mainSkins` and `_specialSkins` hold the looks a customer was
 * given, `_currentSkins` the list last passed to `UpdateSkins`, and `_tempSkins` the look put
 * aside for a treatment. `SetWorkPlaceVisual` may swap in a treatment look, and
 * `UpdateSkinAfterService` ends it, so the two belong together in that order.
 */
#include "game/simulation/customers/customer_visualizer.h"

#include "engine/core/random.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/hud/sound/sound_manager.h"
#include "game/salon/equipment/workplace_model.h"
#include "game/salon/views/salon_builder.h"
#include "game/simulation/customers/customer.h"
#include "game/simulation/customers/customer_cloth_data.h"
#include "game/simulation/customers/customer_ui.h"
#include "game/simulation/i_service_station.h"
#include "game/startup/skins/rig_combiner.h"

#include <algorithm>

namespace veloria {

namespace {

/// The engine sorts by order within a layer, then by height on screen; customers sit at order 9 of their
/// layer, so that only an order above it draws them over what stands in front.
std::int16_t EngineOrder(int order) {
    // Order 9 becomes engine order 0 and order 12 becomes 3; `SortingOrder` adds the 9 back.
    return static_cast<std::int16_t>(order - CustomerVisualizer::kDefaultOrder);
}

}  // namespace

void CustomerVisualizer::Setup(Customer& customer, engine::Random& random, float moveDuration) {
    _rootVisitor = &customer;
    _random = &random;
    _moveDuration = moveDuration;
    // The controller was built with the earlier customer's node and move duration, so it is
    // dropped and the next use builds one with the new values.
    _animationController.reset();
    HideAllFX();
    SpeedBonusFX(false);
    // `HideAllFX` covers the glitter effects alone, so the hair cloud and the fire trail are
    // switched off separately.
    Show(_fxCloudHair, false);
}

// Creates the controller on demand. The returned reference is valid until `Setup` or
// `UpdateSkeleton` resets it, so don't keep it across those calls.
CustomerAnimationController& CustomerVisualizer::AnimationController() {
    if (!_animationController) {
        // A template without a figure still walks; it only shows nothing.
        if (!_renderer)
            _renderer = &GetNode().CreateChild("Skeleton").AddComponent<engine::SkeletonRenderer>();
        // The controller gets the customer's node when there is a customer, and this component's
        // own node otherwise.
        _animationController = std::make_unique<CustomerAnimationController>(
            _rootVisitor ? _rootVisitor->GetNode() : GetNode(), *_renderer.Get(), _moveDuration);
    }
    return *_animationController;
}

engine::Rect CustomerVisualizer::Bounds() const {
    if (auto* skeleton = _renderer.Get()) return skeleton->WorldBounds();
    const engine::Vec2 at = GetNode().WorldPosition();
    // Without a figure the bounds shrink to a rectangle of zero size at the node's position.
    return {at.x, at.y, 0, 0};
}

// Reads track 0, and returns an empty name when there is no figure, no animation state or nothing
// on that track.
std::string_view CustomerVisualizer::CurrentAnimation() const {
    auto* skeleton = _renderer.Get();
    auto* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    const auto* entry = state ? state->Current(0) : nullptr;
    return entry ? entry->AnimationName() : std::string_view();
}

int CustomerVisualizer::SortingOrder() const {
    auto* skeleton = _renderer.Get();
    return skeleton ? skeleton->SortingOrder() + kDefaultOrder : kDefaultOrder;
}

void CustomerVisualizer::ChangeSorting(int order, std::optional<std::string_view> layer) {
    EmployeeVisualizer::ChangeSorting(EngineOrder(order), layer);
}

void CustomerVisualizer::UpdateSkeleton(const SkinMaterial& material, const SkinPackage& package) {
    // The base class goes first, because `ApplySkins` builds the new controller on the renderer
    // and dresses its skeleton.
    EmployeeVisualizer::UpdateSkeleton(material, package);
    // The new skeleton gets its own controller, dressed in the look it had.
    _animationController.reset();
    ApplySkins(_currentSkins);
}

void CustomerVisualizer::ChangeSkeletoneAlfa(float alpha) {
    auto* skeleton = _renderer.Get();
    if (skeleton == nullptr) return;
    engine::Color color = skeleton->GetColor();
    // The other colour channels are kept, and alpha is held between 0 and 1, so 1.5 becomes 1.
    color.a = std::clamp(alpha, 0.0f, 1.0f);
    skeleton->SetColor(color);
}

void CustomerVisualizer::SetSkeletonVisible(bool visible) {
    if (auto* skeleton = _renderer.Get()) skeleton->SetEnabled(visible);
    // A bubble never floats over a customer who is not drawn.
    if (CustomerUI* ui = _rootVisitor ? _rootVisitor->UI() : nullptr) ui->SetShown(visible);
}

void CustomerVisualizer::SetSkinsData(std::vector<std::string> main, std::vector<std::string> special,
                                      const CustomerClothData* catalogue) {
    _mainSkins = std::move(main);
    _specialSkins = std::move(special);
    // The pointer is kept for `ChangeHair`, so the catalogue must outlive its use there.
    _clothData = catalogue;
    // Forgets a look put aside for an earlier treatment, which would otherwise be restored over
    // the new skins.
    _tempSkins.reset();
    // A special look wins at first; the main list is put on after a service.
    UpdateSkins(_specialSkins.empty() ? _mainSkins : _specialSkins);
}

// Takes the list by value, so callers can pass a member such as `_mainSkins` and keep it, or move
// a list in that they no longer need.
void CustomerVisualizer::UpdateSkins(std::vector<std::string> skins) {
    _currentSkins = std::move(skins);
    ApplySkins(_currentSkins);
}

void CustomerVisualizer::ApplySkins(const std::vector<std::string>& skins) {
    auto& controller = AnimationController();
    controller.SetVectorZero();
    // With a combiner the skins go through it; otherwise they are set directly on the skeleton, if
    // one is loaded.
    if (_combiner) {
        _combiner->Combine(skins);
    } else if (auto* skeleton = _renderer.Get(); skeleton && skeleton->GetSkeleton()) {
        skeleton->GetSkeleton()->SetSkins(skins);
    }
    // Dressing resets the horizontal scale to 1, so an animation with its own `scaleX` has to be
    // set after the skins, as `SetWorkPlaceVisual` does.
    if (_renderer && _renderer->HasData()) controller.SetScaleX(1);
}

void CustomerVisualizer::SetAnimation(std::string_view name, float scaleX) {
    AnimationController().ForceSetAnimation(name, scaleX, true);
}

void CustomerVisualizer::Show(engine::SkeletonRenderer* effect, bool show, bool loop) {
    if (effect == nullptr) return;
    effect->GetNode().SetActive(show);
    if (!show) return;
    // An effect without an animation called "animation" is still activated, but nothing is started
    // on it.
    if (auto* state = effect->GetAnimationState(); state && state->Data().FindAnimation("animation"))
        state->SetAnimation(0, "animation", loop);
}

void CustomerVisualizer::SpeedBonusFX(bool on) {
    // Returns when the trail is already in the wanted state, so repeated calls don't restart its
    // loop.
    if (_fxFireTrail == nullptr || _fxFireTrail->GetNode().ActiveSelf() == on) return;
    Show(_fxFireTrail, on, true);
}

void CustomerVisualizer::HideAllFX() {
    Show(_fxGlitterManicure0, false);
    Show(_fxGlitterManicure1, false);
    Show(_fxGlitterHair, false);
}

void CustomerVisualizer::GetAngry() {
    // Ends tweens still running on this node before the pose is forced; the runtime is reached
    // through the customer, so without one this step is skipped.
    if (_rootVisitor) _rootVisitor->GetRuntime().GetTweens().KillTarget(&GetNode());
    AnimationController().ForceSetAnimation("sw_general_angry", 1, true);
}

void CustomerVisualizer::GetSad() {
    if (_rootVisitor) _rootVisitor->GetRuntime().GetTweens().KillTarget(&GetNode());
    // Without a customer this is false, and the woman's sigh plays.
    const bool male = _rootVisitor != nullptr && _rootVisitor->IsMale();
    SoundManager::Play(SoundSourceType::Sounds, male ? "SighMan" : "SighWoman", true, false);
    AnimationController().ForceSetAnimation("sw_general_sad", 1, true);
    AnimationController().MakeMovementSad();
}

void CustomerVisualizer::GetSitOnSofa(float scaleX) {
    if (_rootVisitor) _rootVisitor->GetRuntime().GetTweens().KillTarget(&GetNode());
    // Picks either resting pose with the random source, or the first one when there is none.
    const bool first = _random == nullptr || _random->Value() >= 0.5f;
    AnimationController().ForceSetAnimation(first ? kRestAnimationVariant0 : kRestAnimationVariant1, scaleX,
                                            true);
}

void CustomerVisualizer::StartService() {
    if (CustomerUI* ui = _rootVisitor ? _rootVisitor->UI() : nullptr) {
        ui->HideEmotion();
        ui->HideThoughts();
    }
}

// Builds the treatment look from `_currentSkins` without changing it. Depilation replaces entry 2
// and keeps the rest; massage and wrapping use a single skin instead of the whole list.
// Hydromassage keeps entry 3 and adds the towel, so a five-entry list becomes two entries and a
// three-entry list just the towel. Other work types return the current look.
std::optional<std::vector<std::string>> CustomerVisualizer::GetTemporarySkin(WorkType workType) const {
    const std::string race(RaceSkinName(_rootVisitor ? _rootVisitor->Race() : CustomerData::Race::Euro));
    switch (workType) {
        case WorkType::Depilation: {
            auto skins = _currentSkins;
            if (skins.size() > 2) skins[2] = "procedure/depil_" + race;
            return skins;
        }
        case WorkType::Massage:
            return std::vector<std::string>{"procedure/massage_" + race};
        case WorkType::Hydromassage: {
            std::vector<std::string> skins;
            if (_currentSkins.size() > 3) skins.push_back(_currentSkins[3]);
            skins.emplace_back("hair_color/bath/towel");
            return skins;
        }
        case WorkType::Wrapping:
            return std::vector<std::string>{"procedure/obertivaniye_" + race};
        default:
            return _currentSkins;
    }
}

void CustomerVisualizer::UseTemporarySkin(WorkType workType) {
    // Saved first, because `UpdateSkins` overwrites `_currentSkins`. A second call before
    // `UpdateSkinAfterService` would save the treatment look as the one to restore.
    _tempSkins = _currentSkins;
    if (auto skins = GetTemporarySkin(workType)) UpdateSkins(std::move(*skins));
}

void CustomerVisualizer::SetWorkPlaceVisual(WorkType workType, float scaleX) {
    auto& controller = AnimationController();
    // Asks for an index from 0 to `count - 1`, so `pick(3)` calls `Range(0, 2)` and suits an array
    // of three; without a random source it gives 0.
    const auto pick = [this](int count) {
        return _random ? static_cast<int>(_random->Range(std::int64_t{0}, std::int64_t{count - 1})) : 0;
    };
    switch (workType) {
        case WorkType::Manicure:
            controller.ForceSetAnimation("ne_guest_manicure", scaleX, false);
            break;
        case WorkType::Haircut:
        case WorkType::Makeup:
            controller.ForceSetAnimation("sw_guest_haircutting", scaleX, false);
            break;
        case WorkType::Pedicure:
            controller.ForceSetAnimation("ne_guest_pedicure", scaleX, false);
            // Three above the default of 9, so the customer is drawn over what stands in front.
            // Nothing in this method puts the order back.
            ChangeSorting(12);
            break;
        case WorkType::Depilation: {
            UseTemporarySkin(WorkType::Depilation);
            const IServiceStation* station =
                FindStation(_rootVisitor ? _rootVisitor->WishedWorkPlace() : nullptr);
            // The `sw_guest_depil` pose needs a station that passes both checks; in the other
            // cases, including no station at all, `sw_guest_epil` plays.
            const bool wax = station != nullptr && station->IsDepilationChair() && station->IsDepilation();
            controller.ForceSetAnimation(wax ? "sw_guest_depil" : "sw_guest_epil", scaleX, false);
            break;
        }
        case WorkType::Massage:
            UseTemporarySkin(WorkType::Massage);
            controller.ForceSetAnimation(
                _random && _random->Value() > 0.5f ? "ne_guest_massage" : "ne_guest_massage_stone", scaleX,
                false);
            break;
        case WorkType::Hydromassage:
            UseTemporarySkin(WorkType::Hydromassage);
            controller.ForceSetAnimation("sw_guest_bath", scaleX, false);
            break;
        case WorkType::Pilling: {
            static constexpr std::string_view kPoses[] = {"sw_guest_fish_piling_body",
                                                          "sw_guest_fish_piling_legs_pirania",
                                                          "sw_guest_fish_piling_legs"};
            // Drawn once because it decides both look and animation: pose 0, the body one, takes
            // the hydromassage look, and the two leg poses take the depilation look.
            const int pose = pick(3);
            UseTemporarySkin(pose == 0 ? WorkType::Hydromassage : WorkType::Depilation);
            controller.ForceSetAnimation(kPoses[pose], scaleX, false);
            break;
        }
        case WorkType::Wrapping: {
            static constexpr std::string_view kPoses[] = {"sw_guest_ober_folga", "sw_guest_ober_folga_cold",
                                                          "sw_guest_ober_folga_hot"};
            UseTemporarySkin(WorkType::Wrapping);
            controller.ForceSetAnimation(kPoses[pick(3)], scaleX, false);
            break;
        }
        default:
            controller.ForceSetAnimation(CustomerAnimationController::kDefaultIdle, scaleX, false);
            break;
    }
}

void CustomerVisualizer::UpdateSkinAfterService(WorkType workType) {
    // After a massage, for example, the look saved by `UseTemporarySkin` comes back. Customers
    // with a special look, and treatments that saved nothing, such as a haircut, go to the main
    // skins instead.
    if (_tempSkins && !_tempSkins->empty() && _specialSkins.empty()) {
        UpdateSkins(std::move(*_tempSkins));
    } else {
        UpdateSkins(_mainSkins);
        if (workType == WorkType::Haircut) ChangeHair();
    }
    // The list may have been moved from above, so the optional is emptied to mark that no look is
    // put aside.
    _tempSkins.reset();
}

void CustomerVisualizer::ChangeHair() {
    // The effects play even when the checks below leave the hair as it is.
    Show(_fxCloudHair, true);
    Show(_fxGlitterHair, true);
    // Entry 4 is the hair, so a list of four or fewer has none to change.
    if (_mainSkins.size() <= 4 || _clothData == nullptr || _random == nullptr) return;
    const bool male = _rootVisitor != nullptr && _rootVisitor->IsMale();
    std::string hair = _clothData->GetHairSkinName(*_random, _mainSkins[4], male);
    if (hair.empty()) {
        _mainSkins = _currentSkins;
        // An empty name means no hair skin: entry 4 is removed, and a five-entry list becomes
        // four. The size is checked again because the list has just been replaced by
        // `_currentSkins`.
        if (_mainSkins.size() > 4) _mainSkins.erase(_mainSkins.begin() + 4);
    } else {
        // Stored in the main list, so a later return to `_mainSkins` keeps the new hair.
        _mainSkins[4] = std::move(hair);
    }
    ApplySkins(_mainSkins);
}

}  // namespace veloria
namespace veloria {
VELORIA_COMPONENT(CustomerVisualizer);
}
