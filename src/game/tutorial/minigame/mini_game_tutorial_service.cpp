#include "game/tutorial/minigame/mini_game_tutorial_service.h"

#include "engine/core/log.h"
#include "game/tutorial/minigame/mini_game_tutorial_states.h"

namespace veloria {

void MiniGameTutorialService::StartTutorial(MiniGameType gameType) {
    _currentConfig = _holder.GetConfig(gameType);
    if (!_currentConfig || _currentConfig->Steps.empty()) return;
    ApplyNewState(MiniGameTutorialState::Create(_currentConfig->Steps.front(), _scene));
}

void MiniGameTutorialService::ApplyNewState(std::unique_ptr<IMiniGameTutorialState> state) {
    // Steps that complete as they start are passed one after another here, not from inside their own calls.
    // A config whose ids lead back to a step already passed could pass them for ever: it ends instead.
    std::size_t passed = 0;
    const std::size_t limit = _currentConfig ? _currentConfig->Steps.size() : 0;
    while (state) {
        if (passed++ > limit) {
            engine::log::Error("The mini game's guided run goes round its steps without stopping at {}",
                               state->ID());
            break;
        }
        _completion.Dispose();
        // The step before stays alive until this one starts: its completion may still be on the stack.
        _retired = std::move(_state);
        _state = std::move(state);
        _currentState.Set(_state.get());
        _state->StartState();
        if (!_state->IsCompleted().Value()) {
            _completion = _state->IsCompleted().SubscribeChanges(*this, [this](const bool& completed) {
                if (completed) SetNextState();
            });
            return;
        }
        _state->StopState();
        state = TryGetNextStep(*_state);
    }
    StopTutorial();
}

void MiniGameTutorialService::SetNextState() {
    _completion.Dispose();
    if (!_state) return;
    _state->StopState();
    auto next = TryGetNextStep(*_state);
    if (next)
        ApplyNewState(std::move(next));
    else
        StopTutorial();
}

std::unique_ptr<IMiniGameTutorialState> MiniGameTutorialService::TryGetNextStep(
    const IMiniGameTutorialState& previous) const {
    if (!_currentConfig) return nullptr;
    const auto& steps = _currentConfig->Steps;
    for (std::size_t i = 0; i + 1 < steps.size(); ++i)
        if (MiniGameTutorialState::SameId(steps[i].ID, previous.ID()))
            return MiniGameTutorialState::Create(steps[i + 1], _scene);
    return nullptr;
}

void MiniGameTutorialService::StopTutorial() {
    _completion.Dispose();
    _currentState.Set(nullptr);
}

bool MiniGameTutorialService::IsCurrentStateEqual(MiniGameTutorialStepKind kind) const {
    const IMiniGameTutorialState* state = _currentState.Value();
    return state && state->Kind() == kind;
}

void MiniGameTutorialService::Dispose() {
    _completion.Dispose();
    if (_currentState.Value()) _currentState.Value()->StopState();
    _currentState.Set(nullptr);
}

}  // namespace veloria
