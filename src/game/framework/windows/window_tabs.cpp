/*
 * Switches a tab button between its two faces and reports tab views to analytics.
 */
#include "game/framework/windows/window_tabs.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "game/framework/events/analytics_events.h"

#include <string>

namespace veloria {

void ShowTabChosen(engine::Button& tab, bool chosen) {
    // Each face is looked up on its own, so a tab that has only one of them still works.
    if (engine::Node* face = tab.GetNode().FindDeep("Selected")) face->SetActive(chosen);
    if (engine::Node* face = tab.GetNode().FindDeep("Unselected")) face->SetActive(!chosen);
    tab.SetInteractable(!chosen);
}

void ReportTabView(const engine::Node& window, std::string_view tab) {
    OnAnalyticsEvent::Push(
        "view_screen",
        {{"id", window.Name()}, {"via", std::string("update_view")}, {"sub_source", std::string(tab)}});
}

}  // namespace veloria
