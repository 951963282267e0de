/*
 * Fills placeholders in texts and writes button captions for the popups.
 */
#include "game/hud/popups/popup_texts.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace veloria {

std::string ReplaceEvery(std::string text, std::string_view mark, std::string_view value) {
    // An empty mark is found at every position, so the loop below would never end.
    if (mark.empty()) return text;
    // The search resumes behind the inserted value, so a value containing the mark is not replaced
    // again.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
    return text;
}

void SetButtonCaption(engine::Button* button, const std::string& markup) {
    if (!button) return;
    if (auto* label = button->GetNode().GetComponentInChildren<engine::Label>(true)) label->SetMarkup(markup);
}

}  // namespace veloria
