/*
 * Darkens the screen with a grid mesh whose transparency opens round holes over chosen interface
 * objects. TryFindTargets gathers the active rects of an id and sets the enabled flag; UpdateSpots
 * turns those rects into circles in the shade's own units, at once and again on every update while
 * the flag is on, so the holes follow moving objects. SetSpots asks for a new mesh only when the
 * circles have changed, and BuildMeshes takes each vertex's darkness from AlphaAt.
 */
#include "game/tutorial/guidance/tutorial_circle_controller.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/tutorial/guidance/i_tutorial_target_registry.h"
#include "game/tutorial/guidance/tutorial_target.h"

#include <algorithm>
#include <cmath>

namespace veloria {

VELORIA_COMPONENT(SpotlightShade);
VELORIA_COMPONENT(TutorialCircleController);

namespace {

// Climbs past nested canvases to the root one, whose scale UpdateSpots needs to convert units;
// null when no root canvas is at or above the node.
const engine::Canvas* CanvasOf(const engine::Node& node) {
    for (const engine::Node* at = &node; at; at = at->Parent())
        if (const auto* canvas = at->GetComponent<engine::Canvas>(); canvas && canvas->IsRoot())
            return canvas;
    return nullptr;
}

}  // namespace

bool SpotlightShade::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext&,
                                  std::string& error) {
    if (key != "color") return false;
    bool ok = false;
    const engine::Color colour = engine::Color::FromHex(value, &ok);
    if (!ok) {
        error = "the shade's color is not \"#RRGGBB\"";
        return false;
    }
    SetColor(colour);
    return true;
}

void SpotlightShade::SetSpots(std::vector<Spot> spots, float inner) {
    // Differences under half a unit count as equal, which spares a rebuild for tiny moves. The
    // comparison is with the circles last stored, so a slow drift still adds up to an update. The
    // sizes must be compared before std::equal, which reads `_spots` as far as `spots` reaches.
    const bool same =
        inner == _inner && spots.size() == _spots.size() &&
        std::equal(spots.begin(), spots.end(), _spots.begin(), [](const Spot& a, const Spot& b) {
            return std::abs(a.centre.x - b.centre.x) < 0.5f && std::abs(a.centre.y - b.centre.y) < 0.5f &&
                   std::abs(a.radius - b.radius) < 0.5f;
        });
    if (same) return;
    _spots = std::move(spots);
    _inner = inner;
    SetMeshDirty();
}

float SpotlightShade::AlphaAt(engine::Vec2 point) const {
    float alpha = 1;
    for (const Spot& spot : _spots) {
        if (spot.radius <= 0) continue;
        const float dx = point.x - spot.centre.x;
        const float dy = point.y - spot.centre.y;
        const float d = std::sqrt(dx * dx + dy * dy) / spot.radius;
        // With an inner part of 0.5 and a radius of 100, a point 50 away gives 0, 75 away 0.5 and
        // 100 away 1. The small floor avoids a division by zero when the inner part is 1.
        float t = std::clamp((d - _inner) / std::max(1e-3f, 1 - _inner), 0.0f, 1.0f);
        t = t * t * (3 - 2 * t);
        // The clearest hole wins, so where two overlap neither darkens the other.
        alpha = std::min(alpha, t);
    }
    return alpha;
}

void SpotlightShade::BuildMeshes(std::vector<engine::GraphicMesh>& meshes) {
    meshes.resize(1);
    engine::GraphicMesh& mesh = meshes[0];
    auto* rect = GetNode().GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Rect area = rect->LocalRect();
    if (area.width <= 0 || area.height <= 0) return;
    mesh.texture = 0;
    mesh.material = engine::Material::Sprite;
    const engine::Color colour = GetColor();
    if (_spots.empty()) {
        // No holes: one quad is the whole shade.
        const std::uint32_t packed = colour.PackPremultiplied();
        mesh.vertices = {{{area.x, area.y}, {0, 0}, packed},
                         {{area.x + area.width, area.y}, {1, 0}, packed},
                         {{area.x + area.width, area.y + area.height}, {1, 1}, packed},
                         {{area.x, area.y + area.height}, {0, 1}, packed}};
        mesh.indices = {0, 1, 2, 0, 2, 3};
        return;
    }
    const int columns = kColumns;
    // Rows follow the area's proportions to keep the cells nearly square: half as many as the
    // columns when it is twice as wide as high.
    const int rows = std::max(1, static_cast<int>(std::lround(columns * area.height / area.width)));
    mesh.vertices.reserve((static_cast<std::size_t>(columns) + 1) * (static_cast<std::size_t>(rows) + 1));
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const engine::Vec2 point{
                area.x + area.width * static_cast<float>(column) / columns,
                area.y + area.height * static_cast<float>(row) / static_cast<float>(rows)};
            const engine::Color shade = colour.WithAlpha(colour.a * AlphaAt(point));
            mesh.vertices.push_back({point, {0.5f, 0.5f}, shade.PackPremultiplied()});
        }
    }
    // Indices are 16 bits wide, so the vertices, (rows + 1) * (kColumns + 1), must not exceed
    // 65536; a finer grid has to respect that.
    const auto at = [](int row, int column) {
        return static_cast<std::uint16_t>(row * (kColumns + 1) + column);
    };
    mesh.indices.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows) * 6);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            mesh.indices.insert(mesh.indices.end(),
                                {at(row, column), at(row, column + 1), at(row + 1, column + 1),
                                 at(row, column), at(row + 1, column + 1), at(row + 1, column)});
        }
    }
}

