#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <string>

namespace engine {
class Image;
class Label;
class RectTransform;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

struct OnCloseLocalPopup;

/// The panel over a locked area: its picture, its name and the level it opens at. It grows as the camera
/// zooms out so that it stays readable.
class AreaBlockWindow : public engine::Component {
public:
    static constexpr float kSmallestScale = 1.0f;
    static constexpr float kLargestScale = 1.75f;

    [[nodiscard]] const char* TypeName() const override { return "AreaBlockWindow"; }

    /// `levelRequire` counts from 0, as the area's dependency stores it.
    void Open(const engine::SpriteFrame* areaSprite, const std::string& areaId, int levelRequire);
    void Hide();
    /// The panel's scale for a camera of that orthographic size.
    [[nodiscard]] static float ScaleForZoom(float cameraSize);
    [[nodiscard]] engine::RectTransform* ContentRT() const { return _contentRT; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnLocalPopupClosed(const OnCloseLocalPopup&) { Hide(); }
    void ApplyZoom(float cameraSize);

    engine::RectTransform* _contentRT = nullptr;
    engine::RectTransform* _lockerRT = nullptr;
    engine::Image* _areaIcon = nullptr;
    engine::Label* _requiredText = nullptr;
    engine::Label* _areaNameText = nullptr;
    engine::Label* _lvlText = nullptr;

    BOOST_DESCRIBE_CLASS(AreaBlockWindow, (), (), (),
                         (_contentRT, _lockerRT, _areaIcon, _requiredText, _areaNameText, _lvlText))
};

}  // namespace veloria
