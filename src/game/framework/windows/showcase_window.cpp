/*
 * Adds a row of tabs to a popup. OnCreate wires each button to SelectTab and picks the first;
 * SelectTab stores the index and repaints the whole row, so the tab chosen before needs no
 * separate clearing.
 */
#include "game/framework/windows/showcase_window.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace veloria {

VELORIA_COMPONENT(ShowcaseWindow);

namespace {

// A chosen tab is rose with white, outlined text; the others lilac with ink text.
const engine::Color kInk = engine::Color::FromHex("#54305E");
const engine::Color kWhite = engine::Color::FromHex("#FFFDFA");

void MarkTab(engine::Button& tab, bool selected) {
    if (auto* overlay = tab.GetNode().Find("Selected")) overlay->SetActive(selected);
    if (auto* label = tab.GetNode().GetComponentInChildren<engine::Label>(true)) {
        // Works on a copy and hands it back whole, so settings not touched here keep their values.
        auto settings = label->Settings();
        settings.color = selected ? kWhite : kInk;
        settings.outlineColor = kInk;
        settings.outlineWidth = selected ? 4 : 0;
        label->SetSettings(settings);
    }
}

}  // namespace

void ShowcaseWindow::OnCreate() {
    PopupWindow::OnCreate();
    const auto tabs = Tabs();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        // A missing button is skipped but keeps its place: the third tab still selects index 2
        // when the second is null.
        if (tabs[i]) tabs[i]->Clicked.Subscribe(*this, [this, i] { SelectTab(i); });
    }
    SelectTab(0);
}

void ShowcaseWindow::SelectTab(std::size_t index) {
    const auto tabs = Tabs();
    // An index past the end leaves the earlier choice in place.
    if (index >= tabs.size()) return;
    _selectedTab = index;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i]) MarkTab(*tabs[i], i == index);
    }
}

}  // namespace veloria
