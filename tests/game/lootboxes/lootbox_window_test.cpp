// The lootbox window and shop slot as a player taps them: a box that yields nothing can still be closed, a
// closed box opens on its tap, and a kind without a gem price is never sold.
#include "game/boosts/lootboxes/lootbox_window.h"
#include "game/boosts/i_lootbox_service.h"
#include "game/boosts/lootboxes/i_lootbox_products.h"
#include "game/boosts/lootboxes/lootbox_shop_slot.h"
#include "game/devtools/production_dev_config.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework_windows/windows_fixture.h"
#include "game/salon/model/salon_container.h"
#include "game/startup/player/player_data.h"
#include "game/startup/save/serialized_boosts.h"
#include "game/startup/skins/rig_data_holder.h"

namespace veloria::testing {
namespace {

// A service that holds no boxes and only counts what is asked of it. Each test sets queued and
// reads added or opened, so the window and the shop slot are checked apart from the real rolls.
class Lootboxes final : public ILootboxService {
public:
    std::span<const QueuedLootBox> LootboxesQueue() const override { return {}; }
    IInfluencer* TutorialInfluencer() const override { return nullptr; }
    std::int32_t AllRarityLootboxesNum() const override { return 0; }
    std::int32_t GetUnobtainedLootboxNumByType(LootBoxType) const override { return 0; }
    // Counts the boxes in the call, not the calls, so a sale that added two boxes at once would
    // show as 2.
    void Add(const TypeIdentity&, std::span<const LootBoxType> types) override { added += types.size(); }
    bool HasLootboxInQueue() const override { return queued; }
    bool HasLootboxInQueue(LootBoxType) const override { return false; }
    std::int32_t GetLootBoxAmountByRarity(LootBoxType) const override { return 0; }
    // The attempt is counted before the answer is known, so opened also rises when nothing is
    // queued. The rewards are left as the caller passed them.
    bool TryOpenLootboxFromQueue(std::vector<RewardConfig>&, LootBoxType& type) override {
        ++opened;
        type = LootBoxType::PinkBox;
        return queued;
    }
    bool TryOpenLootboxFromQueue(LootBoxType) override { return false; }
    std::string GetRewardRangeAsString(const LootBoxReward&) override { return {}; }
    SerializedLootboxService Serialize() const override { return {}; }
    void Deserialize(const SerializedLootboxService*) override {}
    std::size_t added = 0;
    bool queued = false;
    int opened = 0;
};

class Products final : public ILootboxProducts {
public:
    // As long as price is 0 the kind has no gem price and the call returns false. A test can raise
    // the field between two taps, and the slot gets the new answer the next time it asks.
    bool TryGetProductGemPrice(LootBoxType, std::int32_t& value) override {
        value = price;
        return price > 0;
    }
    std::string GetGemPriceTag(LootBoxType) override { return "price"; }
    void OnWatchAds(std::string_view, std::function<void()>) override {}
    std::int32_t price = 0;
};

/// A shop that sells no box.
class NoSlots final : public ILootboxSlots {
public:
    LootboxShopSlot* TryToGetLootBoxSlotByType(LootBoxType) override { return nullptr; }
};

class LootboxWindowTest : public WindowsTest {
protected:
    // Must follow BuildMarkup, since the window exists only once the markup has been built, and
    // must come before the window is used.
    void Wire(LootBoxWindow& window) {
        window.Inject(lootboxes, salon, devConfig, products, slots, rigData, {nullptr}, {nullptr});
    }
    Lootboxes lootboxes;
    Products products;
    SalonContainer salon;
    ProductionDevConfig devConfig;
    NoSlots slots;
    RigDataHolder rigData;
};

// Just enough of the window for these tests: a panel with a box and a close button. The window's
// attributes refer to the two by id, while the tests find them by name, so a renamed node or id
// has to be changed in both places.
constexpr const char* kWindow = R"(
<Canvas name="LootBoxWindow" order="20">
  <LootBoxWindow closeButton="close" blocker="" background="" stars="" imageForFlash="" topText="" botText="" subtitle=""
                 rewardTextGO="" verticalGroup="" firstRow="" secondRow="" firstPool="" secondPool=""
                 lootboxButton="box" skeleton="" buyButtonBlock="" adsButton="" buyButton="" buyText=""
                 underLineRT=""/>
  <Panel id="rect" name="Window" anchor="stretch" margin="0">
    <Button id="box" name="Box" anchor="center" size="300,300"/>
    <Button id="close" name="Close" anchor="top-right" pos="-20,20" size="140,140"/>
  </Panel>
</Canvas>)";

TEST_F(LootboxWindowTest, ABoxThatYieldsNothingOpensOnItsTapAndCanBeClosed) {
    engine::Node& built = BuildMarkup(kWindow);
    auto* window = built.GetComponent<LootBoxWindow>();
    ASSERT_NE(window, nullptr);
    Wire(*window);
    // Opened directly with an empty list of rewards. The box is still shown first, and the half
    // second after each step lets the window settle before it is checked.
    window->OpenLootBox({}, LootBoxType::StarVault);
    Play(0.5f);
    ASSERT_FALSE(window->IsHidden());
    EXPECT_TRUE(window->IsBoxShown());
    Tap(*built.FindDeep("Box"));
    Play(0.5f);
    EXPECT_FALSE(window->IsBoxShown()) << "a box without its opening animation still opens";
    // No reward means no card slot. The tap on the close button below must therefore work at once,
    // without waiting for a card to be revealed.
    EXPECT_EQ(window->OpenSlots().Count(), 0u);
    Tap(*built.FindDeep("Close"));
    Play(0.5f);
    EXPECT_TRUE(window->IsHidden()) << "with no card to wait for, the close button closes";
}

TEST_F(LootboxWindowTest, AWaitingBoxIsNotOpenedWhileTheSavedGameIsBeingRead) {
    engine::Node& built = BuildMarkup(kWindow);
    auto* window = built.GetComponent<LootBoxWindow>();
    ASSERT_NE(window, nullptr);
    // Set before the window gets the service, so a box is already waiting whenever the window
    // first asks.
    lootboxes.queued = true;
    Wire(*window);
    // The saved game is not applied yet: the cards a box grants would be overwritten by the parts read later.
    EventsHolder<OnLootboxAdded>::Invoke({LootBoxType::PinkBox, "LootboxService"});
    // Half a second of frames, so that an opening that is delayed rather than refused would show
    // up here.
    Play(0.5f);
    EXPECT_TRUE(window->IsHidden());
    // Rolling a box already grants its rewards, so a hidden window isn't enough: the service must
    // not have been asked for the box at all.
    EXPECT_EQ(lootboxes.opened, 0) << "not even rolled";
}

TEST_F(LootboxWindowTest, AKindWithoutAGemPriceIsNotSold) {
    engine::Node& built =
        BuildMarkup(R"(
<Canvas name="Shop" order="10">
  <Panel name="Slot" size="600,300">
    <LootboxShopSlot lootBoxType="Rare" product="lootbox_rare" isFree="false" buyButton="buy" buyText="caption"
                     adsButton="" notificator="" coolDownText=""/>
    <Button id="buy" name="Buy" anchor="center" size="300,120"><Label id="caption" text=""/></Button>
  </Panel>
</Canvas>)",
                    [this](engine::Node& shop) {
                        // The slots get their services through the callback given to BuildMarkup,
                        // unlike the window above, which is wired after it.
                        for (auto* slot : shop.GetComponentsInChildren<LootboxShopSlot>(true))
                            slot->Inject(lootboxes, products);
                    });
    auto* slot = built.GetComponentInChildren<LootboxShopSlot>(true);
    ASSERT_NE(slot, nullptr);
    // Far more than the price of 150 used below, so the first tap can't fail for lack of money.
    // The missing price is the only thing left to stop it.
    PlayerData::SetHard(1000);
    Tap(*built.FindDeep("Buy"));
    Frame();
    EXPECT_EQ(lootboxes.added, 0u);
    EXPECT_EQ(PlayerData::HardMoney(), 1000) << "nothing is charged for a box that has no price";
    // The same slot sells as soon as there is a price: 1000 - 150 = 850, and one box is added.
    // This also proves that the first tap did reach the button.
    products.price = 150;
    Tap(*built.FindDeep("Buy"));
    Frame();
    EXPECT_EQ(lootboxes.added, 1u);
    EXPECT_EQ(PlayerData::HardMoney(), 850);
}

}  // namespace
}  // namespace veloria::testing
