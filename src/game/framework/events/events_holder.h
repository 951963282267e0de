#pragma once

#include "engine/core/process_state.h"
#include "engine/reactive/subject.h"

#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace veloria {

/// The event bus: one process-wide listener list per event record type. Listeners are called in subscription
/// order; raising is re-entrant (listeners may subscribe, unsubscribe and raise). Every listener has an owner
/// and ends with it. A listener given as an owner's method is keyed by both, so subscribing it twice keeps
/// one entry and `Unsubscribe(owner, &Owner::Method)` removes it:
///     EventsHolder<OnGetReward>::Subscribe(*this, &PlayerData::OnReward);
template <class T>
class EventsHolder {
public:
    template <class OwnerT, class Class>
    static engine::Subscription Subscribe(OwnerT& owner, void (Class::*method)(const T&)) {
        auto& state = State();
        const Key key = MakeKey(&owner, method);
        for (auto& keyed : state.keyed) {
            if (keyed.key == key && keyed.Live()) return keyed.subscription;
        }
        // Entries of owners that have ended, or of handles that were disposed, are dropped here, so the keyed
        // list does not grow with every short-lived listener of the process.
        std::erase_if(state.keyed, [&](const Keyed& k) { return k.key == key || !k.Live(); });
        auto inner = state.subject.Subscribe(
            owner, [&owner, method](const T& record) { (static_cast<Class&>(owner).*method)(record); });
        auto live = std::make_shared<bool>(true);
        engine::Subscription subscription([inner, live]() mutable {
            *live = false;
            inner.Dispose();
        });
        state.keyed.push_back(Keyed{key, subscription, engine::LifetimeOf(owner).Weak(), live});
        return subscription;
    }

    template <class OwnerT>
    static engine::Subscription Subscribe(OwnerT& owner, std::function<void(const T&)> listener) {
        return State().subject.Subscribe(owner, std::move(listener));
    }

    template <class OwnerT, class Class>
    static void Unsubscribe(OwnerT& owner, void (Class::*method)(const T&)) {
        auto& state = State();
        const Key key = MakeKey(&owner, method);
        for (auto it = state.keyed.begin(); it != state.keyed.end(); ++it) {
            if (it->key == key) {
                auto subscription = it->subscription;
                state.keyed.erase(it);
                subscription.Dispose();
                return;
            }
        }
    }

    static void Invoke(const T& record) { State().subject.Raise(record); }

    [[nodiscard]] static std::size_t ListenerCount() {
        return engine::Global<Holder>::Exists() ? State().subject.ListenerCount() : 0;
    }

private:
    struct Key {
        const void* receiver = nullptr;
        char method[sizeof(void(Key::*)())]{};
        bool operator==(const Key& other) const {
            return receiver == other.receiver && std::memcmp(method, other.method, sizeof(method)) == 0;
        }
    };
    template <class M>
    static Key MakeKey(const void* receiver, M method) {
        static_assert(sizeof(M) <= sizeof(Key::method));
        Key key{receiver};
        std::memcpy(key.method, &method, sizeof(M));
        return key;
    }
    struct Keyed {
        Key key;
        engine::Subscription subscription;
        engine::LifetimeRef owner;
        std::shared_ptr<bool> live;  ///< cleared when any copy of the handle is disposed
        [[nodiscard]] bool Live() const { return owner.Alive() && *live; }
    };
    struct Holder {
        engine::Subject<T> subject;
        std::vector<Keyed> keyed;
    };
    static Holder& State() { return engine::Global<Holder>::Get(); }
};

}  // namespace veloria
