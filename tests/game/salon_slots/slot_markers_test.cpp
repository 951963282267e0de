// The salon's in-world markers: what a slot or an area offers, and the bubbles the player taps through a
// purchase, built from the real template.
#include "../framework_windows/windows_fixture.h"
#include "engine/data/component_registry.h"
#include "engine/graphics/camera.h"
#include "engine/ui/image.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/window_events.h"
#include "game/framework/input/input_controller.h"
#include "game/salon/construction/ui/construction_slot_ui.h"
#include "game/salon/slots/marker_state.h"
#include "game/salon/slots/salon_markers.h"
#include "game/salon/views/salon_plan.h"
#include "test_salon.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace veloria {
namespace {

using namespace veloria::testing;

// Sizes 0 and 12 give the same pair of scales, so zooming in further stops shrinking a marker.
// Between 24 and 30 a workplace marker grows from 20 to 23, and at 40 it has reached 26. Decor
// runs from 17.6 to 23.6 over the same cases.
TEST(MarkerGeometryTest, ScaleFollowsTheZoomWithinEachKindsRange) {
    // orthographic size, workplace scale, decor scale
    const std::vector<std::tuple<float, float, float>> cases = {
        {12, 20, 17.6f}, {24, 20, 18}, {40, 26, 23.6f}, {30, 23, 23}, {0, 20, 17.6f}};
    for (const auto& [size, workplace, decor] : cases) {
        // The tolerance is there because values such as 17.6 have no exact float form. The size is
        // printed on failure to tell which row broke.
        EXPECT_NEAR(MarkerScale(size, true), workplace, 1e-4) << size;
        EXPECT_NEAR(MarkerScale(size, false), decor, 1e-4) << size;
    }
    // The longer side fills the box and the other keeps the proportion: 200 by 100 in a box of 4
    // gives 4 wide and 100 * 4 / 200 = 2 high.
    EXPECT_EQ(IconSize({200, 100}, 4), engine::Vec2(4, 2));
    EXPECT_EQ(IconSize({100, 200}, 4), engine::Vec2(2, 4));
    EXPECT_EQ(IconSize({0, 0}, 3), engine::Vec2(3, 3)) << "an empty sprite keeps the box";
}

/// A salon with an open-able hall (reception, a slot selling a lamp before a vase) and a side room at
/// level 3, shown by markers built from the game's template.
/// Construction mode as the markers see it: only whether the player is building.
class BuildingSwitch final : public IConstructionService {
public:
    // The markers hold this object through its interface and see the change in the property that
    // `CurrentState` returns, so a test switches building on or off while they are shown.
    void Set(ConstructionState state) { _state.Set(state); }
    engine::Subject<>& OnViewInitialized() override { return _initialized; }
    const engine::ReadOnlyProperty<ConstructionState>& CurrentState() const override { return _state; }
    const engine::ReadOnlyProperty<ConstructionTarget>& CurrentTarget() const override { return _target; }
    const engine::ReactiveCollection<ConstructionTarget>& AvailableTargets() const override {
        return _targets;
    }
    const engine::ReadOnlyProperty<ConstructionAction*>& CurrentAction() const override { return _action; }
    const engine::ReactiveCollection<ConstructionAction*>& AvailableActions() const override {
        return _actions;
    }
    // The commands are inert, so nothing the markers call here can move the state; it changes
    // through `Set` alone.
    void Open(ConstructionTarget) override {}
    void ReturnToPreviousState() override {}
    bool TryExitConstructionMode() override { return false; }
    void PerformCurrentAction(ConstructionActionType) override {}
    void SetCurrentAction(ConstructionAction*) override {}
    void SwitchTarget(bool) override {}

private:
    engine::Subject<> _initialized;
    engine::Property<ConstructionState> _state{ConstructionState::None};
    engine::Property<ConstructionTarget> _target{};
    engine::ReactiveCollection<ConstructionTarget> _targets;
    engine::Property<ConstructionAction*> _action{nullptr};
    engine::ReactiveCollection<ConstructionAction*> _actions;
};

class SlotMarkersTest : public WindowsTest, public TestSalon {
protected:
    // Catalogue, layout and plan must be complete before `Start`, which injects the first two into
    // the salon. The balance is set here as well, ahead of any purchase a test makes.
    SlotMarkersTest() {
        PlayerData::SetSoft(1'000'000);
        catalogue.items = {{"Reception"},
                           {"HairdressTable", EquipmentType::Workplace, WorkType::Haircut},
                           {"Lamp", EquipmentType::Decor, WorkType::None, {"default"}},
                           {"Vase", EquipmentType::Decor, WorkType::None, {}}};
        const std::vector<std::tuple<std::string, EquipmentType, int, std::vector<std::string>>> places = {
            {"MainArea", EquipmentType::Workplace, 0, {"Reception"}},
            {"MainArea", EquipmentType::Decor, 1, {"Lamp", "Vase"}},
            {"SideArea", EquipmentType::Workplace, 0, {"HairdressTable"}}};
        // One table feeds both the salon's slots and the plan, so the two agree on area, index and
        // allowed items. The shelf gets the plan id "MainArea1" and stands at (1, 0), while its
        // bubble is looked up as "Marker_MainArea_1".
        for (const auto& [area, type, index, allowed] : places) {
            AddSlot(area, type, index, allowed);
            plan.slots.push_back({area + std::to_string(index), area, index, "", allowed, {float(index), 0}});
        }
        catalogue.entries = {{"SideArea", "area", VeloriaClass::None, 0, 500, 0, 60}};
        AddArea("MainArea", "MainArea");
        AddArea("SideArea", "AdditionalZoneArea", 3);
        plan.areas = {{.id = "MainArea", .floor = {{0, 0}, {4, 0}, {4, 4}}},
                      {.id = "SideArea", .floor = {{10, 0}, {14, 0}, {14, 4}}}};
    }
    // Ends the salon while `building` and `plan` still exist. Left to the member destructors,
    // those two would go before the salon, which sits in a base class.
    ~SlotMarkersTest() override { salon.reset(); }

