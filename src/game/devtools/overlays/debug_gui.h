#pragma once

#include "engine/render/draw_types.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

namespace veloria {

/// A small immediate-mode drawing layer for developer overlays: each pass draws boxes, labels and buttons
/// anew in canvas pixels from the top left, later elements over earlier ones, and a button answers whether
/// it was tapped since the last pass. It keeps one node per element it has drawn and hides what a pass no
/// longer draws.
class DebugGui {
public:
    /// The density assumed when the screen reports none.
    static constexpr float kDefaultDpi = 160;

    struct LabelStyle {
        float fontSize = 24;
        bool bold = false;
        bool centredVertically = true;
        engine::Color background = engine::Color::Clear();
    };

    explicit DebugGui(engine::Node& root);
    ~DebugGui();

    /// The title font size of a section `sectionHeight` high on a screen of `dpi` (unknown when 0 or less).
    [[nodiscard]] static int TitleFontSize(float sectionHeight, float dpi);

    void Begin();
    void Box(const engine::Rect& rect, engine::Color background);
    void Label(const engine::Rect& rect, const std::string& markup, const LabelStyle& style);
    [[nodiscard]] bool Button(const engine::Rect& rect, const std::string& markup, const LabelStyle& style);
    /// Hides what this pass did not draw.
    void End();

private:
    struct Element;
    Element& Next();

    engine::Node& _root;
    std::vector<std::unique_ptr<Element>> _elements;
    std::size_t _used = 0;
};

/// One block of a services overlay: it draws itself below `previousRect` (none for the first) and answers
/// the rectangle it took.
class IDebugVisualizer {
public:
    virtual ~IDebugVisualizer() = default;
    virtual engine::Rect OnUpdateGUI(DebugGui& gui, engine::Vec2 screen, float dpi,
                                     const engine::Rect* previousRect) = 0;
};

}  // namespace veloria
