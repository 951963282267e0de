#pragma once

#include "app/installers/base_installer.h"

#include <memory>

namespace veloria {

struct StaffServices;

/// Fills the main scene's container with the salon's staff and its day and night: the day/night cycle with
/// its part of the save. Listed before the salon's installer, which collects every saved part.
class StaffInstaller final : public BaseInstaller {
public:
    StaffInstaller();
    ~StaffInstaller() override;
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "StaffInstaller"; }

private:
    std::unique_ptr<StaffServices> _staff;
};

}  // namespace veloria
