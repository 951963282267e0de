/*
 * Sets up the daily quests service with real player data, formulas and catalogue around fakes for
 * bills, features, income and the big event. Game time comes from a device clock bound to a plain
 * number, so a test ages quests by raising that number. Frames are stepped separately through the
 * scheduler. What the quests and the service announce goes out as events, which a recorder gathers
 * for the test to compare. The catalogue starts empty: a test that uses the service adds templates
 * first, then connects it.
 */
#pragma once

#include "../salon_model/salon_fixture.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/goal_events.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/seams/i_big_event_activity.h"
#include "game/goals/daily/daily_quests_handler.h"
#include "game/goals/daily/daily_quests_service.h"
#include "game/startup/design/levels_handler.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/formulas/formulas_container.h"
#include "game/startup/formulas/formulas_service.h"
#include "game/startup/player/player_data.h"
#include "game/startup/save/serialized_goals.h"

#include "support/fake_bills.h"
#include "support/fake_features.h"
#include "support/flat_income.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace veloria::testing {

// What the daily quests talk to, over a small salon and a clock the test moves.

class TestBigEvent final : public IBigEventActivity {
public:
    bool active = false;
    [[nodiscard]] bool HasActiveEvent() const override { return active; }
};

/// Records grants, failed purchases, completions and save requests.
struct DailyRecorder {
    engine::Owner owner;
    std::vector<OnGetReward> grants;
    std::vector<CurrencyType> failed;
    // Kept as bare pointers and compared by address; the quests belong to others and may be gone
    // by the time the list is read.
    std::vector<DailyQuestBase*> completed;
    std::int32_t saves = 0;
    // The handlers capture this object, so it has to stay where it was built while they are
    // subscribed.
    DailyRecorder() {
        EventsHolder<OnGetReward>::Subscribe(owner, [this](const OnGetReward& g) { grants.push_back(g); });
        EventsHolder<OnFailedPurchase>::Subscribe(
            owner, [this](const OnFailedPurchase& f) { failed.push_back(f.CurrencyType); });
        EventsHolder<OnCompleteQuest>::Subscribe(
            owner, [this](const OnCompleteQuest& c) { completed.push_back(c.Quest); });
        EventsHolder<OnNeedsToSave>::Subscribe(owner, [this](const OnNeedsToSave&) { ++saves; });
    }
};

/// A template of a kind, for the catalogue.
template <class Kind>
std::unique_ptr<DailyQuestKind> Template(std::string id, std::vector<std::int32_t> tiers,
                                         FeatureType feature = FeatureType::None) {
    auto quest = std::make_unique<Kind>();
    quest->Id = std::move(id);
    // Reads the stored id, since `id` has been moved from: "Serve" gives "QUEST_Serve".
    quest->DescriptionTag = "QUEST_" + quest->Id;
    quest->Tiers = std::move(tiers);
    quest->FeatureDependency = feature;
    return quest;
}

// The defaults describe a quest just begun that pays coins; a test overrides what it cares about.
inline SerializedQuest Saved(std::string id, std::int32_t tier, std::int64_t availableAt,
                             std::int64_t value = 0, RewardType reward = RewardType::Soft) {
    SerializedQuest record;
    record.QuestId = std::move(id);
    record.TierIndex = tier;
    record.AvailableAt = availableAt;
    record.CurrentValue = value;
    record.RewardType = reward;
    return record;
}

/// A player at level 1 with 1,000 coins and 9 gems, coins formulas "QuestReward1" 100 and "QuestReward2" 200,
/// no lootbox or ticket chance, and a game clock that starts at `kStart`.
class DailyQuestsFixture : public SalonParts<> {
public:
    // Times are in milliseconds: an hour is 60 * 60'000 = 3'600'000.
    static constexpr std::int64_t kStart = 1'800'000'000'000;
    static constexpr std::int64_t kMinute = 60'000;
    static constexpr std::int64_t kHour = 60 * kMinute;

    DailyQuestsFixture() : deviceClock([this] { return now; }) {
        GameClock::Use(deviceClock);
        GameClock::SetTimeAtBegin(kStart);
        GameClock::SetCreatedAtTime(kStart);
        player.Inject(bills, levels, {}, {});
        player.Initialize();
        PlayerData::SetSoft(1'000);
        PlayerData::SetHard(9);
        formulas.LoadDocument(R"({"_formulas": [
            {"_id": "QuestReward1", "_name": "", "_stringExpression": "100"},
            {"_id": "QuestReward2", "_name": "", "_stringExpression": "200"},
            {"_id": "QuestRewardLootboxChance", "_name": "", "_stringExpression": "0"},
            {"_id": "QuestRewardEventTicketsChance", "_name": "", "_stringExpression": "1"},
            {"_id": "QuestRewardEventTicketsNum", "_name": "", "_stringExpression": "4"}]})");
        formulasService.Inject(formulas, income);
        EXPECT_TRUE(StartSalon());
    }
    // Runs before the members are destroyed, while the salon, catalogue and features handed to the
    // service still exist.
    ~DailyQuestsFixture() { service.Dispose(); }

    // Separate from the constructor: the service test adds its templates before calling it. The
    // big event goes in by pointer, so a later change of `active` is seen.
    void Wire() { service.Inject(features, handler, salon, formulasService, &bigEvent); }

    /// Runs the frame loop for `frames` frames.
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Moves the frame clock alone; `now` stands still, so no quest ages however many
            // frames run.
            clock.Advance(engine::Seconds(1.0 / 60));
            scheduler.Update();
        }
    }

    // Gives the first match, or null when the quest is waiting, finished or not drawn.
    [[nodiscard]] DailyQuestBase* Active(const std::string& id) const {
        for (DailyQuestBase* quest : service.CurrentQuests()) {
            if (quest->Id == id) return quest;
        }
        return nullptr;
    }
    [[nodiscard]] std::vector<std::string> ActiveIds() const {
        std::vector<std::string> ids;
        for (const DailyQuestBase* quest : service.CurrentQuests()) ids.push_back(quest->Id);
        return ids;
    }

    // The device clock reads this on each call, so adding kMinute makes a minute pass at once.
    std::int64_t now = kStart;
    engine::Clock deviceClock;
    FakeBills bills;
    LevelsHandler levels{{10, 20, 30, 40, 50}};
    PlayerData player;
    FormulasContainer formulas;
    testing_support::FlatIncome income;
    FormulasService formulasService;
    FakeFeatures features;
    TestBigEvent bigEvent;
    DailyQuestsHandler handler;
    engine::Random random{7};
    DailyQuestsService service{scheduler, random};
    DailyRecorder recorder;
};

}  // namespace veloria::testing
