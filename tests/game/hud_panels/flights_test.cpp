/*
 * Checks the icons that fly from a point on the HUD to the counter of the currency granted. A
 * Play() call opens an effect under the controller's node, and the tests advance time and then
 * count what is active there. Finished effects move from the open count to the closed count and
 * are taken again by later calls, so the two counts together tell whether a new effect was made.
 * Most cases use the full HUD template; the last one builds a small canvas of its own, where gems
 * have no look.
 */
#include "engine/particles/particle_emitter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/hud/flights/currencies_animations_controller.h"
#include "game/hud_panels/hud_fixture.h"

namespace veloria::testing {
namespace {

class FlightsTest : public HudTest {
protected:
    engine::Node& hud = Build("hud/hud");
    // The template brings the controller into being, so `hud` has to stay declared above this
    // member and above `from`.
    CurrenciesAnimationsController& flights = *CurrenciesAnimationsController::Instance();
    engine::Vec2 from = Centre(*hud.FindDeep("CollectAllButton"));

    // Effects are children of the controller's node and icons are children of the effects, so the
    // count goes two levels down and skips puffs and hidden icons.
    int IconsShown() {
        int shown = 0;
        for (const auto& child : flights.GetNode().Children())
            for (const auto& icon : child->Children())
                shown += icon->Name() == "Icon" && icon->ActiveSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(FlightsTest, IconsArriveWithinTheFlightTimeAndTheEffectReturns) {
    // The usual call: a 0.3 s wait, then a 0.5 s flight, after a hop of at most 0.5 s.
    flights.Play(CurrencyType::Soft, from);
    EXPECT_EQ(flights.OpenCount(), 1u);
    Play(0.2f);
    EXPECT_EQ(IconsShown(), 5);
    // This makes 1.4 s in all, past the longest case of 0.5 + 0.3 + 0.5 = 1.3 s.
    Play(1.2f);
    EXPECT_EQ(IconsShown(), 0);
    EXPECT_EQ(flights.OpenCount(), 0u);
    EXPECT_EQ(flights.ClosedCount(), 1u);
    // Each arriving icon flashed on the counter, and the flashes go again.
    Play(0.6f);
    EXPECT_EQ(hud.FindDeep("CoinIcon")->FindDeep("Flash"), nullptr);
}

TEST_F(FlightsTest, IconsHeadForTheirCounter) {
    const engine::Vec2 target = Centre(*hud.FindDeep("GemIcon"));
    // No wait and a one-second flight, so the check below falls in mid-flight.
    flights.Play(CurrencyType::Hard, from, false, 1, 5, 0, 1.0f, true);
    Play(0.5f + 0.5f);  // hop, then half the flight
    engine::Node* icon = nullptr;
    for (const auto& child : flights.GetNode().Children())
        for (const auto& candidate : child->Children())
            if (candidate->ActiveSelf()) icon = candidate.get();
    ASSERT_NE(icon, nullptr);
    // Compares distances only: the icon has to be nearer to the counter than its starting point
    // was.
    EXPECT_LT(glm::distance(Centre(*icon), target), glm::distance(from, target));
}

TEST_F(FlightsTest, OverlappingGrantsUseTwoEffectsThatBothReturn) {
    flights.Play(CurrencyType::Soft, from);
    flights.Play(CurrencyType::Exp, from);
    EXPECT_EQ(flights.OpenCount(), 2u);
    Play(1.5f);
    EXPECT_EQ(flights.OpenCount(), 0u);
    EXPECT_EQ(flights.ClosedCount(), 2u);
    flights.Play(RewardType::AdTickets, from);  // reuses an idle one
    // One of the two idle effects opens, so the sum stays 1 + 1 = 2; a newly made effect would
    // give 3.
    EXPECT_EQ(flights.OpenCount() + flights.ClosedCount(), 2u);
}

/// The puffs at the start of the effects that are showing, with their sparkles in flight.
std::vector<std::size_t> Puffs(engine::Node& flightsNode) {
    // Gives one entry for each active puff, its live particle count. An empty result means no puff
    // shows, while {0} means one shows without sparkles.
    std::vector<std::size_t> sparkles;
    for (const auto& child : flightsNode.Children())
        for (const auto& part : child->Children())
            if (part->Name() == "SpawnVfx" && part->ActiveSelf())
                sparkles.push_back(part->GetComponent<engine::ParticleGraphic>()->System()->Count());
    return sparkles;
}

TEST_F(FlightsTest, AGrantStartsWithAPuffOfAsManySparklesAsAskedAndItGoesWithTheEffect) {
    flights.Play(CurrencyType::Soft, from, false, 1, 6);
    Play(0.1f);
    // The braces make a list with the single element 6; parentheses would make six zeros.
    EXPECT_EQ(Puffs(flights.GetNode()), std::vector<std::size_t>{6});
    Play(1.5f);
    EXPECT_TRUE(Puffs(flights.GetNode()).empty());
    // No sparkles asked for: the puff still shows, empty.
    flights.Play(CurrencyType::Soft, from, false, 1, 0);
    Play(0.1f);
    EXPECT_EQ(Puffs(flights.GetNode()), std::vector<std::size_t>{0});
}

TEST_F(FlightsTest, SingleFlightFliesOneIcon) {
    // The same wait and flight as the usual call; the final argument brings the five icons down to
    // one.
    flights.Play(CurrencyType::Soft, from, false, 1, 5, 0.3f, 0.5f, true);
    Play(0.2f);
    EXPECT_EQ(IconsShown(), 1);
}

TEST_F(FlightsTest, LootboxesWaitForTheInfluencersFeature) {
    features.Flag(FeatureType::Influencers).Set(false);
    flights.Play(CurrencyType::LootBox_Epic, from);
    // Neither count moved, so the locked call did not even leave an idle effect behind.
    EXPECT_EQ(flights.OpenCount() + flights.ClosedCount(), 0u);
    features.Flag(FeatureType::Influencers).Set(true);
    flights.Play(CurrencyType::LootBox_Epic, from);
    Play(0.2f);
    EXPECT_EQ(IconsShown(), 1);
}

TEST_F(FlightsTest, RewardKindsWithoutACounterPlayNothing) {
    flights.Play(RewardType::Skin, from);
    EXPECT_EQ(flights.OpenCount() + flights.ClosedCount(), 0u);
}

TEST_F(FlightsTest, AFireflyArrivesOnceAndIsReused) {
    int arrived = 0;
    flights.PlayFireflyAnimation(from, [&] { ++arrived; });
    // Not there after 0.5 s but there after 1 s: the flight ends between the two checks.
    Play(0.5f);
    EXPECT_EQ(arrived, 0);
    Play(0.5f);
    EXPECT_EQ(arrived, 1);
    flights.PlayFireflyAnimation(from, [&] { ++arrived; });
    Play(1);
    EXPECT_EQ(arrived, 2);
    // Two flights have run by now, so a single node shows that the second took over the first
    // one's.
    int fireflies = 0;
    for (const auto& child : flights.GetNode().Children()) fireflies += child->Name() == "Firefly" ? 1 : 0;
    EXPECT_EQ(fireflies, 1);
}

/// A controller whose scene gives no look for gems.
class BareFlightsTest : public WindowsTest {};

TEST_F(BareFlightsTest, AnEffectWithoutALookGoesStraightBack) {
    std::string error;
    // A gem target is given, but `coin` is the only look, which leaves Hard with a counter and
    // nothing to fly.
    auto markup = engine::ParseMarkup(R"(<Canvas name="Hud"><Image id="counter" name="Counter" size="50,50"/>
        <Panel name="Flights" anchor="stretch" margin="0"><CurrenciesAnimationsController coinsTarget="counter"
        gemsTarget="counter" expTarget="counter" lootboxTarget="counter" fireflyTarget="counter" coin="icons:coin"/></Panel></Canvas>)",
                                      "bare.xml", &error);
    ASSERT_TRUE(markup) << error;
    engine::Node& holder = scene().CreateRoot("");
    engine::TemplateBuilder::Build(holder, *markup, context);
    ASSERT_TRUE(context.errors.empty()) << context.errors.front();
    Frame();
    auto& controller = *CurrenciesAnimationsController::Instance();
    controller.Play(CurrencyType::Hard, {100, 100});
    EXPECT_EQ(controller.OpenCount(), 0u);
    EXPECT_EQ(controller.ClosedCount(), 1u);
    controller.Play(CurrencyType::Hard, {100, 100});
    EXPECT_EQ(controller.ClosedCount(), 1u);  // the same effect is offered again; the list does not grow
    // Coins do have a look here, so this effect stays open.
    controller.Play(CurrencyType::Soft, {100, 100});
    EXPECT_EQ(controller.OpenCount(), 1u);
}

}  // namespace
}  // namespace veloria::testing
