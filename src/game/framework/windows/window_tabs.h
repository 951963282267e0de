#pragma once

#include <string_view>

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace veloria {

// The tabs of a window: buttons with a "Selected" and an "Unselected" face.

/// Shows the face of a chosen or a passed-over tab; a chosen tab takes no taps.
void ShowTabChosen(engine::Button& tab, bool chosen);
/// Reports to analytics that a window shows one of its tabs ("view_screen", via "update_view").
void ReportTabView(const engine::Node& window, std::string_view tab);

}  // namespace veloria
