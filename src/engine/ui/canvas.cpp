#include "engine/ui/canvas.h"

#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Measured {
    Vec2 preferred{0, 0};
    float flexible = 0;
    bool ignore = false;
};

bool Participates(const Node& child) { return child.ActiveSelf() && !child.Destroyed() && child.GetComponent<RectTransform>(); }

/// Bottom-up: what a node would like to be, from its content.
Vec2 Measure(const Node& node, float widthHint);

Measured MeasureChild(const Node& child, float widthHint) {
    Measured m;
    if (auto* element = child.GetComponent<LayoutElement>()) {
        m.ignore = element->ignoreLayout;
        m.flexible = element->flexible;
        m.preferred = Measure(child, element->preferred.x >= 0 ? element->preferred.x : widthHint);
        if (element->preferred.x >= 0) m.preferred.x = element->preferred.x;
        if (element->preferred.y >= 0) m.preferred.y = element->preferred.y;
        return m;
    }
    m.preferred = Measure(child, widthHint);
    return m;
}

Vec2 Measure(const Node& node, float widthHint) {
    auto* rect = node.GetComponent<RectTransform>();
    if (auto* group = node.GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled()) {
        const auto& p = group->padding;
        const float innerHint = widthHint >= 0 ? widthHint - p.left - p.right : -1;
        Vec2 content{0, 0};
        int count = 0;
        if (group->direction == LayoutGroup::Direction::Grid) {
            for (const auto& child : node.Children()) count += Participates(*child) ? 1 : 0;
            const float width = innerHint >= 0 ? innerHint : group->cellSize.x * 4;
            const int columns = group->columns > 0 ? group->columns
                                                   : std::max(1, int((width + group->gap) / (group->cellSize.x + group->gap)));
            const int rows = (count + columns - 1) / columns;
            content = {columns * group->cellSize.x + (columns - 1) * group->gap,
                       rows * group->cellSize.y + std::max(0, rows - 1) * group->gap};
        } else {
            const bool row = group->direction == LayoutGroup::Direction::Row;
            for (const auto& child : node.Children()) {
                if (!Participates(*child)) continue;
                const auto m = MeasureChild(*child, row ? -1 : innerHint);
                if (m.ignore) continue;
                ++count;
                if (row) {
                    content.x += m.preferred.x;
                    content.y = std::max(content.y, m.preferred.y);
                } else {
                    content.y += m.preferred.y;
                    content.x = std::max(content.x, m.preferred.x);
                }
            }
            if (count > 1) (row ? content.x : content.y) += group->gap * float(count - 1);
        }
        Vec2 size = content + Vec2{p.left + p.right, p.top + p.bottom};
        if (rect && !group->fitWidth) size.x = rect->DeclaredSize().x;
        if (rect && !group->fitHeight) size.y = rect->DeclaredSize().y;
        return size;
    }
    for (const auto& component : node.Components()) {
        if (auto* source = dynamic_cast<const LayoutSource*>(component.get())) {
            if (!component->Destroyed()) return source->PreferredSize(widthHint);
        }
    }
    return rect ? rect->DeclaredSize() : Vec2{0, 0};
}

void Arrange(Node& node, const Rect& parentRect);