    BuildingSwitch building;

    /// The markers as the salon scene makes them: after the slots exist, before the save is read.
    SalonMarkers& ShowMarkers() {
        auto& markers = scene().CreateRoot("Salon").AddComponent<SalonMarkers>();
        // The tutorial service is left empty, so these markers work without one.
        markers.Inject(engine::Optional<IConstructionService>(&building),
                       engine::Optional<ITutorialVisualService>());
        std::string error;
        // The bubble template has to be named before `Show`, which builds the bubbles from it.
        // EXPECT is used because an ASSERT cannot return from a function that has a result.
        EXPECT_TRUE(markers.SetAttribute("bubble", "salon/construction_slot_ui", context, error));
        markers.Show(*salon, plan);
        Frame();
        return markers;
    }

    // Looks a bubble up by node name and skips references whose object is gone. A wrong name
    // records a failure and returns the first bubble so the caller still has a valid reference;
    // this needs a list that is not empty and whose first entry is alive.
    ConstructionSlotUI& Bubble(SalonMarkers& markers, const std::string& name) {
        for (const auto& ref : markers.Bubbles())
            if (ref.Get() && ref->GetNode().Name() == name) return *ref.Get();
        ADD_FAILURE() << "no marker " << name;
        return *markers.Bubbles().front().Get();
    }

    // The part may itself be a path, such as "Sticker/LevelPill". A part under an inactive parent
    // counts as not shown, and so does a part that does not exist, so a misspelt name would
    // satisfy an EXPECT_FALSE.
    static bool Shown(const engine::Node& bubble, const std::string& part) {
        const engine::Node* node = bubble.Find("Box/" + part);
        return node && node->ActiveInHierarchy();
    }
    // Raises the click directly, without hit testing or a check that the button is visible. Tests
    // use this to press hidden buttons. The part must exist and carry a button, as neither is
    // checked.
    static void Press(const engine::Node& bubble, const std::string& part) {
        bubble.Find("Box/" + part)->GetComponent<engine::Button>()->Clicked.Raise();
    }

