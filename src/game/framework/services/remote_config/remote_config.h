#pragma once

#include "platform/remote_config.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veloria {

/// The operators' values as any code reads them, with the player's A/B group among them. The developer panel
/// can force a group for the rest of the process; that reaches only the "group" key.
class RemoteConfig {
public:
    static constexpr std::string_view DEFAULT_GROUP = "A";
    static constexpr std::string_view GroupKey = "group";

    /// The backend's configuration, or none (then every read fails). The platform services outlive the game.
    static void UseBackend(const platform::IRemoteConfig* backend);

    /// The value of `key`; none when it cannot be read.
    [[nodiscard]] static std::optional<platform::RemoteValue> TryGetValue(std::string_view key);
    /// The player's group: the backend's text as it stands (even empty), or "A" when it cannot be read.
    static std::string GetGroup();
    /// Gems in the gem pack of a store product; 0 for any other product.
    [[nodiscard]] static std::int32_t GetGemsValueRelativeGroup(std::string_view productId);

    /// The developer panel's override; the caller reloads the game afterwards so the group's balance applies.
    static void ForceGroup(std::string group);
    [[nodiscard]] static bool UseForcedGroup();
    [[nodiscard]] static const std::string& ForcedGroup();
};

}  // namespace veloria
