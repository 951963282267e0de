/*
 * Builds a salon's markers from templates and connects them to the camera, the game's events and
 * the construction service. Show drops the previous set, makes a bubble for each planned slot and
 * area, then leaves floors and walls to ShowAreaParts. Each bubble gets a function that works out
 * its state on demand, so no copy of the salon's state is kept here. _places links bubbles to what
 * they stand for, which GoTo uses to find where the camera should go. SetAttribute must have
 * delivered the template library before Show.
 */
#include "game/salon/slots/salon_markers.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/input/i_input_controller.h"
#include "game/framework/localization/localization.h"
#include "game/framework/seams/i_tutorial_visual_service.h"
#include "game/framework/seams/tutorial_visual_target.h"
#include "game/salon/construction/ui/construction_slot_ui.h"
#include "game/salon/effects/equipment_spawn_animation.h"
#include "game/salon/effects/spawn_animations_container.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/model/area.h"
#include "game/salon/model/salon_container.h"
#include "game/salon/slots/area_part.h"
#include "game/salon/slots/area_part_marker.h"
#include "game/salon/views/salon_plan.h"

#include <any>
#include <cctype>

namespace veloria {

namespace {

std::string Upper(std::string text) {
    // The cast to unsigned char matters: where char is signed, a byte above 127 is negative, and
    // toupper is undefined for negative values other than EOF.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

/// Lock markers stand this far above the middle of their room's floor, so the room's items stay in sight.
constexpr float kLockLift = 2.0f;

}  // namespace

bool SalonMarkers::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                                std::string&) {
    // The library and lookup are taken whatever the key is, since Build and Sprite need them
    // later, when this context is no longer at hand.
    _library = context.library;
    _lookup = context.lookup;
    if (key == "bubble") {
        _template = value;
        return true;
    }
    if (key == "part") {
        _partTemplate = value;
        return true;
    }
    return false;
}

engine::Node* SalonMarkers::Build(engine::Node& parent, const std::string& templateName) {
    if (!_library) {
        engine::log::Error("SalonMarkers on {} has no templates to build its markers from", GetNode().Path());
        return nullptr;
    }
    // A fresh context collects only this build's problems, which are logged below even when a node
    // was made.
    engine::BuildContext context;
    context.library = _library;
    context.lookup = _lookup;
    const engine::MarkupElement* element = _library->Get(templateName, context, {});
    engine::Node* built = element ? &engine::TemplateBuilder::Build(parent, *element, context) : nullptr;
    for (const auto& problem : context.errors) engine::log::Error("{}", problem);
    return built;
}

ConstructionSlotUI* SalonMarkers::Spawn(engine::Node& parent, std::string name) {
    engine::Node* built = Build(parent, _template);
    auto* bubble = built ? built->GetComponent<ConstructionSlotUI>() : nullptr;
    if (!bubble) {
        engine::log::Error("The template {} makes no ConstructionSlotUI", _template);
        // A node without the expected component is removed again, but never the parent, which
        // holds the other markers.
        if (built && built != &parent) built->Destroy();
        return nullptr;
    }
    built->SetName(std::move(name));
    return bubble;
}

const engine::SpriteFrame* SalonMarkers::Sprite(std::string_view name) const {
    // Gives null when no sprite lookup was supplied, so callers must accept a missing picture.
    return _lookup.sprite ? _lookup.sprite(name) : nullptr;
}

void SalonMarkers::CloseOthers(const ConstructionSlotUI* selected) {
    for (const auto& ref : _bubbles)
        if (ConstructionSlotUI* bubble = ref.Get(); bubble && bubble != selected) bubble->SetSelected(false);
}

void SalonMarkers::AddBuildEffects(ConstructionSlotUI& bubble) {
    // The dust plays beside the marker, in the world, once the player confirms what was built.
    engine::Node& node = bubble.GetNode().Parent()->CreateChild(bubble.GetNode().Name() + "_Build");
    // The position is copied once, so the bubble must already stand in its place: Show calls keep
    // before this method.
    node.SetLocalPosition(bubble.GetNode().LocalPosition());
    auto& container = node.AddComponent<SpawnAnimationsContainer>();
    node.CreateChild("Dust").AddComponent<BuildDustAnimation>().SetSprite(Sprite("fx:puff"));
    node.SetActive(false);
    // The handler holds a Ref rather than a pointer, so a confirmation after the effects node is
    // gone plays nothing.
    bubble.OnConfirmed = [effects = engine::Ref<SpawnAnimationsContainer>(container)] {
        if (auto* container = effects.Get()) container->PlaySpawnAnimation({});
    };
}

namespace {

/// The thing a go-to names first, whichever interface its sender put in.
const IBuyable* GoToTarget(const std::any& argument) {
    // any_cast matches the exact stored type and does not convert to a base class, so an
    // IEquipment* would not be found as an IBuyable*. That is why each interface is tried in turn.
    if (const auto* equipment = std::any_cast<IEquipment*>(&argument)) return *equipment;
    if (const auto* constructable = std::any_cast<IConstructable*>(&argument)) return *constructable;
    if (const auto* area = std::any_cast<BaseArea*>(&argument)) return *area;
    if (const auto* area = std::any_cast<IArea*>(&argument)) return *area;
    if (const auto* buyable = std::any_cast<IBuyable*>(&argument)) return *buyable;
    return nullptr;
}

}  // namespace

void SalonMarkers::GoTo(const OnGoTo& record) {
    // The lifetime check protects the plain slot and area pointers in _places, which are read in
    // the loop below.
    if (record.WindowType || !_salonAlive.Alive()) return;
    const IBuyable* target = GoToTarget(record.Argument1);
    if (!target) return;
    auto* camera = GetScene().FindComponent<IInputController>();
    if (!camera) return;
    for (const Place& place : _places) {
        ConstructionSlotUI* bubble = place.bubble.Get();
        if (!bubble) continue;
        bool answers = false;
        if (place.slot) {
            // Every slot whose first allowed item is the target answers.
            const auto& allowed = place.slot->Layout().allowed;
            answers = !allowed.empty() && allowed.front() == target->ID();
        } else if (place.area) {
            // Areas are matched by ID, not by address, because the target may arrive through a
            // different interface of the same object.
            answers = place.area->ID() == target->ID();
        }
        if (answers) camera->MoveCameraToTarget(&bubble->GetNode(), nullptr, true, {}, 0.3f, true);
    }
}

bool SalonMarkers::IsGuided(const MarkerState& state) const {
    // Without a tutorial service, or with nothing to buy or confirm, no marker is guided.
    if (!_guidance || state.target == nullptr) return false;
    const TutorialVisualTargetPtr& target = _guidance->CurrentTarget().Value();
    if (!target || target->ObserveType() != TutorialObserveType::Buyable || target->Buyable() == nullptr ||
        target->Buyable()->ID() != state.target->ID())
        return false;
    // Something for sale is pointed at only while the player can pay for it.
    return state.face != MarkerFace::Offer || _guidance->ShowingPointer().Value();
}

void SalonMarkers::Show(SalonContainer& salon, const SalonPlan& plan) {
    // All markers and their dust nodes are built under this root, so replacing it replaces the
    // whole set. The lists are cleared with it to drop references to the old bubbles.
    if (auto* previous = _root.Get()) previous->Destroy();
    _bubbles.clear();
    _places.clear();
    // Show may run again for another salon, but the handlers belong to this component and read its
    // current members, so one subscription serves every later set.
    if (!_listening) {
        _listening = true;
        EventsHolder<OnGoTo>::Subscribe(*this, &SalonMarkers::GoTo);
        // An open bubble closes when the player taps away from it, when any window opens, and while the
        // salon is being cleaned the markers step aside.
        EventsHolder<OnCloseLocalPopup>::Subscribe(
            *this, std::function([this](const OnCloseLocalPopup&) { CloseOthers(nullptr); }));
        EventsHolder<OnOpenWindow>::Subscribe(
            *this, std::function([this](const OnOpenWindow&) { CloseOthers(nullptr); }));
        EventsHolder<OnCleanModeChanged>::Subscribe(*this, std::function([this](const OnCleanModeChanged& r) {
            if (engine::Node* root = _root.Get()) root->SetActive(!r.IsActive);
        }));
    }
    // This must be set before the loops below, because each state function copies it when its
    // marker is bound.
    _salonAlive = salon.GetLifetime().Weak();
    engine::Node& root = GetNode().CreateChild("Markers");
    _root = &root;
    // Plan positions are in world space while markers are placed relative to this node. With the
    // origin at (2, 1), a place at (5, 3) becomes (3, 2).
    const engine::Vec2 origin = GetNode().WorldPosition();
    auto* camera = GetScene().FindComponent<IInputController>();

    // Does what slot and area bubbles have in common: places the bubble, makes its opening close
    // the others, ties its scale to the camera's zoom and adds it to _bubbles. Without a camera
    // the bubble still works, but it neither follows the zoom nor moves the view.
    auto keep = [&](ConstructionSlotUI& bubble, engine::Vec2 position) {
        bubble.GetNode().SetLocalPosition(position - origin);
        bubble.OnSelected = [this, camera](ConstructionSlotUI& selected) {
            CloseOthers(&selected);
            // A bubble is wider than its marker: the camera brings it whole into view, so one opened near
            // the screen's edge is not cut off.
            if (camera) camera->MoveCameraToTarget(&selected.GetNode(), nullptr, true, {}, 0.3f, true);
        };
        if (camera)
            camera->CameraZoom().Subscribe(bubble,
                                           [&bubble](const float& size) { bubble.SetCameraSize(size); });
        _bubbles.emplace_back(bubble);
    };

    // A marker reads its slot or area only while the salon lives: after that it shows nothing and ignores
    // taps.
    for (const auto& slot : salon.OwnSlots()) {
        const SalonPlan::Slot* planned = nullptr;
        for (const auto& candidate : plan.slots)
            if (candidate.area == slot->AreaId() && candidate.index == slot->Index()) planned = &candidate;
        // Area ID and index together identify a slot on the plan. A slot with no place there gets
        // no marker.
        if (!planned) continue;
        ConstructionSlotUI* bubble =
            Spawn(root, "Marker_" + slot->AreaId() + "_" + std::to_string(slot->Index()));
        // The next bubble would come from the same template, so a failure ends the whole build,
        // area and part markers included.
        if (!bubble) return;
        // The sticker shows what it sells: the first item allowed there.
        const auto allowed = slot->AllowedEquipment();
        // An ID such as chair_1 gives the title CHAIR_1. A slot with nothing allowed gets an empty
        // title and the general build icon.
        const std::string title = allowed.empty() ? std::string() : Upper(allowed.front()->ID());
        const engine::SpriteFrame* icon = allowed.empty() ? nullptr : Sprite(allowed.front()->Sprite());
        EquipmentSlot* target = slot.get();
        const bool decor = !IsWorkplaceType(slot->Type());
        bubble->Bind(
            [alive = _salonAlive, target, decor, construction = _construction] {
                // The target is a plain pointer, so the lifetime is checked before SlotMarker
                // reads it.
                if (!alive.Alive()) return MarkerState{};
                MarkerState state = SlotMarker(*target);
                // An empty decor place is only a mark on the floor: it shows while the player is building,
                // not over a salon at work.
                const bool building =
                    construction && construction->CurrentState().Value() != ConstructionState::None;
                // Only the offer is hidden: a decor item being built or waiting for confirmation
                // still shows its marker. Without a construction service building is false, so
                // empty decor places stay hidden.
                if (decor && state.face == MarkerFace::Offer && !building) state.face = MarkerFace::Hidden;
                return state;
            },
            {.title = title,
             .workplaceType = IsWorkplaceType(slot->Type()),
             .decorMark = decor,
             .decorFace = Sprite("world_decor:decor_spot"),
             .offerIcon = icon ? icon : Sprite("icons:build"),
             .payFace = Sprite("ui:button/green"),
             .refusedFace = Sprite("ui:button/disabled"),
             .translate = _lookup.translate,
             .salon = &salon,
             .guided = [this](const MarkerState& state) { return IsGuided(state); }});
        keep(*bubble, planned->position);
        AddBuildEffects(*bubble);
        // Each Place has either a slot or an area and leaves the other null, which is how GoTo
        // tells them apart.
        _places.push_back({engine::Ref<ConstructionSlotUI>(*bubble), target, nullptr});
    }
    for (BaseArea* area : salon.AreaList()) {
        engine::Vec2 centre{0, 0};
        bool found = false;
        for (const auto& planned : plan.areas) {
            // Skipping an empty floor also avoids dividing by zero corners below.
            if (planned.id != area->ID() || planned.floor.empty()) continue;
            for (const engine::Vec2 corner : planned.floor) centre += corner;
            // The mean of the corners is the middle: (0, 0), (4, 0), (4, 2) and (0, 2) add up to
            // (8, 4), which gives (2, 1). The lift then puts the marker at (2, 3).
            centre /= static_cast<float>(planned.floor.size());
            found = true;
        }
        if (!found) continue;
        ConstructionSlotUI* bubble = Spawn(root, "Marker_" + area->ID());
        if (!bubble) return;
        // The level passed on is one above levelRequire, so a requirement of 4 is given as level
        // 5. Both icons are supplied because the same bubble serves the locked and the purchasable
        // area.
        bubble->Bind(
            [alive = _salonAlive, area] { return alive.Alive() ? AreaMarker(*area) : MarkerState{}; },
            {.title = Upper(area->ID()),
             .workplaceType = false,
             .level = area->Dependency().levelRequire + 1,
             .offerIcon = Sprite("icons:construction"),
             .lockedIcon = Sprite("icons:lock"),
             .payFace = Sprite("ui:button/green"),
             .refusedFace = Sprite("ui:button/disabled"),
             .translate = _lookup.translate,
             .salon = &salon,
             .guided = [this](const MarkerState& state) { return IsGuided(state); }});
        keep(*bubble, centre + engine::Vec2{0, kLockLift});
        _places.push_back({engine::Ref<ConstructionSlotUI>(*bubble), nullptr, area});
    }
    ShowAreaParts(salon, plan, root);
}

void SalonMarkers::ShowAreaParts(SalonContainer& salon, const SalonPlan& plan, engine::Node& root) {
    // Cleared before the early return, so no references to an earlier salon's part markers remain
    // when there is no construction service.
    _partMarkers.clear();
    if (!_construction) return;
    const engine::Vec2 origin = GetNode().WorldPosition();
    auto* camera = GetScene().FindComponent<IInputController>();
    const Localization* localization = Localization::Instance();
    // Text comes from Localization if it exists, then from the lookup's translator, and otherwise
    // the key itself is returned.
    auto text = [&](std::string_view key) {
        if (localization) return localization->GetText(key);
        return _lookup.translate ? _lookup.translate(key) : std::string(key);
    };
    for (BaseArea* area : salon.AreaList()) {
        const SalonPlan::Area* planned = nullptr;
        for (const auto& candidate : plan.areas)
            if (candidate.id == area->ID()) planned = &candidate;
        if (!planned) continue;
        // One row for the floor and one for the walls lets a single loop build both markers. The
        // rows refer to the area's own parts, which Bind then keeps a pointer to.
        const struct {
            AreaPart& part;
            engine::Vec2 position;
            const char* title;
            const char* icon;
        } parts[] = {{area->Floor(), plan.FloorPoint(*planned), "CONSTRUCTION_FLOOR", "icons:build"},
                     {area->Wall(), plan.WallPoint(*planned), "CONSTRUCTION_WALLS", "icons:skins"}};
        for (const auto& entry : parts) {
            engine::Node* built = Build(root, _partTemplate);
            auto* marker = built ? built->GetComponent<AreaPartMarker>() : nullptr;
            if (!marker) {
                engine::log::Error("The template {} makes no AreaPartMarker", _partTemplate);
                if (built && built != &root) built->Destroy();
                // Both markers of every area use this template, so a failure stops here instead of
                // logging the same error for each one.
                return;
            }
            built->SetName("Marker_" + area->ID() +
                           (entry.part.PartKind() == IAreaPart::Kind::Floor ? "_Floor" : "_Wall"));
            built->SetLocalPosition(entry.position - origin);
            // The title is translated here because Bind expects finished text, and the weak
            // lifetime makes the marker hide and ignore taps once the salon is gone.
            marker->Bind(entry.part, *_construction, _salonAlive, Sprite(entry.icon), text(entry.title));
            if (camera)
                camera->CameraZoom().Subscribe(*marker,
                                               [marker](const float& size) { marker->SetCameraSize(size); });
            _partMarkers.emplace_back(*marker);
        }
    }
}

VELORIA_COMPONENT(SalonMarkers);

}  // namespace veloria
