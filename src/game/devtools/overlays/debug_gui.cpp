/*
 * Draws an immediate-mode interface on scene nodes that are kept between passes. Begin rewinds a
 * cursor, each Box, Label or Button call takes the next pooled element through Next and overwrites
 * its place, colour and text, and End deactivates the elements past the cursor. An element is
 * known only by its position in the order of calls, so a tap stays on it until the Button call at
 * that same position collects it.
 */
#include "game/devtools/overlays/debug_gui.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

#include <cmath>

namespace veloria {

struct DebugGui::Element {
    engine::Node* node = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Image* image = nullptr;
    engine::Label* label = nullptr;
    engine::Button* button = nullptr;
    bool clicked = false;
};

DebugGui::DebugGui(engine::Node& root) : _root(root) {}

DebugGui::~DebugGui() = default;

int DebugGui::TitleFontSize(float sectionHeight, float dpi) {
    // The negated comparison also catches NaN, which would pass a plain test for 0 or less.
    if (!(dpi > 0) || !std::isfinite(dpi)) dpi = kDefaultDpi;
    // A section 40 high at 160 dpi gives 40 * 144 / 160 = 36; a fraction is cut off, not rounded.
    return static_cast<int>(sectionHeight * 144 / dpi);
}

void DebugGui::Begin() { _used = 0; }

DebugGui::Element& DebugGui::Next() {
    // The pool grows only when a pass draws more elements than any pass before it.
    if (_used == _elements.size()) {
        auto element = std::make_unique<Element>();
        element->node = &_root.CreateChild("DebugElement" + std::to_string(_used));
        element->rect = &element->node->AddComponent<engine::RectTransform>();
        element->rect->SetAnchors({0, 0}, {0, 0});
        element->rect->SetPivot({0, 0});
        element->image = &element->node->AddComponent<engine::Image>();
        engine::Node& text = element->node->CreateChild("Text");
        auto& textRect = text.AddComponent<engine::RectTransform>();
        textRect.SetAnchors({0, 0}, {1, 1});
        textRect.SetSizeDelta({0, 0});
        element->label = &text.AddComponent<engine::Label>();
        element->label->SetRaycastTarget(false);
        _elements.push_back(std::move(element));
    }
    Element& element = *_elements[_used++];
    element.node->SetActive(true);
    return element;
}

namespace {

void Place(engine::RectTransform& rect, const engine::Rect& at) {
    rect.SetAnchoredPosition({at.x, at.y});
    rect.SetSizeDelta({at.width, at.height});
}

}  // namespace

void DebugGui::Box(const engine::Rect& rect, engine::Color background) {
    Element& element = Next();
    Place(*element.rect, rect);
    element.image->SetColor(background);
    // The pooled element may have been a button in an earlier pass, which left its image a raycast
    // target.
    element.image->SetRaycastTarget(false);
    element.label->SetMarkup("");
}

void DebugGui::Label(const engine::Rect& rect, const std::string& markup, const LabelStyle& style) {
    Element& element = Next();
    Place(*element.rect, rect);
    element.image->SetColor(style.background);
    element.image->SetRaycastTarget(false);
    engine::TextSettings settings;
    settings.fontSize = style.fontSize;
    settings.style = style.bold ? engine::FontStyle::Bold : engine::FontStyle::Regular;
    settings.horizontal = engine::HorizontalAlign::Center;
    settings.vertical = style.centredVertically ? engine::VerticalAlign::Middle : engine::VerticalAlign::Top;
    element.label->SetSettings(settings);
    element.label->SetMarkup(markup);
}

bool DebugGui::Button(const engine::Rect& rect, const std::string& markup, const LabelStyle& style) {
    Label(rect, markup, style);
    // Label has already advanced the cursor, so the element it drew is one behind it.
    Element& element = *_elements[_used - 1];
    element.image->SetRaycastTarget(true);
    if (!element.button) {
        element.button = &element.node->AddComponent<engine::Button>();
        // The captured reference stays valid when the pool grows, because the vector holds
        // pointers to elements allocated one by one.
        element.button->Clicked.Subscribe(*element.node, [&element] { element.clicked = true; });
    }
    // Reading clears the flag, so a tap is answered once.
    return std::exchange(element.clicked, false);
}

void DebugGui::End() {
    for (std::size_t i = _used; i < _elements.size(); ++i) _elements[i]->node->SetActive(false);
}

}  // namespace veloria
