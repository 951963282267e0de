/*
 * Moves a single tooltip node onto whichever element asks for it and puts it back under its
 * original parent on closing. Open stores the caller's callback, and Close runs it. A press seen
 * in OnUpdate, or a window opening or closing, leads to Close.
 */
#include "game/hud/popups/tooltip/ui_tooltip.h"

#include "engine/app/application.h"
#include "engine/data/component_registry.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/window_events.h"
#include "game/framework/localization/localize.h"

#include <algorithm>

namespace veloria {

VELORIA_COMPONENT(UITooltip);

void UITooltip::OnCreate() {
    _defaultParent = GetNode().Parent();
    _input = GetRuntime().Find<engine::Input>();
    if (!_input) {
        if (auto* application = GetRuntime().Find<engine::Application>()) _input = &application->GetInput();
    }
    // The declared width is read before an Open can override it, and serves each opening that
    // passes no width of its own.
    if (_content) _defaultContentWidth = _content->DeclaredSize().x;
    Close();
    EventsHolder<OnOpenWindow>::Subscribe(*this, &UITooltip::OnWindowOpened);
    EventsHolder<OnCloseWindow>::Subscribe(*this, &UITooltip::OnWindowClosed);
}

void UITooltip::OnDestroy() {
    EventsHolder<OnOpenWindow>::Unsubscribe(*this, &UITooltip::OnWindowOpened);
    EventsHolder<OnCloseWindow>::Unsubscribe(*this, &UITooltip::OnWindowClosed);
}

void UITooltip::Open(engine::Node& element, const std::string& info, std::function<void()> onClose,
                     std::optional<float> contentWidth) {
    if (_blocker) _blocker->GetNode().SetActive(_blockAllClicks);
    if (_content) {
        _content->SetSizeDelta({contentWidth.value_or(_defaultContentWidth), _content->SizeDelta().y});
    }
    auto* target = element.GetComponent<engine::RectTransform>();
    // An element without a RectTransform cannot carry the tooltip, so the request ends at once:
    // its callback runs here and is not stored.
    if (!target) {
        if (onClose) onClose();
        return;
    }
    GetNode().SetParent(&element);
    if (auto* own = GetNode().GetComponent<engine::RectTransform>()) own->Stretch();
    GetNode().SetActive(true);
    if (_info) _info->SetText(Localize(info));
    // A second opening moves the tooltip and forgets the first caller without telling it.
    _onClose = std::move(onClose);
    _open = true;
    _openedThisFrame = true;
}

// Also runs at creation and on window events while nothing is open; the callback is then empty and
// only the hidden state is set again.
void UITooltip::Close() {
    if (_defaultParent && GetNode().Parent() != _defaultParent) GetNode().SetParent(_defaultParent);
    GetNode().SetActive(false);
    _open = false;
    // The callback is taken out and the member cleared before the call, so a callback that opens
    // the tooltip again keeps its new callback and open state.
    auto onClose = std::move(_onClose);
    _onClose = nullptr;
    if (onClose) onClose();
}

void UITooltip::OnUpdate() {
    if (!_open || !_input) return;
    // The tap that opened it is not the tap that closes it.
    if (std::exchange(_openedThisFrame, false)) return;
    const auto& pointers = _input->Pointers();
    if (std::any_of(pointers.begin(), pointers.end(), [](const auto& pointer) { return pointer.pressed; }))
        Close();
}

}  // namespace veloria
