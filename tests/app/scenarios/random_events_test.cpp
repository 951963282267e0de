// Random events in the real game: the HUD button appears a few minutes into the day from the fourth level on,
// its cards roll an outcome, reroll it (the free try, three more for an advert, three for gems), and
// the outcome taken lands once however quickly it is tapped; the tries survive a restart.
#include "app/playtest/playtest.h"
#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/boosts/events/cards_ui.h"
#include "game/boosts/events/events_roll_manager.h"
#include "game/boosts/events/i_random_events_service.h"
#include "game/framework/events/boost_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/framework/localization/localization.h"
#include "game/framework/rewards/reward_config.h"
#include "game/startup/player/player_data.h"
#include "level_up_script.h"
#include "salon_script.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using veloria::StaticDependenciesResolver;

// Looks for `part` anywhere in the path, so a visible child also counts for its parent:
// "CardsUI/Window" is found while anything below that node can be seen. Covered and clipped items
// do not count.
bool Shows(veloria::Playtest& playtest, std::string_view part) {
    for (const auto& item : playtest.Screen())
        if (item.path.find(part) != std::string::npos && !item.covered && !item.clipped) return true;
    return false;
}

// Skips blank items and returns an empty string when nothing is left, so one check for emptiness
// catches both a missing node and one without text.
std::string TextOf(veloria::Playtest& playtest, std::string_view path) {
    for (const auto& item : playtest.Screen())
        if (item.path.ends_with(path) && !item.text.empty()) return item.text;
    return {};
}

// The centre of the first matching item that can be tapped now: x 100 with width 40 gives 120.
// Nothing is returned when the item is absent, covered or not tappable, so check before
// dereferencing.
std::optional<engine::Vec2> At(veloria::Playtest& playtest, std::string_view path) {
    for (const auto& item : playtest.Screen())
        if (item.path.ends_with(path) && item.tappable && !item.covered)
            return engine::Vec2{item.x + item.width / 2, item.y + item.height / 2};
    return std::nullopt;
}

// Resolved on each call and not kept, because the test restarts the game and later reloads it in
// another language; a pointer from before could belong to the game that has gone.
veloria::EventsRollManager* Rolls() {
    return StaticDependenciesResolver::Resolve<veloria::EventsRollManager>();
}
veloria::CardsUI* Cards() { return StaticDependenciesResolver::Resolve<veloria::CardsUI>(); }

/// The cards' result card on display, by its node name.
std::string ShownCard() {
    // An empty name stands for no cards or no card on display. The test puts the name in front of
    // paths such as "/Reroll/RerollButton", so it has to be the node's exact name.
    auto* cards = Cards();
    return cards && cards->ShownCard() ? cards->ShownCard()->GetNode().Name() : "";
}

}  // namespace

