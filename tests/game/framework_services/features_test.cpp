/*
 * Exercises the feature flags through a service that holds, saves and announces them and an
 * observer that switches some of them from outside state. The two are injected into each other,
 * with fakes standing in for the to-do lists, the salon and a feature that follows its own flag.
 * Tests change a fake, load a save or call the service, then compare the flags, the saved list of
 * switched-off features and the events raised. Two later tests cover feature names and a scene
 * object that follows a flag, and the last repeats the wiring with the tutorial skipped.
 */
#include "game/devtools/production_dev_config.h"
#include "game/startup/features/feature_availability_handler.h"
#include "game/startup/features/feature_rule_sources.h"
#include "game/startup/features/features_availability_observer.h"
#include "game/startup/features/features_availability_service.h"

#include "engine/core/process_state.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/goal_events.h"
#include "game/framework/helpers/dev_config.h"
#include "support/dev_switches.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using veloria::FeatureType;

// Plain fields with no notification of their own: a test sets them and then raises OnToDoListTaken
// to make the observer look again.
class FakeToDo : public veloria::IToDoListIds {
public:
    std::vector<std::string> completed;
    std::optional<std::string> current;
    [[nodiscard]] std::vector<std::string> CompletedListIds() const override { return completed; }
    [[nodiscard]] std::optional<std::string> CurrentListId() const override { return current; }
};

class Switchable : public veloria::ISwitchableFeature, public engine::Owner {
public:
    // Every value the subscription delivered, in order, so a test can see the changes as well as
    // the final state.
    std::vector<bool> seen;
    [[nodiscard]] FeatureType GetFeatureType() const override { return FeatureType::Scandalists; }
    void SetupFeatureAvailability(const engine::ReadOnlyProperty<bool>& available) override {
        available.Subscribe(*this, [this](bool on) { seen.push_back(on); });
    }
};

class FakeSalon : public veloria::ISalonInitialization {
public:
    // Starts unbuilt; setting it to true plays the salon finishing its initialization.
    engine::Property<bool> built{false};
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsInitialized() const override { return built; }
};

struct Events : engine::Owner {
    std::vector<std::pair<FeatureType, bool>> raised;
    void On(const veloria::OnFeatureAvailabilityChanged& e) { raised.emplace_back(e.Feature, e.IsAvailable); }
};

class FeaturesTest : public ::testing::Test {
protected:
    // Events are subscribed first, and both injections come before either Initialize because the
    // service and the observer refer to each other. Clearing the record at the end drops whatever
    // the setup raised, so tests count only their own changes.
    FeaturesTest() {
        veloria::EventsHolder<veloria::OnFeatureAvailabilityChanged>::Subscribe(events, &Events::On);
        observer.Inject(service, todo, dev, salon);
        service.Inject(observer, {&switchable});
        observer.Initialize();
        service.Initialize();
        events.raised.clear();
    }
    // Runs before the members are destroyed, so `events` is still alive while the process-wide
    // state is reset.
    ~FeaturesTest() override { engine::ProcessState::ResetAll(); }

    // Reads the switched-off features from what would be saved, as numeric ids. The saved object
    // is kept in a local so that both iterators come from the same list, and the set makes the
    // comparison independent of order.
    [[nodiscard]] std::set<std::int32_t> Off() {
        auto saved = service.Serialize();
        return {saved.NotAvailableFeatures->begin(), saved.NotAvailableFeatures->end()};
    }
    bool On(FeatureType feature) { return service.IsAvailable(feature).Value(); }

    Events events;
    // The fakes are declared before the observer and the service that read them, so they are
    // destroyed after them.
    FakeToDo todo;
    FakeSalon salon;
    veloria::ProductionDevConfig dev;
    Switchable switchable;
    veloria::FeaturesAvailabilityObserver observer;
    veloria::FeaturesAvailabilityService service;
};

