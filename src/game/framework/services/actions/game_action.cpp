#include "game/framework/services/actions/game_action.h"

#include "engine/core/process_state.h"

namespace veloria {

namespace {

// Actions are made on the game thread only, so a counter orders them exactly where a clock could tie.
struct Made {
    std::uint64_t count = 0;
};

}  // namespace

GameAction::GameAction(std::function<void()> callback, std::int32_t priority, std::string name)
    : _callback(std::move(callback)),
      _priority(priority),
      _name(name.empty() ? std::string("action()") : std::move(name)),
      _creationTime(++engine::Global<Made>::Get().count) {}

bool GameAction::Perform() {
    if (_callback) _callback();
    return true;
}

int GameAction::CompareTo(const GameAction& other) const {
    if (_priority != other._priority) return _priority > other._priority ? -1 : 1;
    if (_creationTime != other._creationTime) return _creationTime < other._creationTime ? -1 : 1;
    return 0;
}

}  // namespace veloria
