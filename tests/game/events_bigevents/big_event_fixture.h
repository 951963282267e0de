/*
 * Runs the real big events service, its configuration and its formulas against small in-memory
 * replacements for the rest of the game. Tests steer it through the replacements' public fields
 * and the settable clock, then tick it by hand, since nothing happens between ticks. What the
 * service does comes back by two roads: calls recorded by the replacements, and rewards and
 * analytics caught from the global event holders. Those holders and the game clock are shared by
 * the whole process, so the fixture has to release its subscriptions and reset that state after
 * each test.
 */
#pragma once

#include "engine/core/clock.h"
#include "engine/core/process_state.h"
#include "engine/core/random.h"
#include "engine/reactive/collection.h"
#include "engine/reactive/property.h"
#include "game/events/bigevents/big_event_configs_holder.h"
#include "game/events/bigevents/big_events_service.h"
#include "game/events/bigevents/checkpoint.h"
#include "game/events/bigevents/checkpoint_reward.h"
#include "game/events/bigevents/manicure_game_event.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/seams/i_mini_games_service.h"
#include "game/framework/seams/i_notifications_observer.h"
#include "game/goals/daily/i_daily_rewards_service.h"
#include "game/goals/i_to_do_manager.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/formulas/formula_inputs.h"
#include "game/startup/formulas/formulas_container.h"
#include "game/startup/formulas/formulas_service.h"
#include "game/startup/save/serialized_goals.h"

#include "support/flat_income.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace veloria::testing {

// Stand-ins for what the big event reads of the rest of the game.

class Badges final : public INotificationsObserver {
public:
    // A multiset, so a badge raised twice is held twice and a test can count repeats.
    std::multiset<std::string> raised;
    std::vector<std::string> seen;
    bool IsSeen(const std::string& id) const override { return std::ranges::find(seen, id) != seen.end(); }
    bool IsUnseen(const std::string& id) const override { return raised.contains(id); }
    // Ignores the ids asked about: one raised badge of whatever id makes this true.
    bool IsAnyUnseen(std::span<const std::string>) const override { return !raised.empty(); }
    // Does nothing, so `raised` shows just the badges that came through the forced call below.
    void MarkAsUnseen(NotificationType, std::span<const std::string>) override {}
    void MarkAsUnseenForce(NotificationType type, std::span<const std::string> ids) override {
        EXPECT_EQ(type, NotificationType::BigEvents);
        for (const auto& id : ids) raised.insert(id);
    }
    void ForceRemoveFromSeen(std::span<const std::string>) override {}
    void Remove(std::span<const std::string> ids) override {
        // Erasing by value takes out all copies of the id, so one Remove clears a badge however
        // often it was raised.
        for (const auto& id : ids) raised.erase(id);
    }
    // The list is empty whatever has been raised; `raised` is the place to look. It is a member
    // because the caller gets a reference.
    [[nodiscard]] const std::vector<std::string>& GetUnseen(NotificationType) const override { return _none; }
    // The callback is dropped, so marking a badge as seen notifies nobody.
    engine::Subscription OnSeen(engine::Lifetime&, const std::string&, std::function<void()>) override {
        return {};
    }
    // Leaves `raised` alone: an id can be seen and unseen at once here until Remove is called for
    // it.
    void MarkAsSeen(const std::string& id, bool) override { seen.push_back(id); }
    void MarkAsSeenAll(const std::string&) override {}
    bool AreSkinNotificationsEnabled() const override { return false; }
    engine::Subscription OnCountChanged(engine::Lifetime&, NotificationType,
                                        std::function<void(int)>) override {
        return {};
    }

private:
    std::vector<std::string> _none;
};

class Features final : public IFeaturesAvailabilityService {
public:
    // A feature is created as available the first time it is asked about. The map keeps its
    // elements in place as it grows, so a returned reference stays good while other features are
    // added.
    const engine::ReadOnlyProperty<bool>& IsAvailable(FeatureType feature) override {
        return flags.try_emplace(feature, true).first->second;
    }
    // Changes the same property that IsAvailable hands out, so a holder of that reference sees the
    // new value, even if the feature was first named here.
    void AffectAvailability(FeatureType feature, bool value) override {
        flags.try_emplace(feature, true).first->second.Set(value);
    }
    SerializedFeatures Serialize() const override { return {}; }
    void Deserialize(const SerializedFeatures*) override {}
    std::map<FeatureType, engine::Property<bool>> flags;
};

