/*
 * Stores a group's alpha clamped to 0 through 1, so 1.5 becomes 1.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

namespace engine {

void CanvasGroup::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

}  // namespace engine
