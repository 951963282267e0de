#pragma once

#include "engine/render/draw_types.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class RectTransform;
}  // namespace engine

namespace veloria {

/// The note that a reward line carries while a paid multiplier doubles that kind of reward.
inline constexpr std::string_view kPremiumMultiplierNote = " (x2 VIP)";

/// The text with the premium note added when `multiplier` (the player's coin or experience multiplier) is
/// above 1; the note reads the same whatever the multiplier.
[[nodiscard]] std::string AddMultiplierPostFix(std::string_view text, double multiplier);

/// The whole number that ends a text ("slot_12" gives 12); nothing for a text that does not end in digits
/// or whose number does not fit 32 bits.
[[nodiscard]] std::optional<int> ExtractNumericPostFix(std::string_view text);

/// Whether `point` lies inside the circle; a point on the edge does not.
[[nodiscard]] bool IsPointInCircle(engine::Vec2 point, engine::Vec2 centre, float radius);

/// Whether two UI rectangles on the same canvas overlap; rectangles that only touch do not.
[[nodiscard]] bool OverlapsAnotherRectTransform(const engine::RectTransform& a,
                                                const engine::RectTransform& b);

}  // namespace veloria
