#include "engine/core/lifetime.h"

#include <algorithm>

namespace engine {

Lifetime::Lifetime() : _state(std::make_shared<State>()) {}

Lifetime::~Lifetime() { End(); }

std::uint64_t Lifetime::Attach(std::function<void()> onEnd) {
    if (_state->ended) {
        onEnd();
        return 0;
    }
    const auto key = _state->nextKey++;
    _state->onEnd.emplace_back(key, std::move(onEnd));
    return key;
}

void Lifetime::Detach(std::uint64_t key) { LifetimeRef(_state).Detach(key); }

void Lifetime::End() {
    // Keep the state alive: an action may destroy the object that holds this lifetime.
    auto state = _state;
    if (state->ended) return;
    state->ended = true;
    // Actions may attach or detach others meanwhile, so take them one at a time from the back.
    while (!state->onEnd.empty()) {
        auto action = std::move(state->onEnd.back().second);
        state->onEnd.pop_back();
        if (action) action();
    }
}

LifetimeRef Lifetime::Weak() const { return LifetimeRef(_state); }

std::uint64_t LifetimeRef::Attach(std::function<void()> onEnd) const {
    auto state = _state.lock();
    if (!state || state->ended) return 0;
    const auto key = state->nextKey++;
    state->onEnd.emplace_back(key, std::move(onEnd));
    return key;
}

void LifetimeRef::Detach(std::uint64_t key) const {
    auto state = _state.lock();
    if (!state || key == 0) return;
    auto& actions = state->onEnd;
    auto it =
        std::find_if(actions.begin(), actions.end(), [key](const auto& entry) { return entry.first == key; });
    if (it != actions.end()) actions.erase(it);
}

}  // namespace engine
