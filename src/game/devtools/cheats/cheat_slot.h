#pragma once

#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Dropdown;
class Label;
class Node;
class RectTransform;
}  // namespace engine

namespace veloria {

/// One expandable row of the cheat panel's list, working on one feature. It starts collapsed; expanding it
/// refreshes what it shows.
class CheatSlot : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "CheatSlot"; }

    /// Set by the panel: rebuilds its layout after each expand or collapse, and closes it.
    std::function<void()> OnEnableSlot;
    std::function<void()> OnCloseCheats;

    [[nodiscard]] bool IsExpanded() const;
    virtual void ToggleExpansion();

protected:
    void OnCreate() override;
    void OnDisable() override { ClearActive(); }
    void OnDestroy() override;
    virtual void OnRefresh() {}

    void CloseCheats() const {
        if (OnCloseCheats) OnCloseCheats();
    }
    /// Clears the drop-down's options, adds `options` and shows the first.
    static void RefreshDropDown(engine::Dropdown& dropdown, std::vector<std::string> options);
    /// The text of the selected option; empty without options.
    [[nodiscard]] static std::string SelectedText(const engine::Dropdown& dropdown);

    /// Subscriptions that last while the row is expanded.
    std::vector<engine::Subscription> ActiveDisposables;
    void ClearActive();

private:
    void ResizeParentToFitActiveChildren();

    engine::RectTransform* _rt = nullptr;
    engine::RectTransform* _expandable = nullptr;
    engine::Label* _expandSymbol = nullptr;
    engine::Button* _expandButton = nullptr;
    BOOST_DESCRIBE_CLASS(CheatSlot, (), (), (), (_rt, _expandable, _expandSymbol, _expandButton))
};

}  // namespace veloria
