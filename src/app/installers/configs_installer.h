#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

namespace veloria {

/// Binds the designer data of the main scene and the developer switches.
class ConfigsInstaller final : public BaseInstaller {
public:
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "ConfigsInstaller"; }

private:
    BOOST_DESCRIBE_CLASS(ConfigsInstaller, (), (), (), ())
};

}  // namespace veloria
