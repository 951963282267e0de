#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "game/startup/skins/dynamic_loadable_rig.h"

#include <boost/describe/class.hpp>

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Random;
class SkeletonRenderer;
}  // namespace engine

namespace veloria {

/// The street promoter who twirls his arrow board towards the salon, one animation after another chosen by
/// weight. He comes out when business cards are handed out, until the player's level changes.
///     <SpinnerBoy skeleton="Skeleton"/>
class SpinnerBoy : public engine::Component, public IDynamicLoadableRig {
public:
    /// Seconds a hand-out keeps him out.
    static constexpr double kShowSeconds = 30;

    [[nodiscard]] const char* TypeName() const override { return "SpinnerBoy"; }
    [[nodiscard]] const EmployerRigData& RigData() const override { return _rigData; }
    void UpdateSkeleton(const SkinMaterial& material, const SkinPackage& package) override;
    /// Plays the next animation of the chain, and the one after it when it completes a loop.
    void StartNewAnimation();
    /// The animation for a roll of 0..99: the first whose running weight reaches roll / 100.
    [[nodiscard]] std::string RandomizeAnimation(int roll) const;
    [[nodiscard]] std::string RandomizeAnimation();
    void StopShowing();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Task<> TryToShow(engine::CancellationToken token);

    engine::SkeletonRenderer* _skeleton = nullptr;
    EmployerRigData _rigData{"promoter", 1};
    engine::CancellationSource _cts;
    std::vector<std::pair<std::string, float>> _animations{
        {"sw_spinner_idle", 0.1f}, {"sw_spinner_1", 0.35f}, {"sw_spinner_2", 0.35f}, {"sw_spinner_3", 0.2f}};
    BOOST_DESCRIBE_CLASS(SpinnerBoy, (), (), (), (_skeleton))
};

}  // namespace veloria
