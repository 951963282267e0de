// The driver goes on from a saved game as a returning player would: past the privacy note, with the save's
// moments moved to the present, so that a save made weeks ago plays as if it had been left a moment ago.
#include "app/playtest/playtest.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/model/salon_container.h"
#include "game/startup/player/player_data.h"
#include "game/startup/rewards/reward_config.h"
#include "game/startup/signin/i_credentials.h"
#include "salon_script.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

bool Shows(veloria::Playtest& playtest, const std::string& text) {
    for (const auto& item : playtest.Screen())
        if (item.text.find(text) != std::string::npos && !item.covered) return true;
    return false;
}

bool ReceptionStands() {
    auto* salon = veloria::StaticDependenciesResolver::Resolve<veloria::SalonContainer>();
    veloria::IEquipment* reception = salon ? salon->GetEquipment("Reception") : nullptr;
    return reception != nullptr && reception->IsAvailable();
}

}  // namespace

TEST(SaveStartScenario, ASaveMadeWeeksAgoGoesOnAsIfLeftAMomentAgo) {
    const std::filesystem::path kept = std::filesystem::temp_directory_path() /
                                       ("veloria-save-start-" + std::to_string(::getpid()) + ".json");
    std::int32_t level = 0;
    {
        veloria::Playtest source(scenario::Options("save-source"));
        ASSERT_EQ(scenario::Play(source, scenario::FirstSalonScript() + "wait 1"), "");
        veloria::EventsHolder<veloria::OnGetReward>::Invoke(
            {.Rewards = {veloria::RewardConfig(veloria::RewardType::Experience, std::nullopt, std::nullopt, 0,
                                               6, std::nullopt, false)}});
        veloria::OnNeedsToSave::Invoke();
        ASSERT_EQ(scenario::Play(source, "wait 2"), "");
        level = veloria::PlayerData::CurrentLevel();
        ASSERT_GE(level, 1);
        auto* credentials = veloria::StaticDependenciesResolver::Resolve<veloria::ICredentials>();
        ASSERT_NE(credentials, nullptr);
        const auto copy = scenario::Options("save-source").game.dataDir / (credentials->UserID() + ".sv");
        ASSERT_TRUE(std::filesystem::exists(copy)) << copy;
        std::filesystem::copy_file(copy, kept, std::filesystem::copy_options::overwrite_existing);
    }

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