TEST_F(FeaturesTest, UntouchedFlagsReadTrueAndOnlyChangesAreAnnounced) {
    EXPECT_TRUE(On(FeatureType::FortuneSpinner));
    // The flag already reads true, so setting it to true again is no change and raises nothing.
    service.AffectAvailability(FeatureType::Market, true);
    EXPECT_TRUE(events.raised.empty());
    service.AffectAvailability(FeatureType::Market, false);
    service.AffectAvailability(FeatureType::Market, false);
    // The third argument suppresses the event but not the change: the feature is still switched
    // off and appears in the saved list below.
    service.AffectAvailability(FeatureType::Influencers, false, false);
    EXPECT_EQ(events.raised, (std::vector<std::pair<FeatureType, bool>>{{FeatureType::Market, false}}));
    EXPECT_EQ(Off(), (std::set<std::int32_t>{2, 9, 19}));  // cleaning waits for its to-do list
    EXPECT_EQ(veloria::FeaturesAvailabilityService::Current(), &service);
}

TEST_F(FeaturesTest, ANewPlayerStartsWithTheTutorialsFeaturesOff) {
    // A null save stands for a new player and applies the starting set of switched-off features.
    service.Deserialize(nullptr);
    // CleanManager is off too: no to-do list names the ninth one yet.
    EXPECT_EQ(Off(), (std::set<std::int32_t>{2, 4, 7, 8, 9, 12, 13, 14, 15, 19}));
    EXPECT_TRUE(On(FeatureType::AdTickets));
    EXPECT_EQ(switchable.seen, (std::vector<bool>{true, false}));

    // A save that exists but holds no list is treated like a new player's, so Scandalists is off
    // here too. An empty list means something else: nothing was switched off.
    veloria::SerializedFeatures withoutList;
    veloria::FeaturesAvailabilityService other;
    veloria::FeaturesAvailabilityObserver otherObserver;
    FakeToDo noLists;
    veloria::ProductionDevConfig production;
    FakeSalon unbuilt;
    otherObserver.Inject(other, noLists, production, unbuilt);
    other.Inject(otherObserver, {});
    other.Deserialize(&withoutList);
    EXPECT_FALSE(other.IsAvailable(FeatureType::Scandalists).Value());
}

TEST_F(FeaturesTest, ASavedListRestoresQuietlyAndTheObserverStillSwitchesItsOwn) {
    veloria::SerializedFeatures saved{std::vector<std::int32_t>{13, 19}};
    service.Deserialize(&saved);
    EXPECT_FALSE(On(FeatureType::Scandalists));
    EXPECT_FALSE(On(FeatureType::Influencers));
    EXPECT_TRUE(On(FeatureType::RestEmployees));
    // Events for features the observer switches are allowed here; only those restored from the
    // save must stay silent.
    for (const auto& [feature, on] : events.raised) {
        EXPECT_NE(feature, FeatureType::Scandalists);
        EXPECT_NE(feature, FeatureType::Influencers);
    }
    // The save names 13 and 19; the observer adds 2, 7, 8 and 9 on top of it.
    EXPECT_EQ(Off(), (std::set<std::int32_t>{2, 7, 8, 9, 13, 19}));

    veloria::SerializedFeatures empty{std::vector<std::int32_t>{}};
    service.AffectAvailability(FeatureType::Scandalists, true);
    service.Deserialize(&empty);  // everything on, except what the observer always switches off
    // If an empty list were read as a missing one, Scandalists would go off here, as it does for a
    // new player.
    EXPECT_TRUE(On(FeatureType::Scandalists));
    EXPECT_FALSE(On(FeatureType::Construction));
}

TEST_F(FeaturesTest, PayoffSplitFollowsTheSalonOnceAndSetupsDoNotDoubleTheWatch) {
    service.Deserialize(nullptr);
    service.Deserialize(nullptr);
    // Switching the flag off by hand and clearing the record leaves the salon's change as the
    // source of the one event counted below.
    service.AffectAvailability(FeatureType::PayoffSplit, false);
    events.raised.clear();
    salon.built.Set(true);
    EXPECT_TRUE(On(FeatureType::PayoffSplit));
    EXPECT_EQ(events.raised.size(), 1u);
}

