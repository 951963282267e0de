/*
 * Reuses one popup for successive questions. Creation wires the two buttons and remembers the
 * authored captions; RequestConfirm opens the popup and then replaces its actions, message, title
 * and sorting order. Confirm runs its action before hiding, while Cancel hides before its
 * callback. Open takes the registry's popup slot and Hide releases it.
 */
#include "game/framework/windows/confirmation_popup.h"

#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/window_events.h"
#include "game/framework/localization/localize.h"
#include "game/framework/windows/button_action.h"
#include "game/framework/windows/window_registry.h"
#include "game/framework/windows/window_tweens.h"

namespace veloria {

VELORIA_COMPONENT(ConfirmationPopup);

namespace {

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not expanded again: "@" replaced by "a@" in "x@" gives "xa@". The searched text must not be
// empty, or it would keep matching without end.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

}  // namespace

void ConfirmationPopup::OnCreate() {
    if (_confirmButton) ButtonAction::Set(*_confirmButton, [this] { Confirm(); });
    if (_cancelButton) ButtonAction::Set(*_cancelButton, [this] { Cancel(); });
    // Saved before any request can overwrite them, since requests without their own keys fall back
    // to these.
    if (auto* label = ConfirmLabel()) _defaultConfirmCaption = label->Markup();
    if (_titleText) _defaultTitle = _titleText->Markup();
    PopupWindow::OnCreate();
    if (_canvas) _canvas->SetSortingOrder(kHiddenSortingOrder);
}

engine::Label* ConfirmationPopup::ConfirmLabel() const {
    return _confirmButton ? _confirmButton->GetNode().GetComponentInChildren<engine::Label>(true) : nullptr;
}

void ConfirmationPopup::RequestConfirm(Request request) {
    if (_cancelButton) _cancelButton->GetNode().SetActive(!request.oneButton);
    if (auto* label = ConfirmLabel()) {
        // Without a caption of its own the request gets the popup's, not the one an earlier request set.
        label->SetMarkup(request.confirmKey.empty() ? _defaultConfirmCaption : Localize(request.confirmKey));
    }
    // Opening raises its event before the lines below run, so listeners must not expect this
    // request's message or actions yet.
    Open(request.source);
    _onCancel = std::move(request.onCancel);
    if (_canvas) _canvas->SetSortingOrder(request.sortingOrder);
    // Every request replaces the action: confirming must never run what an earlier question asked.
    _confirmAction = std::move(request.onConfirm);
    auto withSymbol = [&request](std::string text) {
        if (!request.specialSymbol.empty()) ReplaceAll(text, "@", request.specialSymbol);
        return text;
    };
    if (_messageText) _messageText->SetMarkup(withSymbol(Localize(request.textKey)));
    // A heading of its own is kept for this request only: the next question is asked under the usual one.
    if (_titleText) {
        _titleText->SetMarkup(request.titleKey.empty() ? _defaultTitle
                                                       : withSymbol(Localize(request.titleKey)));
    }
}

// RequestConfirm writes the message as well, so call this after it.
void ConfirmationPopup::SetDescriptionText(std::string_view text) {
    if (_messageText) _messageText->SetText(text);
}

void ConfirmationPopup::SetConfirmButtonToRightSide(bool first) {
    // Hide restores index 1, so the choice lasts for one showing.
    if (_confirmButton) _confirmButton->GetNode().SetSiblingIndex(first ? 0 : 1);
}

BaseWindow* ConfirmationPopup::Open(std::string source) {
    // The question is not one of the open windows that hold back the idle-time actions.
    SetSource(source);
    SetHidden(false);
    if (_canvas) _canvas->SetEnabled(true);
    if (_rect) {
        auto& tweens = GetRuntime().GetTweens();
        // A shrink left over from Hide would otherwise work against this growth.
        tweens.KillTarget(&_rect->GetNode());
        SetTakesTaps(*_rect, true);
        engine::tween::Scale(tweens, _rect->GetNode(), {1, 1}, Duration())
            .SetEase(engine::Ease::OutBack, {.overshoot = kWindowOvershoot});
    }
    _dim.Show(Duration());
    // This slot is what lets HideAll reach the popup, as Open does not add it to the opened
    // windows.
    WindowRegistry::Get().popup = this;
    EventsHolder<OnOpenPopupWindow>::Invoke({this, false, std::move(source)});
    return this;
}

void ConfirmationPopup::Hide() {
    if (_canvas) _canvas->SetSortingOrder(kHiddenSortingOrder);
    SetHidden(true);
    if (_rect) {
        auto& tweens = GetRuntime().GetTweens();
        tweens.KillTarget(&_rect->GetNode());
        SetTakesTaps(*_rect, false);
        engine::tween::Scale(tweens, _rect->GetNode(), {0, 0}, Duration())
            .SetEase(engine::Ease::InBack, {.overshoot = kWindowOvershoot})
            .OnComplete([self = engine::Ref<ConfirmationPopup>(this)] {
                // The popup may be destroyed before the shrink ends.
                if (self) self->OnHidden();
            });
    } else {
        // With nothing to animate, OnHidden runs now, ahead of the close event, instead of after
        // the shrink.
        OnHidden();
    }
    SetConfirmButtonToRightSide(false);
    _dim.Hide(Duration());
    auto& registry = WindowRegistry::Get();
    if (registry.popup == this) registry.popup = nullptr;
    EventsHolder<OnClosePopupWindow>::Invoke({this});
}

void ConfirmationPopup::Confirm() {
    // A copy, so that an action that makes another request does not replace the function while it
    // runs.
    auto action = _confirmAction;
    if (action) action();
    Hide();
}

void ConfirmationPopup::Cancel() {
    // Hiding first lets the callback ask a new question on this popup without this press closing
    // it.
    Hide();
    if (auto action = _onCancel) action();
}

}  // namespace veloria