// A run is recorded and never played: the finish callback is dropped and Current stays empty, so a
// test that needs the result of a run must supply it itself.
class MiniGames final : public IMiniGamesService {
public:
    std::vector<MiniGameRunSource> started;
    bool canStart = true;
    bool IsInitialized() const override { return true; }
    // Tied to `canStart`: refusing a start and having a game in progress are the same state here.
    bool IsRunning() const override { return !canStart; }
    const engine::ReadOnlyProperty<bool>& IsPaused() const override { return _off; }
    const engine::ReadOnlyProperty<bool>& IsAvailable() const override { return _on; }
    const engine::ReadOnlyProperty<std::optional<RunningMiniGame>>& Current() const override {
        return _current;
    }
    IMiniGameData* GetMiniGameData(MiniGameType) override { return nullptr; }
    bool CanStart() const override { return canStart; }
    bool Start(MiniGameType type, MiniGameRunSource source, std::function<void()>) override {
        EXPECT_EQ(type, MiniGameType::Manicure);
        // A refused start leaves no trace in `started`, so its size is the number of runs that
        // were accepted.
        if (!canStart) return false;
        started.push_back(source);
        return true;
    }
    void CountCurrentRun() override {}
    bool IsFinishing() const override { return false; }
    void TryFinishCurrentMiniGame() override {}

private:
    engine::Property<bool> _off{false};
    engine::Property<bool> _on{true};
    engine::Property<std::optional<RunningMiniGame>> _current;
};

class ToDo final : public IToDoManager {
public:
    // The transparent comparison lets the string_view lookups below work without building a
    // string.
    std::set<std::string, std::less<>> completed;
    const engine::ReadOnlyProperty<ToDoList*>& CurrentList() const override { return _list; }
    const engine::ReadOnlyProperty<std::string>& CurrentListId() const override { return _id; }
    const engine::ReactiveCollection<ToDoList*>& CurrentLists() const override { return _lists; }
    // Current and completed lists are the same empty collection, so progress is visible only
    // through the two id queries.
    const engine::ReactiveCollection<ToDoList*>& CompletedLists() const override { return _lists; }
    bool TryTakeList(ToDoList*) override { return false; }
    void StartNextToDoList() override {}
    void CompleteList(ToDoList*) override {}
    void ActivateFirstToDoListIfNeedsTo() override {}
    void ForceActivateToDoList(ToDoList&) override {}
    // Both queries read the one set, so inserting an id completes the list whichever of them the
    // service asks.
    bool IsToDoListCompleted(std::string_view id) const override { return completed.contains(id); }
    bool IsListCompleted(std::string_view id) const override { return completed.contains(id); }
    bool IsCertainEntityIsCompleted(std::string_view) const override { return false; }
    ToDoEntity* GetCurrentListEntity(ToDoEntity::TargetAction, std::string_view) const override {
        return nullptr;
    }
    ToDoList* GetToDoListBeforeOpeningFeature(FeatureType) const override { return nullptr; }
    const engine::ReadOnlyProperty<std::int32_t>& CompletedEntitiesNum() const override { return _count; }

private:
    engine::Property<ToDoList*> _list{nullptr};
    engine::Property<std::string> _id;
    engine::ReactiveCollection<ToDoList*> _lists;
    engine::Property<std::int32_t> _count{0};
};

class DailyRewards final : public IDailyRewardsService {
public:
    // The one value a test can change; the other answers are fixed.
    std::int32_t collected = 0;
    std::int64_t CurrentRewardDateTime() const override { return 0; }
    bool IsDailyRewardClaimed() const override { return false; }
    bool HasUnobtainedCheckpointRewards() const override { return false; }
    std::int32_t CollectedRewards() const override { return collected; }
    DailyRewardsData Serialize() override { return {}; }
    void Deserialize(const DailyRewardsData&) override {}
};

// Counts what is queued and shows nothing. Queuing an announcement does not set
// `announcementShown`; a test sets it by hand to play the part of an open popup.
class Popups final : public IBigEventPopups {
public:
    int announcements = 0;
    int completions = 0;
    bool announcementShown = false;
    void QueueAnnouncement() override { ++announcements; }
    void QueueCompleted() override { ++completions; }
    bool IsAnnouncementHidden() const override { return !announcementShown; }
};

/// The festival's design in tests: checkpoints of 10, 20 and 30 stars, each drawing one coin reward of 100
/// and one lootbox.
inline constexpr std::string_view kDesign = R"({"_bigEvents": [{"_id": "Duzuzovuvude", "_checkpoints": [
    {"Stars": 10, "SlotNum": 2, "Rewards": [{"Type": "Soft", "NumFormula": "100"},
                                            {"Type": "Lootbox", "NumFormula": "1", "Rarity": "Rare"}]},
    {"Stars": 20, "SlotNum": 2, "Rewards": [{"Type": "Soft", "NumFormula": "100"},
                                            {"Type": "Lootbox", "NumFormula": "1", "Rarity": "Rare"}]},
    {"Stars": 30, "SlotNum": 2, "Rewards": [{"Type": "Hard", "NumFormula": "b*2"},
                                            {"Type": "Lootbox", "NumFormula": "1", "Rarity": "Epic"}]}]}]})";

