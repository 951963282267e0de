/*
 * Covers the static RemoteConfig lookups over a replaceable backend, the A/B group they yield, and
 * fixed tables for gem packs, episodes and payoff splits. The backend and a forced group are
 * process-wide, so the fixture resets that state after each of its tests. The table tests need no
 * backend.
 */
#include "game/framework/services/remote_config/remote_config.h"
#include "game/framework/services/remote_config/ab_test_service.h"
#include "game/framework/services/remote_config/payoff_config.h"

#include "engine/core/process_state.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

namespace {

using veloria::RemoteConfig;

class FakeRemoteConfig : public platform::IRemoteConfig {
public:
    std::map<std::string, std::string> values;
    // Makes each lookup throw, as a backend does that has not fetched yet; a key missing from
    // `values` gives a default value instead.
    bool broken = false;
    void Fetch(std::function<void(const platform::CallResult&)>) override {}
    void Activate(std::function<void(bool)>) override {}
    [[nodiscard]] platform::RemoteValue GetValue(const std::string& key) const override {
        if (broken) throw std::runtime_error("not fetched");
        auto it = values.find(key);
        if (it == values.end()) return {};
        return {it->second, 0, platform::ValueSource::Remote};
    }
};

class RemoteConfigTest : public ::testing::Test {
protected:
    void TearDown() override { engine::ProcessState::ResetAll(); }
    FakeRemoteConfig backend;
};

TEST_F(RemoteConfigTest, GroupComesFromTheBackendOrFallsBackToA) {
    EXPECT_EQ(RemoteConfig::GetGroup(), "A");  // no backend at all
    RemoteConfig::UseBackend(&backend);
    backend.broken = true;
    // The exception does not reach the caller: the group falls back to A, and a plain lookup gives
    // no value.
    EXPECT_EQ(RemoteConfig::GetGroup(), "A");
    EXPECT_FALSE(RemoteConfig::TryGetValue("InterstialCooldown"));
    backend.broken = false;
    // The fallback to A applies when the backend is absent or throws, not when it merely lacks the
    // key.
    EXPECT_EQ(RemoteConfig::GetGroup(), "");  // the backend's text as it stands
    backend.values["group"] = "B";
    EXPECT_EQ(RemoteConfig::GetGroup(), "B");
    EXPECT_EQ(veloria::ABTestService{}.CurrentGroup(), "B");
}

TEST_F(RemoteConfigTest, ForcedGroupWinsForTheProcessAndReachesOnlyTheGroupKey) {
    RemoteConfig::UseBackend(&backend);
    backend.values = {{"group", "B"}, {"groupTests", "test_7"}};
    RemoteConfig::ForceGroup("C");
    EXPECT_EQ(RemoteConfig::GetGroup(), "C");
    // Forcing changes what GetGroup returns; the lookup by key still reports the backend as its
    // source.
    EXPECT_EQ(RemoteConfig::TryGetValue("group")->source, platform::ValueSource::Remote);
    EXPECT_EQ(RemoteConfig::TryGetValue("groupTests")->text, "test_7");
    // A forced group is returned even when the backend throws.
    backend.broken = true;
    EXPECT_EQ(RemoteConfig::GetGroup(), "C");
}

TEST(RemoteConfigTables, GemPacksEpisodesAndPayoffSplit) {
    struct Gems {
        const char* product;
        std::int32_t gems;
    };
    // Products that are not gem packs, and pack numbers beyond the table, give 0.
    for (const Gems& c : {Gems{"talvenko.veloria.gems_item1", 100}, Gems{"talvenko.veloria.gems_item3", 1200},
                          Gems{"talvenko.veloria.gems_item6", 14000}, Gems{"", 0},
                          Gems{"talvenko.veloria.gems_item7", 0}, Gems{"talvenko.veloria.no_ads", 0}})
        EXPECT_EQ(RemoteConfig::GetGemsValueRelativeGroup(c.product), c.gems) << c.product;

    struct Episode {
        std::int32_t level;
        std::int32_t episode;
    };
    // The rows sit on both sides of each boundary: levels 2 to 10 are episode 1, 11 to 22 episode
    // 2, 23 to 37 episode 3, 38 to 50 episode 4 and 51 to 63 episode 5. Levels outside give 0.
    for (const Episode& c : {Episode{-1, 0}, Episode{1, 0}, Episode{2, 1}, Episode{10, 1}, Episode{11, 2},
                             Episode{22, 2}, Episode{23, 3}, Episode{37, 3}, Episode{38, 4}, Episode{50, 4},
                             Episode{51, 5}, Episode{63, 5}, Episode{64, 0}})
        EXPECT_EQ(veloria::LevelToEpisodeConverter::GetEpisode(c.level), c.episode) << c.level;

    const veloria::PayoffConfig payoff;
    EXPECT_EQ(payoff.CalculateEmployeeTips(7), 3);
    // Half of -7 is -3.5, which is cut toward zero to -3; rounding down would give -4.
    EXPECT_EQ(payoff.CalculateEmployeeTips(-7), -3);
    EXPECT_EQ(payoff.CalculateCustomerSavedMoney(1'000'001), 500'000);
    // As a double INT64_MAX rounds up to 2^63, and half of that is 2^62, one more than the integer
    // division gives.
    EXPECT_EQ(payoff.CalculateEmployeeTips(INT64_MAX),
              INT64_MAX / 2 + 1);  // through a double, as the split is
}

}  // namespace
