#pragma once

#include "game/monetisation/shop/premium_shop_slot.h"

#include <boost/describe/class.hpp>

namespace veloria {

/// The premium block's VIP card: its title, three promises in their colours, and the button that opens the
/// VIP offer's popup (through the go-to request, which the popup answers).
class VipSlotShop final : public PremiumShopSlot {
public:
    [[nodiscard]] const char* TypeName() const override { return "VipSlotShop"; }
    void Show();
    void Hide();

protected:
    void OnCreate() override;

private:
    engine::Label* _title = nullptr;
    engine::Label* _leftRewardDescription = nullptr;
    engine::Label* _centerRewardDescription = nullptr;
    engine::Label* _rightRewardDescription = nullptr;

    BOOST_DESCRIBE_CLASS(VipSlotShop, (PremiumShopSlot), (), (),
                         (_title, _leftRewardDescription, _centerRewardDescription, _rightRewardDescription))
};

}  // namespace veloria
