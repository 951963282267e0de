// The construction snap: construction mode opens on the slot or area of what the tutorial asks for, once
// per stay.
#include "../salon_slots/test_salon.h"
#include "game/salon/camera/construction_camera_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veloria {
namespace {

using namespace veloria::testing;

// Answers from plain fields that a test sets, and logs both kinds of Open in one list, a slot by
// its name and an area by its id.
class FakeConstruction final : public ISnappableConstruction {
public:
    [[nodiscard]] Step CurrentStep() const override { return step; }
    [[nodiscard]] bool HasTarget() const override { return hasTarget; }
    [[nodiscard]] engine::Subject<>& OnViewInitialized() override { return viewInitialized; }
    void Open(EquipmentSlot& slot) override { opened.push_back(slot.Name()); }
    void Open(BaseArea& area) override { opened.push_back(area.ID()); }

    Step step = Step::SelectingSlot;
    bool hasTarget = false;
    engine::Subject<> viewInitialized;
    std::vector<std::string> opened;
};

/// A hall with a reception and a manicure table that has a slot in the hall and one in the side room.
class ConstructionSnapTest : public ::testing::Test, public TestSalon {
protected:
    // The catalogue, slots and areas are filled in before Start. The handler is made last because
    // it takes the pointer to the salon as it is after Start.
    void SetUp() override {
        catalogue.items = {{"Reception"}, {"ManicureTable", EquipmentType::Workplace, WorkType::Manicure}};
        AddSlot("MainArea", EquipmentType::Workplace, 0, {"Reception"});
        AddSlot("MainArea", EquipmentType::Workplace, 1, {"ManicureTable"});
        AddSlot("SideArea", EquipmentType::Workplace, 0, {"ManicureTable"});
        catalogue.entries = {{"SideArea", "area", VeloriaClass::None, 0, 500, 0, 60}};
        AddArea("MainArea", "MainArea");
        AddArea("SideArea", "AdditionalZoneArea");
        ASSERT_TRUE(Start());
        // The tutorial's wish is read through a function that looks at the asked field on each
        // call, so a test can change it after the handler exists.
        handler = std::make_unique<ConstructionCameraHandler>(
            ConstructionCameraHandler::Services{.states = &states,
                                                .construction = &construction,
                                                .salon = salon.get(),
                                                .configs = &catalogue,
                                                .tutorialBuyable = [this] { return asked; }});
    }
    // The handler was given a plain pointer to the salon, so it is destroyed first.
    void TearDown() override {
        handler.reset();
        salon.reset();
    }

    void Reopen() { construction.viewInitialized.Raise(); }

    FakeConstruction construction;
    // Null means that the tutorial asks for nothing.
    IBuyable* asked = nullptr;
    std::unique_ptr<ConstructionCameraHandler> handler;
};

// The target is a variant, and std::get throws on the wrong alternative, so each line checks the
// kind of target as well as which one it is.
TEST_F(ConstructionSnapTest, TargetsFollowWhatIsAskedAndWhatIsOpen) {
    EXPECT_EQ(std::get<BaseArea*>(ChooseSnapTarget(*salon, catalogue, Model("ManicureTable")))->ID(),
              "MainArea")
        << "with nothing open, an item leads to the first area";
    BaseArea* side = salon->FindArea("SideArea");
    EXPECT_EQ(std::get<BaseArea*>(ChooseSnapTarget(*salon, catalogue, *side)), side);

    // Once the hall is open, the table leads to a slot. Slot 0 takes only the reception, which
    // leaves slot 1.
    salon->Buy("MainArea");
    EXPECT_EQ(std::get<EquipmentSlot*>(ChooseSnapTarget(*salon, catalogue, Model("ManicureTable")))->Name(),
              "MainArea/1");
    // The reception only serves to fill the slot here. The table's other slot is in the side room,
    // which is still closed, so the choice falls back to the hall.
    salon->GetEquipmentSlot("MainArea", EquipmentType::Workplace, 1)
        ->SetCurrentEquipment(&Model("Reception"));
    EXPECT_EQ(std::get<BaseArea*>(ChooseSnapTarget(*salon, catalogue, Model("ManicureTable")))->ID(),
              "MainArea")
        << "no free slot in an open area: the area of its first slot";
}

TEST_F(ConstructionSnapTest, SnapsOncePerStayAndOnlyWhileChoosingASlot) {
    Reopen();
    EXPECT_TRUE(construction.opened.empty()) << "the tutorial asks for nothing";
    asked = salon->FindArea("SideArea");
    // The two refusals are tried one at a time, first a target already chosen, then another step,
    // so that each is the sole reason for not snapping. Neither uses up the snap, since the next
    // Reopen still opens the side room.
    construction.hasTarget = true;
    Reopen();
    construction.hasTarget = false;
    construction.step = ISnappableConstruction::Step::Other;
    Reopen();
    EXPECT_TRUE(construction.opened.empty());

    construction.step = ISnappableConstruction::Step::SelectingSlot;
    Reopen();
    Reopen();
    EXPECT_EQ(construction.opened, std::vector<std::string>{"SideArea"}) << "once per stay";

    // A change to a state other than construction ends the stay. The tutorial's wish is unchanged,
    // so the same event snaps a second time.
    NamedState main("MainApplicationState");
    states.current.Set(&main);
    Reopen();
    EXPECT_EQ(construction.opened.size(), 2u) << "leaving construction mode allows the next snap";
}

}  // namespace
}  // namespace veloria
