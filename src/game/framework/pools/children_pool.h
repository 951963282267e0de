#pragma once

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"

#include <functional>
#include <vector>

namespace veloria {

/// Recycles the child items of one UI container (influencer cards, event checkpoints): the items already
/// placed under the parent are pooled, and more are built from the template when they run out. The item
/// returned last is handed out next.
template <class T>
class ChildrenPool {
public:
    /// Builds one item under the parent (injected when the template asks for services).
    using Factory = std::function<T*(engine::Node& parent)>;

    /// Pools every T already under `parent`, inactive ones included, then builds `startSize` more.
    ChildrenPool(engine::Node& parent, Factory factory, int startSize = 0)
        : _parent(&parent), _factory(std::move(factory)) {
        for (T* item : parent.GetComponentsInChildren<T>(true)) {
            ItemNode(*item).SetParent(&parent);
            Push(*item);
        }
        for (int i = 0; i < startSize; ++i) SpawnOneCopy();
    }

    /// A free item, activated; one is built first when none is free. Null (logged) when none can be built.
    T* Pop() {
        while (!_pool.empty() || SpawnOneCopy()) {
            engine::Ref<T> item = _pool.back();
            _pool.pop_back();
            if (!item) continue;  // destroyed from outside
            ItemNode(*item).SetActive(true);
            return item.Get();
        }
        return nullptr;
    }

    /// Deactivates the item and makes it the next one handed out.
    void Push(T& item) {
        ItemNode(item).SetActive(false);
        _pool.emplace_back(&item);
    }

    /// Pushes every item of the list in order, then empties the list.
    void Push(std::vector<T*>& items) {
        for (T* item : items) {
            if (item) Push(*item);
        }
        items.clear();
    }

    /// Builds one item from the template into the pool; false (logged) without a template.
    bool SpawnOneCopy() {
        T* item = _factory ? _factory(*_parent) : nullptr;
        if (!item) {
            engine::log::Error("No template for the items under {}", _parent->Name());
            return false;
        }
        Push(*item);
        return true;
    }

    [[nodiscard]] std::size_t FreeCount() const { return _pool.size(); }

private:
    static engine::Node& ItemNode(T& item) {
        if constexpr (std::is_same_v<T, engine::Node>) {
            return item;
        } else {
            return item.GetNode();
        }
    }

    engine::Node* _parent;
    Factory _factory;
    std::vector<engine::Ref<T>> _pool;
};

}  // namespace veloria
