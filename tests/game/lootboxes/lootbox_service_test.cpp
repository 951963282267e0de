// The lootboxes' contents and the service that keeps the player's boxes: which configuration answers a kind,
// how boxes are counted or queued as they arrive, what a roll grants, and the saved list.
#include "game/boosts/lootboxes/lootbox_service.h"

#include "engine/core/lifetime.h"
#include "engine/core/random.h"
#include "engine/data/json_describe.h"
#include "game/boosts/lootboxes/lootbox_service_handler.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/startup/design/design_asset_file.h"
#include "game/startup/save/serialized_boosts.h"

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <set>

namespace veloria {
namespace {

// The bounds are texts, not numbers: the service turns them into amounts through the evaluate
// function it is given. That lets a test pass a bound such as "oops" that has no value.
LootBoxReward Line(RewardType type, std::string min, std::string max, Rarity rarity = Rarity::None) {
    return {type, std::move(min), std::move(max), rarity};
}

// Empty data becomes no data at all, not an empty text inside the optional.
RewardConfig Reward(RewardType type, std::int64_t amount, std::string data = {}) {
    return RewardConfig(type, data.empty() ? std::nullopt : std::optional(data), std::nullopt, amount, 0,
                        std::nullopt, false);
}

/// Whole numbers evaluate to themselves; anything else does not evaluate.
bool EvaluateNumber(std::string_view text, std::int64_t& value) {
    // The parse must also use up the whole text. For "12x" from_chars stores 12 and stops at the
    // x, so value has changed although the result is false; callers may read value only after
    // true. An empty text fails as well.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

/// A service over a small configuration, with the grants and events it raises written down.
struct Fixture {
    // The listeners are added before Configure and InitializeSystem, so an event raised while the
    // service starts is counted too.
    explicit Fixture(std::vector<LootboxConfig> configs) : handler(std::move(configs)) {
        EventsHolder<OnGetReward>::Subscribe(listener, [this](const OnGetReward& grant) {
            // The same event carries grants from other senders, such as the "DailyRewards" one a
            // test raises itself. Only those the service sends for an opened box are kept, so
            // grants holds what the rolls gave and nothing else.
            if (grant.Sender.Name() != "LootBoxType") return;
            // The queue's length is taken at the moment of the grant, since it can't be told
            // afterwards. Entry i here belongs to entry i of grants.
            queueWhileGranting.push_back(service.LootboxesQueue().size());
            grants.push_back(grant);
        });
        EventsHolder<OnLootboxAdded>::Subscribe(
            listener, [this](const OnLootboxAdded& added) { this->added.push_back(added); });
        EventsHolder<OnNeedsToSave>::Subscribe(listener, [this](const OnNeedsToSave&) { ++saves; });
        Configure();
        service.InitializeSystem();
    }
    // Members are destroyed in reverse order, so opener, random and listener go before the service
    // does. Disposing in the destructor's body lets the service shut down while everything it was
    // given pointers to still exists.
    ~Fixture() { service.Dispose(); }

    // The callbacks read the fixture's fields when they are called, not now. A test can therefore
    // change collecting, shopShown or card halfway through, and the service sees the new value
    // without being configured again. The service is also the one entry in its own list of
    // handlers.
    void Configure() {
        LootboxService::Dependencies deps;
        deps.handlers = {&service};
        deps.configs = &handler;
        deps.evaluate = EvaluateNumber;
        deps.collectingEnabled = [this] { return collecting; };
        deps.drawInfluencerCard = [this](Rarity) { return card; };
        deps.random = &random;
        deps.window = &opener;
        deps.opensAtOnce = [this] { return shopShown; };
        service.Configure(std::move(deps));
    }

    // Takes the place of the window: it shows nothing and keeps each opened box with its rewards,
    // in order. It never claims to be the current popup.
    struct Opener : ILootboxOpener {
        void OpenLootBox(std::vector<RewardConfig> rewards, LootBoxType type) override {
            shown.emplace_back(type, std::move(rewards));
        }
        bool IsCurrentPopup() const override { return false; }
        std::vector<std::pair<LootBoxType, std::vector<RewardConfig>>> shown;
    };

    LootboxServiceHandler handler;
    LootboxService service;
    engine::Random random{7};
    Opener opener;
    engine::Lifetime listener;
    bool collecting = true;
    bool shopShown = false;
    // Handed out for whichever rarity is asked. Clearing it stands for having no influencer left
    // to give.
    std::string card = "InfluencerRare1";
    std::vector<OnGetReward> grants;
    std::vector<std::size_t> queueWhileGranting;
    std::vector<OnLootboxAdded> added;
    int saves = 0;
};

// Both bounds of each line are equal, so the amounts are fixed and don't depend on the random
// draw. Epic and Regular have no entry here, while AzureCase does because it replaces Epic when
// cards are locked.
std::vector<LootboxConfig> SmallConfigs() {
    return {LootboxConfig(LootBoxType::Rare, {Line(RewardType::InfluencerCard, "1", "1", Rarity::Rare),
                                              Line(RewardType::Hard, "5", "5")}),
            LootboxConfig(LootBoxType::PinkBox, {Line(RewardType::Soft, "100", "100")}),
            LootboxConfig(LootBoxType::AzureCase, {Line(RewardType::Hard, "7", "7")}),
            LootboxConfig(LootBoxType::StarVault, {Line(RewardType::Soft, "10", "10")})};
}

TEST(LootboxConfiguration, AKindIsAnsweredByItsStandInThenTheFirstOfItsTypeElseTheSharedEmptyOne) {
    // Epic is listed twice, once with a line and once without, so the number of lines tells which
    // of the two was answered. Rare is left out on purpose to reach the fallback.
    const LootboxServiceHandler handler({LootboxConfig(LootBoxType::Epic, {Line(RewardType::Hard, "1", "1")}),
                                         LootboxConfig(LootBoxType::Epic, {}),
                                         LootboxConfig(LootBoxType::AzureCase, {}),
                                         LootboxConfig(LootBoxType::StarVault, {})});
    struct Case {
        LootBoxType asked;
        bool collecting;
        LootBoxType answered;
    };
    for (const Case c : {Case{LootBoxType::Epic, false, LootBoxType::AzureCase},
                         Case{LootBoxType::Epic, true, LootBoxType::Epic},
                         Case{LootBoxType::StarVault, false, LootBoxType::StarVault},
                         Case{LootBoxType::Rare, true, LootBoxType::None}}) {
        EXPECT_EQ(handler.GetConfig(c.asked, c.collecting).Type(), c.answered) << static_cast<int>(c.asked);
    }
    EXPECT_EQ(handler.GetConfig(LootBoxType::Epic, true).LootboxRewards().size(), 1u) << "the first Epic";
    // Addresses are compared: a missing kind gives the one shared object, not a fresh empty copy.
    EXPECT_EQ(&handler.GetConfig(LootBoxType::Rare, true), &LootboxConfig::Empty());
    EXPECT_TRUE(LootboxConfig::Empty().LootboxRewards().empty());
    EXPECT_EQ(LootboxConfig(LootBoxType::Regular, {}).Rarity(), Rarity::Common);
    EXPECT_EQ(LootboxConfig(LootBoxType::StarVault, {}).Rarity(), Rarity::None);
}

TEST(LootboxConfiguration, BalanceReplacesOnlyTheLinesOfKindsTheAssetHas) {
    LootboxServiceHandler handler({LootboxConfig(LootBoxType::Rare, {Line(RewardType::Hard, "1", "1")}),
                                   LootboxConfig(LootBoxType::Epic, {Line(RewardType::Hard, "2", "2")})});
    // The balance has a kind the handler knows, Rare, and one it doesn't, LoveBox. Rare's single
    // line is replaced as a whole by the two new ones, LoveBox is dropped, and Epic, which the
    // balance doesn't mention, keeps its line.
    LootboxServiceHandler::Serialized balance{
        {LootboxConfig(LootBoxType::Rare,
                       {Line(RewardType::Soft, "9", "9"), Line(RewardType::Hard, "3", "4")}),
         LootboxConfig(LootBoxType::LoveBox, {Line(RewardType::Soft, "1", "1")})}};
    handler.FromJson(engine::ToJsonText(balance));
    ASSERT_EQ(handler.Lootboxes().size(), 2u) << "nothing added";
    EXPECT_EQ(handler.GetConfig(LootBoxType::Rare, true).LootboxRewards().size(), 2u);
    EXPECT_EQ(handler.GetConfig(LootBoxType::Rare, true).LootboxRewards()[0].RewardType, RewardType::Soft);
    EXPECT_EQ(handler.GetConfig(LootBoxType::Epic, true).LootboxRewards()[0].MinValue, "2");
    // The written form is what a balance snapshot reads back.
    LootboxServiceHandler copy({LootboxConfig(LootBoxType::Rare, {}), LootboxConfig(LootBoxType::Epic, {})});
    // The copy starts without any lines, so the two found under Rare can only have come from the
    // written text.
    copy.FromJson(handler.ToJson());
    EXPECT_EQ(copy.GetConfig(LootBoxType::Rare, true).LootboxRewards().size(), 2u);
}

TEST(LootboxConfiguration, TheShippedFileHasEveryKindWithYieldingLinesOfGrantableKinds) {
    LootboxServiceHandler handler;
    std::string error;
    ASSERT_TRUE(LoadDesignAsset(
        std::filesystem::path(VELORIA_SOURCE_DIR) / "content/design/LootboxServiceHandler.json", handler,
        &error))
        << error;
    // A set, so a kind listed twice counts once: nine entries at the end mean nine different
    // kinds, not merely nine configurations.
    std::set<LootBoxType> kinds;
    for (const auto& config : handler.Lootboxes()) {
        kinds.insert(config.Type());
        EXPECT_LE(config.LootboxRewards().size(), 6u);
        for (const auto& line : config.LootboxRewards()) {
            EXPECT_NE(line.RewardType, RewardType::Lootbox);
            // AzureCase takes over from Epic while cards are locked, so a card line in it would
            // give out cards too early. PinkBox is held to the same rule.
            const bool cardBox =
                config.Type() != LootBoxType::PinkBox && config.Type() != LootBoxType::AzureCase;
            if (!cardBox)
                EXPECT_NE(line.RewardType, RewardType::InfluencerCard) << "before influencers unlock";
            if (line.RewardType == RewardType::InfluencerCard) EXPECT_EQ(line.MaxValue, "1");
        }
    }
    EXPECT_EQ(kinds.size(), 9u);
}

TEST(LootboxService, RarityBoxesAreCountedOrOpenAtOnceInTheShopAndBecomeCasualWhileCardsAreLocked) {
    Fixture f(SmallConfigs());
    // With cards locked the Epic box turns into an AzureCase before it is stored. That kind waits
    // in the queue rather than in a count, and the event names the kind stored, not the one asked
    // for.
    f.collecting = false;
    f.service.Add(LootBoxType::Epic, TypeIdentity("Test"));
    ASSERT_EQ(f.service.LootboxesQueue().size(), 1u);
    EXPECT_EQ(f.service.LootboxesQueue()[0].LootboxType, LootBoxType::AzureCase);
    ASSERT_EQ(f.added.size(), 1u);
    EXPECT_EQ(f.added[0].Type, LootBoxType::AzureCase);
    EXPECT_EQ(f.added[0].Source, "Test");

    // No Rare box is waiting yet, so one that arrives in the shop goes straight to the opener and
    // the count stays at 0.
    f.collecting = true;
    f.shopShown = true;
    f.service.Add(LootBoxType::Rare, TypeIdentity("Test"));
    EXPECT_EQ(f.service.GetLootBoxAmountByRarity(LootBoxType::Rare), 0) << "opened at once in the shop";
    ASSERT_EQ(f.opener.shown.size(), 1u);
    EXPECT_EQ(f.opener.shown[0].first, LootBoxType::Rare);

    // The first Rare arrives outside the shop and is counted. The second arrives in the shop, but
    // since one is already waiting it joins the count, 1 to 2, and the opener still has only the
    // box from before.
    f.shopShown = false;
    f.service.Add(LootBoxType::Rare, TypeIdentity("Test"));
    f.shopShown = true;
    f.service.Add(LootBoxType::Rare, TypeIdentity("Test"));
    EXPECT_EQ(f.service.GetLootBoxAmountByRarity(LootBoxType::Rare), 2) << "a counted kind keeps counting";
    EXPECT_EQ(f.service.AllRarityLootboxesNum(), 2);
    EXPECT_EQ(f.opener.shown.size(), 1u);
}

TEST(LootboxService, LootboxRewardsOfAnyGrantAddBoxes) {
    struct Case {
        std::string data;
        std::int64_t number;
        LootBoxType kind;
        std::size_t boxes;
    };
    // A number of 0 still gives one box. The data may be a kind's name or its number, so "7" with
    // 3 gives three StarVault boxes. An unknown name falls back to Regular, but empty data gives
    // no box at all. The Soft reward in the same grant must add nothing.
    for (const Case& c :
         {Case{"StarVault", 0, LootBoxType::StarVault, 1}, Case{"StarVault", 1, LootBoxType::StarVault, 1},
          Case{"7", 3, LootBoxType::StarVault, 3}, Case{"NoSuchBox", 2, LootBoxType::Regular, 2},
          Case{"", 4, LootBoxType::None, 0}}) {
        // A new fixture for each case, so boxes, events and save requests are counted from zero.
        Fixture f(SmallConfigs());
        EventsHolder<OnGetReward>::Invoke(
            {.Rewards = {Reward(RewardType::Lootbox, c.number, c.data), Reward(RewardType::Soft, 5)},
             .Sender = TypeIdentity("DailyRewards")});
        // StarVault boxes wait in the queue and Regular ones are held as a count, so both places
        // are added up.
        const std::size_t total =
            f.service.LootboxesQueue().size() +
            static_cast<std::size_t>(f.service.GetLootBoxAmountByRarity(LootBoxType::Regular));
        EXPECT_EQ(total, c.boxes) << c.data << " x" << c.number;
        EXPECT_EQ(f.saves, static_cast<int>(c.boxes)) << "one save request a box";
        for (const auto& added : f.added) {
            EXPECT_EQ(added.Type, c.kind);
            EXPECT_EQ(added.Source, "DailyRewards");
        }
    }
}

TEST(LootboxService, ARollGrantsEachLineOnceAndTheBoxLeavesTheQueueBeforeAnyGrant) {
    Fixture f(
        {LootboxConfig(LootBoxType::StarVault,
                       {Line(RewardType::Soft, "5", "5"), Line(RewardType::Hard, "10", "2"),
                        Line(RewardType::Experience, "oops", "3"), Line(RewardType::Equipment, "1", "1"),
                        Line(RewardType::None, "1", "1"), Line(RewardType::AdTickets, "1", "1")})});
    // Two boxes are added so that one remains. If the opened box were still queued while its
    // rewards are granted, the recorded length would be 2 instead of 1.
    f.service.Add(LootBoxType::StarVault, TypeIdentity("CleanRewardPopup"));
    f.service.Add(LootBoxType::StarVault, TypeIdentity("CleanRewardPopup"));
    std::vector<RewardConfig> rewards;
    LootBoxType type{};
    ASSERT_TRUE(f.service.TryOpenLootboxFromQueue(rewards, type));
    EXPECT_EQ(type, LootBoxType::StarVault);
    ASSERT_EQ(rewards.size(), 4u) << "equipment reaches no handler; a None line is skipped";
    EXPECT_EQ(rewards[0].NumData(), 5);
    EXPECT_EQ(rewards[1].NumData(), 10) << "min above max gives min";
    // The lower bound "oops" doesn't evaluate and becomes 0, which leaves a roll from 0 to 3. The
    // result is random, so only its limits are checked.
    EXPECT_GE(rewards[2].NumData(), 0);
    EXPECT_LE(rewards[2].NumData(), 3) << "a min that fails counts as 0";
    ASSERT_EQ(f.grants.size(), 4u);
    for (std::size_t i = 0; i < f.grants.size(); ++i) {
        // Each grant names the kind of box and, after the @, who added it: the source passed to
        // Add is kept with the queued box until it is opened.
        EXPECT_EQ(f.grants[i].SubSource, "StarVault@CleanRewardPopup");
        EXPECT_EQ(f.queueWhileGranting[i], 1u) << "a save during the grants must not hold the opened box";
    }
    EXPECT_EQ(f.service.LootboxesQueue().size(), 1u);
}

TEST(LootboxService, ACountedBoxOpensOnceAndAnEmptyOrMissingOneOpensNothing) {
    Fixture f(SmallConfigs());
    f.service.Add(LootBoxType::Rare, TypeIdentity("Test"));
    // Asking for a kind with no waiting box fails without touching the Rare one, which the next
    // call still opens.
    EXPECT_FALSE(f.service.TryOpenLootboxFromQueue(LootBoxType::Epic));
    ASSERT_TRUE(f.service.TryOpenLootboxFromQueue(LootBoxType::Rare));
    EXPECT_FALSE(f.service.TryOpenLootboxFromQueue(LootBoxType::Rare));
    ASSERT_EQ(f.opener.shown.size(), 1u);
    ASSERT_EQ(f.opener.shown[0].second.size(), 2u);
    EXPECT_EQ(f.opener.shown[0].second[0].Data(), "InfluencerRare1");
    EXPECT_EQ(f.grants.size(), 2u);

    // With no card to give, the Rare box's other line is still granted, so the second box shows
    // one reward where the first showed two.
    f.card.clear();  // no influencer of that rarity left to give
    f.service.Add(LootBoxType::Rare, TypeIdentity("Test"));
    ASSERT_TRUE(f.service.TryOpenLootboxFromQueue(LootBoxType::Rare));
    EXPECT_EQ(f.opener.shown[1].second.size(), 1u) << "the card line gives nothing, the box still opens";

    // Both outputs start with values that must not survive. A failed call on the empty queue has
    // to clear them, or a caller might show rewards left from an earlier box.
    std::vector<RewardConfig> rewards{Reward(RewardType::Soft, 1)};
    LootBoxType type = LootBoxType::Rare;
    EXPECT_FALSE(f.service.TryOpenLootboxFromQueue(rewards, type));
    EXPECT_EQ(type, LootBoxType::None);
    EXPECT_TRUE(rewards.empty());
}

TEST(LootboxService, TheSavedListHoldsCountedThenQueuedBoxesAndRestoresSkippingJunk) {
    Fixture f(SmallConfigs());
    // The Rare boxes are added on either side of the StarVault, but a count keeps no arrival
    // order. They are written together and ahead of the queue.
    f.service.Add(LootBoxType::Rare, TypeIdentity("Test"));
    f.service.Add(LootBoxType::StarVault, TypeIdentity("Test"));
    f.service.Add(LootBoxType::Rare, TypeIdentity("Test"));
    EXPECT_EQ(f.service.Serialize().LootboxesQueue, (std::vector<std::string>{"Rare", "Rare", "StarVault"}));

    Fixture restored(SmallConfigs());
    // An unknown name and "None" are skipped without ending the read, so PinkBox after them still
    // arrives. Rare goes back to its count and PinkBox to the queue, with a single save request
    // for the two.
    const SerializedLootboxService saved{{"Rare", "NotABox", "None", "PinkBox"}};
    restored.service.Deserialize(&saved);
    EXPECT_EQ(restored.service.GetLootBoxAmountByRarity(LootBoxType::Rare), 1);
    ASSERT_EQ(restored.service.LootboxesQueue().size(), 1u);
    EXPECT_EQ(restored.service.LootboxesQueue()[0].LootboxType, LootBoxType::PinkBox);
    EXPECT_EQ(restored.saves, 1);
    restored.service.Deserialize(nullptr);
    EXPECT_EQ(restored.service.LootboxesQueue().size(), 1u) << "no part changes nothing";
}

TEST(LootboxService, RangeTextsShowWhatALineGives) {
    Fixture f({});
    struct Case {
        LootBoxReward line;
        std::string text;
    };
    // A card line reads "1" whatever its bounds say, here 3 to 9. Equal bounds are shown as one
    // number, a range of zeros or of texts without a value gives no text, and thousands are
    // shortened, 1000 to "1K".
    for (const Case& c :
         {Case{Line(RewardType::InfluencerCard, "3", "9"), "1"}, Case{Line(RewardType::Soft, "1", "1"), "1"},
          Case{Line(RewardType::Soft, "0", "0"), ""}, Case{Line(RewardType::Soft, "1000", "5000"), "1K - 5K"},
          Case{Line(RewardType::Hard, "x", "x"), ""}}) {
        EXPECT_EQ(f.service.GetRewardRangeAsString(c.line), c.text)
            << c.line.MinValue << ".." << c.line.MaxValue;
    }
}

}  // namespace
}  // namespace veloria