void ArrangeChildren(Node& node, LayoutGroup& group, RectTransform& rect) {
    const Rect local = rect.LocalRect();
    const auto& p = group.padding;
    const Rect inner{local.x + p.left, local.y + p.top, local.width - p.left - p.right, local.height - p.top - p.bottom};
    std::vector<std::pair<Node*, Measured>> children;
    for (const auto& child : node.Children()) {
        if (!Participates(*child)) continue;
        const bool row = group.direction == LayoutGroup::Direction::Row;
        auto m = MeasureChild(*child, row ? -1 : inner.width);
        if (!m.ignore) children.emplace_back(child.get(), m);
    }
    if (group.direction == LayoutGroup::Direction::Grid) {
        const int columns = group.columns > 0
                                ? group.columns
                                : std::max(1, int((inner.width + group.gap) / (group.cellSize.x + group.gap)));
        const int rows = (int(children.size()) + columns - 1) / columns;
        const Vec2 content{columns * group.cellSize.x + (columns - 1) * group.gap,
                           rows * group.cellSize.y + std::max(0, rows - 1) * group.gap};
        const Vec2 origin{inner.x + (inner.width - content.x) * group.align.x, inner.y + (inner.height - content.y) * group.align.y};
        for (std::size_t i = 0; i < children.size(); ++i) {
            const int column = int(i) % columns, rowIndex = int(i) / columns;
            auto* childRect = children[i].first->GetComponent<RectTransform>();
            childRect->SetDriven(true);
            childRect->SetLayoutRect(origin + Vec2{column * (group.cellSize.x + group.gap), rowIndex * (group.cellSize.y + group.gap)},
                                     group.cellSize);
        }
        return;
    }
    const bool row = group.direction == LayoutGroup::Direction::Row;
    const float available = row ? inner.width : inner.height;
    float used = 0, flexible = 0;
    for (const auto& [child, m] : children) {
        used += row ? m.preferred.x : m.preferred.y;
        flexible += m.flexible;
    }
    if (children.size() > 1) used += group.gap * float(children.size() - 1);
    const float spare = std::max(0.0f, available - used);
    float cursor = (row ? inner.x : inner.y) + (flexible > 0 ? 0 : spare * (row ? group.align.x : group.align.y));
    for (const auto& [child, m] : children) {
        Vec2 size = m.preferred;
        float& along = row ? size.x : size.y;
        float& across = row ? size.y : size.x;
        if (flexible > 0) along += spare * m.flexible / flexible;
        const float crossAvailable = row ? inner.height : inner.width;
        if (group.stretch) across = crossAvailable;
        const float crossOffset = (crossAvailable - across) * (row ? group.align.y : group.align.x);
        const Vec2 topLeft = row ? Vec2{cursor, inner.y + crossOffset} : Vec2{inner.x + crossOffset, cursor};
        auto* childRect = child->GetComponent<RectTransform>();
        childRect->SetDriven(true);
        childRect->SetLayoutRect(topLeft, size);
        cursor += along + group.gap;
    }
}

void Arrange(Node& node, const Rect& parentRect) {
    if (!node.ActiveSelf()) return;
    auto* rect = node.GetComponent<RectTransform>();
    if (rect) {
        rect->Apply(parentRect);
        if (auto* group = node.GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled()) {
            if (group->fitWidth || group->fitHeight) {
                const Vec2 preferred = Measure(node, group->fitWidth ? -1 : rect->Size().x);
                Vec2 size = rect->Size();
                if (group->fitWidth) size.x = preferred.x;
                if (group->fitHeight) size.y = preferred.y;
                // Keep the pivot where anchors put it, grow around it.
                const Vec2 pivotPos = node.LocalPosition();
                rect->SetLayoutRect(pivotPos - rect->Pivot() * size, size);
            }
            ArrangeChildren(node, *group, *rect);
        }
    }
    const Rect local = rect ? rect->LocalRect() : parentRect;
    for (const auto& child : node.Children()) {
        if (!child->GetComponent<Canvas>()) Arrange(*child, local);
    }
}


}  // namespace

void LayoutGroup::MarkDirty() {
    if (auto* canvas = GetNode().GetComponentInParent<Canvas>()) canvas->MarkLayoutDirty();
}

void Canvas::SetReferenceSize(Vec2 size) {
    _referenceSize = size;
    _dirty = true;
}

void Canvas::SetWorldSize(Vec2 size) {
    _size = size;
    _dirty = true;
}

void Canvas::FitScreen(Vec2 window) {
    if (window.x <= 0 || window.y <= 0) return;
    const float byWidth = window.x / _referenceSize.x, byHeight = window.y / _referenceSize.y;
    const float scale = std::exp(std::log(byWidth) * (1 - _match) + std::log(byHeight) * _match);
    const Vec2 size = window / scale;
    if (scale == _scale && size == _size) return;
    _scale = scale;
    _size = size;
    GetNode().SetLocalScale({scale, scale});
    GetNode().SetLocalPosition({0, 0});
    _dirty = true;
}

void Canvas::Layout() {
    _dirty = false;
    const Rect local = LocalRect();
    for (const auto& child : GetNode().Children()) {
        if (!child->GetComponent<Canvas>()) Arrange(*child, local);
    }
}

void Canvas::OnLateUpdate() {
    if (_dirty) Layout();
}

struct Canvas::DrawState {
    Renderer& renderer;
    std::int16_t layer;
    std::int16_t order = 0;
    float alpha = 1;
    std::int16_t stencil = 0;
    std::int16_t nextStencil = 1;
    glm::mat3 toCanvasSpace{1.0f};
    std::size_t drawn = 0;
};

