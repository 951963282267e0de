/*
 * Follows analytics events from the place where the game raises them to the two services that
 * receive them. The sink is a scene component that listens to the events, adds common parameters
 * from the clock, the save and live sources, and sends JSON to the analytics service and plain
 * texts to attribution. The recording services keep what arrived, and the fixture's helpers look
 * up events by name. Further tests cover a service that throws and the session counter, which is
 * kept in both the save and the preferences.
 */
#include "game/startup/analytics/analytics_stat.h"

#include "engine/core/clock.h"
#include "engine/core/process_state.h"
#include "engine/data/json_value.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/framework/events/boost_events.h"
#include "game/framework/events/events_holder.h"
#include "game/startup/save/serialized_info.h"
#include "platform/memory_preferences.h"
#include "platform/reports.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using veloria::AnalyticsStat;

// One event seen from both sides: the parsed JSON from the analytics service and the text values
// from attribution.
struct Sent {
    std::string id;
    engine::JsonValue json;
    std::map<std::string, std::string> texts;
};

class RecordingAnalytics : public platform::IAnalyticsService {
public:
    std::vector<std::pair<std::string, std::string>> events;
    bool throwOnLog = false;
    bool Activate(const std::string&) override { return true; }
    void SetUserId(const std::string&) override {}
    void LogEvent(const std::string& name, const std::string& json) override {
        // Throws before recording, so a failed event leaves no trace in the list.
        if (throwOnLog) throw std::runtime_error("service not ready");
        events.emplace_back(name, json);
    }
};

class RecordingAttribution : public platform::IAttribution {
public:
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
    [[nodiscard]] const std::string& AttributionId() const override { return _id; }
    void TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
        events.emplace_back(name, values);
    }
    void ReportAdRevenue(const std::string&, double, const std::string&) override {}

private:
    std::string _id = "install-1";
};

class RecordingCrashes : public platform::ICrashReporter {
public:
    std::vector<std::string> lines, errors;
    void SetUserId(const std::string&) override {}
    void Log(const std::string& line) override { lines.push_back(line); }
    void RecordError(const std::string& message, const std::string&, const std::string& inner) override {
        // Joins the message and the inner text and drops the argument between them.
        errors.push_back(message + " | " + inner);
    }
};

// Milliseconds since the Unix epoch, which is 2027-01-15 08:00:00 UTC. The expected event time
// below depends on it.
constexpr std::int64_t kNow = 1'800'000'000'000;
// 24 * 60 * 60 * 1000, a day in the same unit.
constexpr std::int64_t kDay = 86'400'000;

class AnalyticsTest : public ::testing::Test {
protected:
    AnalyticsTest() {
        auto& node = runtime.GetScenes().Persistent().CreateRoot("Analytics");
        sink = &node.AddComponent<AnalyticsStat>();
        // The save is passed as a function, so a test can set or leave out the save after the sink
        // has been configured. Null stands for no save.
        sink->Configure(
            {.analytics = analytics,
             .attribution = attribution,
             .crashes = crashes,
             .clock = clock,
             .currentSave = [this]() -> const veloria::SerializedInfo* { return save ? &*save : nullptr; },
             .preferences = &preferences,
             .applicationVersion = "1.2.3"});
    }
    ~AnalyticsTest() override {
        // The sink refers to the services declared below the runtime, so it is destroyed here
        // while they are still alive.
        runtime.GetScenes().Clear();
        engine::ProcessState::ResetAll();
    }

    /// The last event of `id` as both services received it.
    Sent Last(const std::string& id) const {
        // Walks both lists to the end and lets later matches overwrite earlier ones, which leaves
        // the latest event. Without a match the JSON stays empty, so tests that look inside should
        // know that the event was sent.
        Sent sent{id, {}, {}};
        for (const auto& [name, json] : analytics.events)
            if (name == id) sent.json = *engine::ParseJson(json);
        for (const auto& [name, texts] : attribution.events)
            if (name == id) sent.texts = texts;
        return sent;
    }
    std::size_t Count(const std::string& id) const {
        std::size_t count = 0;
        // The comparison gives 0 or 1, so the sum is the number of matches.
        for (const auto& [name, json] : analytics.events) count += name == id;
        return count;
    }

    engine::Runtime runtime;
    engine::Clock clock{[] { return kNow; }};
    RecordingAnalytics analytics;
    RecordingAttribution attribution;
    RecordingCrashes crashes;
    platform::MemoryPreferences preferences;
    std::optional<veloria::SerializedInfo> save;
    AnalyticsStat* sink = nullptr;
};

