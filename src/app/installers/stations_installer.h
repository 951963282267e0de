#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace veloria {

struct StationsServices;

/// Fills the main scene's container with what serves and pays customers: the services every workplace view
/// works with, the payoff, and the runtime manager that paces customers and pauses the salon.
class StationsInstaller final : public BaseInstaller {
public:
    StationsInstaller();
    ~StationsInstaller() override;
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "StationsInstaller"; }

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<StationsServices> _services;
    BOOST_DESCRIBE_CLASS(StationsInstaller, (), (), (), ())
};

}  // namespace veloria
