/*
 * Binds one marker to an area's floor or walls and keeps it visible only while that part can be
 * chosen. Bind stores its inputs and subscribes on the first call. After that, a change of the
 * construction mode or of the area's state leads to Refresh, and a tap opens the part in the
 * service.
 */
#include "game/salon/slots/area_part_marker.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/salon/construction/i_construction_service.h"
#include "game/salon/model/area.h"
#include "game/salon/slots/area_part.h"
#include "game/salon/slots/marker_state.h"

namespace veloria {

namespace {

/// The camera size at which the marker has its drawn size.
constexpr float kReferenceSize = 25;

}  // namespace

void AreaPartMarker::Bind(AreaPart& part, IConstructionService& construction, engine::LifetimeRef alive,
                          const engine::SpriteFrame* icon, const std::string& title) {
    _part = &part;
    _construction = &construction;
    _alive = std::move(alive);
    if (auto* canvas = GetNode().GetComponent<engine::Canvas>())
        canvas->SetSpace(engine::Canvas::Space::World);
    if (_icon && icon) _icon->SetSprite(icon);
    if (_title) _title->SetText(title);
    // The flag keeps a repeated Bind from adding second handlers, which would open the part twice
    // on one tap.
    if (!_bound) {
        _bound = true;
        if (_button)
            _button->Clicked.Subscribe(*this, [this] {
                // The lifetime is tested first because _part is a plain pointer, to be read only
                // while _alive holds.
                if (_alive.Alive() && _part && _part->CanBeSelected())
                    _construction->Open(static_cast<IAreaPart*>(_part));
            });
        construction.CurrentState().Subscribe(*this, [this](const ConstructionState&) { Refresh(); });
        part.Area().State().Subscribe(*this, [this](const ConstructableState&) { Refresh(); });
    }
    Refresh();
}

void AreaPartMarker::Refresh() {
    // Shown only while the mode waits for a choice, so it never covers the looks being tried on.
    const bool shown = _alive.Alive() && _part && _construction &&
                       _construction->CurrentState().Value() == ConstructionState::SelectingSlot &&
                       _part->CanBeSelected();
    if (_box && _box->GetNode().ActiveSelf() != shown) _box->GetNode().SetActive(shown);
}

void AreaPartMarker::SetCameraSize(float orthographicSize) {
    if (!_box) return;
    // Dividing by the scale at size 25 makes the factor 1 there. In the decor range, size 30 gives
    // 23 / 18.83, about 1.22.
    const float scale = MarkerScale(orthographicSize, false) / MarkerScale(kReferenceSize, false);
    _box->GetNode().SetLocalScale({scale, scale});
}

VELORIA_COMPONENT(AreaPartMarker);

}  // namespace veloria
