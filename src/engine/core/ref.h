#pragma once

#include "engine/core/lifetime.h"

#include <cstddef>
#include <type_traits>

namespace engine {

/// A weak handle to a node, component or service: reads empty once its object is destroyed (a destroyed node
/// ends its lifetime at once, though its memory lives until the frame's end). Keep a `Ref` to anything you do
/// not own.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a null Ref converts implicitly, like a pointer
    Ref(T* object) {        // NOLINT: so does a pointer to a live object
        if (object) {
            _object = object;
            _life = LifetimeOf(*const_cast<std::remove_const_t<T>*>(object)).Weak();
        }
    }
    Ref(T& object) : Ref(&object) {}  // NOLINT

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _object(other._object), _life(other._life) {}  // NOLINT

    [[nodiscard]] T* Get() const { return _life.Alive() ? _object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return _life.Alive(); }

    /// The same object as another type, or an empty Ref when it is not one.
    template <class U>
    [[nodiscard]] Ref<U> As() const {
        Ref<U> out;
        if (auto* cast = dynamic_cast<U*>(Get())) {
            out._object = cast;
            out._life = _life;
        }
        return out;
    }

    /// Identity, also after destruction (two Refs to the same dead object stay equal).
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(_object) == static_cast<const void*>(other._object);
    }
    bool operator==(std::nullptr_t) const { return !_life.Alive(); }

    [[nodiscard]] const LifetimeRef& GetLifetimeRef() const { return _life; }

private:
    template <class U>
    friend class Ref;
    T* _object = nullptr;
    LifetimeRef _life;
};

}  // namespace engine
