/*
 * Implements the collapsible row that the cheat panel's features build on. Opening a row shows its
 * body, fits the row's height, tells the panel and then calls OnRefresh, where a derived row fills
 * its widgets and may add subscriptions to ActiveDisposables. Two helpers fill a drop-down and
 * read its choice back as text.
 */
#include "game/devtools/cheats/cheat_slot.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/windows/button_action.h"

namespace veloria {

VELORIA_COMPONENT(CheatSlot);

void CheatSlot::OnCreate() {
    ButtonAction::Set(*_expandButton, [this] { ToggleExpansion(); });
    // Every row starts collapsed, whatever the scene left open.
    if (_expandable->GetNode().ActiveSelf()) ToggleExpansion();
}

void CheatSlot::OnDestroy() {
    ButtonAction::Set(*_expandButton, {});
    ClearActive();
}

bool CheatSlot::IsExpanded() const { return _expandable->GetNode().ActiveSelf(); }

void CheatSlot::ToggleExpansion() {
    engine::Node& body = _expandable->GetNode();
    body.SetActive(!body.ActiveSelf());
    const bool expanded = IsExpanded();
    _expandSymbol->SetText(expanded ? "Hide" : "Expand");
    ResizeParentToFitActiveChildren();
    if (OnEnableSlot) OnEnableSlot();
    if (!expanded) return;
    // Old subscriptions go before OnRefresh adds new ones; otherwise each expansion would add
    // another set of handlers.
    ClearActive();
    OnRefresh();
}

void CheatSlot::ClearActive() {
    for (auto& subscription : ActiveDisposables) subscription.Dispose();
    ActiveDisposables.clear();
}

void CheatSlot::ResizeParentToFitActiveChildren() {
    // Only active children count: heights of 40 and 120 give 160, or 40 once the taller one is
    // switched off.
    float height = 0;
    for (const auto& child : _rt->GetNode().Children()) {
        if (!child->ActiveSelf()) continue;
        if (auto* rect = child->GetComponent<engine::RectTransform>()) height += rect->LocalRect().height;
    }
    _rt->SetSizeDelta({_rt->SizeDelta().x, height});
}

void CheatSlot::RefreshDropDown(engine::Dropdown& dropdown, std::vector<std::string> options) {
    // Read before the move below, which may leave the vector empty.
    const bool any = !options.empty();
    dropdown.SetOptions(std::move(options));
    dropdown.SetSelected(any ? 0 : -1);
}

std::string CheatSlot::SelectedText(const engine::Dropdown& dropdown) {
    const int index = dropdown.Selected().Value();
    const auto& options = dropdown.Options();
    return index >= 0 && index < static_cast<int>(options.size()) ? options[index] : std::string();
}

}  // namespace veloria
