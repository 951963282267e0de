#pragma once

#include <chrono>
#include <deque>
#include <mutex>
#include <optional>

namespace platform {

/// One scripted answer of a simulated service or view: what happens, after how long, and how often.
template <class Outcome>
struct ScriptStep {
    Outcome outcome{};
    std::chrono::milliseconds delay{0};
    /// How many requests it answers; 0 or less: every one from then on.
    int times = 1;
};

/// The answers a test lines up for a simulated service, taken in order. Safe from any thread.
template <class Outcome>
class Script {
public:
    void Add(ScriptStep<Outcome> step) {
        std::lock_guard lock(_mutex);
        _steps.push_back(std::move(step));
    }
    void Add(Outcome outcome, std::chrono::milliseconds delay = {}, int times = 1) {
        Add(ScriptStep<Outcome>{std::move(outcome), delay, times});
    }

    /// The next answer, or none when the script has run out.
    std::optional<ScriptStep<Outcome>> Next() {
        std::lock_guard lock(_mutex);
        if (_steps.empty()) return std::nullopt;
        ScriptStep<Outcome> step = _steps.front();
        if (_steps.front().times > 0 && --_steps.front().times == 0) _steps.pop_front();
        return step;
    }

    [[nodiscard]] bool Empty() const {
        std::lock_guard lock(_mutex);
        return _steps.empty();
    }

private:
    mutable std::mutex _mutex;
    std::deque<ScriptStep<Outcome>> _steps;
};

}  // namespace platform
