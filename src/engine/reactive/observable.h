/*
 * Wraps a function that attaches a listener to a source, and builds operators by wrapping that
 * function again. Nothing is attached until Subscribe, which hands the listener back through the
 * chain to the source; values then run forward through the wrappers. The owner's lifetime is
 * passed along unchanged, so the source ends the whole chain with its owner.
 */
#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/subscription.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

/// A source of values that can be filtered and combined before subscribing:
///     _level.AsObservable().Skip(1).Where([](int l) { return l > 3; }).Subscribe(*this, ...);
/// Each subscription gets its own operator state (a Skip counts per subscriber).
template <class T>
class Observable {
public:
    using Listener = std::function<void(const T&)>;
    using SubscribeFn = std::function<Subscription(Lifetime&, Listener)>;

    explicit Observable(SubscribeFn subscribe) : _subscribe(std::move(subscribe)) {}

    template <class OwnerT>
    Subscription Subscribe(OwnerT& owner, Listener listener) const {
        return _subscribe(LifetimeOf(owner), std::move(listener));
    }

    /// Ignores the first `count` values.
    [[nodiscard]] Observable Skip(int count) const {
        return Lift([count](Listener next) {
            // Skip(2) fed 5, 6, 7 passes 7. A property's AsObservable starts with the current
            // value, so there Skip(1) leaves the changes.
            return [remaining = count, next = std::move(next)](const T& value) mutable {
                if (remaining > 0) {
                    --remaining;
                    return;
                }
                next(value);
            };
        });
    }

    [[nodiscard]] Observable Where(std::function<bool(const T&)> predicate) const {
        return Lift([predicate = std::move(predicate)](Listener next) {
            return [predicate, next = std::move(next)](const T& value) {
                if (predicate(value)) next(value);
            };
        });
    }

    /// Drops a value equal to the one before it.
    [[nodiscard]] Observable DistinctUntilChanged() const {
        return Lift([](Listener next) {
            return [last = std::optional<T>(), next = std::move(next)](const T& value) mutable {
                if (last && *last == value) return;
                // Stored before the call, so a value raised from inside `next` is compared with
                // this one. 3, 3, 5, 3 passes 3, 5, 3.
                last = value;
                next(value);
            };
        });
    }

    /// Each value with the one before it, from the second value on.
    [[nodiscard]] Observable<std::pair<T, T>> Pairwise() const {
        // Copied rather than reached through `this`, since in a chain this Observable is often a
        // temporary that is gone before the subscription.
        auto source = _subscribe;
        return Observable<std::pair<T, T>>([source](Lifetime& owner,
                                                    std::function<void(const std::pair<T, T>&)> next) {
            return source(owner, [last = std::optional<T>(), next = std::move(next)](const T& value) mutable {
                // The first value is just remembered: 1, 4, 9 gives (1,4) and (4,9).
                if (last) next(std::pair<T, T>(*last, value));
                last = value;
            });
        });
    }

    // U is decayed, so a map that returns a reference still gives an Observable of plain values.
    // Lift cannot serve here because it keeps the type T.
    template <class F, class U = std::decay_t<std::invoke_result_t<F, const T&>>>
    [[nodiscard]] Observable<U> Select(F map) const {
        auto source = _subscribe;
        return Observable<U>([source, map](Lifetime& owner, std::function<void(const U&)> next) {
            return source(owner, [map, next = std::move(next)](const T& value) { next(map(value)); });
        });
    }

    /// Values from every source, in the order they come.
    [[nodiscard]] static Observable Merge(std::vector<Observable> sources) {
        return Observable([sources = std::move(sources)](Lifetime& owner, Listener next) {
            std::vector<Subscription> subscriptions;
            for (const auto& source : sources) subscriptions.push_back(source._subscribe(owner, next));
            // One handle ends the listeners on all the sources. It is mutable because Dispose
            // empties the handles it holds.
            return Subscription([subscriptions]() mutable {
                for (auto& subscription : subscriptions) subscription.Dispose();
            });
        });
    }

private:
    template <class Wrap>
    Observable Lift(Wrap wrap) const {
        // `wrap` runs once per subscription, inside the lambda, which is what gives each
        // subscriber fresh operator state.
        auto source = _subscribe;
        return Observable(
            [source, wrap](Lifetime& owner, Listener next) { return source(owner, wrap(std::move(next))); });
    }

    // The functions made by Subject and ReadOnlyProperty hold a plain pointer to their source, so
    // subscribe while that source is alive and has not moved.
    SubscribeFn _subscribe;
};

}  // namespace engine
