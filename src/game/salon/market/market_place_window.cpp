/*
 * Runs the market screen: it lists the offers of the current tab as tiles, marks items as seen
 * once they are in view, and delivers what a tile has been paid for. Opening, changing tab, a new
 * level and a purchase all lead to Reinitialize, which puts the shown tiles back and fills tiles
 * anew from ListMarketOffers. Tiles are reused: _freeTiles holds the idle ones, _openTiles those
 * on show, and _usedSlots finds the tile of an item. Reinitialize does nothing while the window is
 * hidden, so Open has to show it first.
 */
#include "game/salon/market/market_place_window.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_instantiator.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/helpers/small_utilities.h"
#include "game/framework/seams/i_notifications_observer.h"
#include "game/framework/states/application_state.h"
#include "game/framework/windows/window_gates.h"
#include "game/framework/windows/window_tabs.h"
#include "game/salon/equipment/constructable.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/market/market_place_slot.h"
#include "game/salon/market/shop_parts.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/player/player_data.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <any>

namespace veloria {

VELORIA_COMPONENT(MarketPlaceWindow);

namespace {

using shop_parts::SetActive;

constexpr std::string_view kTileTemplate = "ui/market/market_tile";

}  // namespace

// Both pointers are used without a test later on, so this must run before the window opens.
void MarketPlaceWindow::Inject(ISalonContainer& salon, INotificationsObserver& notifications) {
    _salonContainer = &salon;
    _notifications = &notifications;
}

void MarketPlaceWindow::OnCreate() {
    FullscreenWindow::OnCreate();
    if (!_content && _scroll) {
        if (engine::Node* content = _scroll->GetNode().FindDeep("Content"))
            _content = content->GetComponent<engine::RectTransform>();
    }
    if (_content) {
        // Tiles already placed under the content become the first stock of free ones, hidden until
        // an offer needs them.
        for (MarketPlaceSlot* tile : _content->GetNode().GetComponentsInChildren<MarketPlaceSlot>(true)) {
            tile->GetNode().SetActive(false);
            _freeTiles.push_back(tile);
        }
    }
    const std::pair<engine::Button*, WindowTab> tabs[] = {
        {_eqTab, WindowTab::WorkPlaces}, {_roomTab, WindowTab::Room}, {_decorTab, WindowTab::Decor}};
    for (const auto& [button, tab] : tabs)
        if (button) button->Clicked.Subscribe(*this, [this, tab] { GoToTab(tab, false); });
    // A new level can unlock waiting items. A change that comes while the window is hidden is
    // caught up by Open.
    PlayerData::OnLevelUpdate().Subscribe(*this, [this](std::int32_t, std::int32_t) { Reinitialize(); });
    MarkTabs();
    if (_canvas) _canvas->SetEnabled(false);
}

void MarketPlaceWindow::OnDestroy() { FullscreenWindow::OnDestroy(); }

void MarketPlaceWindow::OnUpdate() {
    // Positions are still changing while the window tweens, so nothing counts as seen until that
    // ends.
    if (IsHidden() || IsTweening() || !_scroll) return;
    // The list's own rectangle clips it.
    const auto* viewport = _scroll->GetNode().GetComponent<engine::RectTransform>();
    if (!viewport) return;
    for (const MarketPlaceSlot* tile : _openTiles) {
        const auto* rect = tile->GetNode().GetComponent<engine::RectTransform>();
        if (!rect || !tile->CurrentBuyable() || !OverlapsAnotherRectTransform(*rect, *viewport)) continue;
        // IsSeen is asked first because this check is repeated on every update; an item already
        // seen is not marked again.
        if (const std::string& id = tile->CurrentBuyable()->ID(); !_notifications->IsSeen(id))
            _notifications->MarkAsSeen(id);
    }
}

BaseWindow* MarketPlaceWindow::Open(std::string source) {
    if (!OpenThroughGates(std::move(source))) return nullptr;
    // A return to the main mode (after construction, a presentation) may have changed what is on offer.
    Reinitialize();
    if (_scroll) _scroll->SetNormalizedPosition({0, 1});
    return this;
}

void MarketPlaceWindow::Hide() {
    if (IsHidden()) return;
    DefaultHide();
    FullscreenWindow::Hide();
}

void MarketPlaceWindow::OnGoToReceive(const OnGoTo& request) {
    if (!WindowGates::Get().AbleToOpen(*this)) return;
    if (request.WindowType.Name() != TypeName()) return;
    Open(request.Source);
    // Both arguments are optional: the pointer form of any_cast gives null for an empty value or
    // another type. The tab goes first, since TileOf finds only items of the list now shown.
    if (const auto* tab = std::any_cast<WindowTab>(&request.Argument1)) GoToTab(*tab, false);
    const auto* target = std::any_cast<IBuyable*>(&request.Argument2);
    if (!target || !*target || !_scroll) return;
    if (MarketPlaceSlot* tile = TileOf(**target)) {
        float total = 0;
        const float offset = CalculateOffsetForObjectInScrollView(*tile, total);
        // A vertical position of 1 is the top of the list, so an offset of 0 gives 1. The test on
        // total avoids dividing by 0 when the tiles report no height.
        if (total > 0) _scroll->SetNormalizedPosition({0, 1 - offset / total});
    }
}

void MarketPlaceWindow::GoToTab(WindowTab tab, bool quiet) {
    // Set first, because MarkTabs and Reinitialize both read it.
    _currentTab = tab;
    MarkTabs();
    Reinitialize();
    if (!quiet) ReportTabView(GetNode(), boost::describe::enum_to_string(tab, ""));
}

void MarketPlaceWindow::MarkTabs() {
    const std::pair<engine::Button*, WindowTab> tabs[] = {
        {_eqTab, WindowTab::WorkPlaces}, {_roomTab, WindowTab::Room}, {_decorTab, WindowTab::Decor}};
    for (const auto& [button, tab] : tabs) {
        if (button) ShowTabChosen(*button, tab == _currentTab);
    }
}

void MarketPlaceWindow::Reinitialize() {
    if (IsHidden()) return;
    // Releasing before taking lets this list reuse the tiles of the last one, so copies are made
    // only when the stock runs out.
    ReleaseTiles();
    for (const MarketOffer& offer : ListMarketOffers(*_salonContainer, _currentTab)) {
        // An item listed twice keeps its first tile, as the map holds one tile per item.
        if (_usedSlots.contains(offer.item)) continue;
        MarketPlaceSlot* tile = TakeTile();
        // With no tile to be had, this offer and those after it stay unlisted.
        if (!tile) break;
        // TakeTile pops from the back of the stock, so tiles do not come out in their order on
        // screen; moving each one behind its siblings makes them follow the price order.
        tile->GetNode().SetAsLastSibling();
        // The check can also run after this loop, so it holds its own copy of the id rather than a
        // reference to the offer, which is gone by then.
        const std::string id = offer.item->ID();
        tile->UpdateView(
            offer, [this, id] { return !_notifications->IsSeen(id); },
            [this](IBuyable& item, bool byGems) { OnPurchase(item, byGems); });
        _usedSlots[offer.item] = tile;
        _openTiles.push_back(tile);
    }
    UpdatePlaceholder();
}

MarketPlaceSlot* MarketPlaceWindow::TakeTile() {
    if (_freeTiles.empty() && _content) {
        // The list grows by copies of the tile template; the tiles are kept for every later list.
        auto* templates = GetRuntime().Find<engine::ITemplateInstantiator>();
        engine::Node* copy = templates ? templates->Instantiate(kTileTemplate, _content->GetNode()) : nullptr;
        if (auto* tile = copy ? copy->GetComponent<MarketPlaceSlot>() : nullptr) _freeTiles.push_back(tile);
    }
    if (_freeTiles.empty()) {
        engine::log::Error("The market has no tile left to show");
        return nullptr;
    }
    MarketPlaceSlot* tile = _freeTiles.back();
    _freeTiles.pop_back();
    tile->GetNode().SetActive(true);
    return tile;
}

void MarketPlaceWindow::ReleaseTiles() {
    for (MarketPlaceSlot* tile : _openTiles) {
        tile->GetNode().SetActive(false);
        _freeTiles.push_back(tile);
    }
    _openTiles.clear();
    // Cleared together with the open tiles, so that TileOf cannot return one that is hidden and
    // waiting for another item.
    _usedSlots.clear();
}

void MarketPlaceWindow::UpdatePlaceholder() {
    // The placeholder stands for a tab that has nothing to offer; the Empty tab is left out.
    SetActive(_emptySlot, _openTiles.empty() && _currentTab != WindowTab::Empty);
}

MarketPlaceSlot* MarketPlaceWindow::TileOf(const IBuyable& item) const {
    // Items are matched by address, not by id, so the caller must pass the same object that the
    // salon listed.
    auto it = _usedSlots.find(&item);
    return it == _usedSlots.end() ? nullptr : it->second;
}

float MarketPlaceWindow::CalculateOffsetForObjectInScrollView(const MarketPlaceSlot& tile,
                                                              float& totalHeight) const {
    totalHeight = 0;
    float offset = 0;
    bool before = true;
    for (const MarketPlaceSlot* open : _openTiles) {
        if (open == &tile) before = false;
        if (before) offset += open->Height() + _tileGap;
        totalHeight += open->Height();
    }
    return offset;
}

void MarketPlaceWindow::OnPurchase(IBuyable& item, bool) {
    // The event goes out only when equipment now stands in the salon; for an area the delivery
    // returns false.
    if (DeliverMarketPurchase(*_salonContainer, item)) EventsHolder<OnBuyBuyable>::Invoke({&item});
    // If the list was already rebuilt without the item during delivery, TileOf finds nothing and a
    // second rebuild is spared.
    if (TileOf(item)) Reinitialize();
}

}  // namespace veloria
