/*
 * Lays out a tree of UI nodes, draws it and finds the graphic under a point. Layout runs in two
 * directions: Measure works out preferred sizes from the leaves up, and Arrange places rectangles
 * from the root down, measuring where a group needs it. One dirty flag on the root canvas stands
 * for the whole tree; OnLateUpdate or, at the latest, Draw acts on it. DrawNode and RaycastNode
 * walk the same tree in opposite orders, and both leave out nested canvases that draw themselves.
 */
#include "engine/ui/canvas.h"

#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// What a group needs to know about one child: its wanted size, its share of spare room, and
// whether it stays out of the flow.
struct Measured {
    Vec2 preferred{0, 0};
    float flexible = 0;
    bool ignore = false;
};

bool Participates(const Node& child) {
    return child.ActiveSelf() && !child.Destroyed() && child.GetComponent<RectTransform>();
}

/// Bottom-up: what a node would like to be, from its content.
Vec2 Measure(const Node& node, float widthHint);

// A negative preferred width or height means it is not set, and the measured one stands. A set
// width is also passed down as the hint, so that a height depending on width is measured at the
// width the child will ask for.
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

// A negative widthHint means the width is not known. An active layout group decides the size
// first, then the first live LayoutSource among the components, and last the size declared on the
// RectTransform.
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
            // The gap is added to the width because n columns have only n - 1 gaps. With cells of
            // 100 and a gap of 10, a width of 430 gives 440 / 110 = 4 columns, while 429 gives 3.
            const int columns =
                group->columns > 0
                    ? group->columns
                    : std::max(1, int((width + group->gap) / (group->cellSize.x + group->gap)));
            // Rounds up: 10 children in 4 columns give 13 / 4 = 3 rows. No children give 0 rows,
            // which is why the gap count below is held at 0 or more.
            const int rows = (count + columns - 1) / columns;
            content = {columns * group->cellSize.x + (columns - 1) * group->gap,
                       rows * group->cellSize.y + std::max(0, rows - 1) * group->gap};
        } else {
            const bool row = group->direction == LayoutGroup::Direction::Row;
            for (const auto& child : node.Children()) {
                if (!Participates(*child)) continue;
                // Children of a row share its width, so none can be promised a width; in a column
                // each may use the full inner width.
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
        // On an axis the group does not fit, its declared size counts and the content's size is
        // dropped.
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

// Places the children in the group's local coordinates, so the group's own rectangle must be final
// before this runs. Children that ignore layout are left out and get their place only from Apply
// in Arrange.
void ArrangeChildren(Node& node, LayoutGroup& group, RectTransform& rect) {
    const Rect local = rect.LocalRect();
    const auto& p = group.padding;
    const Rect inner{local.x + p.left, local.y + p.top, local.width - p.left - p.right,
                     local.height - p.top - p.bottom};
    std::vector<std::pair<Node*, Measured>> children;
    for (const auto& child : node.Children()) {
        if (!Participates(*child)) continue;
        const bool row = group.direction == LayoutGroup::Direction::Row;
        auto m = MeasureChild(*child, row ? -1 : inner.width);
        if (!m.ignore) children.emplace_back(child.get(), m);
    }
    if (group.direction == LayoutGroup::Direction::Grid) {
        const int columns =
            group.columns > 0 ? group.columns
                              : std::max(1, int((inner.width + group.gap) / (group.cellSize.x + group.gap)));
        const int rows = (int(children.size()) + columns - 1) / columns;
        const Vec2 content{columns * group.cellSize.x + (columns - 1) * group.gap,
                           rows * group.cellSize.y + std::max(0, rows - 1) * group.gap};
        // An align of 0 puts the block at the start, 0.5 in the middle and 1 at the end: with 500
        // available and 430 used, 0.5 shifts it by 35.
        const Vec2 origin{inner.x + (inner.width - content.x) * group.align.x,
                          inner.y + (inner.height - content.y) * group.align.y};
        for (std::size_t i = 0; i < children.size(); ++i) {
            // Cells fill row by row: with 4 columns, child 5 lands in column 1 of row 1, both
            // counted from 0.
            const int column = int(i) % columns, rowIndex = int(i) / columns;
            auto* childRect = children[i].first->GetComponent<RectTransform>();
            childRect->SetDriven(true);
            childRect->SetLayoutRect(origin + Vec2{column * (group.cellSize.x + group.gap),
                                                   rowIndex * (group.cellSize.y + group.gap)},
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
    // Spare room is never negative, so children that need more than there is keep their preferred
    // size and run past the end instead of shrinking.
    const float spare = std::max(0.0f, available - used);
    // Flexible children take up all the spare room, so alignment along the direction matters only
    // when there are none.
    float cursor =
        (row ? inner.x : inner.y) + (flexible > 0 ? 0 : spare * (row ? group.align.x : group.align.y));
    for (const auto& [child, m] : children) {
        Vec2 size = m.preferred;
        float& along = row ? size.x : size.y;
        float& across = row ? size.y : size.x;
        // With 300 available, children of 100 and 50 and a gap of 10, the spare is 140. Flexible
        // shares of 1 and 3 add 35 and 105, and 135 + 10 + 155 fills the 300.
        if (flexible > 0) along += spare * m.flexible / flexible;
        const float crossAvailable = row ? inner.height : inner.width;
        // A stretched child leaves no room across, so the offset below comes out as 0.
        if (group.stretch) across = crossAvailable;
        const float crossOffset = (crossAvailable - across) * (row ? group.align.y : group.align.x);
        const Vec2 topLeft = row ? Vec2{cursor, inner.y + crossOffset} : Vec2{inner.x + crossOffset, cursor};
        auto* childRect = child->GetComponent<RectTransform>();
        childRect->SetDriven(true);
        childRect->SetLayoutRect(topLeft, size);
        // along refers into size, so the cursor moves on by the grown length, not the preferred
        // one.
        cursor += along + group.gap;
    }
}

// Works from the top down: anchors first, then fitting to the content, then the children, each
// step relying on the size the one before it left. An inactive node is skipped with everything
// below it.
void Arrange(Node& node, const Rect& parentRect) {
    if (!node.ActiveSelf()) return;
    auto* rect = node.GetComponent<RectTransform>();
    if (rect) {
        rect->Apply(parentRect);
        if (auto* group = node.GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled()) {
            if (group->fitWidth || group->fitHeight) {
                // A width that is about to be fitted cannot serve as its own hint; otherwise the
                // present width is passed, so that the height is measured for it.
                const Vec2 preferred = Measure(node, group->fitWidth ? -1 : rect->Size().x);
                Vec2 size = rect->Size();
                if (group->fitWidth) size.x = preferred.x;
                if (group->fitHeight) size.y = preferred.y;
                // Keep the pivot where anchors put it, grow around it.
                const Vec2 pivotPos = node.LocalPosition();
                // With the pivot at (100, 50), a pivot fraction of 0.5 on both axes and a size of
                // 80 by 40, the top left becomes (60, 30).
                rect->SetLayoutRect(pivotPos - rect->Pivot() * size, size);
            }
            ArrangeChildren(node, *group, *rect);
        }
    }
    // A node without a RectTransform takes no space itself and hands its parent's rectangle on to
    // its children.
    const Rect local = rect ? rect->LocalRect() : parentRect;
    for (const auto& child : node.Children()) Arrange(*child, local);
}

}  // namespace

void LayoutGroup::MarkDirty() {
    if (auto* canvas = GetNode().GetComponentInParent<Canvas>()) canvas->MarkLayoutDirty();
}

// The search starts at the parent node so that a canvas cannot find itself. Nothing is cached, so
// a canvas moved elsewhere in the tree answers for its new place at once.
const Canvas* Canvas::Parent() const {
    const Node* parent = GetNode().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

bool Canvas::IsRoot() const { return Parent() == nullptr; }

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    while (const Canvas* parent = root->Parent()) root = const_cast<Canvas*>(parent);
    return *root;
}

bool Canvas::DrawsItself() const {
    // In the world everything sorts by depth among the sprites, so nested world canvases draw in place.
    return IsRoot() || (_overrideSorting && GetSpace() == Space::Screen);
}

// A nested canvas follows its outermost canvas; its own _space counts only while it is a root.
Canvas::Space Canvas::GetSpace() const {
    const Canvas* parent = Parent();
    return parent ? parent->GetSpace() : _space;
}

void Canvas::SetSpace(Space space) {
    _space = space;
    if (space == Space::World && IsRoot()) ApplyWorldScale();
    _dirty = true;
}

// The order comes from the nearest canvas that overrides it, or else from the root. Orders replace
// each other and are not added up.
int Canvas::SortingOrder() const {
    if (_overrideSorting) return _sortingOrder;
    const Canvas* parent = Parent();
    return parent ? parent->SortingOrder() : _sortingOrder;
}

// Marking the root means that many changes in one frame cost a single layout pass.
void Canvas::MarkLayoutDirty() { RootCanvas()._dirty = true; }

bool Canvas::LayoutDirty() const { return const_cast<Canvas*>(this)->RootCanvas()._dirty; }

void Canvas::OnEnable() { MarkLayoutDirty(); }

// Only the stored size changes here; the scale follows at the next FitScreen.
void Canvas::SetReferenceSize(Vec2 size) {
    _referenceSize = size;
    _dirty = true;
}

void Canvas::SetWorldSize(Vec2 size) {
    _size = size;
    _dirty = true;
}

// A root canvas in the world is centred on its node, so 400 by 200 spans -200 to 200 and -100 to
// 100. Otherwise the origin is the top left corner.
Rect Canvas::LocalRect() const {
    if (GetSpace() == Space::World && IsRoot()) return {-_size.x / 2, -_size.y / 2, _size.x, _size.y};
    return {0, 0, _size.x, _size.y};
}

void Canvas::ApplyWorldScale() {
    // Canvas pixels run y down, the world y up.
    GetNode().SetLocalScale({1 / kPixelsPerUnit, -1 / kPixelsPerUnit});
}

void Canvas::FitScreen(Vec2 window) {
    // Sizes of zero or less are refused because the logarithms below need positive ratios.
    if (window.x <= 0 || window.y <= 0 || !IsRoot() || _space != Space::Screen) return;
    const float byWidth = window.x / _referenceSize.x, byHeight = window.y / _referenceSize.y;
    // Blends the two ratios by multiplication: ratios of 2 and 0.5 at a match of 0.5 give 1, where
    // a plain average would give 1.25. A match of 0 follows the width alone, and 1 the height
    // alone.
    const float scale = std::exp(std::log(byWidth) * (1 - _match) + std::log(byHeight) * _match);
    const Vec2 size = window / scale;
    // Equal input gives exactly equal floats, so repeated calls with an unchanged window do not
    // trigger a layout.
    if (scale == _scale && size == _size) return;
    _scale = scale;
    _size = size;
    GetNode().SetLocalScale({scale, scale});
    GetNode().SetLocalPosition({0, 0});
    _dirty = true;
}

void Canvas::Layout() {
    if (!IsRoot()) {
        RootCanvas().Layout();
        return;
    }
    // Cleared before the pass, so a mark made while arranging survives and leads to another pass.
    _dirty = false;
    ++_layouts;
    const Rect local = LocalRect();
    for (const auto& child : GetNode().Children()) Arrange(*child, local);
}

void Canvas::OnLateUpdate() {
    if (IsRoot() && _dirty) Layout();
}

// One state is shared by the whole walk; DrawNode changes its context in place and puts alpha and
// stencil back before it returns.
struct Canvas::DrawState {
    GraphicDrawContext context;
    std::size_t drawn = 0;
};

namespace {

/// The alpha of the canvas groups above a node, itself excluded.
float InheritedAlpha(const Node& node) {
    float alpha = 1;
    for (const Node* up = node.Parent(); up; up = up->Parent()) {
        if (auto* group = up->GetComponent<CanvasGroup>()) alpha *= group->Alpha();
    }
    return alpha;
}

}  // namespace

// Lays out first if anything changed since the last pass, so stale rectangles are not drawn. A
// root draws only its children; graphics on its own node are neither drawn here nor hit in
// RaycastNode.
void Canvas::Draw(Renderer& renderer, std::int16_t baseLayer) {
    if (LayoutDirty()) Layout();
    DrawState state{GraphicDrawContext{renderer, glm::mat3(1.0f), 1,
                                       static_cast<std::int16_t>(baseLayer + SortingOrder()), 0, 0,
                                       _renderLayer, _scratch}};
    if (IsRoot()) {
        for (const auto& child : GetNode().Children()) DrawNode(*child, state);
    } else {
        // The walk starts in the middle of the tree, so the groups above must be multiplied in
        // here. The canvas's own group is left to DrawNode, or it would count twice.
        state.context.alpha = InheritedAlpha(GetNode());
        DrawNode(GetNode(), state);
    }
    _drawn = state.drawn;
}

// Draws the rectangle with the context's present transform, which must be that of the masking
// node. One mesh is reused for every mask, for both opening and closing.
void Canvas::SubmitMask(GraphicDrawContext& context, const Rect& r, StencilWrite write) {
    if (_maskMesh.vertices.empty()) {
        _maskMesh.material = Material::Mask;
        _maskMesh.vertices.resize(4);
    }
    const Vec2 corners[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    for (int i = 0; i < 4; ++i) _maskMesh.vertices[i] = Vertex{corners[i], {0, 0}, 0xFFFFFFFF};
    _maskMesh.stencilWrite = write;
    context.Submit(_maskMesh);
}

void Canvas::DrawNode(Node& node, DrawState& state) {
    if (!node.ActiveInHierarchy()) return;
    // The starting node is exempt, or a nested canvas that draws itself would skip its own
    // contents.
    if (&node != &GetNode()) {
        if (auto* nested = node.GetComponent<Canvas>(); nested && nested->DrawsItself()) return;
    }
    GraphicDrawContext& context = state.context;
    const float alphaBefore = context.alpha;
    const std::int16_t stencilBefore = context.stencil;
    if (auto* group = node.GetComponent<CanvasGroup>()) context.alpha *= group->Alpha();
    // A group this faint hides its whole subtree, so nothing below is visited. Alpha must still be
    // restored for the siblings.
    if (context.alpha <= 0.001f) {
        context.alpha = alphaBefore;
        return;
    }
    context.transform = node.WorldMatrix();
    // Each mask narrows the area its parent left open by one stencil level and gives it back after its
    // children, so masks nest to any depth and siblings never see each other's area.
    auto* maskRect = node.GetComponent<RectMask>() ? node.GetComponent<RectTransform>() : nullptr;
    // Beyond the deepest level a mask is ignored, and its children are clipped only by the masks
    // above it.
    const bool masks = maskRect && context.stencil < kDeepestMask;
    if (masks) {
        context.stencil = static_cast<std::int16_t>(context.stencil + 1);
        SubmitMask(context, maskRect->LocalRect(), StencilWrite::Push);
    }
    for (const auto& component : node.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->IsActiveAndEnabled()) continue;
        context.transform = node.WorldMatrix();
        graphic->Draw(context);
        ++state.drawn;
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) DrawNode(node.Child(i), state);
    if (masks) {
        // The children left their own transforms in the context, so the mask's is set again: the
        // closing quad must cover exactly what the opening one did.
        context.transform = node.WorldMatrix();
        SubmitMask(context, maskRect->LocalRect(), StencilWrite::Pop);
    }
    context.alpha = alphaBefore;
    context.stencil = stencilBefore;
}

Rect Canvas::WorldBounds() const {
    if (GetSpace() != Space::World || !IsRoot()) {
        // Never in a world camera's view: screen canvases draw in window pixels.
        constexpr float kFar = std::numeric_limits<float>::infinity();
        return {kFar, kFar, 0, 0};
    }
    const Rect local = LocalRect();
    // The world scale flips y, so the local minimum can end up above the maximum; the corners are
    // sorted again below.
    const Vec2 a = GetNode().TransformPoint(local.Min()), b = GetNode().TransformPoint(local.Max());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void Canvas::Render(RenderContext& context) {
    if (GetSpace() == Space::World && IsRoot()) Draw(context.renderer, 0);
}

Vec2 Canvas::ToCanvas(Vec2 point) const { return GetNode().InverseTransformPoint(point); }

// The point is in the space the canvas node's transform maps to, the same as for ToCanvas.
Graphic* Canvas::Raycast(Vec2 point) const { return RaycastNode(GetNode(), point); }

// Searches in the reverse of the drawing order, so the topmost graphic wins. Nested canvases that
// draw themselves are passed over and need a Raycast of their own.
Graphic* Canvas::RaycastNode(const Node& node, Vec2 point) const {
    if (!node.ActiveInHierarchy()) return nullptr;
    // A group that does not block raycasts takes its whole subtree out of the search, not just its
    // own node.
    if (auto* group = node.GetComponent<CanvasGroup>(); group && !group->BlocksRaycasts()) return nullptr;
    if (node.GetComponent<RectMask>()) {
        auto* rect = node.GetComponent<RectTransform>();
        // A point outside a mask misses the children too, even where their rectangles reach beyond
        // it.
        if (rect && !rect->LocalRect().Contains(node.InverseTransformPoint(point))) return nullptr;
    }
    // Later children draw on top, so they are hit first.
    for (std::size_t i = node.ChildCount(); i-- > 0;) {
        const Node& child = node.Child(i);
        if (auto* nested = child.GetComponent<Canvas>(); nested && nested->DrawsItself()) continue;
        if (auto* hit = RaycastNode(child, point)) return hit;
    }
    if (&node == &GetNode() && IsRoot()) return nullptr;
    const Vec2 local = node.InverseTransformPoint(point);
    // Components are drawn first to last, so the last one lies on top and is tried first.
    for (std::size_t i = node.Components().size(); i-- > 0;) {
        auto* graphic = dynamic_cast<Graphic*>(node.Components()[i].get());
        if (graphic && graphic->IsActiveAndEnabled() && graphic->RaycastTarget() && graphic->HitTest(local))
            return graphic;
    }
    return nullptr;
}

}  // namespace engine
