#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SkeletonRenderer;
struct BuildContext;
}  // namespace engine

namespace veloria {

/// Draws an entry of `names` other than `current`, from a whole number 0..100 that `draw` gives: index 0 up
/// to `first`, 1 up to `second`, 2 above, and so on by even steps for longer lists. Entries equal to
/// `current` are passed over; with none other the current one stays.
[[nodiscard]] std::string DrawOtherName(std::span<const std::string> names, const std::string& current,
                                        int first, int second, const std::function<int()>& draw);

/// A piece of the street that plays one of its animations at a time: the animated sprite and its names.
class EnviromentAnimation : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "EnviromentAnimation"; }
    /// Markup: the animation names as a list ("names", "a,b,c").
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

protected:
    engine::SkeletonRenderer* _animation = nullptr;
    std::vector<std::string> _names;
    BOOST_DESCRIBE_CLASS(EnviromentAnimation, (), (), (_animation), ())
};

/// The raccoon at its bin: the lid shut and rattling, the lid thrown open, the raccoon looking about and
/// chewing, and the lid closing over it again, each chosen after the last without repeating it.
class EnviromentAnimationEnot final : public EnviromentAnimation {
public:
    [[nodiscard]] const char* TypeName() const override { return "EnviromentAnimationEnot"; }
    /// Markup: also the animations of the open bin ("openBucketAnimNames", "a,b,c").
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    /// What follows `current` (empty: nothing has played since it came into view).
    [[nodiscard]] std::string NextAnimation(const std::string& current) const;
    [[nodiscard]] const std::string& CurrentAnimation() const { return _currentAnim; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayNext();

    std::vector<std::string> _openBucketAnimNames;
    std::string _trashCanOpen = "trash_can_open";
    std::string _trashCanClose = "trash_can_open_close";
    std::string _idle = "trash_can_close";
    std::string _currentAnim;
    BOOST_DESCRIBE_CLASS(EnviromentAnimationEnot, (EnviromentAnimation), (), (),
                         (_trashCanOpen, _trashCanClose, _idle))
};

}  // namespace veloria
