/*
 * Drives HUD buttons inside a built scene: locking by feature flag, show and hide events, the
 * slide-in animator and the collect-all button. Make() assembles a button by hand, configures it
 * through the component registry, injects it and then activates it; the tests tap its node and
 * read the press count and the fake tooltip. The collect button tests load the whole HUD template
 * instead, then change the salon fake or the player's level to see when the button shows.
 */
#include "engine/data/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/simulation_events.h"
#include "game/hud/buttons/hud_button.h"
#include "game/hud/panels/collect_button.h"
#include "game/hud_panels/hud_fixture.h"

#include <boost/describe/enum_to_string.hpp>

namespace veloria::testing {
namespace {

// Counts runs of the protected OnPressed() hook, so a tap that the lock turns away leaves
// `presses` unchanged.
class PressCounter final : public HudButton {
public:
    int presses = 0;

protected:
    void OnPressed() override { ++presses; }
};

class HudButtonTest : public HudTest {
protected:
    /// A 200x200 HUD button with a lock decoration, gated by `feature`, hinting `tip`.
    PressCounter& Make(FeatureType feature, std::string tip) {
        auto& root = scene().CreateRoot("Hud");
        // Kept inactive while the parts are added, so the button first wakes at the end of Make(),
        // with its attributes set and its services injected.
        root.SetActive(false);
        root.AddComponent<engine::Canvas>().FitScreen({540, 960});
        auto& node = root.CreateChild("Button");
        node.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {200, 200});
        node.AddComponent<engine::Image>();
        node.AddComponent<engine::Button>();
        auto& lock = node.CreateChild("Lock");
        lock.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {40, 40});
        auto& button = node.AddComponent<PressCounter>();
        std::string error;
        engine::BuildContext build;
        auto* type = engine::ComponentRegistry::Instance().Find("HudButton");
        EXPECT_TRUE(type->setAttribute(button, "relativeFeature",
                                       std::string(boost::describe::enum_to_string(feature, "")), build,
                                       error))
            << error;
        EXPECT_TRUE(type->setAttribute(button, "showOnNotAvailable", "Lock", build, error)) << error;
        if (!tip.empty())
            EXPECT_TRUE(type->setAttribute(button, "notAvailableTip", tip, build, error)) << error;
        container.Inject(static_cast<HudButton&>(button));
        root.SetActive(true);
        Frame();
        return button;
    }
};

TEST_F(HudButtonTest, AnUngatedButtonAlwaysRunsItsAction) {
    auto& button = Make(FeatureType::None, "");
    EXPECT_FALSE(button.GetNode().FindDeep("Lock")->ActiveSelf());
    Tap(button.GetNode());
    EXPECT_EQ(button.presses, 1);
}

TEST_F(HudButtonTest, ALockedButtonExplainsItselfOrStaysQuiet) {
    auto& flag = features.Flag(FeatureType::MiniGames);
    flag.Set(false);
    auto& quiet = Make(FeatureType::MiniGames, "");
    Tap(quiet.GetNode());
    EXPECT_EQ(quiet.presses, 0);
    EXPECT_EQ(tooltip.opened, 0);  // no "No key" hint for a button without one

    // The first Hud root goes, and a frame passes, before Make() builds a second one; `quiet` must
    // not be used after this.
    quiet.GetNode().Parent()->Destroy();
    Frame();
    auto& hinted = Make(FeatureType::MiniGames, "HUD_MINIGAMES_LOCKED");
    EXPECT_TRUE(hinted.GetNode().FindDeep("Lock")->ActiveSelf());
    Tap(hinted.GetNode());
    EXPECT_EQ(hinted.presses, 0);
    EXPECT_EQ(tooltip.opened, 1);
    EXPECT_EQ(tooltip.lastTarget, &hinted.GetNode());
    EXPECT_FALSE(tooltip.lastText.empty());

    // Turning the flag on unlocks the living button at once: no frame runs before the lock is
    // checked.
    flag.Set(true);
    EXPECT_FALSE(hinted.GetNode().FindDeep("Lock")->ActiveSelf());
    Tap(hinted.GetNode());
    EXPECT_EQ(hinted.presses, 1);
}

