#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>

namespace engine {
class Image;
class Slider;
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

/// A volume slider with an icon that shows the sound crossed out at zero. It sits on the track and moves its
/// fill and handle; the slider control itself it brings along when the node has none.
class VolumeSlider final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "VolumeSlider"; }

    /// The icons by sprite name ("icons:sound_on"), as scene files give them.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    engine::Slider& GetSlider();
    engine::Subject<float> OnValueChanged;

protected:
    void OnStart() override;

private:
    void ShowIcon(float value);

    engine::Image* _icon = nullptr;
    engine::Image* _fill = nullptr;
    engine::Image* _handle = nullptr;
    engine::Slider* _slider = nullptr;
    const engine::SpriteFrame* _onIcon = nullptr;
    const engine::SpriteFrame* _offIcon = nullptr;
    BOOST_DESCRIBE_CLASS(VolumeSlider, (), (), (), (_icon, _fill, _handle))
};

}  // namespace veloria
