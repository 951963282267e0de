// The service catalogue and the service-level reward, over a small catalogue of variants.
#include "../salon_model/salon_fixture.h"
#include "engine/data/json_describe.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/salon/rewards/services_reward_handler.h"
#include "game/salon/services/customers_services_dispatcher.h"
#include "game/startup/design/design_asset_file.h"
#include "game/startup/player/player_data.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace veloria {
namespace {

using namespace veloria::testing;

// Builds service catalogues from JSON text and checks how the dispatcher orders, looks up,
// restores, sells and upgrades their variants. Handler parses the text into the configuration that
// a dispatcher is made from; a parse error is recorded as a failure, but the test goes on with
// whatever was read. Most tests then call Deserialize to set which variants are bought, since
// purchases and lookups depend on that set. Gained equipment and rewards arrive through global
// events, so the dispatcher or reward handler has to exist before the event is invoked. Money is
// kept in PlayerData, outside the dispatcher.
CustomerServicesHandler Handler(const std::string& json) {
    CustomerServicesHandler handler;
    std::string error;
    EXPECT_TRUE(engine::OverwriteFromJsonText(json, handler, &error)) << error;
    return handler;
}

/// Two manicures of equal price, three haircuts out of level order, one massage.
const char* kCatalogue = R"({"_services": [
    {"_id": "MANIC_COM_1", "_workType": "Manicure", "_levelRequired": 0, "_purchaseCost": 0, "_beginCost": 10, "_costPerLevel": 2, "_expRevenue": 3},
    {"_id": "MANIC_COM_2", "_workType": "Manicure", "_levelRequired": 2, "_purchaseCost": 50, "_beginCost": 30},
    {"_id": "MANIC_COM_3", "_workType": "Manicure", "_levelRequired": 4, "_purchaseCost": 50, "_beginCost": 40},
    {"_id": "HAIRCUT_A", "_workType": "Haircut", "_levelRequired": 5, "_purchaseCost": 90},
    {"_id": "HAIRCUT_B", "_workType": "Haircut", "_levelRequired": 5, "_purchaseCost": 80},
    {"_id": "HAIRCUT_C", "_workType": "Haircut", "_levelRequired": 3, "_purchaseCost": 70},
    {"_id": "MASSAGE_1", "_workType": "Massage", "_levelRequired": 9, "_purchaseCost": 20, "_expRevenue": 9}]})";

// Keeps the order of the input, so comparing the result checks order as well as content. The
// pointers must not be null.
std::vector<std::string> Ids(const std::vector<ServiceData*>& services) {
    std::vector<std::string> ids;
    for (const ServiceData* service : services) ids.push_back(service->ID());
    return ids;
}

TEST(ServicesCatalogue, OrdersEachWorkTypeByLevelAndAnswersLookups) {
    CustomersServicesDispatcher catalogue(nullptr, Handler(kCatalogue));
    // The catalogue lists A (5), B (5), C (3). Comparing the first place with each later one
    // leaves A against B alone, then swaps A with C, giving C, B, A. A stable sort would give C,
    // A, B and change which variants come first in the chain.
    EXPECT_EQ(Ids(catalogue.GetServicesByType(WorkType::Haircut)),
              (std::vector<std::string>{"HAIRCUT_C", "HAIRCUT_B", "HAIRCUT_A"}))
        << "the exchange sort does not keep the order of equal levels";
    EXPECT_EQ(catalogue.GetAllServices().size(), 7u);
    EXPECT_TRUE(catalogue.GetServicesByType(WorkType::None).empty());
    EXPECT_TRUE(catalogue.GetServicesByType(WorkType::Sauna).empty()) << "a work type without variants";
    EXPECT_EQ(catalogue.FindService("NOPE"), nullptr);
    ServiceData* second = catalogue.FindService("MANIC_COM_2");
    ASSERT_NE(second, nullptr);
    // The dependency is the variant just before this one within its work type, so the first of a
    // type has none.
    EXPECT_EQ(catalogue.FindDependency(*second), catalogue.FindService("MANIC_COM_1"));
    EXPECT_EQ(catalogue.FindDependency(*catalogue.FindService("MANIC_COM_1")), nullptr);
    // Here the equal levels come in catalogue order, A before B, the reverse of their order in the
    // list by type.
    EXPECT_EQ(Ids(catalogue.GetServicesUnlocksAt(5)), (std::vector<std::string>{"HAIRCUT_A", "HAIRCUT_B"}));

    EXPECT_EQ(catalogue.GetMaxLevelService(), catalogue.FindService("MANIC_COM_1")) << "nothing bought yet";
    // Unlike GetMaxLevelService, which falls back to the first variant, this returns null while
    // nothing is bought, so callers have to check it.
    EXPECT_EQ(catalogue.GetMaxExpProfitService(), nullptr);
    EXPECT_EQ(catalogue.GetTheCheapestUnobtainedService(false), catalogue.FindService("MANIC_COM_1"));

    // Without any variants at all, the lookups come back empty rather than reading past the data.
    CustomersServicesDispatcher empty(nullptr, Handler(R"({"_services": []})"));
    EXPECT_EQ(empty.GetMaxLevelService(), nullptr);
    EXPECT_EQ(empty.GetTheCheapestUpgradeService(), nullptr);
    // An empty save asks for the default variants, but this catalogue knows none of them, so
    // nothing is bought.
    empty.Deserialize({});
    EXPECT_TRUE(empty.BoughtServices().empty());
}

