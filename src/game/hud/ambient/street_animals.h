#pragma once

#include "game/hud/ambient/environment_animation.h"

#include "engine/tween/tween.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace engine {
class SkeletonRenderer;
}

namespace veloria {

/// Birds about the street that take turns: one shows for twenty seconds, then another.
class BirdAnimation final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "BirdAnimation"; }

    /// The bird showing now, or null.
    [[nodiscard]] engine::SkeletonRenderer* CurrentBird() const { return _currentSkeleton; }

    static constexpr double kTurnSeconds = 20;

protected:
    /// The birds are the animated sprites of the children.
    void OnStart() override;
    void OnDestroy() override;

private:
    void Turn();

    std::vector<engine::SkeletonRenderer*> _animations;
    std::string _name = "idle";
    engine::SkeletonRenderer* _currentSkeleton = nullptr;
    engine::Sequence _fxDelays;
    BOOST_DESCRIBE_CLASS(BirdAnimation, (), (), (), (_name))
};

/// A butterfly over the flowers, each time it comes into view in another colour and size.
class ButterflyAnimation final : public EnviromentAnimation {
public:
    [[nodiscard]] const char* TypeName() const override { return "ButterflyAnimation"; }
    /// Markup: also its flights ("animNames", "a,b").
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::string> _animNames;
    int _scaleModificator = 1;
    bool _isPlay = false;
    BOOST_DESCRIBE_CLASS(ButterflyAnimation, (EnviromentAnimation), (), (), (_scaleModificator))
};

}  // namespace veloria
