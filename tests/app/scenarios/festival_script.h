#pragma once

// The nail-art festival of the main scene, for scenarios that drive it or open its windows.
#include "app/playtest/playtest.h"
#include "engine/data/json_value.h"
#include "game/events/bigevents/big_event_base.h"
#include "game/events/bigevents/big_events_service.h"
#include "game/events/bigevents/i_big_event.h"
#include "scenario.h"
#include "to_do_script.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace scenario {

inline veloria::BigEventBase* Festival(veloria::Playtest& playtest) {
    engine::Container* container = MainContainer(playtest);
    auto* events = container ? container->TryResolve<veloria::BigEventsService>() : nullptr;
    return events && !events->Events().empty() ? events->Events().front().get() : nullptr;
}

/// The grown salon's save, from a player who has also collected a daily reward: the festival is announced
/// as the salon opens.
inline std::filesystem::path FestivalSave() {
    const auto source = std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/saves/midgame.json";
    std::ifstream in(source);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto json = engine::ParseJson(text);
    if (!json) return source;
    if (auto* daily = json->Find("DailyRewardsData"))
        if (auto* collected = daily->Find("CollectedRewards")) *collected = engine::JsonValue(1);
    // The chained sale pauses for a month, so that its popup keeps out of the festival's way.
    if (auto* sale = json->Find("ChainedRewards"); sale && json->Find("CreatedAt")) {
        *sale->Find("State") = engine::JsonValue(2);
        *sale->Find("StateEndTime") = engine::JsonValue(
            std::int64_t{json->Find("CreatedAt")->AsInt64().value_or(0) + 30LL * 24 * 3600 * 1000});
    }
    const auto path = std::filesystem::temp_directory_path() /
                      ("veloria-festival-save-" + std::to_string(::getpid()) + ".json");
    std::ofstream(path) << engine::WriteJson(*json);
    return path;
}

/// Moves the festival on to its next state, as the developer panel does, and names the window that then
/// opens by itself.
inline std::string NextFestivalState(veloria::Playtest& playtest) {
    if (auto* festival = Festival(playtest)) festival->DevSetNextState();
    return "wait 1\n";
}

}  // namespace scenario
