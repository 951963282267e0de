// A new player's salon in the gallery, built by taps alone: the hall opens with its build effect, then the
// reception, the manicure table and the cash register are bought, wait out their timers and are confirmed.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/salon/views/salon_sandbox.h"
#include "game/startup/player/player_data.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using scenario::Play;

// Takes the container from the first loaded scene that holds a sandbox and returns null while no
// such scene is loaded. The running game owns the object, so the pointer is good only as long as
// the playtest above it.
veloria::SalonContainer* Salon(veloria::Playtest& playtest) {
    for (auto* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded()) {
        if (auto* sandbox = scene->FindComponent<veloria::SalonSandbox>()) return sandbox->Salon();
    }
    return nullptr;
}

// Walks down by exact names: scene Salon, root Salon, its Slots node, the slot, then the piece. A
// piece without children of its own does not count as shown. A name that matches nothing at any
// step also gives false, so the false check on MainArea_0 gains its weight from the later true
// check on the same slot.
bool Shows(veloria::Playtest& playtest, const std::string& slotNode, const std::string& piece) {
    for (auto* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded()) {
        if (scene->Name() != "Salon") continue;
        for (const auto& root : scene->Roots()) {
            if (root->Name() != "Salon") continue;
            for (const auto& part : root->Children()) {
                if (part->Name() != "Slots") continue;
                for (const auto& slot : part->Children()) {
                    if (slot->Name() != slotNode) continue;
                    for (const auto& child : slot->Children())
                        if (child->Name() == piece && !child->Children().empty()) return true;
                }
            }
        }
    }
    return false;
}

}  // namespace

TEST(SalonBuildScenario, TheHallAndItsFirstFurnitureAreBuiltByTaps) {
    veloria::Playtest playtest(scenario::GalleryOptions("salon-build"));
    // Counted once the playtest exists, so the comparison at the end covers what is logged while
    // the scripts run.
    const auto errorsBefore = engine::log::ErrorCount();
    // Play returns an empty string when the whole script ran; comparing with "" makes a failing
    // step print its text.
    ASSERT_EQ(Play(playtest, "wait 0.5\nuntil Salon\ntap Salon\nwait 0.5"), "");
    veloria::SalonContainer* salon = Salon(playtest);
    ASSERT_NE(salon, nullptr) << "the sandbox read its design data";
    EXPECT_TRUE(salon->AvailableAreaList().Empty()) << "a new player's salon is shut";

    ASSERT_EQ(Play(playtest, "tap Hall\nwait 0.2\ntap Hall\nwait 3"), "");
    EXPECT_NE(salon->FindArea("MainArea", true), nullptr) << "the hall is open after its build effect";

    // Read after the hall has opened, so that the hall's price stays out of the difference checked
    // below.
    const auto coins = veloria::PlayerData::SoftMoney();
    ASSERT_EQ(Play(playtest, "tap Reception\ntap Manicure\ntap Register\nwait 1"), "");
    // The sum is 260; an item charged twice would push the difference above it.
    EXPECT_EQ(coins - veloria::PlayerData::SoftMoney(), 60 + 120 + 80) << "each item is paid once";
    EXPECT_TRUE(salon->GetEquipment("Reception")->IsConstructing());
    EXPECT_FALSE(Shows(playtest, "MainArea_0", "Reception")) << "nothing stands before it is built";

    // The same three buttons that bought the items now confirm them, which is why the wait has to
    // outlast the longest build timer first.
    ASSERT_EQ(Play(playtest, "wait 12\ntap Reception\ntap Manicure\ntap Register\nwait 0.5"), "");
    for (const char* id : {"Reception", "ManicureTable", "CashRegister"})
        EXPECT_TRUE(salon->GetEquipment(id)->IsAvailable()) << id;
    EXPECT_TRUE(Shows(playtest, "MainArea_0", "Reception"));
    // Slot numbers do not follow the order of buying: the register stands in slot 1 and the table,
    // bought before it, in slot 2.
    EXPECT_TRUE(Shows(playtest, "MainArea_1", "CashRegister"));
    EXPECT_TRUE(Shows(playtest, "MainArea_2", "ManicureTable"));
    EXPECT_EQ(salon->PlacedWorkPlaces().Count(), 3u);
    EXPECT_TRUE(salon->HasPlaces());

    // Income is not there at the moment of confirming; the wait gives the counting loop time for a
    // pass.
    ASSERT_EQ(Play(playtest, "wait 5.5"), "");
    EXPECT_GT(salon->IncomePerMinute(), 0) << "the income loop has counted the manicure table";
    RecordProperty("income_per_minute", std::to_string(salon->IncomePerMinute()));
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}
