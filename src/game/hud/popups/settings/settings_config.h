#pragma once

#include <string>

namespace veloria {

/// The settings popup's configuration: the version it shows and the help desk's mail address.
struct SettingsConfig {
    std::string Version;
    std::string HelpDeskAddress;
};

}  // namespace veloria