/// The big events service over stand-ins, on a game clock the test moves: announced after 2 hours, running
/// 3 hours, 5 tickets at most and one more every 30 minutes.
class BigEventTest : public ::testing::Test {
protected:
    // The clock is put in place first and the service is made last, so that it starts with the
    // test's time, loaded formulas and configuration, and listeners that already catch whatever it
    // sends while being built.
    BigEventTest() {
        GameClock::Use(clock);
        std::string error;
        EXPECT_TRUE(configs.Load(kDesign, &error)) << error;
        formulas.LoadDocument(R"({"_formulas": [
            {"_id": "BigEventAnnouncementDuration", "_name": "", "_stringExpression": "2"},
            {"_id": "BigEventDuration", "_name": "", "_stringExpression": "3"},
            {"_id": "BigEventMaxTicketsCount", "_name": "", "_stringExpression": "5"},
            {"_id": "BigEventTicketTime", "_name": "", "_stringExpression": "30"}]})");
        formulasService.Inject(formulas, income);
        grants = EventsHolder<OnGetReward>::Subscribe(lifetime, [this](const OnGetReward& grant) {
            // Without this test GrantStars would fill `granted` with the test's own stars.
            if (grant.Sender) granted.push_back(grant);  // the test's own grants have no sender
        });
        analytics = EventsHolder<OnAnalyticsEvent>::Subscribe(
            lifetime, [this](const OnAnalyticsEvent& event) { reported.push_back(event.id); });
        resources = EventsHolder<OnResourceAnalyticsEvent>::Subscribe(
            lifetime, [this](const OnResourceAnalyticsEvent& event) { timerTickets += event.EventTickets; });
        Make();
    }
    // The service goes first, while the objects it refers to and the listeners still exist. Ending
    // the lifetime then drops the subscriptions whose callbacks write into this fixture, and the
    // process state is reset last.
    ~BigEventTest() override {
        service.reset();
        lifetime.End();
        engine::ProcessState::ResetAll();
    }

    /// A fresh service, as a new scene makes one.
    void Make() {
        // The old service is destroyed before the next is built, so two never listen to the same
        // events. The replacements, the clock and the recorded lists carry over; progress held by
        // the service itself does not, unless the test restores it.
        service.reset();
        service = std::make_unique<BigEventsService>(random);
        service->Construct(configs, formulasService, badges, incomePerMinute, features, miniGames, toDo,
                           daily, popups);
    }
    // The result is dereferenced unchecked, so the id must be one that the loaded design contains.
    IBigEvent& Event() { return *service->GetEvent(ManicureGameEvent::ID); }
    BigEventBase& Base() { return *service->Events().front(); }
    // Ticks without moving the clock, for changes that do not depend on time.
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) service->Tick();
    }
    // The time passes in one jump followed by a single tick: Pass(2 * kHour) adds 7,200,000 ms and
    // the service sees it all at once, not frame by frame.
    void Pass(std::int64_t milliseconds) {
        now += milliseconds;
        Frames();
    }
    static constexpr std::int64_t kMinute = 60'000;
    static constexpr std::int64_t kHour = 60 * kMinute;

    /// Reached the first announcement and its end, then began.
    void StartEvent() {
        // The finished list and one collected daily reward are set before the first tick, which
        // lets the service notice them and begin the announcement at the current time. The two
        // hours that follow match the announcement formula, so the next tick finds the event ready
        // to start.
        toDo.completed.insert("TODOLIST_5");
        daily.collected = 1;
        Frames();
        Pass(2 * kHour);
        // A failed ASSERT leaves only this helper; the calling test goes on, so later failures
        // there may stem from here.
        ASSERT_EQ(Event().State().Value(), BigEventState::ReadyToStart);
        ASSERT_TRUE(Event().TryStart());
    }
    // Goes through the same global event as real rewards, with no sender. The default id is the
    // one in the test design, where 10 stars reach the first checkpoint and 30 the last; another
    // id serves to test stars of a different event.
    static void GrantStars(std::int64_t stars, std::string eventId = "Duzuzovuvude") {
        EventsHolder<OnGetReward>::Invoke(
            {.Rewards = {RewardConfig(RewardType::EventStars, std::move(eventId), std::nullopt, stars, 0,
                                      std::nullopt, false)}});
    }

    std::int64_t now = 1'800'000'000'000;
    // Reads `now` at each call, so changing the field moves the game clock at once.
    engine::Clock clock{[this] { return now; }};
    // The fixed seed keeps reward draws the same from run to run.
    engine::Random random{7};
    BigEventConfigsHolder configs;
    FormulasContainer formulas;
    testing_support::FlatIncome income;
    FormulasService formulasService;
    Badges badges;
    Features features;
    MiniGames miniGames;
    ToDo toDo;
    DailyRewards daily;
    Popups popups;
    engine::Property<float> incomePerMinute{50};
    // Declared after the objects passed to Construct, which therefore outlive it.
    std::unique_ptr<BigEventsService> service;
    engine::Lifetime lifetime;
    engine::Subscription grants;
    engine::Subscription analytics;
    engine::Subscription resources;
    std::vector<OnGetReward> granted;
    std::vector<std::string> reported;
    std::int32_t timerTickets = 0;
};

}  // namespace veloria::testing
