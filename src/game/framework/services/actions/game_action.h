#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace veloria {

/// One deferred piece of work: the higher priority runs first, and among equals the one made first.
class GameAction {
public:
    GameAction(std::function<void()> callback, std::int32_t priority, std::string name = {});
    virtual ~GameAction() = default;

    /// Does the work; true when it is done and may leave the queue.
    virtual bool Perform();
    /// Negative when this action runs before `other`.
    [[nodiscard]] int CompareTo(const GameAction& other) const;

    [[nodiscard]] std::int32_t Priority() const { return _priority; }
    [[nodiscard]] const std::string& Name() const { return _name; }
    /// When the action was made, in order of making.
    [[nodiscard]] std::uint64_t CreationTime() const { return _creationTime; }

private:
    std::function<void()> _callback;
    std::int32_t _priority;
    std::string _name;
    std::uint64_t _creationTime;
};

}  // namespace veloria
