#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>

namespace engine {
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace veloria {

/// The small amount with a coin that floats up over whatever was collected; it keeps one size on screen
/// however the camera zooms.
class GainAnimation final : public engine::Component {
public:
    static constexpr float DEFAULT_ZOOM = 40;
    static constexpr float Y_SHIFT = 120;

    [[nodiscard]] const char* TypeName() const override { return "GainAnimation"; }

    void PlayAnimation(std::int64_t amount, std::function<void()> onComplete = {});
    void PlayAnimation(std::function<void()> onComplete);
    /// Follows the camera's orthographic size.
    void OnZoom(float size);

protected:
    void OnCreate() override;

private:
    engine::Label* _text = nullptr;
    engine::Image* _coinImage = nullptr;
    engine::RectTransform* _rectTransform = nullptr;
    engine::Sequence _sequence;
    BOOST_DESCRIBE_CLASS(GainAnimation, (), (), (), (_text, _coinImage, _rectTransform))
};

}  // namespace veloria
