#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace veloria {

struct ShopServices;

/// Fills the main scene's container with the shop: the product table from the design data and the product
/// service that prices and grants every product, the shop window (the way to the shop for every feature,
/// the lootbox slots, and the shop's part of the save), and the start-up module that hands the store's
/// purchases held so far to the saved game once the scene has started. Bound after the salon, whose formulas
/// price the lots.
class ShopInstaller final : public BaseInstaller {
public:
    ShopInstaller();
    ~ShopInstaller() override;
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "ShopInstaller"; }

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<ShopServices> _services;
    BOOST_DESCRIBE_CLASS(ShopInstaller, (), (), (), ())
};

}  // namespace veloria