TEST(ServicesCatalogue, RestoresSavedLevelsWithinBoundsAndDropsUnknownIds) {
    CustomersServicesDispatcher catalogue(nullptr, Handler(kCatalogue));
    // One entry for each case: a level below 0, an id the catalogue lacks, a level above the limit
    // of 1000, and an ordinary one. The variants that survive keep the order of the save.
    const std::vector<SerializedServiceData> saved{
        {"MASSAGE_1", -5}, {"GONE", 3}, {"HAIRCUT_B", 1200}, {"MANIC_COM_1", 7}};
    catalogue.Deserialize(saved);
    EXPECT_EQ(Ids(catalogue.BoughtServices()),
              (std::vector<std::string>{"MASSAGE_1", "HAIRCUT_B", "MANIC_COM_1"}));
    EXPECT_EQ(catalogue.FindService("MASSAGE_1")->CurrentLevel(), 0);
    EXPECT_EQ(catalogue.FindService("HAIRCUT_B")->CurrentLevel(), 1000);
    const auto written = catalogue.Serialize();
    ASSERT_EQ(written.size(), 3u);
    // GONE was dropped, so the fourth saved entry is written back as the third.
    EXPECT_EQ(written[2].ID, "MANIC_COM_1");
    EXPECT_EQ(written[2].CurrentLevel, 7);
    // This goes by required level, not by current level: HAIRCUT_B stands at 1000 and MASSAGE_1 at
    // 0, but MASSAGE_1 requires level 9, the highest among the bought variants.
    EXPECT_EQ(catalogue.GetMaxLevelService(), catalogue.FindService("MASSAGE_1"));
    EXPECT_EQ(catalogue.GetMaxExpProfitService(), catalogue.FindService("MASSAGE_1"));
    // The unbought variants cost 50, 50, 90 and 70, so MANIC_COM_2 and MANIC_COM_3 tie.
    EXPECT_EQ(catalogue.GetTheCheapestUnobtainedService(false), catalogue.FindService("MANIC_COM_2"))
        << "of two equal prices, the earlier in the catalogue";

    // A new game owns the first variants that the catalogue knows, in the default order, at level 0.
    catalogue.Deserialize({});
    // Restoring replaces the earlier state instead of adding to it: HAIRCUT_B is gone and
    // MANIC_COM_1 falls from level 7 back to 0.
    EXPECT_EQ(Ids(catalogue.BoughtServices()), (std::vector<std::string>{"MANIC_COM_1", "MASSAGE_1"}));
    EXPECT_EQ(catalogue.FindService("MANIC_COM_1")->CurrentLevel(), 0);
}

