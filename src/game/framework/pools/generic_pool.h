#pragma once

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace veloria {

/// Keeps instances of a template alive instead of building and destroying them: rows of reward, offer, quest
/// and market lists, buttons, animations and customers. `Get` hands out a free instance (the first taken back
/// goes out first) or builds a new one, without limit; `Pool` takes one back. Derived pools say what happens
/// to an instance on both occasions, usually showing and hiding it.
template <class T>
class GenericPool : public engine::Component {
public:
    /// Builds one instance under the given parent (injected when the template asks for services), or returns
    /// null when it cannot.
    using Factory = std::function<T*(engine::Node& parent)>;

    /// The template, the parent of every instance, and how many instances `InitializePool` builds ahead.
    void Setup(Factory factory, engine::Node* container, int poolSize) {
        _factory = std::move(factory);
        _container = container;
        _poolSize = std::max(poolSize, 0);
    }

    /// A free instance, or a new one when none is free; null (logged) for a pool without template.
    T* Get() {
        T* instance = TakeFree();
        if (!instance) instance = Create();
        if (!instance) return nullptr;
        _openList.emplace_back(instance);
        OnGet(*instance);
        return instance;
    }

    /// Takes an instance back; one already free is left alone, so its take-back runs once.
    void Pool(T& instance) {
        std::erase_if(_openList, [&](const engine::Ref<T>& open) { return open.Get() == &instance; });
        const bool free =
            std::any_of(_closedList.begin(), _closedList.end(),
                        [&](const engine::Ref<T>& closed) { return closed.Get() == &instance; });
        if (free) return;
        _closedList.emplace_back(&instance);
        OnPool(instance);
    }

    /// Takes back every instance in use, then runs the take-back once more on every free one, so that
    /// instances freed by hand are also reset.
    void PoolAll() {
        for (T* instance : Snapshot(_openList)) Pool(*instance);
        for (T* instance : Snapshot(_closedList)) OnPool(*instance);
    }

    /// Takes back every instance in use.
    void Clear() {
        for (T* instance : Snapshot(_openList)) Pool(*instance);
    }

    /// Forgets both lists and builds the pool's size of free instances.
    void InitializePool() {
        _openList.clear();
        _closedList.clear();
        for (int i = 0; i < _poolSize; ++i) {
            T* instance = Create();
            if (!instance) return;
            _closedList.emplace_back(instance);
            OnPool(*instance);
        }
    }

    [[nodiscard]] bool ActiveElementExist() const { return GetActiveChildCount() > 0; }
    /// The instances in use, in the order they were handed out.
    [[nodiscard]] std::vector<T*> OpenList() const { return Snapshot(_openList); }
    [[nodiscard]] std::size_t GetActiveChildCount() const { return OpenList().size(); }
    [[nodiscard]] engine::Node* Container() const { return _container; }

protected:
    /// Runs on an instance as it is handed out.
    virtual void OnGet(T& instance) {}
    /// Runs on an instance as it is taken back.
    virtual void OnPool(T& instance) {}
    /// Asked for an instance before the pool was set up (a pool under a node still hidden has not started):
    /// a pool that sets itself up does it here.
    virtual void SetUpWhenFirstUsed() {}

private:
    T* TakeFree() {
        while (!_closedList.empty()) {
            engine::Ref<T> first = _closedList.front();
            _closedList.erase(_closedList.begin());
            if (first) return first.Get();  // one destroyed from outside is dropped
        }
        return nullptr;
    }

    T* Create() {
        if (!_factory || !_container) SetUpWhenFirstUsed();
        if (!_factory || !_container) {
            engine::log::Error("{} on {} has no template to build from", TypeName(), GetNode().Name());
            return nullptr;
        }
        return _factory(*_container);
    }

    static std::vector<T*> Snapshot(const std::vector<engine::Ref<T>>& list) {
        std::vector<T*> live;
        for (const auto& entry : list) {
            if (T* instance = entry.Get()) live.push_back(instance);
        }
        return live;
    }

    Factory _factory;
    engine::Node* _container = nullptr;
    int _poolSize = 0;
    std::vector<engine::Ref<T>> _closedList;
    std::vector<engine::Ref<T>> _openList;
};

/// A pool of bare scene objects: handed out active, taken back inactive.
class SimplePool : public GenericPool<engine::Node> {
public:
    [[nodiscard]] const char* TypeName() const override { return "SimplePool"; }

protected:
    void OnGet(engine::Node& node) override { node.SetActive(true); }
    void OnPool(engine::Node& node) override { node.SetActive(false); }
};

}  // namespace veloria
