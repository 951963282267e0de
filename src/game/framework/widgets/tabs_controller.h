#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/reactive/property.h"
#include "engine/scene/node.h"
#include "game/framework/widgets/tab.h"

#include <vector>

namespace veloria {

/// Keeps which tab of a window is current. The tabs are those active under the root when the controller is
/// built, in hierarchy order.
template <class T>
class TabsController : public engine::Owner {
public:
    explicit TabsController(engine::Node& root) {
        std::vector<Tab<T>*> found;
        found = root.template GetComponentsInChildren<Tab<T>>(false);
        for (Tab<T>* tab : found) {
            _tabs.emplace_back(tab);
            tab->Setup(_currentTab, [this](T type) { SelectTab(type); });
        }
    }

    [[nodiscard]] const engine::ReadOnlyProperty<T>& CurrentTab() const { return _currentTab; }
    [[nodiscard]] const std::vector<engine::Ref<Tab<T>>>& Tabs() const { return _tabs; }

    /// The first tab of `type` as the subclass `TTab`, or null.
    template <class TTab>
    [[nodiscard]] TTab* GetTab(T type) const {
        for (const auto& tab : _tabs) {
            if (tab && tab->Type() == type) return dynamic_cast<TTab*>(tab.Get());
        }
        return nullptr;
    }

    void SelectTab(T type) { _currentTab.Set(type); }

    /// Shows or hides the tab; when it is the current one, the first available tab becomes current.
    void SetTabAvailability(T type, bool isAvailable) {
        for (const auto& tab : _tabs) {
            if (tab && tab->Type() == type) {
                tab->SetAvailability(isAvailable);
                break;
            }
        }
        if (_currentTab.Value() == type) SelectFirstAvailableTab();
    }

    void SelectFirstAvailableTab() {
        _currentTab.Set(T{});
        for (const auto& tab : _tabs) {
            if (tab && tab->IsAvailable()) {
                _currentTab.Set(tab->Type());
                return;
            }
        }
    }

    void Reset() { _currentTab.Set(T{}); }

private:
    engine::Property<T> _currentTab{T{}};
    std::vector<engine::Ref<Tab<T>>> _tabs;
};

}  // namespace veloria
