#pragma once

#include "game/framework/windows/popup_window.h"

#include <boost/describe/class.hpp>

#include <array>

namespace veloria {

/// The gallery's sample popup, the pattern other popups follow: a ribbon title, a close button, a tab bar
/// and rows with icons, labels and buy buttons, all laid out in its template. Choosing a tab marks it.
class ShowcaseWindow : public PopupWindow {
public:
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Others; }
    /// Marks the tab at `index` as the chosen one.
    void SelectTab(std::size_t index);
    [[nodiscard]] std::size_t SelectedTab() const { return _selectedTab; }
    [[nodiscard]] const char* TypeName() const override { return "ShowcaseWindow"; }

protected:
    void OnCreate() override;

private:
    [[nodiscard]] std::array<engine::Button*, 3> Tabs() const { return {_firstTab, _secondTab, _thirdTab}; }

    engine::Button* _firstTab = nullptr;
    engine::Button* _secondTab = nullptr;
    engine::Button* _thirdTab = nullptr;
    std::size_t _selectedTab = 0;

    BOOST_DESCRIBE_CLASS(ShowcaseWindow, (PopupWindow), (), (), (_firstTab, _secondTab, _thirdTab))
};

}  // namespace veloria
