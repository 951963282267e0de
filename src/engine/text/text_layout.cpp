/*
 * Bounds-checks a character index, then treats a negative line number as having no box.
 */
#include "engine/text/text_layout.h"

namespace engine {

std::optional<Rect> TextLayout::CharacterRect(std::size_t character) const {
    if (character >= characterLines.size() || characterLines[character] < 0) return std::nullopt;
    return characterRects[character];
}

}  // namespace engine