void TutorialCircleController::OnCreate() {
    _originalMinAlpha = _minAlpha;
    if (!_mainShade) return;
    // The advisor's confirm button above it takes the taps.
    _mainShade->SetRaycastTarget(false);
    _mainShade->GetNode().SetActive(false);
}

void TutorialCircleController::Initialize() {
    // The tutorial asks again after every restore; the flag is followed once.
    if (_initialized) return;
    _initialized = true;
    _isEnabled.Subscribe(*this, [this](const bool& enabled) {
        if (_mainShade) _mainShade->GetNode().SetActive(enabled && !_currentRects.empty());
    });
}

void TutorialCircleController::SetSpotlightEnabled(bool enable) {
    if (!enable) {
        // Emptied before the flag is announced, so that the subscriber finds no rects and hides
        // the shade.
        _currentTargets.clear();
        _currentRects.clear();
    } else {
        _minAlpha = _originalMinAlpha;
    }
    // From one lit line to the next the flag stays true, yet the rects differ; notifying
    // regardless makes the subscriber look at them again.
    _isEnabled.SetAndNotify(enable);
    // Before Initialize this class does not follow the flag, so the shade is switched here.
    if (!_initialized && _mainShade) _mainShade->GetNode().SetActive(enable && !_currentRects.empty());
    if (enable) UpdateSpots();
}

bool TutorialCircleController::TryFindTargets(std::string_view targetId) {
    _currentTargets.clear();
    _currentRects.clear();
    for (TutorialTarget* target : _registry->TryGetTargets(targetId)) {
        engine::RectTransform* rect = target->RectTransform();
        if (!rect || !rect->GetNode().ActiveInHierarchy()) continue;
        _currentTargets.push_back(target);
        _currentRects.push_back(rect);
    }
    SetSpotlightEnabled(!_currentRects.empty());
    return !_currentRects.empty();
}

void TutorialCircleController::OnUpdate() {
    if (_isEnabled.Value()) UpdateSpots();
}

void TutorialCircleController::UpdateSpots() {
    if (!_mainShade || _currentRects.empty()) return;
    _mainShade->SetColor(_mainShade->GetColor().WithAlpha(_minAlpha));
    auto* shadeRT = _mainShade->GetNode().GetComponent<engine::RectTransform>();
    const engine::Canvas* own = CanvasOf(_mainShade->GetNode());
    if (!shadeRT || !own) return;
    const engine::Rect shadeInCanvas = shadeRT->CanvasRect();
    const engine::Rect shadeLocal = shadeRT->LocalRect();
    std::vector<SpotlightShade::Spot> spots;
    const std::size_t count = std::min<std::size_t>(_currentRects.size(), kMaxSpots);
    for (std::size_t i = 0; i < count; ++i) {
        const engine::RectTransform& rect = *_currentRects[i];
        const engine::Canvas* canvas = CanvasOf(rect.GetNode());
        if (!canvas) continue;
        // Both canvases cover the screen; their scales turn one's units into the other's.
        const float ratio = own->Scale() > 0 ? canvas->Scale() / own->Scale() : 1.0f;
        const engine::Rect r = rect.CanvasRect();
        // On a canvas of scale 2 against the shade's 1 the ratio is 2: x 10 and width 40 give a
        // centre of (10 + 20) * 2 = 60.
        const engine::Vec2 centre{(r.x + r.width / 2) * ratio, (r.y + r.height / 2) * ratio};
        const float longer = std::max(r.width, r.height) * ratio;
        // The centre moves from the canvas's origin to the shade's local one, which BuildMeshes
        // uses: 60 with a shade at 0 in the canvas and at -960 locally becomes -900.
        spots.push_back(
            {{centre.x - shadeInCanvas.x + shadeLocal.x, centre.y - shadeInCanvas.y + shadeLocal.y},
             _enlargeCoef * longer / 2});
    }
    _mainShade->SetSpots(std::move(spots), _transparentRadius);
}

}  // namespace veloria
