/*
 * Shows a salon in the scene: it draws the rooms from the floor plan, keeps a node for each of the
 * model's slots, and plays the effect of a room being opened. OnCreate reads the plan and draws it
 * as a picture; Show then connects a model, whose calls and look changes lead to redrawing. The
 * layout is thrown away and built anew on each change, while slots and area parts live under
 * separate nodes, so what stands in them survives. The set of open areas decides how each room is
 * drawn.
 */
#include "game/salon/views/salon_view.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/framework/input/i_input_controller.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/model/salon_container.h"
#include "game/salon/slots/area_part.h"
#include "game/salon/views/equipment_view.h"
#include "game/salon/views/equipment_view_spawner.h"
#include "game/salon/views/salon_builder.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace veloria {

namespace {

/// The camera flies to an opening room over this time, and back out after the build effect.
constexpr double kFlight = 0.6;
constexpr double kEffect = 0.9;

// These names are the only link between a slot or part and its node, as in "hall_2" or
// "hall_Floor". Show creates nodes by them and SlotNode and PartNode search by them, so both sides
// must use these functions.
std::string NodeName(const EquipmentSlot& slot) { return slot.AreaId() + "_" + std::to_string(slot.Index()); }

std::string NodeName(const AreaPart& part) {
    return part.Area().ID() + (part.PartKind() == IAreaPart::Kind::Floor ? "_Floor" : "_Wall");
}

}  // namespace

SalonView::SalonView() = default;
SalonView::~SalonView() = default;

bool SalonView::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                             std::string& error) {
    if (key == "plan") {
        const std::string root = context.library ? context.library->Root() : std::string(".");
        _planPath = root + "/" + std::string(value);
        // The sprite lookup is taken together with the plan, so a view without a plan attribute
        // has no sprites either.
        _sprites = context.lookup.sprite;
        // Opening the file here reports a wrong path while the scene is being built; the contents
        // are read and parsed in OnCreate.
        if (!std::ifstream(_planPath)) {
            error = "no floor plan " + std::string(value);
            return false;
        }
        return true;
    }
    if (key == "open") {
        // Kept as written, because the list can only be resolved once the plan's areas are known.
        _open = value;
        return true;
    }
    return false;
}

