/*
 * Exercises the influencers from their first card to their place at the equipment. Cards arrive
 * through reward events or direct calls, open an influencer and pay for its levels; its multiplier
 * then feeds the income of the equipment it is seated at. The tests read the results from the
 * properties, from the `events` log of what was announced and from the service's totals. The
 * remaining tests cover sorting, the draw for rewards, the locked hint, and a save read back by a
 * second service.
 */
#include "influencers_fixture.h"

#include "game/framework/events/reward_events.h"
#include "game/framework/localization/localization.h"
#include "game/framework/memory_preferences.h"

#include "game/framework/rewards/reward_config.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace influencers_test {
namespace {

// The count goes into the whole-number field; the amount after it, which carries experience in
// other rewards, stays 0.
RewardConfig Cards(const std::string& id, std::int64_t count) {
    return RewardConfig(RewardType::InfluencerCard, id, std::nullopt, count, 0, std::nullopt, false);
}

TEST_F(InfluencersTest, TheFirstCardOpensAtOnceAndLaterLevelsWaitForTheUpgrade) {
    IInfluencer& marisol = Get("InfluencerCom1");
    EXPECT_FALSE(marisol.Exists());
    // An influencer the player does not have yet costs a single card.
    EXPECT_EQ(marisol.GetUpgradeCost(), 1);

    // Of the three cards one is spent at once on opening level 1, which leaves two. Only the
    // opening is announced, and the whole reward asks for one save.
    EventsHolder<OnGetReward>::Invoke({.Rewards = {Cards("InfluencerCom1", 3)}});
    EXPECT_EQ(marisol.Level().Value(), 1);
    EXPECT_EQ(marisol.Cards().Value(), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"available InfluencerCom1"}));
    EXPECT_EQ(saveRequests, 1);
    // Two cards meet the cost of level 2 exactly.
    EXPECT_TRUE(service.InfluencersToUpgradeExist().Value());
    EXPECT_TRUE(marisol.TryUpgrade());
    EXPECT_EQ(marisol.Level().Value(), 2);
    EXPECT_EQ(marisol.Cards().Value(), 0);
    EXPECT_EQ(events.back(), "upgraded InfluencerCom1");
    EXPECT_FALSE(service.InfluencersToUpgradeExist().Value());
    // Four cards are due now; three do not do.
    marisol.AddCards(3);
    // A refused upgrade returns false and leaves the level as it was.
    EXPECT_FALSE(marisol.TryUpgrade());
    EXPECT_EQ(marisol.Level().Value(), 2);
}

TEST_F(InfluencersTest, CardsForAnUnknownInfluencerChangeNothingAndTheOtherLinesStillApply) {
    // The unknown name comes first on purpose for this check: stopping at it would lose the card
    // for the second influencer.
    EventsHolder<OnGetReward>::Invoke({.Rewards = {Cards("Nobody", 5), Cards("InfluencerCom2", 1)}});
    EXPECT_EQ(Get("InfluencerCom2").Level().Value(), 1);
    for (const IInfluencer* influencer : service.GetAllInfluencers())
        if (influencer->Id() != "InfluencerCom2") EXPECT_EQ(influencer->Cards().Value(), 0);
}

// 1.125 is 12.5 percent and rounds down to 12, while 1.375 is 37.5 percent and rounds up to 38. A
// float holds both exactly, so they are true halves.
TEST_F(InfluencersTest, PercentTextsRoundHalvesToEvenAndStayEmptyUntilObtained) {
    for (const auto& [multiplier, text] : std::vector<std::pair<float, std::string>>{
             {1.5f, "+50%"}, {1.25f, "+25%"}, {1.125f, "+12%"}, {1.375f, "+38%"}, {1.0f, "+0%"}})
        EXPECT_EQ(Influencer::ToPercentText(multiplier), text) << multiplier;
    IInfluencer& lumina = Get("InfluencerEpic1");
    EXPECT_EQ(lumina.GetCurrentMultiplierString(), "");
    EXPECT_FLOAT_EQ(lumina.Multiplier().Value(), 1.4f);  // the level-1 value already
    lumina.AddCards(1);
    EXPECT_EQ(lumina.GetCurrentMultiplierString(), "+40%");
    // The second level of this influencer has the multiplier 1.8.
    EXPECT_EQ(lumina.GetNextLevelMultiplierString(), "+80%");
}