TEST(ServicesCatalogue, TheAuthoredCatalogueHoldsEveryDefaultAndEveryWorkType) {
    CustomerServicesHandler handler;
    std::string error;
    ASSERT_TRUE(LoadDesignAsset(
        std::string(VELORIA_SOURCE_DIR) + "/content/design/CustomerServicesHandler.json", handler, &error))
        << error;
    CustomersServicesDispatcher catalogue(nullptr, handler);
    catalogue.Deserialize({});
    // Default ids that the catalogue lacks are dropped silently, so equal counts show that the
    // authored file holds each default.
    EXPECT_EQ(catalogue.BoughtServices().size(), CustomersServicesDispatcher::DefaultServices().size());
    for (WorkType type : {WorkType::Manicure, WorkType::Haircut, WorkType::Makeup, WorkType::Pedicure,
                          WorkType::Depilation, WorkType::Massage, WorkType::Sauna, WorkType::Hydromassage,
                          WorkType::Solarium, WorkType::Pilling, WorkType::Wrapping})
        EXPECT_FALSE(catalogue.GetServicesByType(type).empty()) << static_cast<int>(type);
    // A first workplace brings two variants of its type, as the next test shows for haircuts.
    EXPECT_GE(catalogue.GetServicesByType(WorkType::Haircut).size(), 2u);
}

TEST(ServicesCatalogue, AFirstWorkplaceOfAKindBringsItsLowestVariants) {
    TestTime time;
    EquipmentConfig hairConfig("HairdressTable", "", "", EquipmentType::Workplace);
    hairConfig.SetWorkType(WorkType::Haircut);
    TestWorkplace first(hairConfig, time, {"default"});
    TestWorkplace second(hairConfig, time, {"default"});
    // No work type is set on this configuration, unlike hairConfig.
    EquipmentConfig deskConfig("ManagerTable", "", "", EquipmentType::Workplace);
    TestWorkplace desk(deskConfig, time, {"default"});

    CustomersServicesDispatcher catalogue(nullptr, Handler(kCatalogue));
    // Starts with a manicure only, so no haircut is owned when the first hairdressing table
    // arrives.
    catalogue.Deserialize(std::vector<SerializedServiceData>{{"MANIC_COM_1", 0}});
    EventsHolder<OnEquipmentGained>::Invoke({&desk});
    EXPECT_EQ(catalogue.BoughtServices().size(), 1u) << "a workplace of no work type brings nothing";
    EventsHolder<OnEquipmentGained>::Invoke({&first});
    // The two lowest come from the list by type, C, B, A. HAIRCUT_A requires level 5 just as
    // HAIRCUT_B does, but it stands third and is left out.
    EXPECT_EQ(Ids(catalogue.BoughtServices()),
              (std::vector<std::string>{"MANIC_COM_1", "HAIRCUT_C", "HAIRCUT_B"}));
    // A second table of the same kind adds nothing; otherwise HAIRCUT_A would be the fourth
    // variant.
    EventsHolder<OnEquipmentGained>::Invoke({&second});
    EXPECT_EQ(catalogue.BoughtServices().size(), 3u);
}

