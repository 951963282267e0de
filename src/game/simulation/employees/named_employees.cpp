/*
 * Gives some employees their own draw order, opening state or sound on top of the shared Employee
 * behaviour, and registers the concrete classes as components. Draw orders are applied on enable,
 * and for layered employees again by callbacks tied to the idle and working states. The overrides
 * that build states themselves decide whether a state is entered straight away.
 */
#include "game/simulation/employees/named_employees.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/hud/sound/sound_manager.h"
#include "game/salon/equipment/equipment_configs.h"
#include "game/salon/model/i_salon_container.h"
#include "game/simulation/characters/employee_visualizer.h"
#include "game/simulation/simulation_services.h"
#include "game/startup/design/work_type.h"
#include "game/startup/features/i_features_availability_service.h"

#include <algorithm>
#include <cctype>

namespace veloria {

void LayeredEmployee::SetSortingLayers(int idle, int work) {
    _idleLayer = idle;
    _workLayer = work;
    ChangeSorting(_idleLayer);
}

void LayeredEmployee::InitializeStates() {
    Employee::InitializeStates();
    // Both callbacks read the layer fields when they run, so a later SetSortingLayers call also
    // changes what they apply.
    OnStateDone(UnitStateType::Idle, [this] { ChangeSorting(_idleLayer); });
    OnStateDone(UnitStateType::Working, [this] { ChangeSorting(_workLayer); });
}

void LayeredEmployee::OnEnable() { ChangeSorting(_idleLayer); }

void Courtney::OnEnable() { ChangeSorting(DefaultSorting()); }

void Rouse::SetSortingLayers(int order) {
    SetDefaultSorting(order);
    ChangeSorting(order);
}

void Rouse::OnCreate() {
    Employee::OnCreate();
    engine::SkeletonRenderer* skeleton = Visualizer() ? Visualizer()->Skeleton() : nullptr;
    engine::AnimationState* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    if (!state) return;
    state->EventRaised.Subscribe(*this, [](engine::TrackEntry&, engine::SkeletonEvent event) {
        std::string name(event.Name());
        // Upper-casing makes the match ignore case, but the whole name must fit: "Depil" plays the
        // sound, "depil_2" does not.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        if (name == "DEPIL") SoundManager::Play(WorkType::Depilation, true, 0, false, true);
    });
}

void Rouse::OnEnable() {
    const engine::Component* view = WorkplaceViewComponent();
    // A '2' anywhere in the node's name counts, so "Chair2" and "Chair12" both match. Without a
    // view or a match the draw order stays as it was.
    if (!view || view->GetNode().Name().find('2') == std::string::npos) return;
    SetDefaultSorting(kSecondChairSorting);
    ChangeSorting(kSecondChairSorting);
}

// Builds the states but enters none, unlike Tamara's override.
void Monica::InitializeStates() { BuildStates(); }

void Tamara::OnCreate() {
    Employee::OnCreate();
    SetState(UnitStateType::Idle);
}

void Tamara::InitializeStates() {
    BuildStates();
    SetState(UnitStateType::Working);
}

VELORIA_COMPONENT(Alejandro);
VELORIA_COMPONENT(Kamilla);
VELORIA_COMPONENT(Billy);
VELORIA_COMPONENT(Courtney);
VELORIA_COMPONENT(Rouse);
VELORIA_COMPONENT(Monica);
VELORIA_COMPONENT(Tamara);
VELORIA_COMPONENT(Jane);
VELORIA_COMPONENT(Gretta);
VELORIA_COMPONENT(Dita);
VELORIA_COMPONENT(Katherine);
VELORIA_COMPONENT(Matti);
VELORIA_COMPONENT(Michel);

}  // namespace veloria