TEST_F(InfluencersTest, AnotherClassHalvesTheBonus) {
    EquipmentModel& table = Table();               // class Veloria
    IInfluencer& tavi = Get("InfluencerCom2");     // class Nature, 1.6
    IInfluencer& marisol = Get("InfluencerCom1");  // class Veloria, 1.5
    tavi.AddCards(1);
    marisol.AddCards(1);
    // Only the part above 1 is halved: 1.6 becomes 1 + 0.6 / 2 = 1.3. Without any equipment to
    // compare with, the full value holds.
    EXPECT_FLOAT_EQ(tavi.GetMultiplierForEquipment(&table), 1.3f);
    EXPECT_FLOAT_EQ(tavi.GetMultiplierForEquipment(nullptr), 1.6f);
    EXPECT_FLOAT_EQ(marisol.GetMultiplierForEquipment(&table), 1.5f);
    // Seating changes the influencer's own multiplier to the value that holds at that table, and
    // the table's income takes the same number.
    service.AssignEquipment(SlotOf("ManicureTable", 1), tavi);
    EXPECT_FLOAT_EQ(tavi.Multiplier().Value(), 1.3f);
    EXPECT_FLOAT_EQ(Income("ManicureTable"), 1.3f);
}

TEST_F(InfluencersTest, SortingPutsObtainedFirstThenClassThenMultiplierThenName) {
    Get("InfluencerCom1").AddCards(1);   // Marisol 1.5, Veloria
    Get("InfluencerEpic1").AddCards(1);  // Lumina 1.4, Veloria
    Get("InfluencerCom2").AddCards(1);   // Tavi 1.6, Nature
    std::vector<IInfluencer*> list = service.GetAllInfluencers();
    const auto order = [&](std::optional<VeloriaClass> filter) {
        // Sorting needs a strict order, so an influencer compared with itself must give 0, as
        // checked at the end.
        std::ranges::sort(list, [&](IInfluencer* a, IInfluencer* b) { return a->CompareTo(*b, filter) < 0; });
        std::vector<std::string> names;
        for (IInfluencer* i : list) names.push_back(i->Config().Name());
        return names;
    };
    // Zephyra has no cards and therefore comes last in both orders. The others run from 1.6 down
    // to 1.4.
    EXPECT_EQ(order(std::nullopt), (std::vector<std::string>{"Tavi", "Marisol", "Lumina", "Zephyra"}));
    // The asked-for class outranks the multiplier, so Tavi falls behind the two Veloria
    // influencers in spite of the 1.6.
    EXPECT_EQ(order(VeloriaClass::Veloria),
              (std::vector<std::string>{"Marisol", "Lumina", "Tavi", "Zephyra"}));
    IInfluencer& zephyra = Get("InfluencerRare1");
    EXPECT_EQ(zephyra.CompareTo(zephyra), 0);
}

TEST_F(InfluencersTest, TheLastInfluencerOfARarityIsNotDrawnNextForIt) {
    // The draw is random, so one round could pass by luck; twenty make a repeat very likely to
    // show.
    for (int round = 0; round < 20; ++round) {
        IInfluencer* first = service.GetInfluencerForReward(Rarity::Common);
        ASSERT_NE(first, nullptr);
        // Receiving cards is what marks an influencer as the last one of its rarity, so the cards
        // must be added before the second draw.
        service.AddCards(first->Id(), 1);
        IInfluencer* second = service.GetInfluencerForReward(Rarity::Common);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(second->Id(), first->Id());
        service.AddCards(second->Id(), 1);
    }
    // A rarity of one: once it got cards, its draw yields nobody, while other rarities still draw.
    service.AddCards("InfluencerEpic1", 1);
    EXPECT_EQ(service.GetInfluencerForReward(Rarity::Epic), nullptr);
    EXPECT_NE(service.GetInfluencerForReward(Rarity::Rare), nullptr);
    // No influencer belongs to this rarity, so the draw finds nobody.
    EXPECT_EQ(service.GetInfluencerForReward(Rarity::None), nullptr);
}

