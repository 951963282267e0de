#pragma once

#include "game/tutorial/core/tutorial_trigger.h"

namespace veloria {

class ActiveEventWindow;
class ApplicationState;
class IApplicationStateMachine;
class IBigEventsService;

/// Fires when the game comes straight back from a mini game to the salon while the big event's window shows.
class ReturnFromMiniGameTrigger final : public TutorialTrigger {
public:
    ReturnFromMiniGameTrigger(IApplicationStateMachine& stateMachine, ActiveEventWindow& activeEventWindow)
        : _stateMachine(stateMachine), _activeEventWindow(activeEventWindow) {}
    [[nodiscard]] std::string_view Id() const override { return "ReturnFromMiniGame"; }
    void Subscribe() override;

private:
    IApplicationStateMachine& _stateMachine;
    ActiveEventWindow& _activeEventWindow;
    ApplicationState* _previous = nullptr;
};

/// Fires when the big event "Duzuzovuvude" is running.
class StartDuzuzovuvudeTrigger final : public TutorialTrigger {
public:
    static constexpr std::string_view kEventId = "Duzuzovuvude";
    explicit StartDuzuzovuvudeTrigger(IBigEventsService& bigEventsService)
        : _bigEventsService(bigEventsService) {}
    [[nodiscard]] std::string_view Id() const override { return "StartDuzuzovuvude"; }
    void Subscribe() override;

private:
    IBigEventsService& _bigEventsService;
};

/// Makes the triggers of the two kinds the game knows.
class TutorialTriggers final : public ITutorialTriggers {
public:
    void Inject(IApplicationStateMachine& stateMachine, ActiveEventWindow& activeEventWindow,
                IBigEventsService& bigEventsService);
    [[nodiscard]] std::unique_ptr<TutorialTrigger> Create(const TutorialTriggerConfig& config) override;

private:
    IApplicationStateMachine* _stateMachine = nullptr;
    ActiveEventWindow* _activeEventWindow = nullptr;
    IBigEventsService* _bigEventsService = nullptr;
};

}  // namespace veloria
