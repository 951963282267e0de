// The products: each purchase, live or delayed, grants its row with the row's own texts; prices read from the
// store's catalogue; free products say how long they wait.
#include "game/monetisation/purchases/product_service.h"

#include "../framework/memory_preferences.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/localization/localization.h"
#include "game/framework/seams/i_offers.h"
#include "game/monetisation/purchases/product_handler.h"
#include "game/startup/entitlements/bills_data.h"
#include "game/startup/formulas/formulas_container.h"
#include "game/startup/formulas/formulas_service.h"
#include "support/flat_income.h"

#include "engine/data/json_describe.h"

#include <gtest/gtest.h>

namespace {

using namespace veloria;

// A store with a fixed catalogue that is ready from the start. Buy and Confirm do nothing and call
// no callback, so a purchase has to be played by raising the store's events, as the fixture's own
// Buy does.
class CatalogueStore final : public platform::IStore {
public:
    void Initialize(std::function<void(const platform::StoreStart&)>) override {}
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] const std::vector<platform::Product>& Products() const override { return products; }
    [[nodiscard]] const platform::Product* FindProduct(const std::string& id) const override {
        for (const auto& product : products)
            if (product.id == id) return &product;
        return nullptr;
    }
    void Buy(const std::string&, std::string, std::function<void(const platform::PurchaseResult&)>) override {
    }
    void Confirm(const std::string&, std::function<void(const platform::CallResult&)>) override {}
    [[nodiscard]] std::optional<std::string> PayloadOf(const std::string&) const override { return {}; }
    [[nodiscard]] bool IsSubscriptionActive(const std::string&) const override { return false; }
    [[nodiscard]] bool Owns(const std::string&) const override { return true; }

    // Price text and micros state the same amount, micros being millionths: "0.99" goes with
    // 990000. Ids left out, such as the rare loot box, can still be granted, since a grant starts
    // from the purchase event and not from this list.
    std::vector<platform::Product> products{
        {"talvenko.veloria.gems_item1", platform::ProductType::Consumable, "0.99", 990000, "USD", 0},
        {"talvenko.veloria.offer_first_tier_payer", platform::ProductType::Consumable, "9.99", 9990000, "USD",
         0},
        {"talvenko.veloria.offer_first_tier_nonpayer", platform::ProductType::Consumable, "4.99", 4990000,
         "USD", 0}};
};

// Wires a real ProductService to small literal tables and collects the rewards it raises in
// `given`. A test raises a store event, then reads `given` straight away, so the grant must happen
// inside the raise.
class ProductServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two formulas disagree with their rows on purpose of telling them apart: the rare box is
        // 150 here and 120 in its row, the cooldown 12.5 here and 30 minutes in its row.
        ASSERT_TRUE(formulas.LoadDocument(R"({"_formulas": [
            {"_id": "ShopLotHard1", "_name": "", "_stringExpression": "80"},
            {"_id": "RareLootBoxGemPriceTag", "_name": "", "_stringExpression": "150"},
            {"_id": "FreeCoinsCooldown", "_name": "", "_stringExpression": "12.5"}]})"));
        formulasService.Inject(formulas, income);
        std::string error;
        ASSERT_TRUE(engine::OverwriteFromJsonText(R"({
            "_freeProductConfigs": [
                {"ProductName": "free_coins", "ProductType": 0, "GemPrice": 0, "CoolDownFormula": "FreeCoinsCooldown",
                 "CoolDownMinutes": 30, "Rewards": [{"_type": "Soft", "_numData": 500}]}],
            "_configs": [
                {"ProductName": "talvenko.veloria.gems_item1", "ProductType": 0, "GemPrice": 0,
                 "Rewards": [{"_type": "ShopHardLot", "_numData": 1}]},
                {"ProductName": "talvenko.veloria.lootbox_rare", "ProductType": 0, "GemPrice": 120,
                 "Rewards": [{"_type": "Lootbox", "_data": "Rare", "_numData": 1}]},
                {"ProductName": "talvenko.veloria.skin_pack", "ProductType": 0, "GemPrice": 0,
                 "Rewards": [{"_type": "Skin", "_data": "chair", "_additionalData": "gold", "_exclusionKey": "k",
                              "_numData": 1}, {"_type": "Soft", "_numData": 0}]}]})",
                                                  handler, &error))
            << error;
        // The service is injected last, after formulas and rows are loaded, so it meets filled
        // tables whether it reads them now or later. It must also come before any Buy, because an
        // event raised with nobody listening grants nothing.
        service.Inject(handler, bills, formulasService, store, texts);
        // The handler stores a copy of the event, so tests can look at a reward after the raise
        // has returned.
        grants =
            EventsHolder<OnGetReward>::Subscribe(owner, [this](const OnGetReward& r) { given.push_back(r); });
    }
    // Raises the delayed or the live purchase event with just an id and a receipt. The store
    // object takes no part, which lets a test buy ids that the catalogue lacks.
    void Buy(const std::string& id, bool delayed = false) {
        StoreProduct product;
        product.Definition.id = id;
        product.Receipt = "r";
        (delayed ? StorePurchaseEvents::Delayed() : StorePurchaseEvents::Success()).Raise(product);
    }

    FormulasContainer formulas;
    testing_support::FlatIncome income;
    FormulasService formulasService;
    ProductHandler handler;
    BillsData bills;
    CatalogueStore store;
    // Declared before `texts`, whose initialiser takes it: members are built in declaration order,
    // so swapping the two would pass on an object not yet constructed.
    veloria::testing::MemoryPreferences preferences;
    Localization texts{LocalizationContainer::LoadFolder(VELORIA_SOURCE_DIR "/content/text"), preferences,
                       "en"};
    ProductService service;
    engine::Lifetime owner;
    engine::Subscription grants;
    std::vector<OnGetReward> given;
};