// Follows one table with two slots through every kind of move. The bonuses are added and not
// multiplied, and after each step the slots, the influencers and the income have to agree.
TEST_F(InfluencersTest, SeatingKeepsSlotsAndInfluencersConsistentAndSumsTheBonuses) {
    Table();
    IInfluencer& marisol = Get("InfluencerCom1");   // 1.5
    IInfluencer& lumina = Get("InfluencerEpic1");   // 1.4
    IInfluencer& zephyra = Get("InfluencerRare1");  // 1.25, another class: 1.125 here
    for (IInfluencer* i : {&marisol, &lumina, &zephyra}) i->AddCards(1);
    const auto first = SlotOf("ManicureTable", 1);
    const auto second = SlotOf("ManicureTable", 2);

    service.AssignEquipment(first, marisol);
    service.AssignEquipment(second, zephyra);
    // 1 + 0.5 + 0.125 = 1.625; multiplying 1.5 by 1.125 would give 1.6875 instead.
    EXPECT_FLOAT_EQ(Income("ManicureTable"), 1.625f);
    // The influencers raise the income only, so the speed stays at 1.
    EXPECT_FLOAT_EQ(
        service.GetEquipmentIncomeMultiplier("ManicureTable", EquipmentPropertyType::Speed).Value(), 1);

    // Into an occupied slot: the former occupant sits nowhere.
    events.clear();
    service.AssignEquipment(first, lumina);
    EXPECT_EQ(events, (std::vector<std::string>{"removed InfluencerCom1 1", "assigned InfluencerEpic1 1"}));
    EXPECT_FALSE(marisol.IsAssignedToEquipment());
    EXPECT_EQ(service.GetInfluencerAssignedToSlot(first).Value(), &lumina);
    // Lumina's 0.4 replaces Marisol's 0.5 next to the unchanged 0.125 in the second slot.
    EXPECT_FLOAT_EQ(Income("ManicureTable"), 1.525f);

    // Into its own slot: out and in again, the same bonus.
    events.clear();
    service.AssignEquipment(first, lumina);
    EXPECT_EQ(events, (std::vector<std::string>{"removed InfluencerEpic1 1", "assigned InfluencerEpic1 1"}));
    EXPECT_FLOAT_EQ(Income("ManicureTable"), 1.525f);

    // From one slot to the other: it leaves the first, and the second's occupant leaves too.
    events.clear();
    service.AssignEquipment(second, lumina);
    // Both slots are cleared before the new seat is announced, so a listener never sees an
    // influencer in two places or two in one slot.
    EXPECT_EQ(events, (std::vector<std::string>{"removed InfluencerEpic1 1", "removed InfluencerRare1 2",
                                                "assigned InfluencerEpic1 2"}));
    EXPECT_FALSE(service.IsSlotAssigned(first));
    // Lumina is now the only one at the table, since Zephyra had to leave the second slot.
    EXPECT_FLOAT_EQ(Income("ManicureTable"), 1.4f);

    // Levelling a seated influencer shows at once.
    lumina.AddCards(2);
    // Level 2 costs the two cards just added and brings the multiplier from 1.4 to 1.8.
    ASSERT_TRUE(lumina.TryUpgrade());
    EXPECT_FLOAT_EQ(Income("ManicureTable"), 1.8f);

    service.UnassignEquipment(second);
    EXPECT_FLOAT_EQ(Income("ManicureTable"), 1.0f);
    // An influencer without a seat carries a default slot, and the income is back at its neutral
    // 1.
    EXPECT_EQ(lumina.AssignedSlot().Value(), EquipmentSlotData{});
}

