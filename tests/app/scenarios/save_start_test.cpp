// The driver goes on from a saved game as a returning player would: past the privacy note, with the save's
// moments moved to the present, so that a save made weeks ago plays as if it had been left a moment ago.
#include "app/playtest/playtest.h"
#include "engine/data/json_value.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/seams/i_credentials.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/model/salon_container.h"
#include "game/startup/player/player_data.h"
#include "salon_script.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>

namespace {

bool Shows(veloria::Playtest& playtest, const std::string& text) {
    for (const auto& item : playtest.Screen())
        if (item.text.find(text) != std::string::npos && !item.covered) return true;
    return false;
}

/// A first salon, its player past the first level, saved; the local copy is kept in `file`.
void MakeSave(const std::string& name, const std::filesystem::path& file, std::int32_t& level) {
    veloria::Playtest source(scenario::Options(name));
    ASSERT_EQ(scenario::Play(source, scenario::FirstSalonScript() + "wait 1"), "");
    veloria::EventsHolder<veloria::OnGetReward>::Invoke(
        {.Rewards = {veloria::RewardConfig(veloria::RewardType::Experience, std::nullopt, std::nullopt, 0, 6,
                                           std::nullopt, false)}});
    veloria::OnNeedsToSave::Invoke();
    ASSERT_EQ(scenario::Play(source, "wait 2"), "");
    level = veloria::PlayerData::CurrentLevel();
    ASSERT_GE(level, 1);
    auto* credentials = veloria::StaticDependenciesResolver::Resolve<veloria::ICredentials>();
    ASSERT_NE(credentials, nullptr);
    const auto copy = scenario::Options(name).game.dataDir / (credentials->UserID() + ".sv");
    ASSERT_TRUE(std::filesystem::exists(copy)) << copy;
    std::filesystem::copy_file(copy, file, std::filesystem::copy_options::overwrite_existing);
}

std::filesystem::path TemporaryFile(const std::string& name) {
    return test_support::ProcessTempPath("veloria-" + name);
}

bool ReceptionStands() {
    auto* salon = veloria::StaticDependenciesResolver::Resolve<veloria::SalonContainer>();
    veloria::IEquipment* reception = salon ? salon->GetEquipment("Reception") : nullptr;
    return reception != nullptr && reception->IsAvailable();
}

}  // namespace

TEST(SaveStartScenario, ASaveMadeWeeksAgoGoesOnAsIfLeftAMomentAgo) {
    const std::filesystem::path kept = TemporaryFile("save-start.json");
    std::int32_t level = 0;
    ASSERT_NO_FATAL_FAILURE(MakeSave("save-source", kept, level));

    // Forty days on, in a data folder of its own: another player's first start, then this save.
    auto options = scenario::Options("save-start");
    options.startUnixMilliseconds += 40LL * 24 * 3600 * 1000;
    veloria::Playtest playtest(options);
    std::string error;
    ASSERT_TRUE(playtest.StartFromSave(kept, error)) << error;
    ASSERT_EQ(scenario::Play(playtest, "wait 2"), "");
    EXPECT_EQ(veloria::PlayerData::CurrentLevel(), level);
    EXPECT_TRUE(ReceptionStands()) << "the salon of the save";
    EXPECT_FALSE(Shows(playtest, "Accept")) << "the privacy note is behind the player";
    EXPECT_FALSE(Shows(playtest, "While you were away")) << "no forty days away: the save was just left";

    const std::filesystem::path junk = kept.string() + ".junk";
    std::ofstream(junk) << "{\"CreatedAt\": \"soon\"";
    EXPECT_FALSE(playtest.StartFromSave(junk, error));
    EXPECT_NE(error.find("is no save"), std::string::npos) << error;
    std::filesystem::remove(kept);
    std::filesystem::remove(junk);
}

namespace {

/// Changes every value of one kind throughout a document.
void Mutate(engine::JsonValue& value, const std::function<void(engine::JsonValue&)>& change) {
    if (auto* array = value.AsArray()) {
        for (auto& item : *array) Mutate(item, change);
    } else if (auto* object = value.AsObject()) {
        for (auto& [key, member] : *object) Mutate(member, change);
    }
    change(value);
}

}  // namespace

// Saves that read but hold nonsense, whole kinds of values at a time: the game either refuses them or plays
// on with them, and never falls over.
TEST(SaveStartScenario, HostileValuesInAReadableSaveNeverBringTheGameDown) {
    const std::filesystem::path good = TemporaryFile("save-hostile.json");
    std::int32_t level = 0;
    ASSERT_NO_FATAL_FAILURE(MakeSave("save-hostile-source", good, level));
    std::ifstream in(good);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    using Change = std::function<void(engine::JsonValue&)>;
    const auto integers = [](std::int64_t to) -> Change {
        return [to](engine::JsonValue& v) {
            if (v.GetKind() == engine::JsonValue::Kind::Integer) v = engine::JsonValue(to);
        };
    };
    const std::pair<const char*, Change> cases[] = {
        {"every integer -1", integers(-1)},
        {"every integer the largest", integers(std::numeric_limits<std::int64_t>::max())},
        {"every integer the smallest", integers(std::numeric_limits<std::int64_t>::min())},
        {"every integer 1e308",
         [](engine::JsonValue& v) {
             if (v.GetKind() == engine::JsonValue::Kind::Integer) v = engine::JsonValue(1e308);
         }},
        {"every text empty",
         [](engine::JsonValue& v) {
             if (v.AsString()) v = engine::JsonValue(std::string());
         }},
        {"every text unknown",
         [](engine::JsonValue& v) {
             if (v.AsString()) v = engine::JsonValue(std::string(5000, 'x'));
         }},
        {"every list empty",
         [](engine::JsonValue& v) {
             if (auto* array = v.AsArray()) array->clear();
         }},
        {"every list's first entry forty times",
         [](engine::JsonValue& v) {
             if (auto* array = v.AsArray(); array && !array->empty())
                 array->assign(40, engine::JsonValue(array->front()));
         }},
        {"every flag flipped",
         [](engine::JsonValue& v) {
             if (v.GetKind() == engine::JsonValue::Kind::Bool) v = engine::JsonValue(!*v.AsBool());
         }},
    };
    int played = 0, refused = 0, number = 0;
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        auto document = engine::ParseJson(text);
        ASSERT_TRUE(document);
        Mutate(*document, change);
        const std::filesystem::path hostile = TemporaryFile("save-hostile-case.json");
        std::ofstream(hostile) << engine::WriteJson(*document);
        // Each in a data folder of its own, so that no case loads what the one before it saved.
        veloria::Playtest playtest(scenario::Options("save-hostile-" + std::to_string(++number)));
        std::string error;
        if (playtest.StartFromSave(hostile, error)) {
            // A flipped flag may well open a window of the game's own over the salon; it plays on.
            playtest.Play(5);
            const auto* states =
                veloria::StaticDependenciesResolver::Resolve<veloria::IApplicationStateMachine>();
            EXPECT_TRUE(states && states->IsRunningMainState()) << "the salon plays on";
            ++played;
        } else {
            EXPECT_NE(error.find("is no save"), std::string::npos) << error;
            ++refused;
        }
        std::filesystem::remove(hostile);
    }
    std::cout << "[hostile saves] played on " << played << ", refused " << refused << "\n";
    std::filesystem::remove(good);
}
