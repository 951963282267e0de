#pragma once

#include "engine/data/template_builder.h"
#include "engine/scene/component.h"
#include "game/hud/popups/navigation/navigation_tab.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class RectTransform;
class ScrollView;
struct MarkupElement;
}  // namespace engine

namespace veloria {

/// The row of tabs above a long scrolling window (the shop): a tab per section, jumping to it when tapped,
/// and following the section at the top while the player scrolls.
class NavigationPanel : public engine::Component {
public:
    struct TabConfig {
        std::string Id;
        std::string LocalizationTag;
        std::function<void()> Action;
        bool Selected = false;
        engine::RectTransform* AnchorRT = nullptr;  ///< the section; the tab's key
    };

    [[nodiscard]] const char* TypeName() const override { return "NavigationPanel"; }

    /// `tabTemplate="ui/..."`, `normalSprite`, `pressedSprite`: the tab and its two looks.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    /// The tab of a new section, or null when the section has one already. A `siblingNum` above 0 moves the
    /// tab to that place in the row.
    NavigationTab* InitializeTab(const TabConfig& config, int siblingNum = 0);
    [[nodiscard]] bool HasTab(const engine::RectTransform* section) const;
    /// Chooses the tab of the section now at the top of the viewport; nothing when no section is there.
    void UpdateSelection();
    /// Orders the tabs by their sections' anchored y, lowest first.
    void PutTabsInOrder();

    /// The viewport's top as a normalized position, 1 at the top of the content.
    [[nodiscard]] float ViewportTop();
    /// The normalized position (1 at the top) that brings the section's top to the viewport's top.
    [[nodiscard]] float SectionTop(const engine::RectTransform& section);
    [[nodiscard]] std::size_t TabCount() const { return _tabs.size(); }

private:
    void OnSelected(NavigationTab& chosen);

    const engine::MarkupElement* _tabTemplate = nullptr;
    engine::BuildContext _buildContext;
    NavigationArt _artConfig;
    std::vector<std::pair<engine::RectTransform*, NavigationTab*>> _tabs;

    engine::ScrollView* _scrollRect = nullptr;

    BOOST_DESCRIBE_CLASS(NavigationPanel, (), (), (), (_scrollRect))
};

}  // namespace veloria
