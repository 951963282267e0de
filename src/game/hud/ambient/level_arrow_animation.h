#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

/// The small arrow beside a value that jumps up, or drops, when the value changes, and fades away.
class LevelArrowAnimation final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "LevelArrowAnimation"; }
    /// Markup: the arrows by sprite name ("increaseSprite", "decreaseSprite").
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    /// Moves the arrow from its resting point (a sibling anchored alike) `offsetY` up (increasing) or down
    /// over `dur` seconds, then fades it over twice that.
    void Play(float dur, float offsetY, bool increasing);

protected:
    /// The arrow fades through a canvas group of its own.
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Image* _image = nullptr;
    const engine::SpriteFrame* _increaseSprite = nullptr;
    const engine::SpriteFrame* _decreaseSprite = nullptr;
    engine::CanvasGroup* _canvasGroup = nullptr;
    engine::RectTransform* _defaultPositionPoint = nullptr;
    engine::Sequence _sequence;
    BOOST_DESCRIBE_CLASS(LevelArrowAnimation, (), (), (), (_image, _defaultPositionPoint))
};

}  // namespace veloria