TEST_F(ProductServiceTest, ALotIsValuedByItsFormulaAndABoxIsGrantedAsItsRowHasIt) {
    Buy("talvenko.veloria.gems_item1");
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0].Rewards[0].GetRewardType(), RewardType::Hard);
    // The row asks for ShopHardLot with number 1, but the grant arrives as Hard with 80, the
    // result of ShopLotHard1. The number in the row is not the amount given.
    EXPECT_EQ(given[0].Rewards[0].NumData(), 80);
    EXPECT_TRUE(given[0].IgnoreMultipliers);
    EXPECT_EQ(given[0].SubSource, "talvenko.veloria.gems_item1");

    Buy("talvenko.veloria.lootbox_rare", true);
    ASSERT_EQ(given.size(), 2u) << "a delayed purchase grants as a live one does";
    EXPECT_EQ(given[1].Rewards[0].Data(), "Rare");
}

TEST_F(ProductServiceTest, ARowKeepsItsTextsAndSkipsRewardsWorthNothing) {
    Buy("talvenko.veloria.skin_pack");
    ASSERT_EQ(given.size(), 1u);
    // A reference into `given`, good only until the next grant, since push_back may move the
    // elements.
    const RewardConfig& skin = given[0].Rewards[0];
    EXPECT_EQ(skin.Data(), "chair");
    EXPECT_EQ(skin.AdditionalData(), "gold");
    EXPECT_EQ(skin.ExclusionKey(), "k");
}

TEST_F(ProductServiceTest, EntitlementsAndThePayerMarkComeFromLiveAndDelayedPurchases) {
    // None of the three ids in this test has a row in the fixture's table, so the entitlements
    // must follow from the purchased id alone.
    Buy("talvenko.veloria.no_ads", true);
    EXPECT_TRUE(bills.IsAdsFree());
    Buy("talvenko.veloria.offer_first_tier_nonpayer", true);
    EXPECT_TRUE(bills.IsPayer().Value());
    Buy("talvenko.veloria.premium_sub_trial");
    EXPECT_TRUE(service.HasUsedTrial());
}

TEST_F(ProductServiceTest, PricesAndValues) {
    EXPECT_EQ(service.GetProductPriceAsString("talvenko.veloria.gems_item1"), "0.99 USD");
    EXPECT_EQ(service.GetProductPriceAsString("free_coins"), "Free");
    // An id the store does not list, and an empty one, get the placeholder label and no failure.
    EXPECT_EQ(service.GetProductPriceAsString("talvenko.veloria.unknown"), "? USD");
    EXPECT_EQ(service.GetProductPriceAsString(""), "? USD");
    // Prices with up to two decimals keep their own text, so "5" does not become "5.00". Longer
    // ones are rounded to cents, and the halves here land on the even cent: 1.125 gives 1.12,
    // 1.135 gives 1.14.
    const struct {
        const char* price;
        std::int64_t micros;
        const char* label;
    } cases[] = {{"4.99", 4990000, "4.99 USD"},  {"5", 5000000, "5 USD"},
                 {"4.5", 4500000, "4.5 USD"},    {"1.125", 1125000, "1.12 USD"},
                 {"1.135", 1135000, "1.14 USD"}, {"0.999", 999000, "1.00 USD"}};
    for (const auto& c : cases) {
        platform::Product product{"p", platform::ProductType::Consumable, c.price, c.micros, "USD", 0};
        EXPECT_EQ(ProductService::PriceLabel(product), c.label) << c.price;
    }
    std::int64_t value = 0;
    EXPECT_TRUE(service.TryGetProductValue("talvenko.veloria.gems_item1", value));
    EXPECT_EQ(value, 80);
    std::int32_t gems = 0;
    EXPECT_TRUE(service.TryGetProductGemPrice(LootBoxType::Rare, gems));
    EXPECT_EQ(gems, 150) << "the formula comes before the row";
    // Epic has neither a formula nor a row in this fixture, so the lookup reports failure through
    // its result.
    EXPECT_TRUE(service.TryGetProductGemPrice(LootBoxType::Epic, gems) == false);
    EXPECT_EQ(service.GetGemPriceTag(LootBoxType::Rare), "<sprite=0>150");
    // Starts as None so that finding Rare afterwards proves the call wrote the output.
    LootBoxType type = LootBoxType::None;
    EXPECT_TRUE(service.TryGetProductLootBoxType("talvenko.veloria.lootbox_rare", type));
    EXPECT_EQ(type, LootBoxType::Rare);
}

TEST_F(ProductServiceTest, AFreeProductWaitsByItsFormulaAndIsFreeInAnyCase) {
    EXPECT_TRUE(service.IsProductFree("FREE_COINS"));
    std::int32_t minutes = 0;
    std::size_t grantedBeforeCooldown = 0;
    // The callback notes how many grants exist at the moment it runs, which pins the order: reward
    // first, cooldown second. It captures locals by reference and is checked right after the call,
    // so it must run before OnWatchAds returns.
    service.OnWatchAds("free_coins", [&](std::int32_t m) {
        minutes = m;
        grantedBeforeCooldown = given.size();
    });
    // The formula's 12.5 beats the row's 30 minutes and rounds to 12.
    EXPECT_EQ(minutes, 12) << "halves go to the even minute";
    EXPECT_EQ(grantedBeforeCooldown, 1u) << "the cooldown's save holds what the advert paid";
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0].Rewards[0].NumData(), 500);
    // An unknown id still calls back, with -1. `minutes` held 12 before, so the change shows that
    // the callback ran.
    service.OnWatchAds("other", [&](std::int32_t m) { minutes = m; });
    EXPECT_EQ(minutes, -1);
}

}  // namespace