void SalonView::OnCreate() {
    if (_planPath.empty()) {
        engine::log::Error("SalonView on {} names no plan", GetNode().Path());
        return;
    }
    std::ifstream file(_planPath, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    _plan = SalonPlan::Parse(text.str(), &error);
    if (!_plan) {
        engine::log::Error("{}: {}", _planPath, error);
        return;
    }
    if (_open == "*") {
        for (const auto& area : _plan->areas) _openAreas.insert(area.id);
    } else {
        std::stringstream list(_open);
        // Empty entries are skipped, so "hall,,spa" opens two areas. Spaces are not trimmed, and a
        // space after a comma becomes part of the id.
        for (std::string id; std::getline(list, id, ',');) {
            if (!id.empty()) _openAreas.insert(id);
        }
    }
    // This builder is kept for standing single pieces in SpawnView, so it needs no open areas. It
    // holds a reference to the plan, which must therefore not be replaced while the painter lives.
    _painter = std::make_unique<SalonBuilder>(*_plan, _sprites, std::set<std::string>{}, false);
    Rebuild();
    // The salon opens on the plan's first view, as wide as the camera controller starts.
    if (auto* camera = GetScene().FindComponent<IInputController>())
        camera->ForceMoveCameraToPosition(_plan->cameraStart);
}

void SalonView::OnDestroy() {
    // The model may have ended before the view; the weak lifetime tells, and then there is nobody
    // left to detach from.
    if (!_salon || !_salonAlive.Alive()) return;
    for (BaseArea* area : _salon->AreaList()) area->SetPresenter(nullptr);
    for (const auto& slot : _salon->OwnSlots()) slot->SetPresenter(nullptr);
    _salon = nullptr;
}

// Replaces the whole layout with one drawn from the current open areas and looks. Without a plan
// it does nothing, so callers need not check.
void SalonView::Rebuild() {
    if (!_plan) return;
    if (auto* layout = _layout.Get()) layout->Destroy();
    engine::Node& layout = GetNode().CreateChild("Layout");
    _layout = &layout;
    // Without a model the plan's furniture stands in every open room, as a picture of the salon.
    SalonBuilder builder(*_plan, _sprites, _openAreas, _salon == nullptr);
    builder.SetLooks({_floorLooks, _wallLooks});
    builder.Build(layout);
    for (const auto& missing : builder.Missing()) engine::log::Error("{}: no sprite {}", _planPath, missing);
}

// Connects the view to a model and replaces the slot and part nodes of an earlier call. Slots and
// areas get this view as their presenter, and OnDestroy takes it back from both.
void SalonView::Show(SalonContainer& salon) {
    _salon = &salon;
    _salonAlive = salon.GetLifetime().Weak();
    if (auto* previous = _slots.Get()) previous->Destroy();
    engine::Node& slots = GetNode().CreateChild("Slots");
    _slots = &slots;
    for (const auto& slot : salon.OwnSlots()) {
        engine::Node& node = slots.CreateChild(NodeName(*slot));
        for (const auto& planned : _plan ? _plan->slots : std::vector<SalonPlan::Slot>{}) {
            if (planned.area == slot->AreaId() && planned.index == slot->Index())
                node.SetLocalPosition(planned.position - GetNode().WorldPosition());
        }
        slot->SetPresenter(this);
    }
    if (auto* previous = _parts.Get()) previous->Destroy();
    engine::Node& parts = GetNode().CreateChild("AreaParts");
    _parts = &parts;
    for (BaseArea* area : salon.AreaList()) {
        area->SetPresenter(this);
        for (const auto& planned : _plan ? _plan->areas : std::vector<SalonPlan::Area>{}) {
            if (planned.id != area->ID()) continue;
            parts.CreateChild(NodeName(area->Floor()))
                .SetLocalPosition(_plan->FloorPoint(planned) - GetNode().WorldPosition());
            parts.CreateChild(NodeName(area->Wall()))
                .SetLocalPosition(_plan->WallPoint(planned) - GetNode().WorldPosition());
        }
        FollowLooks(area->Floor());
        FollowLooks(area->Wall());
    }
    // From here on the model decides which rooms are open, and the list from the scene's attribute
    // is dropped.
    _openAreas.clear();
    for (BaseArea* area : salon.AvailableAreaList()) _openAreas.insert(area->ID());
    Rebuild();
}

// Null before Show has run or when no child bears the slot's name, so callers have to check.
engine::Node* SalonView::SlotNode(const EquipmentSlot& slot) const {
    engine::Node* slots = _slots.Get();
    if (!slots) return nullptr;
    const std::string name = NodeName(slot);
    for (const auto& child : slots->Children())
        if (child->Name() == name) return child.get();
    return nullptr;
}

engine::Node* SalonView::PartNode(const AreaPart& part) const {
    engine::Node* parts = _parts.Get();
    if (!parts) return nullptr;
    const std::string name = NodeName(part);
    for (const auto& child : parts->Children())
        if (child->Name() == name) return child.get();
    return nullptr;
}

void SalonView::FollowLooks(AreaPart& part) {
    auto& looks = part.PartKind() == IAreaPart::Kind::Floor ? _floorLooks : _wallLooks;
    // The map is captured by reference, which works because it is a member of the view and not a
    // local; the id is copied. A room without an entry reads as an empty look, so its first named
    // look counts as a change.
    part.ShownLook().Subscribe(*this, [this, &looks, id = part.Area().ID()](const std::string& look) {
        if (looks[id] == look) return;
        looks[id] = look;
        RebuildSoon();
    });
}

// Gathers the look changes of one frame into a single rebuild: when floor and wall change
// together, the second call finds the flag set and returns.
void SalonView::RebuildSoon() {
    if (_rebuildPending) return;
    _rebuildPending = true;
    // The view is passed as a parameter and not captured: the coroutine keeps its parameters,
    // while the lambda and its captures are gone once this statement ends.
    StartTask([](SalonView& view) -> engine::Task<> {
        co_await engine::NextFrame();
        // Cleared before the rebuild, so a look that changes during it can ask for another.
        view._rebuildPending = false;
        view.Rebuild();
    }(*this));
}

void SalonView::UpdateView(const BaseArea& area) {
    // A room whose opening plays appears when its build effect says so.
    if (!area.IsAvailable() || _openAreas.contains(area.ID()) || _opening.contains(area.ID())) return;
    _openAreas.insert(area.ID());
    Rebuild();
}

void SalonView::PlayOpening(const BaseArea& area, std::function<void()> onReady,
                            std::function<void()> onComplete) {
    // The target is the average of the floor's corners: (0,0), (4,0), (4,2), (0,2) give (2, 1).
    // Without a plan or a matching area it stays at the origin.
    engine::Vec2 centre{0, 0};
    if (_plan) {
        for (const auto& planned : _plan->areas) {
            if (planned.id != area.ID() || planned.floor.empty()) continue;
            for (const engine::Vec2 corner : planned.floor) centre += corner;
            centre /= static_cast<float>(planned.floor.size());
        }
    }
    // While the id is in this set, UpdateView ignores the area, so the room keeps its shut look
    // during the camera's flight.
    _opening.insert(area.ID());
    auto ready = [this, id = area.ID(), onReady = std::move(onReady)] {
        // The id must go before onReady is called; otherwise an UpdateView made from that callback
        // would still be turned away and the room would stay shut.
        _opening.erase(id);
        if (onReady) onReady();
    };
    StartTask(Opening(centre, area.CameraZoom(), std::move(ready), std::move(onComplete)));
}

// Runs on a fixed timetable: dust and onReady at 0.6 seconds, the zoom back at 1.5 and onComplete
// at 2.1. Without a camera the waits and callbacks still take place, so the model's opening is not
// held up. The arguments are taken by value because the coroutine outlives the call.
engine::Task<> SalonView::Opening(engine::Vec2 centre, float zoom, std::function<void()> onReady,
                                  std::function<void()> onComplete) {
    auto* camera = GetScene().FindComponent<IInputController>();
    // After the room's effect the camera goes back to the player's own zoom.
    const float playerZoom = camera ? camera->CameraZoom().Value() : 0;
    if (camera) {
        camera->ForceMoveCameraToPosition(centre, false, {}, static_cast<float>(kFlight));
        camera->ZoomCamera(zoom, {}, static_cast<float>(kFlight));
    }
    co_await engine::Delay(engine::Seconds(kFlight));
    Puffs(centre);
    if (onReady) onReady();
    co_await engine::Delay(engine::Seconds(kEffect));
    if (camera) camera->ZoomCamera(playerZoom, {}, static_cast<float>(kFlight));
    co_await engine::Delay(engine::Seconds(kFlight));
    if (onComplete) onComplete();
}

void SalonView::Puffs(engine::Vec2 centre) {
    const engine::SpriteFrame* puff = _sprites ? _sprites("fx:puff") : nullptr;
    // Without the picture there is simply no dust, and the opening goes on.
    if (!puff) return;
    engine::Node& cloud = GetNode().CreateChild("BuildDust");
    cloud.SetLocalPosition(centre - GetNode().WorldPosition());
    auto& tweens = GetRuntime().GetTweens();
    constexpr int kPuffs = 9;
    for (int i = 0; i < kPuffs; ++i) {
        // Spreads the nine puffs evenly, 40 degrees apart. They drift out on an ellipse half as
        // high as it is wide, matching the slanted view: the first ends at (5, 0), the fourth near
        // (-2.5, 2.2).
        const float angle = 6.2832f * static_cast<float>(i) / kPuffs;
        engine::Node& node = cloud.CreateChild("Puff");
        auto& sprite = node.AddComponent<engine::SpriteRenderer>();
        sprite.SetSprite(puff);
        sprite.SetSorting(SalonBuilder::Standing, 0);
        sprite.SetDepthOffset(-40);
        node.SetLocalScale({0.6f, 0.6f});
        engine::tween::MoveLocal(tweens, node, {std::cos(angle) * 5.0f, std::sin(angle) * 2.5f},
                                 engine::Seconds(kEffect))
            .SetEase(engine::Ease::OutQuad);
        engine::tween::Scale(tweens, node, {2.2f, 2.2f}, engine::Seconds(kEffect));
        engine::tween::Colour(tweens, sprite, engine::Color{1, 1, 1, 0}, engine::Seconds(kEffect));
    }
    // A new node already has this scale, so the tween changes nothing visible; it serves as a
    // timer that removes the cloud with its puffs when they have faded. The reference is checked
    // because the node may have gone earlier.
    engine::tween::Scale(tweens, cloud, {1, 1}, engine::Seconds(kEffect))
        .OnComplete([cloud = engine::Ref<engine::Node>(cloud)] {
            if (auto* node = cloud.Get()) node->Destroy();
        });
}

// Gives null when the slot has no node or the plan was not read, as there is then nowhere to stand
// the piece or nothing to draw it with.
IEquipmentView* SalonView::SpawnView(EquipmentSlot& slot, EquipmentViewTemplate& design, IEquipment& model) {
    engine::Node* root = SlotNode(slot);
    if (!root || !_painter) return nullptr;
    const std::string piece = model.ID();
    const engine::Vec2 position = root->WorldPosition();
    // The painter can be called later for another look, so it copies the id and the position. The
    // position is that of the slot at this moment, and a slot moved afterwards is not followed.
    auto painter = [this, piece, position](engine::Node& parent, const std::string& look) {
        return _painter && _painter->StandPiece(parent, piece, look, position, true);
    };
    return &SpawnEquipmentView(*root, piece, design, std::move(painter), _sprites);
}

// Scales the slot's node, so everything standing under it moves as one.
void SalonView::PlayUpgradeAnimation(EquipmentSlot& slot) {
    engine::Node* root = SlotNode(slot);
    if (!root) return;
    // Upgrades held down come faster than the punch: each starts over from the resting size.
    GetRuntime().GetTweens().KillTarget(root);
    root->SetLocalScale({1, 1});
    engine::tween::PunchScale(GetRuntime().GetTweens(), *root, {0.12f, 0.12f}, engine::Seconds(0.35));
}

VELORIA_COMPONENT(SalonView);

}  // namespace veloria
