// The floor and walls of an area: their looks, what is worn and previewed, their save, and where their
// markers stand in the salon.
#include "game/salon/construction/construction_actions.h"
#include "game/salon/model/area.h"
#include "game/salon/slots/area_part.h"
#include "game/salon/views/salon_plan.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace veloria {
namespace {

// Builds a save record for the hall. The state is stored as a plain number, and an empty skins
// record stands for a save that has no looks.
SerializedArea Record(ConstructableState state, SerializedSkinsData floor, SerializedSkinsData wall) {
    SerializedArea record;
    record.ID = "MainArea";
    record.State = static_cast<std::int32_t>(state);
    record.FloorSkinData = std::move(floor);
    record.WallSkinData = std::move(wall);
    return record;
}

class AreaPartsTest : public ::testing::Test {
protected:
    // Built anew for each test with no services. It starts closed, which is why the selection test
    // has to load an open record first.
    BaseArea area{AreaSettings{.id = "MainArea", .kind = "MainArea"}, AreaServices{}};
};

TEST_F(AreaPartsTest, ANewPartOwnsAndWearsItsFreeLookAndOffersThreeLooks) {
    // The casts give both pointers one common type. Without them the braced list could not be
    // deduced from a Floor pointer and a Wall pointer.
    for (AreaPart* part : {static_cast<AreaPart*>(&area.Floor()), static_cast<AreaPart*>(&area.Wall())}) {
        ISkinsController& skins = part->Controller();
        ASSERT_EQ(skins.AllSkins().size(), 3u);
        EXPECT_EQ(skins.AllSkins()[0]->Id(), "default");
        EXPECT_EQ(skins.AllSkins()[1]->Type(), SkinType::WhiteGold);
        EXPECT_EQ(skins.AllSkins()[2]->Type(), SkinType::Pomella);
        // A new part is already wearing the free look, before any save is read.
        EXPECT_EQ(part->SerializeSkins().CurrentSkin, "default");
        EXPECT_EQ(part->SerializeSkins().AvailableSkins, std::vector<std::string>{"default"});
        EXPECT_EQ(part->ShownLook().Value(), "default");
    }
    // The preview path is made of the part's atlas, the area and the look. Walls add a piece name,
    // "back_x", where floors have none.
    EXPECT_EQ(area.Floor().Controller().AllSkins()[1]->Preview(), "world_floors:MainArea/white_gold");
    EXPECT_EQ(area.Wall().Controller().AllSkins()[2]->Preview(), "world_walls:MainArea/pomella/back_x");
}

TEST_F(AreaPartsTest, AreaRecordsKeepTheLooksOfFloorAndWallsApart) {
    // Floor and walls get different looks, so a mix-up between the two records would show. The
    // save holds the look's id, "premium", while ShownLook gives the name used for drawing,
    // "white_gold".
    const SerializedArea saved = Record(ConstructableState::Available, {"premium", {"default", "premium"}},
                                        {"pomella", {"default", "pomella"}});
    area.Deserialize(&saved);
    EXPECT_EQ(area.Floor().ShownLook().Value(), "white_gold");
    EXPECT_EQ(area.Wall().ShownLook().Value(), "pomella");

    BaseArea restarted{AreaSettings{.id = "MainArea", .kind = "MainArea"}, AreaServices{}};
    // Goes through a second area, so the check covers writing as well as reading.
    const SerializedArea written = area.Serialize();
    restarted.Deserialize(&written);
    EXPECT_EQ(restarted.Floor().SerializeSkins().CurrentSkin, "premium");
    EXPECT_EQ(restarted.Floor().SerializeSkins().AvailableSkins,
              (std::vector<std::string>{"default", "premium"}));
    EXPECT_EQ(restarted.Wall().SerializeSkins().CurrentSkin, "pomella");
}

TEST_F(AreaPartsTest, ARecordWithoutLooksOrWithUnknownOnesLeavesTheFreeLookWorn) {
    // The floor has no saved look at all, and the walls name one that does not exist both as worn
    // and as owned. Both must end on the free look, not on nothing.
    const SerializedArea older = Record(ConstructableState::Available, {}, {"marble", {"marble"}});
    area.Deserialize(&older);
    EXPECT_EQ(area.Floor().SerializeSkins().CurrentSkin, "default");
    EXPECT_EQ(area.Wall().SerializeSkins().CurrentSkin, "default");
    EXPECT_EQ(area.Wall().ShownLook().Value(), "default");
    // A null record changes nothing, so the look worn before stays.
    area.Deserialize(nullptr);
    EXPECT_EQ(area.Floor().SerializeSkins().CurrentSkin, "default");
}

TEST_F(AreaPartsTest, APreviewShowsALookWithoutWearingIt) {
    Floor& floor = area.Floor();
    floor.PreviewSkin("pomella");
    EXPECT_EQ(floor.ShownLook().Value(), "pomella");
    // The save reads the worn look, so a preview that is open while saving is not written.
    EXPECT_EQ(floor.SerializeSkins().CurrentSkin, "default");
    floor.PreviewSkin("no such look");
    EXPECT_EQ(floor.ShownLook().Value(), "pomella") << "an unknown look changes nothing";
    // Ending the preview goes back to the worn look, which was "default" throughout.
    floor.ClearSkinPreview();
    EXPECT_EQ(floor.ShownLook().Value(), "default");

    // Wearing a look while another is previewed shows the worn one.
    floor.PreviewSkin("pomella");
    // The look is owned first and then worn. The change of worn look must replace the preview
    // without a call to ClearSkinPreview.
    floor.Controller().SetSkinAsAvailable("premium");
    floor.Controller().SetCurrentSkin("premium");
    EXPECT_EQ(floor.ShownLook().Value(), "white_gold");
}

TEST_F(AreaPartsTest, OnlyAnOpenAreasPartsArePickedAndTheirPremiumLooksCostGems) {
    EXPECT_FALSE(area.Floor().CanBeSelected());
    // No looks are given, so the area being open is the only thing this record changes.
    const SerializedArea open = Record(ConstructableState::Available, {}, {});
    area.Deserialize(&open);
    EXPECT_TRUE(area.Floor().CanBeSelected());

    ISkinsController& skins = area.Wall().Controller();
    // One action for the look being worn and one for a look not owned: the first has nothing to
    // press, the second offers a purchase with gems.
    AreaPartSkinAction free(area.Wall(), *skins.AllSkins()[0], area.Wall());
    AreaPartSkinAction premium(area.Wall(), *skins.AllSkins()[1], area.Wall());
    EXPECT_TRUE(free.Buttons().empty()) << "worn";
    EXPECT_EQ(premium.Buttons(), std::vector<ConstructionActionType>{ConstructionActionType::BuyHard});
    EXPECT_EQ(premium.HardCost(), AreaPartSkinAction::kPremiumHardCost);
    // The sender differs by part, so the same kind of purchase is told apart as walls or floor.
    EXPECT_EQ(premium.Sender(), "buy_walls_skin");
    AreaPartSkinAction floor(area.Floor(), *area.Floor().Controller().AllSkins()[2], area.Floor());
    EXPECT_EQ(floor.Sender(), "buy_floor_skin");
}

// Reads the plan that the game ships with. If parsing fails, the error is recorded and an empty
// plan returned, and the caller then stops at its check for areas.
SalonPlan ReadPlan() {
    std::ifstream file(std::string(VELORIA_SOURCE_DIR) + "/content/scenes/salon_plan.json");
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    auto plan = SalonPlan::Parse(text.str(), &error);
    EXPECT_TRUE(plan) << error;
    return plan ? std::move(*plan) : SalonPlan{};
}

TEST(SalonPlanLooksTest, EveryRoomsFloorMarkerStandsOnItsFloorAndItsWallsMarkerRightAboveIt) {
    const SalonPlan plan = ReadPlan();
    ASSERT_FALSE(plan.areas.empty());
    // Taken by reference on purpose: AreaAt returns a pointer into plan.areas, and the checks
    // compare addresses. A copy of the area would not match.
    for (const auto& area : plan.areas) {
        EXPECT_EQ(plan.AreaAt(plan.FloorPoint(area)), &area) << area.id;
        const engine::Vec2 wall = plan.WallPoint(area);
        bool aboveFloor = false;
        // Probes downwards from the walls marker in half steps, from 0.5 to 7.5, and stops at the
        // first point that lies on this area's own floor. Landing on a neighbour's floor does not
        // count.
        for (float drop = 0.5f; drop < 8 && !aboveFloor; drop += 0.5f)
            aboveFloor = plan.AreaAt({wall.x, wall.y - drop}) == &area;
        EXPECT_TRUE(aboveFloor) << area.id << ": its own floor lies right below its walls marker";
    }
}

}  // namespace
}  // namespace veloria
