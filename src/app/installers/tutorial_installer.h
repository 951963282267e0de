#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace veloria {

class IntroController;
class RenameWindow;
struct TutorialServices;

/// Fills the main scene's container with the tutorial: its steps, runner, camera, node states, triggers and
/// service (with its part of the save), the name popup and the first run's intro clip.
class TutorialInstaller final : public BaseInstaller {
public:
    TutorialInstaller();
    ~TutorialInstaller() override;
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "TutorialInstaller"; }

protected:
    void OnDestroy() override;

private:
    IntroController* _intro = nullptr;
    RenameWindow* _renameWindow = nullptr;
    std::unique_ptr<TutorialServices> _services;
    BOOST_DESCRIBE_CLASS(TutorialInstaller, (), (), (), (_intro, _renameWindow))
};

}  // namespace veloria