TEST_F(InfluencersTest, TheLockedHintNamesTheListBeforeTheCollectionOrReadsOnWithoutIt) {
    veloria::testing::MemoryPreferences preferences;
    Localization texts{LocalizationContainer::LoadFolder(VELORIA_SOURCE_DIR "/content/text"), preferences,
                       "en"};
    // Without the name of a list the sentence still has to read as a whole, with no gap where the
    // name would stand.
    EXPECT_EQ(service.NotAvailableTip(), "Finish the to-do list to meet the influencers.");
    InfluencersService named;
    // The callback returns a text key and not the name itself; the hint looks it up and shows Busy
    // Days.
    named.Configure(configs, {}, formulasService, random,
                    [] { return std::optional<std::string>("TODOLIST_3"); });
    EXPECT_EQ(named.NotAvailableTip(), "Finish the to-do list Busy Days to meet the influencers.");
}

TEST_F(InfluencersTest, TheSaveRestoresCardsLevelsAndSeats) {
    // Influencers without any progress are left out of the save, so a new game writes an empty
    // list.
    EXPECT_EQ(service.Serialize().Influencers.size(), 0u);
    EXPECT_TRUE(service.Serialize().AskAboutInfluencerSwap);
    Table();
    // One card opens level 1 and two remain, which is what the restored service has to show.
    Get("InfluencerCom1").AddCards(3);
    service.AssignEquipment(SlotOf("ManicureTable", 2), Get("InfluencerCom1"));
    service.SetAskAboutInfluencerSwap(false);
    const SerializedInfluencers saved = service.Serialize();
    ASSERT_EQ(saved.Influencers.size(), 1u);

    InfluencersService restored;
    restored.Configure(
        configs, [this](std::string_view id) -> IEquipment* { return factory.Find(std::string(id)); },
        formulasService, random);
    restored.Initialize();
    // Cleared after Initialize so that the log holds only what reading the save announces.
    events.clear();
    restored.Deserialize(&saved);
    IInfluencer* marisol = restored.GetInfluencer("InfluencerCom1");
    EXPECT_EQ(marisol->Level().Value(), 1);
    EXPECT_EQ(marisol->Cards().Value(), 2);
    EXPECT_EQ(restored.GetInfluencerAssignedToSlot(SlotOf("ManicureTable", 2)).Value(), marisol);
    EXPECT_FLOAT_EQ(
        restored.GetEquipmentIncomeMultiplier("ManicureTable", EquipmentPropertyType::Income).Value(), 1.5f);
    // The seat is announced again, but not the influencer's opening, since that happened before
    // the save.
    EXPECT_EQ(events, (std::vector<std::string>{"assigned InfluencerCom1 2"}));
    EXPECT_FALSE(restored.AskAboutInfluencerSwap());
    restored.Dispose();
}

TEST_F(InfluencersTest, ASeatOnEquipmentTheSalonDoesNotKnowIsDroppedButTheProgressKept) {
    SerializedInfluencers saved;
    // Level 3 with 4 cards, seated at equipment that cannot be found.
    saved.Influencers.push_back({"InfluencerEpic1", 3, 4, {"Teleporter", 1}});
    // An entry for an influencer missing from the configuration must not disturb the one before
    // it.
    saved.Influencers.push_back({"Unknown", 1, 1, {}});
    service.Deserialize(&saved);
    IInfluencer& lumina = Get("InfluencerEpic1");
    EXPECT_EQ(lumina.Level().Value(), 3);
    EXPECT_EQ(lumina.Cards().Value(), 4);
    EXPECT_FALSE(lumina.IsAssignedToEquipment());
    EXPECT_FALSE(service.IsSlotAssigned({"Teleporter", 1}));

    // Assigning directly is refused in the same way as a seat from the save.
    service.AssignEquipment({"Teleporter", 2}, lumina);
    EXPECT_FALSE(lumina.IsAssignedToEquipment());
    // Asking for the income of unknown equipment gives the neutral multiplier.
    EXPECT_FLOAT_EQ(Income("Teleporter"), 1.0f);
}

}  // namespace
}  // namespace influencers_test