    // Area and index identify a slot here; the type is not compared, so a fixture slot must not
    // share both with another. It throws when nothing matches, because a reference has no empty
    // value to return.
    EquipmentSlot& Slot(const std::string& area, int index) {
        for (const auto& slot : salon->OwnSlots())
            if (slot->AreaId() == area && slot->Index() == index) return *slot;
        throw std::runtime_error("no slot");
    }

    /// The salon's camera and its controller, free to roam a hundred units around the origin.
    engine::Node& MakeCamera() {
        engine::Node& eye = scene().CreateRoot("Camera");
        eye.AddComponent<engine::Camera>();
        auto& controller = eye.AddComponent<InputController>();
        std::string error;
        // The limits are set by field name and text, as scene data would set them. Positions used
        // in the tests, such as (30, 12), lie well inside, so the limits do not stop the camera
        // short.
        EXPECT_TRUE(engine::detail::SetDescribedField(controller, "bordersMin", "-50,-50", error)) << error;
        EXPECT_TRUE(engine::detail::SetDescribedField(controller, "bordersMax", "50,50", error)) << error;
        return eye;
    }

    // Tests may move a slot in the plan, but only before `ShowMarkers`, which passes it to the
    // markers.
    SalonPlan plan;
};

TEST_F(SlotMarkersTest, OnlyTheFirstAllowedItemDecidesWhatASlotOffers) {
    ASSERT_TRUE(Start());
    EquipmentSlot& shelf = Slot("MainArea", 1);
    EXPECT_EQ(SlotMarker(Slot("SideArea", 0)).face, MarkerFace::Hidden) << "a closed room's slot waits";
    EXPECT_FALSE(Offers(shelf));
    salon->Buy("MainArea");
    EXPECT_TRUE(Offers(shelf));
    EXPECT_EQ(SlotMarker(shelf), (MarkerState{MarkerFace::Offer, &Model("Lamp")}));

    // Only the model is marked as placed; the shelf itself is still empty. That separates the two
    // answers below: the slot is available, yet it has nothing to offer.
    Model("Lamp").SetPlaced(true);  // owned, standing elsewhere
    EXPECT_TRUE(shelf.IsAvailable());
    EXPECT_FALSE(Offers(shelf)) << "the vase behind it is not offered";
    EXPECT_EQ(SlotMarker(shelf).face, MarkerFace::Hidden);
}

TEST_F(SlotMarkersTest, AMissingModelLetsTheNextAllowedItemLead) {
    // The refusal is set before `Start`, because that is when the salon receives the factory and
    // sets itself up. With no lamp model, the vase is the first allowed item that exists.
    factory.refused = {"Lamp"};
    ASSERT_TRUE(Start());
    salon->Buy("MainArea");
    EXPECT_EQ(SlotMarker(Slot("MainArea", 1)).target, &Model("Vase"));
}

TEST_F(SlotMarkersTest, AreaMarkersShowTheirLockUntilTheRoomCanBeBought) {
    ASSERT_TRUE(Start());
    // No markers are built in this test. `AreaMarker` works out the face from the area itself, so
    // each purchase shows in the next call without a frame.
    BaseArea& side = *salon->FindArea("SideArea");
    EXPECT_EQ(AreaMarker(side), (MarkerState{MarkerFace::Locked, &side})) << "level 3 and the hall needed";
    BaseArea& main = *salon->FindArea("MainArea");
    EXPECT_EQ(AreaMarker(main).face, MarkerFace::Offer);
    salon->Buy("MainArea");
    EXPECT_EQ(AreaMarker(main).face, MarkerFace::Hidden);
}

TEST_F(SlotMarkersTest, TheBubbleWalksThroughAPurchaseByTaps) {
    ASSERT_TRUE(Start());
    SalonMarkers& markers = ShowMarkers();
    // Three slots and two areas make five bubbles, built before anything is bought or loaded.
    ASSERT_EQ(markers.Bubbles().size(), 5u) << "every slot, closed rooms' too, and every room";
    salon->Deserialize(nullptr);
    salon->Buy("MainArea");
    Frame();

    const engine::Node& reception = Bubble(markers, "Marker_MainArea_0").GetNode();
    const engine::Node& side = Bubble(markers, "Marker_SideArea").GetNode();
    EXPECT_TRUE(Shown(reception, "Sticker"));
    EXPECT_FALSE(Shown(reception, "BuyBubble"));
    EXPECT_TRUE(Shown(side, "Sticker/LevelPill")) << "the lock shows the level it waits for";
    EXPECT_FALSE(Shown(Bubble(markers, "Marker_MainArea").GetNode(), "Sticker"))
        << "an open room has no lock";
    EXPECT_FALSE(Shown(Bubble(markers, "Marker_SideArea_0").GetNode(), "Sticker"));

    // The locked room is tapped first and the reception last, so the reception's bubble is the one
    // expected to be open.
    Press(side, "Sticker");
    Press(reception, "Sticker");
    Frame();
    EXPECT_TRUE(Shown(reception, "BuyBubble"));
    EXPECT_FALSE(Shown(side, "BuyBubble")) << "one bubble is open at a time";

    Press(reception, "BuyBubble");
    Frame();
    EXPECT_EQ(Model("Reception").State().Value(), ConstructableState::Construction);
    EXPECT_TRUE(Shown(reception, "Timer"));
    EXPECT_FALSE(Shown(reception, "BuyBubble"));
    // Neither tap may change the running build: the timer has nothing to buy, and the buy button
    // is already hidden.
    Press(reception, "Timer");
    Press(reception, "BuyBubble");  // a hidden bubble's button pays nothing twice
    EXPECT_EQ(Model("Reception").State().Value(), ConstructableState::Construction);

    // The test clock jumps 31 seconds, the model is told to read it again, and the frame lets the
    // bubble show the new state. The order matters, since an earlier update would still see the
    // old time.
    time.nowMs += 31'000;
    Model("Reception").UpdateStateTime();
    Frame();
    EXPECT_TRUE(Shown(reception, "CompleteMarker"));
    EXPECT_FALSE(Shown(reception, "Timer"));

    salon->BuyEquipment(Model("Reception"), true);  // what confirming does in the salon
    Frame();
    for (const char* part : {"Sticker", "BuyBubble", "Timer", "CompleteMarker"})
        EXPECT_FALSE(Shown(reception, part)) << part;
}

TEST_F(SlotMarkersTest, ADecorPlaceOnlyMarksWhereDecorCanStand) {
    ASSERT_TRUE(Start());
    SalonMarkers& markers = ShowMarkers();
    salon->Deserialize(nullptr);
    salon->Buy("MainArea");
    Frame();
    const engine::Node& shelf = Bubble(markers, "Marker_MainArea_1").GetNode();
    EXPECT_FALSE(Shown(shelf, "Sticker")) << "no mark over a salon at work";
    // The shelf was already open and empty before this, so the building state alone makes its mark
    // appear.
    building.Set(ConstructionState::SelectingSlot);
    Frame();
    ASSERT_TRUE(Shown(shelf, "Sticker")) << "while building, an open room's empty decor place shows its mark";
    // The mark is no raycast target, so a pointer passes through it. The next steps select the
    // bubble and raise the click by hand, to show that even then no purchase starts.
    EXPECT_FALSE(shelf.Find("Box/Sticker")->GetComponent<engine::Image>()->RaycastTarget());
    Bubble(markers, "Marker_MainArea_1").SetSelected(true);
    Press(shelf, "Sticker");
    Frame();
    EXPECT_FALSE(Shown(shelf, "BuyBubble")) << "decor is bought in the market, not on the floor";
    EXPECT_EQ(Model("Lamp").State().Value(), ConstructableState::None);

    salon->Buy(Model("Lamp"));
    Frame();
    EXPECT_FALSE(Shown(shelf, "Sticker")) << "the mark goes once the lamp stands there";
}

TEST_F(SlotMarkersTest, ARestoredBuildShowsItsTimerOnMarkersMadeBeforeTheSave) {
    ASSERT_TRUE(Start());
    salon->Deserialize(nullptr);
    salon->Buy("MainArea");
    ASSERT_TRUE(Model("Reception").TryBuy(nullptr));
    // The save is taken while the reception is still being built, and it is a local copy, so it
    // outlives the salon that is replaced next.
    const SerializedSalon saved = salon->Serialize();

    // The next run: slots and markers first, then the save.
    salon = std::make_unique<SalonContainer>();
    // The old models are dropped once the old salon is gone, so the second run starts from new
    // ones and the timer can only come from the save.
    factory.models.clear();
    ASSERT_TRUE(Start());
    SalonMarkers& markers = ShowMarkers();
    salon->Deserialize(&saved);
    Frame();
    const engine::Node& reception = Bubble(markers, "Marker_MainArea_0").GetNode();
    EXPECT_TRUE(Shown(reception, "Timer"));
    EXPECT_FALSE(Shown(reception, "Sticker"));
    building.Set(ConstructionState::SelectingSlot);
    Frame();
    EXPECT_TRUE(Shown(Bubble(markers, "Marker_MainArea_1").GetNode(), "Sticker")) << "the shelf still sells";
}

TEST_F(SlotMarkersTest, AGoToBringsTheCameraToTheMarkerOfWhatItNames) {
    engine::Node& eye = MakeCamera();
    ASSERT_TRUE(Start());
    // The slot is moved before the markers are built, far enough from the origin that a camera
    // which stayed put would fail the check.
    plan.slots[0].position = {30, 12};
    ShowMarkers();
    // The cast makes the argument an `IEquipment` pointer instead of one to the test class. A
    // second of play gives the camera time to arrive.
    EventsHolder<OnGoTo>::Invoke({.Argument1 = static_cast<IEquipment*>(&Model("Reception"))});
    Play(1);
    EXPECT_NEAR(eye.WorldPosition().x, 30, 0.5f);
    EXPECT_NEAR(eye.WorldPosition().y, 12, 0.5f);

    EventsHolder<OnGoTo>::Invoke({.WindowType = TypeIdentity("MarketWindow"),
                                  .Argument1 = static_cast<IEquipment*>(&Model("HairdressTable"))});
    Play(1);
    EXPECT_NEAR(eye.WorldPosition().x, 30, 0.5f) << "a go-to for a window is the window's";
}

TEST_F(SlotMarkersTest, OpeningAnOffersBubbleBringsItIntoView) {
    engine::Node& eye = MakeCamera();
    ASSERT_TRUE(Start());
    plan.slots[0].position = {30, 12};
    SalonMarkers& markers = ShowMarkers();
    salon->Deserialize(nullptr);
    salon->Buy("MainArea");
    Frame();
    // A bubble near the screen's edge would be cut off where it stands.
    const engine::Node& reception = Bubble(markers, "Marker_MainArea_0").GetNode();
    Press(reception, "Sticker");
    Play(1);
    ASSERT_TRUE(Shown(reception, "BuyBubble"));
    // The target is read from the bubble's own node, not from the plan, so the check holds
    // wherever the marker was put.
    EXPECT_NEAR(eye.WorldPosition().x, reception.WorldPosition().x, 0.5f);
    EXPECT_NEAR(eye.WorldPosition().y, reception.WorldPosition().y, 0.5f);
}

TEST_F(SlotMarkersTest, MarkersOfAnEndedSalonShowNothingAndIgnoreTaps) {
    ASSERT_TRUE(Start());
    SalonMarkers& markers = ShowMarkers();
    salon->Buy("MainArea");
    Frame();
    ConstructionSlotUI& reception = Bubble(markers, "Marker_MainArea_0");
    // The sticker must be visible first; otherwise finding it hidden after the salon ends would
    // prove nothing.
    ASSERT_TRUE(Shown(reception.GetNode(), "Sticker"));

    // The bubbles belong to the scene and outlive the salon, so `reception` is still valid. Both
    // buttons are pressed although hidden, and neither may select the bubble.
    salon.reset();
    Frame();
    EXPECT_FALSE(Shown(reception.GetNode(), "Sticker"));
    Press(reception.GetNode(), "Sticker");
    Press(reception.GetNode(), "BuyBubble");
    EXPECT_FALSE(reception.IsSelected());
}

}  // namespace
}  // namespace veloria
