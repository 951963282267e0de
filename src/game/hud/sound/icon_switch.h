#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>

namespace engine {
class Image;
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class AnimatedSwitch;

/// A settings switch with an icon that shows what it switches: the "off" icon while the switch is on.
class IconSwitch final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "IconSwitch"; }

    /// The icons by sprite name ("icons:vibration_on"), as scene files give them.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    [[nodiscard]] AnimatedSwitch* Switch() const { return _toggle; }
    engine::Subject<bool> OnValueChanged;

protected:
    void OnStart() override;

private:
    void ShowIcon(bool isOn);

    engine::Image* _icon = nullptr;
    AnimatedSwitch* _toggle = nullptr;
    const engine::SpriteFrame* _onIcon = nullptr;
    const engine::SpriteFrame* _offIcon = nullptr;
    BOOST_DESCRIBE_CLASS(IconSwitch, (), (), (), (_icon, _toggle))
};

}  // namespace veloria
