#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace veloria {

struct MiniGamesServices;
struct MiniGameSceneServices;

/// Fills the main scene's container with the mini games: the service that starts and finishes them, counts
/// their runs and keeps them in the save, the manicure game's nail forms and its own voices.
class MiniGamesServiceInstaller final : public BaseInstaller {
public:
    MiniGamesServiceInstaller();
    ~MiniGamesServiceInstaller() override;
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "MiniGamesServiceInstaller"; }

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<MiniGamesServices> _services;
    BOOST_DESCRIBE_CLASS(MiniGamesServiceInstaller, (), (), (), ())
};

/// The installer of the mini-game scene, wired over the main scene's container: it stops the game's voices
/// when the scene goes.
class MiniGamesInstaller final : public BaseInstaller {
public:
    MiniGamesInstaller();
    ~MiniGamesInstaller() override;
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "MiniGamesInstaller"; }

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<MiniGameSceneServices> _services;
    BOOST_DESCRIBE_CLASS(MiniGamesInstaller, (), (), (), ())
};

}  // namespace veloria