TEST(ServicesCatalogue, BuyingChecksLevelChainAndPurse) {
    // The three pedicures have equal required levels and no swap takes place, so they form the
    // chain A, B, C in the order written. D is alone in its type, so only its level can hold it
    // back.
    CustomersServicesDispatcher catalogue(nullptr, Handler(R"({"_services": [
        {"_id": "A", "_workType": "Pedicure", "_purchaseCost": 0},
        {"_id": "B", "_workType": "Pedicure", "_purchaseCost": 50},
        {"_id": "C", "_workType": "Pedicure", "_purchaseCost": 30},
        {"_id": "D", "_workType": "Sauna", "_levelRequired": 999, "_purchaseCost": 1}]})"));
    catalogue.Deserialize(std::vector<SerializedServiceData>{{"A", 0}});
    // The amounts are chosen to fit the steps below: 60 coins pay for B at 50 and leave 10, too
    // few for C at 30, while 300 gems cover one purchase at 250.
    PlayerData::SetSoft(60);
    PlayerData::SetHard(300);
    std::vector<CurrencyType> failures;
    std::vector<std::string> bought;
    auto failed = EventsHolder<OnFailedPurchase>::Subscribe(
        catalogue, std::function<void(const OnFailedPurchase&)>(
                       [&](const OnFailedPurchase& e) { failures.push_back(e.CurrencyType); }));
    auto purchased = EventsHolder<OnPurchaseService>::Subscribe(
        catalogue, std::function<void(const OnPurchaseService&)>(
                       [&](const OnPurchaseService& e) { bought.push_back(e.Service->ID()); }));
    ServiceData& b = *catalogue.FindService("B");
    ServiceData& c = *catalogue.FindService("C");

    EXPECT_FALSE(catalogue.TryPurchaseService(*catalogue.FindService("D"), false)) << "below its level";
    // C costs 30 and the purse holds 60, so the refusal comes from the chain and not from the
    // price. The check after it confirms that neither refusal took coins.
    EXPECT_FALSE(catalogue.TryPurchaseService(c, false)) << "the variant before it is not bought";
    EXPECT_EQ(PlayerData::SoftMoney(), 60);
    EXPECT_TRUE(catalogue.TryPurchaseService(b, false));
    EXPECT_EQ(PlayerData::SoftMoney(), 10);
    EXPECT_FALSE(catalogue.TryPurchaseService(c, false)) << "10 coins do not pay 30";
    // Of the three refusals so far only the one for lack of coins raises OnFailedPurchase; those
    // for level and chain just return false.
    EXPECT_EQ(failures, std::vector<CurrencyType>{CurrencyType::Soft});
    // Passing true pays in gems, so the 10 coins no longer matter. The chain is satisfied because
    // B is bought by now.
    EXPECT_TRUE(catalogue.TryPurchaseService(c, true));
    EXPECT_EQ(PlayerData::HardMoney(), 50) << "gems buy any variant for 250";
    EXPECT_EQ(bought, (std::vector<std::string>{"B", "C"}));

    // The same call acts as an upgrade once a variant is bought: the level goes from 0 to 1, the
    // coins stay at 10, and B is not listed a second time.
    EXPECT_TRUE(catalogue.TryPurchaseService(b, false)) << "a bought variant is upgraded, free";
    EXPECT_EQ(b.CurrentLevel(), 1);
    EXPECT_EQ(PlayerData::SoftMoney(), 10);
    EXPECT_EQ(Ids(catalogue.BoughtServices()), (std::vector<std::string>{"A", "B", "C"}));
}

TEST(ServicesReward, RaisesTheLevelWithinBoundsAndIgnoresWhatItCannotApply) {
    CustomersServicesDispatcher catalogue(nullptr, Handler(kCatalogue));
    // Two levels below the limit, so a grant of 5 would reach 1003 and has to stop at 1000.
    catalogue.Deserialize(std::vector<SerializedServiceData>{{"MANIC_COM_1", 998}});
    ServicesRewardHandler handler(catalogue);
    // The service id travels as the reward's data and the number of levels as its 64-bit amount.
    auto grant = [](std::string id, std::int64_t levels) {
        OnGetReward reward;
        reward.Rewards.emplace_back(RewardType::UpdateService, std::move(id), std::nullopt, levels, 0,
                                    std::nullopt, false);
        EventsHolder<OnGetReward>::Invoke(reward);
    };
    grant("MANIC_COM_1", 5);
    EXPECT_EQ(catalogue.FindService("MANIC_COM_1")->CurrentLevel(), 1000);
    grant("MASSAGE_1", 3);
    EXPECT_EQ(catalogue.FindService("MASSAGE_1")->CurrentLevel(), 3) << "bought or not, the level rises";
    // None of these four grants may change anything: no levels, negative levels, an unknown id and
    // an empty id. Had -4 been applied, MASSAGE_1 would have dropped below 3.
    grant("MASSAGE_1", 0);
    grant("MASSAGE_1", -4);
    grant("NOPE", 2);
    grant("", 2);
    EXPECT_EQ(catalogue.FindService("MASSAGE_1")->CurrentLevel(), 3);
    // This is 4294967297. Cut to 32 bits it would become 1 and give level 4, so reaching 1000
    // shows that the limit is applied before any narrowing.
    grant("MASSAGE_1", (std::int64_t{1} << 32) + 1);
    EXPECT_EQ(catalogue.FindService("MASSAGE_1")->CurrentLevel(), 1000)
        << "a huge grant does not wrap around";
}

}  // namespace
}  // namespace veloria