TEST_F(AnalyticsTest, RaisedEventsArriveWithTheCommonParametersAndTheRaisersValuesWin) {
    veloria::SerializedInfo loaded;
    // Three days and one second ago: 259,201,000 ms divided by 86,400,000 is a little over 3, and
    // the parameter must be 3.
    loaded.AnalyticsData.FirstSignIn = kNow - 3 * kDay - 1000;
    save = loaded;
    // "platform" is also the name of a common parameter. Passing it here shows that the sink does
    // not replace what the raiser has set.
    veloria::OnAnalyticsEvent::Push("construction",
                                    {{"id", "Reception"}, {"platform", "Phone"}, {"share", 2.5}});

    const Sent sent = Last("construction");
    ASSERT_TRUE(sent.json.IsObject());
    EXPECT_EQ(*sent.json.Find("id")->AsString(), "Reception");
    EXPECT_EQ(*sent.json.Find("platform")->AsString(), "Phone") << "the raiser's value is kept";
    EXPECT_EQ(sent.json.Find("share")->AsDouble(), 2.5) << "a number in the JSON";
    EXPECT_EQ(sent.texts.at("share"), "2.5") << "a full stop in the texts";
    EXPECT_EQ(*sent.json.Find("event_dt")->AsString(), "2027-01-15T08:00:00.000Z");
    EXPECT_EQ(*sent.json.Find("attribution_id")->AsString(), "install-1");
    EXPECT_EQ(*sent.json.Find("app_version")->AsString(), "1.2.3");
    EXPECT_EQ(*sent.json.Find("min_app_version")->AsString(), "1.2.3") << "an empty one in the save";
    EXPECT_EQ(sent.json.Find("days_since_install")->AsInt64(), 3) << "whole days, the fraction dropped";
    EXPECT_EQ(sent.json.Find("user_level")->AsInt64(), 1);
    EXPECT_EQ(*sent.json.Find("dma")->AsString(), "day");
    EXPECT_EQ(sent.json.Find("currency_queue")->AsInt64(), 0);
    // For these the test asks that they are present, not what they hold.
    for (const char* key : {"uuid", "currency_bitcoin", "currency_crystal", "currency_stars",
                            "currency_income", "current_todolist", "placement", "install_dt"})
        EXPECT_NE(sent.json.Find(key), nullptr) << key;
    // Both services get the same number of parameters, so none is lost on the way to text.
    EXPECT_EQ(sent.texts.size(), sent.json.AsObject()->size());
}

TEST_F(AnalyticsTest, WithoutASaveTheInstallParametersAreLeftOutAndAnEmptyIdSendsNothing) {
    veloria::OnAnalyticsEvent::Push("tap");
    veloria::OnAnalyticsEvent::Push("");
    ASSERT_EQ(analytics.events.size(), 1u);
    const Sent sent = Last("tap");
    // These come from the save. They are left out rather than sent with a default, so missing data
    // cannot be mistaken for a real value.
    EXPECT_EQ(sent.json.Find("install_dt"), nullptr);
    EXPECT_EQ(sent.json.Find("user_level"), nullptr);
}

TEST_F(AnalyticsTest, LiveSourcesAreReadOnlyWhileTheirOwnersLive) {
    engine::Property<float> income{12.5f};
    engine::Property<std::string> list{std::string("first_list")};
    {
        // Lives for this block only, while the two properties live on. What ends the reading below
        // is therefore the end of the owner, not of the sources.
        engine::Owner owner;
        sink->SetIncomePerMinute(income, engine::LifetimeOf(owner));
        sink->SetToDoListObserver(list, engine::LifetimeOf(owner));
        sink->SetQueueCountCallback([] { return 4; }, engine::LifetimeOf(owner));
        veloria::OnAnalyticsEvent::Push("with");
        const Sent sent = Last("with");
        // 12.5 becomes 12 because the even neighbour wins; ordinary rounding up would give 13.
        EXPECT_EQ(sent.json.Find("currency_income")->AsInt64(), 12) << "halves round to even";
        EXPECT_EQ(*sent.json.Find("current_todolist")->AsString(), "first_list");
        EXPECT_EQ(sent.json.Find("currency_queue")->AsInt64(), 4);
    }
    veloria::OnAnalyticsEvent::Push("without");
    const Sent sent = Last("without");
    // Once the owner is gone the parameters are still sent, with 0 or an empty text.
    EXPECT_EQ(sent.json.Find("currency_income")->AsInt64(), 0);
    EXPECT_EQ(*sent.json.Find("current_todolist")->AsString(), "");
    EXPECT_EQ(sent.json.Find("currency_queue")->AsInt64(), 0);
}

