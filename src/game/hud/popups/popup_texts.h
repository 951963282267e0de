#pragma once

#include <string>
#include <string_view>

namespace engine {
class Button;
}  // namespace engine

namespace veloria {

/// `text` with every `mark` replaced by `value` (the "*" and "@" placeholders of the game's texts).
[[nodiscard]] std::string ReplaceEvery(std::string text, std::string_view mark, std::string_view value);

/// Writes `markup` (tags and inline sprites allowed) into the first label of `button`; nothing without one.
void SetButtonCaption(engine::Button* button, const std::string& markup);

}  // namespace veloria
