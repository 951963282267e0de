#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace veloria {

class LevelUpPopup;
class ISavedPart;

/// Fills the main scene's container with the level-up rewards: the popup and its part of the save, the
/// levels whose reward was taken. Bound before the salon, whose installer gathers the saved parts.
class LevelUpInstaller final : public BaseInstaller {
public:
    LevelUpInstaller();
    ~LevelUpInstaller() override;
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "LevelUpInstaller"; }

private:
    LevelUpPopup* _levelUpPopup = nullptr;
    std::unique_ptr<ISavedPart> _savedPart;
    BOOST_DESCRIBE_CLASS(LevelUpInstaller, (), (), (), (_levelUpPopup))
};

}  // namespace veloria
