/*
 * Reads configuration values from a backend, with a forced A/B group taking precedence for the
 * group key. All settings sit in one process-wide state, so a backend or group set anywhere
 * applies to every later read. GetGroup goes through TryGetValue and so sees the same override,
 * while the gem amounts come from a fixed table and ignore both.
 */
#include "game/framework/services/remote_config/remote_config.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"

#include <array>
#include <exception>
#include <utility>

namespace veloria {

namespace {

struct State {
    // Not owned; while it is null, only a forced group can be read.
    const platform::IRemoteConfig* backend = nullptr;
    // A flag apart from the text, so even an empty group can be forced.
    bool useForcedGroup = false;
    std::string forcedGroup;
    std::string group;
};

State& Current() { return engine::Global<State>::Get(); }

struct GemPack {
    std::string_view productId;
    std::int32_t gems;
};
constexpr std::array<GemPack, 6> kGemPacks{{
    {"talvenko.veloria.gems_item1", 100},
    {"talvenko.veloria.gems_item2", 500},
    {"talvenko.veloria.gems_item3", 1200},
    {"talvenko.veloria.gems_item4", 2500},
    {"talvenko.veloria.gems_item5", 6500},
    {"talvenko.veloria.gems_item6", 14000},
}};

}  // namespace

void RemoteConfig::UseBackend(const platform::IRemoteConfig* backend) { Current().backend = backend; }

std::optional<platform::RemoteValue> RemoteConfig::TryGetValue(std::string_view key) {
    auto& state = Current();
    // Checked before the backend, so a forced group works without one.
    if (key == GroupKey && state.useForcedGroup)
        return platform::RemoteValue{state.forcedGroup, 0, platform::ValueSource::Remote};
    if (!state.backend) return std::nullopt;
    try {
        // A standard exception from the backend becomes a missing value, which lets callers fall
        // back instead of failing.
        return state.backend->GetValue(std::string(key));
    } catch (const std::exception& e) {
        engine::log::Warning("[RemoteConfig] {} cannot be read: {}", key, e.what());
        return std::nullopt;
    }
}

std::string RemoteConfig::GetGroup() {
    auto value = TryGetValue(GroupKey);
    auto& state = Current();
    state.group = value ? value->text : std::string(DEFAULT_GROUP);
    return state.group;
}

// Compares the whole product id exactly, case included.
std::int32_t RemoteConfig::GetGemsValueRelativeGroup(std::string_view productId) {
    for (const auto& pack : kGemPacks)
        if (pack.productId == productId) return pack.gems;
    return 0;
}

// Takes effect from the next read of the group. A second call replaces the text, and the flag
// stays set.
void RemoteConfig::ForceGroup(std::string group) {
    auto& state = Current();
    state.useForcedGroup = true;
    state.forcedGroup = std::move(group);
}

bool RemoteConfig::UseForcedGroup() { return Current().useForcedGroup; }

const std::string& RemoteConfig::ForcedGroup() { return Current().forcedGroup; }

}  // namespace veloria
