#pragma once

#include "engine/scene/component.h"
#include "game/hud/popups/tooltip/i_ui_tooltip.h"

#include <boost/describe/class.hpp>

namespace engine {
class Input;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace veloria {

struct OnCloseWindow;
struct OnOpenWindow;

/// The shared tooltip: it moves onto the element it explains, shows the text, and closes at the next tap.
class UITooltip : public engine::Component, public engine::Updatable, public IUITooltip {
public:
    [[nodiscard]] const char* TypeName() const override { return "UITooltip"; }

    void Open(engine::Node& element, const std::string& info, std::function<void()> onClose = {},
              std::optional<float> contentWidth = std::nullopt) override;
    void Close() override;
    [[nodiscard]] bool IsOpen() const { return _open; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void OnWindowOpened(const OnOpenWindow&) { Close(); }
    void OnWindowClosed(const OnCloseWindow&) { Close(); }

    engine::Label* _info = nullptr;
    bool _blockAllClicks = false;
    engine::Image* _blocker = nullptr;
    engine::RectTransform* _content = nullptr;
    engine::Node* _defaultParent = nullptr;
    /// The frame's input: the runtime's own when it provides one, else the application's.
    const engine::Input* _input = nullptr;
    std::function<void()> _onClose;
    float _defaultContentWidth = 0;
    bool _open = false;
    bool _openedThisFrame = false;

    BOOST_DESCRIBE_CLASS(UITooltip, (), (), (), (_info, _blockAllClicks, _blocker, _content))
};

}  // namespace veloria
