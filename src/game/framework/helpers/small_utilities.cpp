/*
 * Stateless helpers for texts and UI geometry, independent of one another.
 */
#include "game/framework/helpers/small_utilities.h"

#include "engine/ui/rect_transform.h"

#include <charconv>
#include <cmath>

namespace veloria {

std::string AddMultiplierPostFix(std::string_view text, double multiplier) {
    std::string out(text);
    if (multiplier > 1) out += kPremiumMultiplierNote;
    return out;
}

std::optional<int> ExtractNumericPostFix(std::string_view text) {
    std::size_t start = text.size();
    while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') --start;
    // Only the unbroken run of digits at the end counts, so "a1b07" gives 7 and "x-5" gives 5.
    if (start == text.size()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    // The range holds digits only, so overflow is the one error left.
    if (error != std::errc()) return std::nullopt;
    return value;
}

bool IsPointInCircle(engine::Vec2 point, engine::Vec2 centre, float radius) {
    // With the strict comparison a circle of radius 0 contains no point, not even its centre.
    return std::hypot(point.x - centre.x, point.y - centre.y) < radius;
}

bool OverlapsAnotherRectTransform(const engine::RectTransform& a, const engine::RectTransform& b) {
    return a.CanvasRect().Overlaps(b.CanvasRect());
}

}  // namespace veloria
