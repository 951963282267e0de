#pragma once

#include "engine/inject/container.h"
#include "engine/scene/component.h"
#include "game/framework/seams/tutorial_visual_target.h"

#include <boost/describe/class.hpp>

namespace engine {
class RectTransform;
}  // namespace engine

namespace veloria {

class IApplicationStateMachine;
class ITutorialVisualService;
class PeriodicalTutorialPointer;

/// Keeps one hand on the HUD's quests, shop or influencers button while the tutorial's guidance target is
/// that window: shown only in the main mode with no window and no cut-scene on screen. From the player's
/// level index 3 on the quests hand blinks instead of staying lit.
class HUDPointerHandler final : public engine::Component, public engine::Updatable {
public:
    /// Levels (from 0) up to which the quests hand stays lit.
    static constexpr int kSteadyLevels = 2;

    [[nodiscard]] const char* TypeName() const override { return "HUDPointerHandler"; }
    // Both absent in the HUD's gallery, which shows the bar without the tutorial.
    void Inject(engine::Optional<ITutorialVisualService> visual,
                engine::Optional<IApplicationStateMachine> states);
    void OnUpdate() override;

    /// The kind of target the hand points for now; `None` while hidden.
    [[nodiscard]] TutorialObserveType CurrentTargetType() const { return _currentTargetType; }

protected:
    void OnCreate() override;

private:
    [[nodiscard]] bool CanShow() const;
    void Hide();

    engine::Optional<ITutorialVisualService> _visual;
    engine::Optional<IApplicationStateMachine> _states;
    engine::RectTransform* _questsRT = nullptr;
    engine::RectTransform* _shopRT = nullptr;
    engine::RectTransform* _influencersRT = nullptr;
    PeriodicalTutorialPointer* _pointer = nullptr;
    TutorialObserveType _currentTargetType = TutorialObserveType::None;
    BOOST_DESCRIBE_CLASS(HUDPointerHandler, (), (), (), (_questsRT, _shopRT, _influencersRT, _pointer))
};

}  // namespace veloria
