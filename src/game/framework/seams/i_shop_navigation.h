#pragma once

#include <string>

namespace veloria {

class IReturnableWindow;

/// The shop's sections that other features scroll it to.
enum class ShopBlock { Premium, Resources, Coins, VeloriaBoxes, PiggieSlot };

/// The way to the shop for the features below it: the counters, the shortage confirmation, the influencer
/// tab, the offline income's premium offer.
class IShopNavigation {
public:
    virtual ~IShopNavigation() = default;
    /// Opens the shop with the analytics `source` and scrolls it to `block`; false when the tutorial does not
    /// allow the shop now. `returnTo`, when given, is reopened once the shop hides.
    virtual bool OpenShopAt(ShopBlock block, const std::string& source,
                            IReturnableWindow* returnTo = nullptr) = 0;
    /// The scene holds a shop to go to; a way to a shop that is not there is not offered.
    [[nodiscard]] virtual bool HasShop() const = 0;
};

}  // namespace veloria