TEST_F(HudButtonTest, AnnouncesShowingAndHiding) {
    auto& button = Make(FeatureType::None, "");
    int shown = 0, hidden = 0;
    engine::Owner counting;  // ends before the counters do
    // Subscribing after Make() leaves out the activation inside it, so one hide and one show give
    // 1 and 1.
    button.Activate.Subscribe(counting, [&](HudButton&) { ++shown; });
    button.Deactivate.Subscribe(counting, [&](HudButton&) { ++hidden; });
    button.GetNode().SetActive(false);
    button.GetNode().SetActive(true);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(shown, 1);
}

TEST_F(HudButtonTest, AnimatorSlidesInFromTheRightEdgeAndPulsesEachTimeItShows) {
    auto& root = scene().CreateRoot("Hud");
    root.SetActive(false);
    root.AddComponent<engine::Canvas>().FitScreen({540, 960});
    auto& node = root.CreateChild("Spin");
    auto& rect = node.AddComponent<engine::RectTransform>();
    rect.Place({1, 0.5f}, {0, 0}, {150, 150});
    auto& animator = node.AddComponent<HudButtonAnimator>();
    std::string error;
    // Both lambdas together point each reference at the one node: the second gives a field its own
    // name as id, and the first ignores the id.
    ASSERT_TRUE(engine::ComponentRegistry::Instance()
                    .Find("HudButtonAnimator")
                    ->bindReferences(
                        animator, [&](std::string_view) { return &node; },
                        [](std::string_view f) { return f; }, error))
        << error;
    root.SetActive(true);
    // Anchored to the right edge, the 150-wide button starts one full width out and slides to 0.
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 150.0f);
    Play(0.4f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 0.0f);
    EXPECT_GT(node.LocalScale().x, 1.0f);  // pulsing
    // Hiding in mid-pulse puts the scale back to 1, and the next show starts over from 150.
    node.SetActive(false);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.0f);
    node.SetActive(true);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 150.0f);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.0f);
}

class CollectButtonTest : public HudTest {
protected:
    // Members initialize in declaration order, after HudTest's constructor: the template needs the
    // bindings made there, and the lookup below needs `hud`.
    engine::Node& hud = Build("hud/hud");
    CollectButton& collect = Find<CollectButton>(hud, "CollectAll");
};

TEST_F(CollectButtonTest, StaysAwayBeforeTheUnlock) {
    salon.hasTips.Set(true);
    Play(0.5f);
    EXPECT_FALSE(collect.IsShown());
}

TEST_F(CollectButtonTest, SlidesInWhenTheTableIsPlacedAndCollectsOnce) {
    salon.hasTips.Set(true);
    // Recorded before the event is raised, so a listener that asks HasGainedEquipment() while
    // handling it gets yes.
    salon.gained.insert("HairdressTable");
    salon.placed.Raise("HairdressTable");
    EXPECT_TRUE(collect.IsShown());
    Play(0.5f);
    int collects = 0;
    EventsHolder<OnCollectAllCoins>::Subscribe(listener, std::function<void(const OnCollectAllCoins&)>(
                                                             [&](const OnCollectAllCoins&) { ++collects; }));
    Tap(*hud.FindDeep("CollectAllButton"));
    EXPECT_EQ(collects, 1);
    // Being unlocked is not enough: with no tips waiting the button goes again.
    salon.hasTips.Set(false);
    EXPECT_FALSE(collect.IsShown());
}

TEST_F(CollectButtonTest, ReachingTheThresholdLevelUnlocksIt) {
    salon.hasTips.Set(true);
    Grant(RewardType::Experience, 0);
    EXPECT_FALSE(collect.IsShown());
    // The fixture's table has four entries, so a second PlayerData is set up over the same bills
    // with fourteen; the level is asserted to be 11 before the button is checked.
    LevelsHandler many{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}};
    PlayerData more;
    more.Inject(bills, many, {}, {});
    more.Initialize();
    Grant(RewardType::Experience, 11);
    ASSERT_EQ(PlayerData::CurrentLevel(), 11);
    EXPECT_TRUE(collect.IsShown());
}

}  // namespace
}  // namespace veloria::testing
