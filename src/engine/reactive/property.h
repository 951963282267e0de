#pragma once

#include "engine/reactive/observable.h"
#include "engine/reactive/subject.h"

#include <memory>
#include <utility>

namespace engine {

/// A value that others watch. Subscribing calls the listener with the current value at once; setting an equal
/// value notifies nobody. Expose it to others as `const ReadOnlyProperty<T>&`.
template <class T>
class ReadOnlyProperty {
public:
    explicit ReadOnlyProperty(T initial = T()) : _value(std::move(initial)) {}

    [[nodiscard]] const T& Value() const { return _value; }
    operator const T&() const { return _value; }  // NOLINT: reads like the value it holds

    /// Calls `listener` with the current value now, then with every change.
    template <class OwnerT>
    Subscription Subscribe(OwnerT& owner, std::function<void(const T&)> listener) const {
        auto& lifetime = LifetimeOf(owner);
        // One listener object serves the replay and the changes, so stateful operators see both.
        auto shared = std::make_shared<std::function<void(const T&)>>(std::move(listener));
        auto subscription =
            _changed.SubscribeMutable(lifetime, [shared](const T& value) { (*shared)(value); });
        if (!lifetime.Ended()) (*shared)(_value);
        return subscription;
    }

    /// Calls `listener` with changes only, not with the current value.
    template <class OwnerT>
    Subscription SubscribeChanges(OwnerT& owner, std::function<void(const T&)> listener) const {
        return _changed.SubscribeMutable(LifetimeOf(owner), std::move(listener));
    }

    [[nodiscard]] Observable<T> AsObservable() const {
        return Observable<T>([this](Lifetime& owner, std::function<void(const T&)> listener) {
            return Subscribe(owner, std::move(listener));
        });
    }

protected:
    void SetValue(T value, bool force) {
        if (!force && _value == value) return;
        _value = std::move(value);
        auto copy = _value;  // a listener may set the property again while others are being called
        _changed.Raise(copy);
    }

private:
    struct Changed : Subject<T> {
        Subscription SubscribeMutable(Lifetime& owner, std::function<void(const T&)> listener) const {
            return const_cast<Changed*>(this)->Add(owner, std::move(listener));
        }
    };
    T _value;
    Changed _changed;
};

template <class T>
class Property : public ReadOnlyProperty<T> {
public:
    using ReadOnlyProperty<T>::ReadOnlyProperty;

    void Set(T value) { this->SetValue(std::move(value), false); }
    /// Notifies even when the value is equal (for values changed in place).
    void SetAndNotify(T value) { this->SetValue(std::move(value), true); }
    Property& operator=(T value) {
        Set(std::move(value));
        return *this;
    }
};

}  // namespace engine