TEST_F(FeaturesTest, CleaningOpensWithTheNinthListInAnyLetterCase) {
    struct Case {
        std::vector<std::string> completed;
        std::optional<std::string> current;
        bool on;
    };
    // The ids count from zero, so the ninth list is number 8. Having it completed or current is
    // enough, in either letter case, but the id must match in full: 80 does not count, nor does 7
    // completed with 9 current. The last row also shows the flag going back off after the row
    // before it turned it on.
    const Case cases[] = {
        {{}, std::nullopt, false},
        {{"TODOLIST_7"}, "TODOLIST_9", false},
        {{"TODOLIST_8"}, std::nullopt, true},
        {{}, "todolist_8", true},
        {{"TODOLIST_80"}, std::nullopt, false},
    };
    for (const auto& c : cases) {
        todo.completed = c.completed;
        todo.current = c.current;
        veloria::EventsHolder<veloria::OnToDoListTaken>::Invoke({});
        EXPECT_EQ(On(FeatureType::CleanManager), c.on) << (c.current ? *c.current : "none");
    }
}

TEST(FeatureNames, RoundTripAndRejectUnknown) {
    FeatureType feature{};
    ASSERT_TRUE(veloria::ParseFeature("RestEmployees", feature));
    EXPECT_EQ(feature, FeatureType::RestEmployees);
    EXPECT_EQ(veloria::FeatureName(FeatureType::FortuneSpinner), "FortuneSpinner");
    // Feature names are case-sensitive, unlike the to-do list ids.
    EXPECT_FALSE(veloria::ParseFeature("restemployees", feature));
    // A value outside the enumeration gives an empty name instead of failing.
    EXPECT_EQ(veloria::FeatureName(static_cast<FeatureType>(21)), "");
}

}  // namespace

namespace {

TEST(FeatureAvailabilityHandlerTest, TheObjectFollowsItsFeaturesFlag) {
    engine::Runtime runtime;
    veloria::FeaturesAvailabilityService service;
    // Switched off before the handler exists, so the first check shows that injection applies the
    // current value without waiting for a change.
    service.AffectAvailability(FeatureType::Market, false);
    auto& node = runtime.GetScenes().Persistent().CreateRoot("MarketButton");
    auto& handler = node.AddComponent<veloria::FeatureAvailabilityHandler>();
    // Scenes name the feature as an attribute.
    std::string error;
    engine::BuildContext context;
    const auto* type = engine::ComponentRegistry::Instance().Find("FeatureAvailabilityHandler");
    // The feature has to be set before Inject, which looks up the flag to follow.
    ASSERT_TRUE(type && type->setAttribute(handler, "feature", "Market", context, error)) << error;
    handler.Inject(service);
    EXPECT_FALSE(node.ActiveSelf());
    service.AffectAvailability(FeatureType::Market, true);
    EXPECT_TRUE(node.ActiveSelf());
    // The service is declared after the runtime and so is destroyed first. Clearing the scenes
    // here happens while the service given to the handler is still alive.
    runtime.GetScenes().Clear();
    engine::ProcessState::ResetAll();
}

}  // namespace

namespace {

TEST(FeaturesObserverTest, SkippingTheTutorialOpensWhatItWouldHaveOpened) {
    veloria::testing::DevSwitches dev;
    dev.skipTutorial = true;
    veloria::FeaturesAvailabilityService service;
    veloria::FeaturesAvailabilityObserver observer;
    FakeToDo noLists;
    FakeSalon unbuilt;
    observer.Inject(service, noLists, dev, unbuilt);
    service.Inject(observer, {});
    observer.Initialize();
    // The saved list switches three features off, yet the three checked below read as on because
    // the tutorial is skipped. CleanManager opens even without any to-do list.
    veloria::SerializedFeatures saved{std::vector<std::int32_t>{2, 13, 14}};
    service.Deserialize(&saved);
    for (auto feature : {FeatureType::Scandalists, FeatureType::SocialCampaigns, FeatureType::CleanManager})
        EXPECT_TRUE(service.IsAvailable(feature).Value()) << veloria::FeatureName(feature);
    // Skipping the tutorial does not lift what the observer always switches off.
    EXPECT_FALSE(service.IsAvailable(FeatureType::Construction).Value());
    observer.Dispose();
    engine::ProcessState::ResetAll();
}

}  // namespace
