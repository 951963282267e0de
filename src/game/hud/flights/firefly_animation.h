#pragma once

#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <functional>

namespace veloria {

/// A firefly that flies along a curve from one point of the interface to another, then runs an action.
class FireflyAnimation final : public engine::Component {
public:
    static constexpr float kOffsetX = 200;
    static constexpr float kDuration = 0.8f;

    [[nodiscard]] const char* TypeName() const override { return "FireflyAnimation"; }
    /// Both points in the parent's space.
    void Play(engine::Vec2 start, engine::Vec2 end, std::function<void()> onComplete);
    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }

private:
    std::function<void()> _onComplete;
    bool _isPlaying = false;
    engine::Tween _flight;
};

}  // namespace veloria
