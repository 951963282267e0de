#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/live_counts.h"
#include "engine/reactive/observable.h"
#include "engine/reactive/subscription.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace engine {

/// A list of listeners called in subscription order when the subject raises. Listeners may subscribe,
/// unsubscribe, raise again or destroy their owner (or the subject's owner) while being called: a listener
/// added during a raise is first called by the next one, and one removed during a raise is not called after
/// that.
template <class... Args>
class Subject {
public:
    using Listener = std::function<void(const Args&...)>;

    Subject() : _state(std::make_shared<State>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    Subject(Subject&&) noexcept = default;
    Subject& operator=(Subject&&) noexcept = default;
    ~Subject() {
        if (_state) _state->closed = true;
    }

    /// Calls `listener` on every raise until `owner` ends or the subscription is disposed.
    template <class OwnerT>
    Subscription Subscribe(OwnerT& owner, Listener listener) {
        return Add(LifetimeOf(owner), std::move(listener));
    }

    /// Calls the listeners. An exception from a listener stops this raise and reaches the raiser; the list
    /// stays sound and the next raise calls everyone again.
    void Raise(const Args&... args) const {
        auto state = _state;  // a listener may destroy this subject
        struct Depth {
            State& state;
            explicit Depth(State& s) : state(s) { ++state.raising; }
            ~Depth() {
                if (--state.raising == 0 && state.dirty) state.Compact();
            }
        } depth(*state);
        const std::size_t count = state->listeners.size();
        for (std::size_t i = 0; i < count && !state->closed; ++i) {
            auto entry = state->listeners[i];  // keeps the running listener alive if it removes itself
            if (!entry->removed) entry->call(args...);
        }
    }

    /// For a single-value subject: the same values, ready for operators.
    [[nodiscard]] auto AsObservable() const
        requires(sizeof...(Args) == 1)
    {
        using T = std::tuple_element_t<0, std::tuple<Args...>>;
        auto* self = const_cast<Subject*>(this);
        return Observable<T>([self](Lifetime& owner, std::function<void(const T&)> listener) {
            return self->Add(owner, std::move(listener));
        });
    }

    [[nodiscard]] std::size_t ListenerCount() const {
        return static_cast<std::size_t>(std::count_if(_state->listeners.begin(), _state->listeners.end(),
                                                      [](const auto& entry) { return !entry->removed; }));
    }

protected:
    Subscription Add(Lifetime& owner, Listener listener) {
        auto entry = std::make_shared<Entry>();
        entry->call = std::move(listener);
        _state->listeners.push_back(entry);
        std::weak_ptr<State> weakState = _state;
        std::weak_ptr<Entry> weakEntry = entry;
        auto remove = [weakState, weakEntry] {
            auto state = weakState.lock();
            auto entry = weakEntry.lock();
            if (state && entry) state->Remove(*entry);
        };
        // An owner that has already ended removes the listener at once.
        const auto key = owner.Attach(remove);
        return Subscription([remove, ownerRef = owner.Weak(), key] {
            remove();
            ownerRef.Detach(key);
        });
    }

private:
    struct Entry : Counted<&LiveCounts::subscriptions> {
        Listener call;
        bool removed = false;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> listeners;
        int raising = 0;
        bool dirty = false;
        bool closed = false;

        void Remove(Entry& entry) {
            if (entry.removed) return;
            entry.removed = true;
            dirty = true;
            if (raising == 0) Compact();
        }
        void Compact() {
            std::erase_if(listeners, [](const auto& entry) { return entry->removed; });
            dirty = false;
        }
    };
    std::shared_ptr<State> _state;
};

}  // namespace engine
