/*
 * Points a tutorial pointer at the HUD element that leads to the current tutorial target, and
 * hides it while something else holds the screen. Each update first checks whether pointing is
 * allowed, then compares the target's type with the remembered one and moves the pointer only on a
 * change. The remembered type is None while the pointer is hidden, so Hide must reset both
 * together.
 */
#include "game/tutorial/guidance/hud_pointer_handler.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/seams/i_tutorial_visual_service.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/windows/base_window.h"
#include "game/framework/windows/popup_window.h"
#include "game/framework/windows/window_gates.h"
#include "game/startup/player/player_data.h"
#include "game/tutorial/pointers/periodical_tutorial_pointer.h"

namespace veloria {

VELORIA_COMPONENT(HUDPointerHandler);

void HUDPointerHandler::Inject(engine::Optional<ITutorialVisualService> visual,
                               engine::Optional<IApplicationStateMachine> states) {
    _visual = visual;
    _states = states;
}

void HUDPointerHandler::OnCreate() { Hide(); }

// The services are optional, so they are tested before use. A true result also guarantees a
// current target, which OnUpdate dereferences unchecked.
bool HUDPointerHandler::CanShow() const {
    return _visual && _states && _visual->CurrentTarget().Value() && BaseWindow::OpenedWindows().Empty() &&
           !PopupWindow::CurrentWindow() && _states->IsRunningMainState() &&
           !WindowGates::Get().DialogueRunning();
}

void HUDPointerHandler::Hide() {
    _currentTargetType = TutorialObserveType::None;
    if (_pointer) _pointer->Hide();
}

void HUDPointerHandler::OnUpdate() {
    if (!_pointer || !CanShow()) {
        // Hides once on the change to blocked; later blocked updates find None and do nothing.
        if (_currentTargetType != TutorialObserveType::None) Hide();
        return;
    }
    const TutorialObserveType type = _visual->CurrentTarget().Value()->ObserveType();
    if (_currentTargetType != TutorialObserveType::None && _currentTargetType == type)
        return;  // already there
    _currentTargetType = type;
    switch (type) {
        case TutorialObserveType::ToDoList:
        case TutorialObserveType::QuestWindow:
            // Without the rect, control falls to the final Hide, which clears the type, so the
            // next update tries again.
            if (!_questsRT) break;
            _pointer->PointAtRectTransform(_questsRT, AnchorPosition::UpperCenter, true);
            // The flag is true only from the level after kSteadyLevels; at that level itself it is
            // still false.
            _pointer->ShowPointerPeriodically(PlayerData::CurrentLevel() > kSteadyLevels);
            return;
        case TutorialObserveType::ShopWindow:
            if (!_shopRT) break;
            _pointer->PointAtRectTransform(_shopRT, AnchorPosition::UpperCenter, true);
            _pointer->ShowPointer(true);
            return;
        case TutorialObserveType::InfluencerWindow:
            if (!_influencersRT) break;
            _pointer->PointAtRectTransform(_influencersRT, AnchorPosition::UpperCenter, true);
            _pointer->ShowPointer(true);
            return;
        default:
            break;
    }
    // Reached for targets without a HUD element here; it also takes down the pointer left by the
    // previous target.
    Hide();
}

}  // namespace veloria