TEST(RandomEventsScenario, AnEventIsRolledRerolledAndTakenOnceAndItsTriesSurviveARestart) {
    veloria::Playtest playtest(scenario::Options("random-events"));
    // The log's count may not start at zero, so the end of the test compares against this one; an
    // error logged during the play, the restart or the language change fails it.
    const auto errorsBefore = engine::log::ErrorCount();
    ASSERT_EQ(scenario::Play(playtest, scenario::FirstSalonScript() + "wait 5"), "");
    // Experience stands in for the customers' pay: random events start from the fourth level.
    veloria::EventsHolder<veloria::OnGetReward>::Invoke(
        {.Rewards = {veloria::RewardConfig(veloria::RewardType::Experience, std::nullopt, std::nullopt, 0, 42,
                                           std::nullopt, false)}});
    // Levels count from 0 here: 3 is the fourth level.
    ASSERT_GE(veloria::PlayerData::CurrentLevel(), 3);
    ASSERT_EQ(scenario::Play(playtest, "wait 100"), "");
    EXPECT_FALSE(Shows(playtest, "RandomEventButton/EventButton")) << "not before two minutes";
    ASSERT_EQ(scenario::Play(playtest, "until RandomEventButton/EventButton 600\nshot events_button.png"),
              "");

    // Counted from before the first roll until the outcome is taken. Five rolls come in between
    // (the first, one reroll, three from the advert), so a roll that applied its outcome by itself
    // would push the count past 1.
    int happened = 0;
    // Declared after the counter that the callback holds by reference, so it is destroyed before
    // the counter.
    engine::Lifetime listener;
    veloria::EventsHolder<veloria::OnRandomEventHappened>::Subscribe(
        listener, std::function<void(const veloria::OnRandomEventHappened&)>(
                      [&](const veloria::OnRandomEventHappened&) { ++happened; }));

    ASSERT_EQ(scenario::TakeLevelRewards(playtest), "");
    ASSERT_EQ(
        scenario::Play(playtest, "tap RandomEventButton/EventButton\nwait 0.6\nshot events_question.png"),
        "");
    EXPECT_FALSE(Shows(playtest, "RandomEventButton/EventButton")) << "the button goes when tapped";
    ASSERT_NE(Cards()->CurrentEvent(), nullptr);
    EXPECT_FALSE(TextOf(playtest, "Description/Question").empty());
    // The later counts build on this one: 1, then 0 after the reroll, 3 from the advert, 0 once
    // they are spent, and 3 again for gems.
    ASSERT_EQ(Rolls()->RerollTryCount().Value(), 1) << "one try at the first start";

    ASSERT_EQ(scenario::Play(playtest, "tap Description/Roll/RollButton\nwait 1.6\nshot events_outcome.png"),
              "");
    const std::string first = ShownCard();
    ASSERT_FALSE(first.empty()) << "the first roll shows an outcome card";
    EXPECT_FALSE(TextOf(playtest, first + "/Answer").empty());
    EXPECT_EQ(Rolls()->RerollTryCount().Value(), 1) << "the first roll is free";

    ASSERT_EQ(
        scenario::Play(playtest, "tap " + first + "/Reroll/RerollButton\nwait 1.6\nshot events_reroll.png"),
        "");
    EXPECT_EQ(Rolls()->RerollTryCount().Value(), 0);
    const std::string second = ShownCard();
    EXPECT_NE(second, first) << "the rerolled outcome comes on the other card";
    EXPECT_TRUE(Shows(playtest, second + "/Purchase/GemsButton"))
        << "out of tries: more for gems or an advert";

    // Three more for a simulated advert, spent card by card, then three more for gems.
    ASSERT_EQ(scenario::Play(playtest, "tap " + second +
                                           "/Purchase/AdsButton/Watch\nuntil CloseAdvert 5\nwait 16\n"
                                           "tap CloseAdvert\nwait 0.6"),
              "");
    ASSERT_EQ(Rolls()->RerollTryCount().Value(), 3);
    EXPECT_FALSE(Shows(playtest, second + "/Purchase/GemsButton")) << "tries again: the reroll comes back";
    // The card's name is read anew on each turn because a reroll lands on the other card. With
    // cards A and B and the second outcome on B, the three rerolls show A, B and A.
    for (int spent = 0; spent < 3; ++spent)
        ASSERT_EQ(scenario::Play(playtest, "tap " + ShownCard() + "/Reroll/RerollButton\nwait 1.6"), "");
    EXPECT_EQ(Rolls()->RerollTryCount().Value(), 0);
    const std::string last = ShownCard();
    const auto gems = veloria::PlayerData::HardMoney();
    // With too few gems the purchase below could not be made, and the failure would look like a
    // fault in the double tap.
    ASSERT_GE(gems, veloria::CardsUI::kRollsGemPrice);
    // A quick double tap buys once, and its second tap does not spend a try on the roll that comes back
    // there.
    const auto buy = At(playtest, last + "/Purchase/GemsButton");
    ASSERT_TRUE(buy);
    // Tapped by position and not by name: the button gives way to the reroll after the first tap,
    // and the second has to land on whatever is there by then.
    const std::string tapBuy = "tap " + std::to_string(buy->x) + " " + std::to_string(buy->y) + "\n";
    ASSERT_EQ(scenario::Play(playtest, tapBuy + "wait 0.1\n" + tapBuy + "wait 1.6"), "");
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems - veloria::CardsUI::kRollsGemPrice);
    // Two purchases would leave 6, and a second tap that reached the reroll would leave 2.
    EXPECT_EQ(Rolls()->RerollTryCount().Value(), 3);
    // Buying tries does not roll; a reroll would have moved the display to the other card.
    EXPECT_EQ(ShownCard(), last);
    // Three by now, which differs from the single try of a first start, so tries reset by the
    // restart could not pass for saved ones.
    const auto tries = Rolls()->RerollTryCount().Value();

    // Two quick taps on the button while the cards close.
    const auto collect = At(playtest, last + "/Collect");
    ASSERT_TRUE(collect);
    const std::string tap = "tap " + std::to_string(collect->x) + " " + std::to_string(collect->y) + "\n";
    // No wait between the taps, so the second arrives while the cards may still be closing; an
    // outcome applied by both would make the count 2.
    ASSERT_EQ(scenario::Play(playtest, tap + tap + "wait 0.6\nshot events_taken.png"), "");
    EXPECT_EQ(happened, 1) << "the outcome is applied once";
    EXPECT_FALSE(Shows(playtest, "CardsUI/Window")) << "taking it closes the cards";

    ASSERT_EQ(scenario::Play(playtest, "restart 60\nwait 8"), "");
    ASSERT_NE(Rolls(), nullptr);
    EXPECT_EQ(Rolls()->RerollTryCount().Value(), tries) << "the tries come back from the save";

    // In another language (chosen, then the game reloaded) the next event speaks that language.
    ASSERT_EQ(scenario::Play(playtest,
                             "tap Settings\nwait 1\nuntil \"Delete account\"\ntap \"Language\"\n"
                             "wait 1\ntap \"Deutsch\"\nwait 0.5\ntap \"Yes\"\nwait 20\nuntil Settings 30"),
              "");
    // Needed for the question's check below, which compares the screen with the current language's
    // own table and would pass just as well had the language never changed.
    ASSERT_EQ(veloria::Localization::Instance()->CurrentLanguageString(), "de");
    EXPECT_EQ(Rolls()->RerollTryCount().Value(), tries);
    // Brings the next event at once, sparing the wait of minutes that the first one needed.
    StaticDependenciesResolver::Resolve<veloria::IRandomEventsService>()->ForceGetEvent();
    ASSERT_EQ(scenario::Play(playtest,
                             "wait 0.5\ntap RandomEventButton/EventButton\nwait 0.6\nshot events_german.png"),
              "");
    ASSERT_NE(Cards()->CurrentEvent(), nullptr);
    EXPECT_EQ(TextOf(playtest, "Description/Question"),
              veloria::Localization::Instance()->GetText(Cards()->CurrentEvent()->Description));
    EXPECT_EQ(TextOf(playtest, "Description/Roll/RollButton/Caption"), "Würfeln") << "the dice in German too";
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}
