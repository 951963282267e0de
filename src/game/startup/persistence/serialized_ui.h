#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {
class IPreferences;
}

namespace veloria {

/// The advert-bonus view's running timers, kept in the device preferences rather than the save.
struct SerializedUI {
    static constexpr const char* kPreference = "SerializedLocalUIData";

    std::vector<std::string> BaffData;

    /// Writes the record and stores the preferences; a failure is logged.
    void Serialize(platform::IPreferences& preferences) const;
    /// None when nothing is stored or the stored text does not read.
    [[nodiscard]] static std::optional<SerializedUI> Load(const platform::IPreferences& preferences);
};

}  // namespace veloria