TEST_F(AnalyticsTest, ResourcesAndDiceBecomeTheirEvents) {
    veloria::OnResourceAnalyticsEvent gained;
    // Three amounts are set but one event results: the hard currency, sent under the name "gems".
    gained.HardAmount = 10;
    gained.ExperienceAmount = 0;
    gained.CoinsAmount = 500;
    gained.Source = "quest";
    veloria::EventsHolder<veloria::OnResourceAnalyticsEvent>::Invoke(gained);
    ASSERT_EQ(Count("resources_gained"), 1u) << "experience 0 and coins are not reported";
    EXPECT_EQ(Last("resources_gained").texts.at("resource"), "gems");
    EXPECT_EQ(Last("resources_gained").json.Find("count")->AsDouble(), 10);

    // The same gain with an influencer makes two events, one for the gems and one for the
    // influencer, so the count goes from 1 to 3. The influencer's event comes last.
    gained.InfluencerId = "Stella";
    veloria::EventsHolder<veloria::OnResourceAnalyticsEvent>::Invoke(gained);
    EXPECT_EQ(Count("resources_gained"), 3u);
    EXPECT_EQ(Last("resources_gained").texts.at("resource"), "Stella");

    // The two results on either side of the border: 3 still counts as bad, 4 as good.
    for (const auto& [result, expected] : {std::pair{3, "bad"}, std::pair{4, "good"}}) {
        veloria::EventsHolder<veloria::OnDiceResult>::Invoke({result});
        EXPECT_EQ(Last("threw_dice").texts.at("result"), expected) << result;
    }
}

TEST_F(AnalyticsTest, AFailingServiceIsReportedAndTheGameGoesOn) {
    analytics.throwOnLog = true;
    // The exception is caught inside the sink, so code that raises an event does not have to
    // expect one.
    EXPECT_NO_THROW(veloria::OnAnalyticsEvent::Push("broken", {{"id", "x"}}));
    ASSERT_EQ(crashes.lines.size(), 1u);
    // The log line names the event and its values, while the recorded error carries the text of
    // the exception.
    EXPECT_NE(crashes.lines[0].find("has an exc on event broken"), std::string::npos);
    EXPECT_NE(crashes.lines[0].find("id:x"), std::string::npos);
    ASSERT_EQ(crashes.errors.size(), 1u);
    EXPECT_EQ(crashes.errors[0], "Exception to handle analytics NRE | service not ready");
    // The analytics service is called first. When it throws, attribution does not get the event
    // either, and it is not sent again.
    EXPECT_TRUE(attribution.events.empty()) << "the event is dropped";
}

TEST_F(AnalyticsTest, TheSessionCounterGrowsOncePerRunAndSurvivesLosingTheSaveOrThePreference) {
    veloria::SerializedInfo loaded;
    loaded.AnalyticsData.SessionCount = 0;
    EXPECT_EQ(AnalyticsStat::GetSessionCount(&loaded), 1) << "a fresh install";
    // The count goes up on the first call of a run; later calls in that run return the same
    // number, so saving often does not inflate it.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(AnalyticsStat::GetSessionCount(&loaded), 1) << "saving again";

    // The next run: the process's mark is gone, the preference stays.
    const auto nextRun = [this](platform::MemoryPreferences& kept) {
        // Resetting the process state stands for a restart. The sink is configured again after it,
        // with the preferences that the new run should find.
        engine::ProcessState::ResetAll();
        sink->Configure({.analytics = analytics,
                         .attribution = attribution,
                         .crashes = crashes,
                         .clock = clock,
                         .preferences = &kept});
    };
    nextRun(preferences);
    // The save now holds what the first run returned, as it would after being written and loaded.
    loaded.AnalyticsData.SessionCount = 1;
    EXPECT_EQ(AnalyticsStat::GetSessionCount(&loaded), 2);

    nextRun(preferences);
    // The run before stored 2 in the preferences, so the count goes on to 3 with no save at all.
    EXPECT_EQ(AnalyticsStat::GetSessionCount(nullptr), 3) << "the save lost, the preference counts";

    // Empty preferences, as after losing them. The save's 3 is then the only memory of earlier
    // runs and leads to 4.
    platform::MemoryPreferences fresh;
    nextRun(fresh);
    loaded.AnalyticsData.SessionCount = 3;
    EXPECT_EQ(AnalyticsStat::GetSessionCount(&loaded), 4) << "the preference lost, the save counts";
}

}  // namespace
