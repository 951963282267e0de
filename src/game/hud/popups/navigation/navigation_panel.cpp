/*
 * Builds one tab per section of a scrolling window and keeps the chosen tab in step with the
 * scroll position. The tab template and sprites arrive as attributes and must be set before the
 * first tab is made. Scroll positions and section positions are both turned into one scale, 1 at
 * the top of the content and 0 at the end of the scroll range, so that they can be compared
 * directly. Choosing a tab, by tap or by scrolling, comes back through OnSelected, which deselects
 * the others.
 */
#include "game/hud/popups/navigation/navigation_panel.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/markup.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/framework/localization/localize.h"

#include <algorithm>
#include <optional>

namespace veloria {

VELORIA_COMPONENT(NavigationPanel);

namespace {

/// A section counts as at the top from this far above the viewport's top.
constexpr float kTopSlack = 0.1f;

}  // namespace

bool NavigationPanel::SetAttribute(std::string_view key, std::string_view value,
                                   engine::BuildContext& context, std::string& error) {
    if (key == "tabTemplate") {
        if (!context.library) {
            error = "no template library for the tabs";
            return false;
        }
        _tabTemplate = context.library->Get(value, context, {"tabTemplate", 0});
        // Tabs are built later, with the same sprites and texts as the panel.
        _buildContext.lookup = context.lookup;
        _buildContext.library = context.library;
        if (!_tabTemplate) error = "no tab template \"" + std::string(value) + "\"";
        return _tabTemplate != nullptr;
    }
    if (key == "normalSprite" || key == "pressedSprite") {
        const engine::SpriteFrame* sprite = context.lookup.sprite ? context.lookup.sprite(value) : nullptr;
        if (!sprite) {
            error = "no sprite \"" + std::string(value) + "\"";
            return false;
        }
        (key == "normalSprite" ? _artConfig.NormalSprite : _artConfig.PressedSprite) = sprite;
        return true;
    }
    return false;
}

bool NavigationPanel::HasTab(const engine::RectTransform* section) const {
    return std::any_of(_tabs.begin(), _tabs.end(),
                       [section](const auto& tab) { return tab.first == section; });
}

NavigationTab* NavigationPanel::InitializeTab(const TabConfig& config, int siblingNum) {
    // The section pointer is the key, and null counts as a key like any other: a second tab
    // without a section is refused too.
    if (!_tabTemplate || HasTab(config.AnchorRT)) return nullptr;
    engine::Node& built = engine::TemplateBuilder::Build(GetNode(), *_tabTemplate, _buildContext);
    for (const auto& problem : _buildContext.errors) engine::log::Error("{}", problem);
    // The build context is reused for the next tab, so its errors are emptied here or they would
    // be logged again.
    _buildContext.errors.clear();
    auto* tab = built.GetComponent<NavigationTab>();
    if (!tab) {
        built.Destroy();
        return nullptr;
    }
    _tabs.emplace_back(config.AnchorRT, tab);
    tab->Initialize(_artConfig, config.Id, Localize(config.LocalizationTag), config.Selected, config.Action,
                    [this](NavigationTab& chosen) { OnSelected(chosen); });
    // Zero, the default, leaves the tab where the builder put it, so this cannot ask for the first
    // place; PutTabsInOrder can.
    if (siblingNum > 0) tab->SetSiblingIndex(siblingNum);
    return tab;
}

void NavigationPanel::OnSelected(NavigationTab& chosen) {
    for (auto& [section, tab] : _tabs)
        if (tab != &chosen) tab->Deselect();
}

float NavigationPanel::ViewportTop() {
    // The scroll view's own y runs the other way, 0 at the top, hence the flip.
    return _scrollRect ? 1.0f - _scrollRect->NormalizedPosition().y : 1.0f;
}

float NavigationPanel::SectionTop(const engine::RectTransform& section) {
    if (!_scrollRect) return 1.0f;
    const float range = _scrollRect->MaxOffset().y;
    // Content that does not scroll has no range to divide by, so its sections all count as at the
    // top.
    if (range <= 0) return 1.0f;
    // The section's top edge measured from the top of the content (the viewport's first child, the
    // viewport being the scroll view or its child).
    const engine::Node& scroll = _scrollRect->GetNode();
    const engine::Node* content = nullptr;
    for (const engine::Node* node = &section.GetNode(); node && node->Parent(); node = node->Parent()) {
        const engine::Node* parent = node->Parent();
        if (parent == &scroll || parent->Parent() == &scroll) {
            content = node;
            if (parent->Parent() == &scroll) break;
        }
    }
    const auto* contentRect = content ? content->GetComponent<engine::RectTransform>() : nullptr;
    // Subtracting one canvas position from the other cancels the offset they share, so the result
    // does not depend on how far the content is scrolled.
    const float fromTop = contentRect ? section.CanvasRect().y - contentRect->CanvasRect().y : 0.0f;
    // With a range of 1000, a section 250 down gives 0.75. One 1200 down cannot reach the
    // viewport's top and is held at 0, the end of the scroll.
    return 1.0f - std::clamp(fromTop / range, 0.0f, 1.0f);
}

void NavigationPanel::UpdateSelection() {
    const float top = ViewportTop();
    std::optional<std::pair<float, NavigationTab*>> best;
    for (const auto& [section, tab] : _tabs) {
        if (!section) continue;
        // The smallest distance from 0 up to 1 wins. With the viewport's top at 0.5 the limit is
        // 0.4: sections at 0.75, 0.45 and 0.2 give 0.35, 0.05 and -0.2, so the one at 0.45 is
        // chosen. On a tie the earlier tab stays.
        const float d = SectionTop(*section) - (top - kTopSlack);
        if (d < 0 || d >= 1) continue;
        if (!best || d < best->first) best = std::make_pair(d, tab);
    }
    // Select does not run the tab's tap action, so following the scroll does not itself trigger a
    // jump.
    if (best) best->second->Select();
}

void NavigationPanel::PutTabsInOrder() {
    std::vector<std::pair<float, std::size_t>> order;
    // Only the nodes are moved, while the vector keeps its order, so indices are sorted. Heights
    // 30, 10, 30 put tab 1 first, then 0, then 2; a tab without a section counts as height 0.
    for (std::size_t i = 0; i < _tabs.size(); ++i)
        order.emplace_back(_tabs[i].first ? _tabs[i].first->AnchoredPosition().y : 0.0f, i);
    std::sort(order.begin(), order.end());  // equal heights keep their order through the index
    for (std::size_t place = 0; place < order.size(); ++place)
        _tabs[order[place].second].second->SetSiblingIndex(static_cast<int>(place));
}

}  // namespace veloria
