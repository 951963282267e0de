#pragma once

#include "app/installers/base_scene_installer.h"

namespace veloria {

/// Fills the main scene's container: the common scene bindings, then the services of a play session.
class MainSceneInstaller final : public BaseSceneInstaller {
public:
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "MainSceneInstaller"; }

private:
    BOOST_DESCRIBE_CLASS(MainSceneInstaller, (BaseSceneInstaller), (), (), ())
};

}  // namespace veloria
