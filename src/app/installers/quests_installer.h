#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

namespace veloria {

/// Binds the main scene's quests window and gives it to the HUD's quests button.
class QuestsInstaller final : public BaseInstaller {
public:
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "QuestsInstaller"; }

private:
    BOOST_DESCRIBE_CLASS(QuestsInstaller, (), (), (), ())
};

}  // namespace veloria
