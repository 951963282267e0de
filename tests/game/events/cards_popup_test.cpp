// The cards popup built from its template: it stays closed without an event or an outcome, and a rolled
// outcome is applied once, marked as a random event's, however quickly the button is tapped.
#include "events_fixture.h"

#include "engine/ui/button.h"
#include "game/boosts/buffs/baffs_handler.h"
#include "game/boosts/events/cards_ui.h"
#include "game/boosts/events/events_roll_manager.h"
#include "game/framework/events/boost_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework_windows/windows_fixture.h"
#include "game/startup/modifiers/modifiers_service.h"
#include "support/free_tutorial.h"

namespace veloria::testing {
namespace {

// Builds the window from its template and hands its parts the same roll manager, so a roll made
// through the dice reaches the cards and the popup. A listener tallies the applied results for the
// tests.
class CardsPopup : public WindowsTest {
protected:
    CardsPopup() {
        cards = Build("ui/events/cards_window").GetComponent<CardsUI>();
        // Passing true takes in inactive children as well, which matters here because the popup's
        // parts are still hidden when they are given their services.
        for (ResultCard* card : cards->GetNode().GetComponentsInChildren<ResultCard>(true))
            card->Inject(rolls, modifiers, buffs);
        for (Dice* dice : cards->GetNode().GetComponentsInChildren<Dice>(true)) dice->Inject(rolls);
        cards->Inject(rolls, tutorial);
        rolls.InitializeSystem();
        EventsHolder<OnRandomEventHappened>::Subscribe(
            listener,
            std::function<void(const OnRandomEventHappened&)>([this](const OnRandomEventHappened& record) {
                ++applied;
                // The flag starts true and one unmarked effect turns it false for good. It says
                // nothing if no event came, so it is checked together with `applied`.
                for (const EventData& effect : record.Results->Events) marked &= effect.IsRandomEventResult;
            }));
    }

    // Finds a button only while it is active in the hierarchy, so a null result can mean hidden as
    // well as absent; the tests use this to check that a button is gone.
    engine::Node* Find(std::string_view name) const {
        for (auto* button : cards->GetNode().GetComponentsInChildren<engine::Button>(true))
            if (button->GetNode().Name() == name && button->GetNode().ActiveInHierarchy())
                return &button->GetNode();
        return nullptr;
    }

    EventsRollManager rolls{runtime.GetScheduler(), runtime.GetRandom(), [] { return 3; }};
    ModifiersService modifiers;
    BaffsHandler buffs;
    FreeTutorial tutorial;
    CardsUI* cards = nullptr;
    // The dropped event carries a pointer to this data, so it is a member and lives as long as the
    // popup that reads it.
    RandomEventData event = Event("party");
    int applied = 0;
    bool marked = true;
};

// Two refusals in turn: first no event has dropped, then one has, but its second variant is empty
// although the first has outcomes.
TEST_F(CardsPopup, ItStaysClosedWithoutAnEventOrAnOutcomeAndAppliesNothing) {
    EXPECT_EQ(cards->Open("hud_button"), nullptr);
    RandomEventData late = Event("late");
    late.FirstVariant = {Outcome(ResultType::Positive, 0.5f, "A_V1", 9),
                         Outcome(ResultType::Neutral, 0.5f, "B_V1", 9)};
    late.SecondVariant.clear();
    EventsHolder<OnRandomEventDropped>::Invoke({&late});
    EXPECT_EQ(cards->Open("hud_button"), nullptr);
    Play(0.5f);
    EXPECT_TRUE(cards->IsHidden());
    EXPECT_EQ(applied, 0);
}

TEST_F(CardsPopup, TheRolledOutcomeIsAppliedOnceAsARandomEventsOutcome) {
    EventsHolder<OnRandomEventDropped>::Invoke({&event});
    ASSERT_NE(cards->Open("hud_button"), nullptr);
    Play(0.5f);
    ASSERT_NE(Find("RollButton"), nullptr);
    Tap(*Find("RollButton"));
    Play(1.5f);
    ASSERT_NE(cards->ShownCard(), nullptr);
    ASSERT_NE(cards->CurrentResult(), nullptr);
    EXPECT_EQ(Find("RollButton"), nullptr) << "the question's dice has done its part";
    engine::Node* collect = Find("Collect");
    ASSERT_NE(collect, nullptr);
    // The point is taken before the first tap, so the second lands on the same spot even if the
    // button has gone by then.
    const engine::Vec2 at = Centre(*collect);
    TapAt(at);
    TapAt(at);
    Play(0.5f);
    // Both taps fell before any time was played, so the popup had no frame in which to close
    // between them; the second must still apply nothing.
    EXPECT_EQ(applied, 1);
    EXPECT_TRUE(marked) << "buffs from it are collected as a random event's";
    EXPECT_TRUE(cards->IsHidden());
    EXPECT_EQ(cards->CurrentResult(), nullptr);
}

}  // namespace
}  // namespace veloria::testing
