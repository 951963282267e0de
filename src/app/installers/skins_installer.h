#pragma once

#include "app/installers/base_installer.h"

#include <memory>

namespace veloria {

struct SkinsServices;

/// Fills the main scene's container with the start-up module that downloads the characters' skins from the
/// backend's storage before play: every employee of the scene and both customers' figures. The skin loader
/// and its cache outlive the main scene, so a reload reads nothing again.
class SkinsInstaller final : public BaseInstaller {
public:
    SkinsInstaller();
    ~SkinsInstaller() override;
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "SkinsInstaller"; }

private:
    std::unique_ptr<SkinsServices> _services;
};

}  // namespace veloria
