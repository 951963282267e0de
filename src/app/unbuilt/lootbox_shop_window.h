#pragma once

#include "game/boosts/lootboxes/i_lootbox_products.h"
#include "game/framework/windows/fullscreen_window.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace veloria {

struct SerializableShopData;

/// The shop as far as it goes yet: the three lootbox slots (the free box after an advert, and the rare and
/// epic boxes for gems). The store's products and offers join it later.
class ShopWindow final : public FullscreenWindow, public ILootboxSlots {
public:
    [[nodiscard]] const char* TypeName() const override { return "ShopWindow"; }
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::IAPStore; }

    BaseWindow* Open(std::string source) override;
    void Hide() override;
    [[nodiscard]] LootboxShopSlot* TryToGetLootBoxSlotByType(LootBoxType type) override;

    /// The free slot's cooldown, in the shop's part of the save.
    void WriteTo(SerializableShopData& shop) const;
    void ReadFrom(const SerializableShopData& shop);

protected:
    void OnCreate() override;

private:
    [[nodiscard]] std::vector<LootboxShopSlot*> Slots() const;

    BOOST_DESCRIBE_CLASS(ShopWindow, (FullscreenWindow), (), (), ())
};

}  // namespace veloria
