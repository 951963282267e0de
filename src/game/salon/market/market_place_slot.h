#pragma once

#include "engine/scene/component.h"
#include "game/salon/market/market_offers.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace engine {
struct BuildContext;
class Button;
class Image;
class Label;
class RectTransform;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class IBuyable;
class ISalonContainer;
struct OnEquipmentGained;

/// One tile of the market: the item's picture, name and description, and its coin and gem buttons, or a
/// free button, or the reason it cannot be bought yet. It takes the payment; the window delivers.
class MarketPlaceSlot final : public engine::Component {
public:
    using BuyAction = std::function<void(IBuyable&, bool byGems)>;

    [[nodiscard]] const char* TypeName() const override { return "MarketPlaceSlot"; }
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);
    void Inject(ISalonContainer& salon) { _salonContainer = &salon; }

    void UpdateView(const MarketOffer& offer, std::function<bool()> indicatorCheck, BuyAction onBuy);
    void CheckIndicator();
    /// The coin (or free) button's action: pays the coin price, then hands the item over.
    void OnBuy();
    /// The gem button's action; only for an item with a gem price.
    void OnHardBuy();

    [[nodiscard]] IBuyable* CurrentBuyable() const { return _offer.item; }
    [[nodiscard]] const MarketTileState& State() const { return _state; }
    [[nodiscard]] float Height() const;
    [[nodiscard]] engine::Button* SoftButton() const { return _softBuy; }
    [[nodiscard]] engine::Button* HardButton() const { return _hardBuy; }
    [[nodiscard]] engine::Button* FreeButton() const { return _freeBuy; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowFace(engine::Button* button, std::string_view sprite);
    void Refresh();
    void OnGained(const OnEquipmentGained& record);
    void Pay(bool byGems);

    ISalonContainer* _salonContainer = nullptr;
    std::function<const engine::SpriteFrame*(std::string_view)> _sprites;
    engine::RectTransform* _rt = nullptr;
    engine::RectTransform* _indicator = nullptr;
    engine::Image* _mainImage = nullptr;
    engine::Label* _title = nullptr;
    engine::Label* _description = nullptr;
    engine::Button* _hardBuy = nullptr;
    engine::Button* _softBuy = nullptr;
    engine::Button* _freeBuy = nullptr;
    engine::Label* _hardPrice = nullptr;
    engine::Label* _softPrice = nullptr;
    engine::Label* _freeText = nullptr;
    engine::Image* _freeFace = nullptr;
    engine::RectTransform* _hardBlockGO = nullptr;
    engine::RectTransform* _softBlockGO = nullptr;
    MarketOffer _offer;
    MarketTileState _state;
    std::function<bool()> _indicatorCheck;
    BuyAction _onBuy;
    BOOST_DESCRIBE_CLASS(MarketPlaceSlot, (), (), (),
                         (_rt, _indicator, _mainImage, _title, _description, _hardBuy, _softBuy, _freeBuy,
                          _hardPrice, _softPrice, _freeText, _freeFace, _hardBlockGO, _softBlockGO))
};

}  // namespace veloria
