#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

namespace veloria {

/// Binds the salon's shop windows of the main scene: the market, which the lower panel's market button
/// opens, and the equipment window.
class MarketInstaller final : public BaseInstaller {
public:
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "MarketInstaller"; }

private:
    BOOST_DESCRIBE_CLASS(MarketInstaller, (), (), (), ())
};

}  // namespace veloria
