#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace veloria {

struct MarketServices;

/// Binds the salon's shop windows of the main scene: the market, which the lower panel's market button
/// opens, and the equipment window; and the handler that hands the salon's items and looks won as rewards.
class MarketInstaller final : public BaseInstaller {
public:
    MarketInstaller();
    ~MarketInstaller() override;
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "MarketInstaller"; }

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<MarketServices> _services;
    BOOST_DESCRIBE_CLASS(MarketInstaller, (), (), (), ())
};

}  // namespace veloria
