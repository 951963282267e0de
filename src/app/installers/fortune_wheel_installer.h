#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace veloria {

class FortuneSpinner;
struct FortuneWheelServices;

/// Fills the main scene's container with the fortune wheel: its sectors from the design data, the wheel's
/// service and its part of the save, and the wheel's window. Bound before the salon, whose installer gathers
/// the saved parts.
class FortuneWheelInstaller final : public BaseInstaller {
public:
    FortuneWheelInstaller();
    ~FortuneWheelInstaller() override;
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "FortuneWheelInstaller"; }

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<FortuneWheelServices> _services;
    FortuneSpinner* _fortuneSpinner = nullptr;
    BOOST_DESCRIBE_CLASS(FortuneWheelInstaller, (), (), (), (_fortuneSpinner))
};

}  // namespace veloria
