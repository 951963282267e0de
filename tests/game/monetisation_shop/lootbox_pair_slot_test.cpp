// The premium box card's two buttons each show their product's store price and, tapped, buy that product
// through the store; the discount tag stays hidden.
#include "engine/inject/container.h"
#include "engine/ui/label.h"
#include "game/framework/seams/store_purchases.h"
#include "game/framework/widgets/button_colors.h"
#include "game/framework_windows/windows_fixture.h"
#include "game/monetisation/purchases/i_product_service.h"
#include "game/monetisation/shop/lootbox_pair_shop_slot.h"
#include "support/fake_bills.h"

#include <string>
#include <vector>

namespace veloria::testing {
namespace {

// Answers price questions by product id and returns empty, false or null for everything else, so
// the card under test has store prices to show and no gem price, value or offer.
class PricedProducts final : public IProductService {
public:
    bool HasUsedTrial() const override { return false; }
    bool IsProductFree(const std::string&) const override { return false; }
    std::string GetGemPriceTag(const std::string&) const override { return {}; }
    std::string GetGemPriceTag(LootBoxType) const override { return {}; }
    std::string GetLootBoxProductId(LootBoxType) const override { return {}; }
    std::string GetProductPriceAsString(const std::string& productId) const override {
        // The pack has its own price and any other id gets 1.99, so the label alone does not prove
        // which id the single button uses. The recorded purchase does.
        return productId == LootboxPairShopSlot::LOOTBOX_PACKID ? "7.99 USD" : "1.99 USD";
    }
    std::string GetProductPriceAsString(const IOfferModel*) const override { return {}; }
    bool TryGetProductValue(const std::string&, std::int64_t&) const override { return false; }
    bool TryGetProductGemPrice(const std::string&, std::int32_t&) const override { return false; }
    bool TryGetProductGemPrice(LootBoxType, std::int32_t&) const override { return false; }
    bool TryGetProductLootBoxType(const std::string&, LootBoxType&) const override { return false; }
    std::optional<platform::Product> GetProduct(const std::string&) const override { return std::nullopt; }
    const ProductConfig* GetProductConfig(const std::string&) const override { return nullptr; }
    void OnWatchAds(const std::string&, std::function<void(std::int32_t)>) override {}
};

// Writes each request down as text and raises no purchase event, so a tap leads to a record and
// not to a grant.
class RecordingStore final : public IStorePurchases {
public:
    void InitializePurchase(const std::string& productId, const std::string& source, std::int32_t quantity,
                            const std::string&) override {
        // One string holds product, source and quantity, so a single comparison checks all three,
        // for example "talvenko.veloria.lootbox_pack from shop x1".
        bought.push_back(productId + " from " + source + " x" + std::to_string(quantity));
    }
    bool IsDone() const override { return true; }
    std::vector<std::string> bought;
};

class LootboxPairSlotTest : public WindowsTest {
protected:
    // Runs in the constructor body, when all the members it binds already exist, although the
    // container is declared before them. The bindings come before Build, and the context receives
    // the container before any markup is built, so the card can be given these services.
    LootboxPairSlotTest() {
        container.Bind<PricedProducts>().As<IProductService>().FromInstance(products);
        container.Bind<FakeBills>().As<IBillsData>().FromInstance(bills);
        container.Bind<RecordingStore>().As<IStorePurchases>().FromInstance(store);
        container.Bind<ColorsHolder>().FromInstance(colors);
        container.Build();
        context.container = &container;
        UseBakedSkeletons();
    }
    engine::Container container;
    PricedProducts products;
    FakeBills bills;
    RecordingStore store;
    ColorsHolder colors = ColorsHolder::Default();
};

TEST_F(LootboxPairSlotTest, EachButtonShowsItsPriceAndBuysItsOwnProduct) {
    engine::Node& shop =
        BuildMarkup(R"(<Canvas name="Shop" order="1"><Use template="ui/shop/lootbox_pair_slot"/></Canvas>)");
    auto* slot = shop.GetComponentInChildren<LootboxPairShopSlot>(true);
    ASSERT_NE(slot, nullptr);
    // Prices are filled in by an explicit refresh, followed by one frame, before the labels are
    // read.
    slot->UpdateUI();
    Frame();
    engine::Node* one = shop.FindDeep("BuyOne");
    engine::Node* five = shop.FindDeep("BuyFive");
    // Both buttons are dereferenced below, so a renamed node must end the test here.
    ASSERT_NE(one, nullptr);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(one->GetComponentInChildren<engine::Label>(true)->PlainText(), "1.99 USD");
    EXPECT_EQ(five->GetComponentInChildren<engine::Label>(true)->PlainText(), "7.99 USD");
    EXPECT_FALSE(shop.FindDeep("DiscountTag")->ActiveSelf());

    // The second button is tapped first. The exact list then shows that each tap bought its own
    // product once, in tap order, and that showing the card bought nothing.
    Tap(*five);
    Tap(*one);
    EXPECT_EQ(store.bought, (std::vector<std::string>{"talvenko.veloria.lootbox_pack from shop x1",
                                                      "talvenko.veloria.lootbox_single from shop x1"}));
}

}  // namespace
}  // namespace veloria::testing