void Canvas::Draw(Renderer& renderer, std::int16_t baseLayer) {
    if (_dirty) Layout();
    DrawState state{renderer, static_cast<std::int16_t>(baseLayer + _sortingOrder)};
    for (const auto& child : GetNode().Children()) DrawNode(*child, state);
    _drawn = state.drawn;
}

void Canvas::DrawNode(Node& node, DrawState& state) {
    if (!node.ActiveInHierarchy()) return;
    if (&node != &GetNode() && node.GetComponent<Canvas>()) return;  // nested canvases draw themselves
    const float alphaBefore = state.alpha;
    const std::int16_t stencilBefore = state.stencil;
    if (auto* group = node.GetComponent<CanvasGroup>()) state.alpha *= group->Alpha();
    if (state.alpha <= 0.001f) {
        state.alpha = alphaBefore;
        return;
    }
    const glm::mat3& world = node.WorldMatrix();
    auto submit = [&](const GraphicMesh& mesh, Material material, float alpha) {
        _scratch.assign(mesh.vertices.begin(), mesh.vertices.end());
        for (auto& v : _scratch) {
            const glm::vec3 p = world * glm::vec3(v.position, 1);
            v.position = {p.x, p.y};
            if (alpha < 1) {
                auto scale = [alpha](std::uint32_t c) {
                    std::uint32_t out = 0;
                    for (int shift = 0; shift < 32; shift += 8) {
                        const auto channel = static_cast<std::uint32_t>(((c >> shift) & 0xFF) * alpha + 0.5f);
                        out |= channel << shift;
                    }
                    return out;
                };
                v.color = scale(v.color);
                v.outlineColor = scale(v.outlineColor);
            }
        }
        DrawCommand command;
        command.texture = mesh.texture;
        command.material = material;
        command.key = SortKey{state.layer, state.order, 0};
        command.stencilRef = state.stencil;
        command.vertices = _scratch;
        command.indices = mesh.indices;
        state.renderer.Submit(command);
        if (state.order < INT16_MAX) ++state.order;
    };
    if (node.GetComponent<RectMask>()) {
        if (auto* rect = node.GetComponent<RectTransform>()) {
            GraphicMesh mask;
            const Rect r = rect->LocalRect();
            const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
            for (const auto& c : corners) mask.vertices.push_back(Vertex{c, {0, 0}, 0xFFFFFFFF});
            state.stencil = state.nextStencil < 255 ? state.nextStencil++ : state.stencil;
            submit(mask, Material::Mask, 1);
        }
    }
    for (const auto& component : node.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->IsActiveAndEnabled()) continue;
        for (const auto& mesh : graphic->Meshes()) {
            if (!mesh.vertices.empty()) submit(mesh, mesh.material, state.alpha);
        }
        ++state.drawn;
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) DrawNode(node.Child(i), state);
    state.alpha = alphaBefore;
    state.stencil = stencilBefore;
}

Vec2 Canvas::ToCanvas(Vec2 point) const { return GetNode().InverseTransformPoint(point); }

Graphic* Canvas::Raycast(Vec2 point) const {
    bool blocked = false;
    return RaycastNode(GetNode(), point, blocked);
}

Graphic* Canvas::RaycastNode(const Node& node, Vec2 point, bool& blocked) const {
    if (!node.ActiveInHierarchy()) return nullptr;
    if (auto* group = node.GetComponent<CanvasGroup>(); group && !group->BlocksRaycasts()) return nullptr;
    if (node.GetComponent<RectMask>()) {
        auto* rect = node.GetComponent<RectTransform>();
        if (rect && !rect->LocalRect().Contains(node.InverseTransformPoint(point))) return nullptr;
    }
    // Later children draw on top, so they are hit first.
    for (std::size_t i = node.ChildCount(); i-- > 0;) {
        const Node& child = node.Child(i);
        if (child.GetComponent<Canvas>()) continue;
        if (auto* hit = RaycastNode(child, point, blocked)) return hit;
    }
    if (&node == &GetNode()) return nullptr;
    const Vec2 local = node.InverseTransformPoint(point);
    for (std::size_t i = node.Components().size(); i-- > 0;) {
        auto* graphic = dynamic_cast<Graphic*>(node.Components()[i].get());
        if (graphic && graphic->IsActiveAndEnabled() && graphic->RaycastTarget() && graphic->HitTest(local)) return graphic;
    }
    return nullptr;
}

}  // namespace engine
