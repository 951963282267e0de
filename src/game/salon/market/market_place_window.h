#pragma once

#include "game/framework/windows/fullscreen_window.h"
#include "game/salon/market/market_offers.h"

#include <boost/describe/class.hpp>

#include <map>
#include <string>
#include <vector>

namespace engine {
class Button;
class RectTransform;
class ScrollView;
}  // namespace engine

namespace veloria {

class IBuyable;
class INotificationsObserver;
class ISalonContainer;
class MarketPlaceSlot;

/// The shop of the salon's own things: on three tabs the equipment, the areas and the main decor items the
/// player may buy next, one tile each. A purchase here is immediate: no construction timer runs.
///     <MarketPlaceWindow scroll="scroll" eqTab="eqTab" roomTab="roomTab" decorTab="decorTab" .../>
class MarketPlaceWindow final : public FullscreenWindow, public engine::Updatable {
public:
    using WindowTab = MarketTab;

    [[nodiscard]] const char* TypeName() const override { return "MarketPlaceWindow"; }
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Construction; }
    void Inject(ISalonContainer& salon, INotificationsObserver& notifications);

    /// Refused (null) while the tutorial keeps the market closed.
    BaseWindow* Open(std::string source) override;
    void Hide() override;
    void OnGoToReceive(const OnGoTo& request) override;

    void GoToTab(WindowTab tab, bool quiet);
    /// Builds the current tab's tiles again from the salon as it is now.
    void Reinitialize();

    [[nodiscard]] WindowTab CurrentTab() const { return _currentTab; }
    /// The tiles shown, in list order.
    [[nodiscard]] const std::vector<MarketPlaceSlot*>& Tiles() const { return _openTiles; }
    [[nodiscard]] MarketPlaceSlot* TileOf(const IBuyable& item) const;
    /// The offset of a tile from the top of the list and the list's whole height.
    [[nodiscard]] float CalculateOffsetForObjectInScrollView(const MarketPlaceSlot& tile,
                                                             float& totalHeight) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    /// Tiles in view count as seen, once the window has finished sliding in.
    void OnUpdate() override;

private:
    void OnPurchase(IBuyable& item, bool byGems);
    void ReleaseTiles();
    MarketPlaceSlot* TakeTile();
    void UpdatePlaceholder();
    void MarkTabs();

    ISalonContainer* _salonContainer = nullptr;
    INotificationsObserver* _notifications = nullptr;
    engine::ScrollView* _scroll = nullptr;
    engine::RectTransform* _content = nullptr;
    engine::Button* _eqTab = nullptr;
    engine::Button* _roomTab = nullptr;
    engine::Button* _decorTab = nullptr;
    engine::RectTransform* _emptySlot = nullptr;
    float _tileGap = 20;
    WindowTab _currentTab = WindowTab::Room;
    std::vector<MarketPlaceSlot*> _freeTiles;
    std::vector<MarketPlaceSlot*> _openTiles;
    MarketPlaceSlot* _tileTemplate = nullptr;
    std::map<const IBuyable*, MarketPlaceSlot*> _usedSlots;
    BOOST_DESCRIBE_CLASS(MarketPlaceWindow, (FullscreenWindow), (), (),
                         (_scroll, _content, _eqTab, _roomTab, _decorTab, _emptySlot, _tileGap))
};

}  // namespace veloria
