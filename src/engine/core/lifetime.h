#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class LifetimeRef;

/// The span during which an owner exists. Subscriptions, tasks, tweens and timers attach an "on end" action
/// to their owner's lifetime, so they stop when it ends: no ownerless listener outlives what it points at. A
/// Lifetime ends when `End` is called or when it is destroyed, whichever comes first.
class Lifetime {
public:
    Lifetime();
    ~Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Runs `onEnd` when this lifetime ends (at once if it already has). Returns a key for `Detach`.
    std::uint64_t Attach(std::function<void()> onEnd);
    /// Forgets an action attached earlier; unknown keys are ignored.
    void Detach(std::uint64_t key);

    /// Ends the lifetime: every attached action runs once, the newest first. Idempotent.
    void End();
    [[nodiscard]] bool Ended() const { return _state->ended; }

    /// A weak view that can be tested after the owner is gone.
    [[nodiscard]] LifetimeRef Weak() const;

private:
    friend class LifetimeRef;
    struct State {
        bool ended = false;
        std::uint64_t nextKey = 1;
        std::vector<std::pair<std::uint64_t, std::function<void()>>> onEnd;
    };
    std::shared_ptr<State> _state;
};

/// A weak handle to a Lifetime: reads as ended once the owner ended or was destroyed.
class LifetimeRef {
public:
    LifetimeRef() = default;
    [[nodiscard]] bool Alive() const {
        auto state = _state.lock();
        return state && !state->ended;
    }
    explicit operator bool() const { return Alive(); }

    /// Attaches an action if the lifetime is still alive; returns 0 (and runs nothing) otherwise.
    std::uint64_t Attach(std::function<void()> onEnd) const;
    void Detach(std::uint64_t key) const;

    bool operator==(const LifetimeRef& other) const {
        return !_state.owner_before(other._state) && !other._state.owner_before(_state);
    }

private:
    friend class Lifetime;
    explicit LifetimeRef(std::weak_ptr<Lifetime::State> state) : _state(std::move(state)) {}
    std::weak_ptr<Lifetime::State> _state;
};

/// Anything that owns subscriptions, tasks and tweens: scene nodes, components and services.
template <class T>
concept LifetimeOwner = requires(T& owner) {
    { owner.GetLifetime() } -> std::convertible_to<Lifetime&>;
};

/// A base for services and other long-lived objects that own listeners and tasks.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;
    [[nodiscard]] Lifetime& GetLifetime() { return _lifetime; }
    [[nodiscard]] const Lifetime& GetLifetime() const { return _lifetime; }

private:
    Lifetime _lifetime;
};

inline Lifetime& LifetimeOf(Lifetime& lifetime) { return lifetime; }
template <LifetimeOwner T>
Lifetime& LifetimeOf(T& owner) {
    return owner.GetLifetime();
}

}  // namespace engine
