#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

namespace veloria {

class TutorialAvatar;
class TutorialCircleController;

/// Fills the main scene's container with the tutorial's advisor and its spotlight, which the guidance
/// service plays lines through and the tutorial starts.
class TutorialGuidanceInstaller final : public BaseInstaller {
public:
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "TutorialGuidanceInstaller"; }

private:
    TutorialAvatar* _advisor = nullptr;
    TutorialCircleController* _spotlight = nullptr;
    BOOST_DESCRIBE_CLASS(TutorialGuidanceInstaller, (), (), (), (_advisor, _spotlight))
};

}  // namespace veloria
