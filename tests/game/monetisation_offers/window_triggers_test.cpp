/*
 * Checks the triggers that react to windows, store purchases and experience, and that each trigger
 * kind can be made from its wrapper name. The event tests add one trigger to a single offer, start
 * the service, raise the events by hand and look for the change from waiting to active. The
 * remaining tests use triggers directly, without a running service.
 */
#include "offers_fixture.h"

#include "game/framework/events/window_events.h"
#include "game/framework/seams/store_purchases.h"
#include "game/framework/windows/popup_window.h"
#include "game/monetisation/offers/offer_triggers.h"
#include "game/startup/player/player_data.h"

#include <string>

namespace veloria::testing {
namespace {

class Shop final : public PopupWindow {
public:
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::IAPStore; }
};

class Other final : public PopupWindow {
public:
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Others; }
};

// Sets the trigger up from JSON before the config takes it over. The default "{}" leaves each
// field at its own default value.
template <class T>
T& AddTrigger(OfferConfig& config, const char* fields = "{}") {
    auto trigger = std::make_unique<T>();
    EXPECT_TRUE(trigger->ReadJson(*engine::ParseJson(fields)));
    T& added = *trigger;
    config.AddTrigger(std::move(trigger));
    return added;
}

constexpr const char* kOffer =
    R"({"_id": "o", "_duration": 9, "_rewards": [{"_type": "Hard", "_numData": 5}]})";

TEST_F(OffersTest, ClosingTheShopWithoutAStorePurchaseActivatesTheOffer) {
    struct Case {
        const char* name;
        bool openFirst;
        bool purchase;
        bool active;
    };
    // Only a purchase made while the shop was open keeps the offer waiting. The last case raises
    // no open event, because the trigger may begin to listen when the shop is already on screen,
    // and the close alone must then be enough.
    const Case cases[] = {
        {"closed without buying", true, false, true},
        {"a purchase while it was open", true, true, false},
        {"already open when the offer began to wait", false, false, true},
    };
    Shop shop;
    Other other;
    for (const Case& c : cases) {
        OffersServiceConfig fresh;
        catalogue = std::move(fresh);
        AddTrigger<CannotBuyInAppTrigger>(AddOffer(kOffer));
        service.Dispose();
        Start();
        if (c.openFirst) EventsHolder<OnOpenWindow>::Invoke({&shop, "hud"});
        if (c.purchase) StorePurchaseEvents::Success().Raise(StoreProduct{});
        // Closing another window, or an event with no window, must neither activate the offer nor
        // use up the trigger before the shop itself closes.
        EventsHolder<OnCloseWindow>::Invoke({&other});
        EventsHolder<OnCloseWindow>::Invoke({nullptr});
        EXPECT_EQ(StateOf("o"), OfferState::Waiting) << c.name << ": another window";
        EventsHolder<OnCloseWindow>::Invoke({&shop});
        EXPECT_EQ(StateOf("o") == OfferState::Active, c.active) << c.name;
    }
}

TEST_F(OffersTest, ExperienceCloseToTheEndOfALevelActivatesTheOffer) {
    // With a threshold of 20 percent and a level of 100, the last stretch begins above 80: 80
    // still waits and 81 activates.
    AddTrigger<NeedToGetExpTrigger>(AddOffer(kOffer), R"({"_targetLvl": 0, "_thresholdPercent": 20})");
    // The experience is static and outlives a test, so it is set to 0 before Start and put back at
    // the end.
    PlayerData::SetExp(0);
    Start();
    PlayerData::OnLevelUpdate().Raise(0, 100);
    PlayerData::SetExp(80);
    EXPECT_EQ(StateOf("o"), OfferState::Waiting) << "80 of 100 is not past the last fifth";
    PlayerData::SetExp(81);
    EXPECT_EQ(StateOf("o"), OfferState::Active);
    PlayerData::SetExp(0);
}

TEST_F(OffersTest, TheWorkplaceTriggerPersonalisesOnlyOnceItHasChosen) {
    const RewardConfig equipment(RewardType::Equipment, "placeholder", std::nullopt, 0, 0, std::nullopt,
                                 false);
    const RewardConfig service(RewardType::UpdateService, "placeholder", std::nullopt, 3, 0, std::nullopt,
                               false);
    RewardConfig granted;
    CannotAffordEquipmentTrigger empty;
    EXPECT_FALSE(empty.TryHandleReward(equipment, granted));
    EXPECT_EQ(granted, equipment);
    // The workplace trigger handles two reward types, and without a choice it declines both.
    EXPECT_FALSE(empty.TryHandleReward(service, granted));

    CannotAffordEquipmentTrigger chosen;
    ASSERT_TRUE(chosen.ReadJson(*engine::ParseJson(R"({"_equipmentId": "chair", "_serviceId": "haircut"})")));
    // The chosen service id replaces only the placeholder data; the amount of 3 comes from the
    // reward's config and stays.
    ASSERT_TRUE(chosen.TryHandleReward(service, granted));
    EXPECT_EQ(granted.Data(), "haircut");
    EXPECT_EQ(granted.NumData(), 3);
}

// A name that cannot be made into a trigger would make the whole catalogue fail to load, so a new
// kind belongs in this list too.
TEST(OfferTriggerKinds, EveryTriggerKindIsMadeFromItsWrapperName) {
    for (const char* name :
         {"AlwaysTrueTriggerWrapper", "AnalyzeActivityInGameTriggerWrapper", "BuyAnyServiceTriggerWrapper",
          "BuyEquipmentTriggerWrapper", "BuySingleSkinTriggerWrapper", "CalmScandalistsTriggerWrapper",
          "CannotAffordEquipmentTriggerWrapper", "CannotBuyInAppTriggerWrapper",
          "CompleteEntityTriggerWrapper", "EquipNewAreaTriggerWrapper", "FailedToBuySkinTriggerWrapper",
          "FinishToDoListTriggerWrapper", "GetCertainOffersTriggerWrapper", "NeedToGetExpTriggerWrapper",
          "PlaceEquipmentAtAreaTriggerWrapper", "ReachCertainLevelTriggerWrapper",
          "ReachTodoListTriggerWrapper", "RewardedAdTriggerWrapper"}) {
        EXPECT_NE(MakeOfferTrigger(name), nullptr) << name;
    }
}

}  // namespace
}  // namespace veloria::testing
