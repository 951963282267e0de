#include "engine/core/process_state.h"

namespace engine {

std::vector<std::function<void()>>& ProcessState::Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

void ProcessState::OnReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ProcessState::ResetAll() {
    // Newest first: a later global may refer to an earlier one while it goes.
    auto& resets = Resets();
    for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
}

}  // namespace engine
