// Construction mode in the gallery's salon, by taps: the Build button opens the window, a slot's tiles offer
// what may stand there, buying places the item, and back returns to choosing and then out of the mode.
#include "game/salon/construction/construction_window.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/label.h"
#include "game/salon/construction/construction_sandbox.h"
#include "game/salon/construction/construction_service.h"
#include "game/salon/model/equipment_slot.h"
#include "game/salon/views/salon_sandbox.h"
#include "game/startup/player/player_data.h"
#include "scenario.h"

#include <gtest/gtest.h>

namespace {

using scenario::Play;

template <class T>
T* Find(veloria::Playtest& playtest) {
    for (auto* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded()) {
        if (auto* found = scene->FindComponent<T>(true)) return found;
    }
    return nullptr;
}

engine::Node* Node(veloria::Playtest& playtest, std::string_view name) {
    auto* window = Find<veloria::ConstructionWindow>(playtest);
    return window ? window->GetNode().FindDeep(name) : nullptr;
}

bool Active(veloria::Playtest& playtest, std::string_view name) {
    engine::Node* node = Node(playtest, name);
    return node && node->ActiveInHierarchy();
}

engine::Label* FindLabel(veloria::Playtest& playtest, std::string_view button) {
    engine::Node* node = Node(playtest, button);
    return node ? node->GetComponentInChildren<engine::Label>() : nullptr;
}

}  // namespace

TEST(ConstructionScenario, AnItemIsChosenBoughtAndPlacedThroughTheWindow) {
    veloria::Playtest playtest(scenario::GalleryOptions("construction"));
    const auto errorsBefore = engine::log::ErrorCount();
    ASSERT_EQ(
        Play(playtest, "wait 0.5\nuntil Salon\ntap Salon\nwait 0.5\ntap Hall\nwait 0.2\ntap Hall\nwait 3"),
        "");
    auto* window = Find<veloria::ConstructionWindow>(playtest);
    auto* host = Find<veloria::ConstructionSandbox>(playtest);
    veloria::SalonContainer* salon = Find<veloria::SalonSandbox>(playtest)->Salon();
    ASSERT_TRUE(window && host && salon);
    EXPECT_TRUE(window->IsHidden());

    ASSERT_EQ(Play(playtest, "tap Construction\nwait 0.5"), "");
    veloria::ConstructionService* service = host->Service();
    ASSERT_NE(service, nullptr);
    EXPECT_FALSE(window->IsHidden());
    EXPECT_EQ(service->CurrentState().Value(), veloria::ConstructionState::SelectingSlot);
    EXPECT_TRUE(window->ActionViews().empty()) << "choosing shows no tiles";

    // The first workplace slot sells the reception; its tile and price button show.
    ASSERT_EQ(Play(playtest, "tap Tables\nwait 0.5\nuntil \"Reception \"\nuntil BuySoft"), "");
    ASSERT_EQ(window->ActionViews().size(), 1u);
    auto* price = FindLabel(playtest, "BuySoft");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->Markup(), "<sprite=1> 60");
    EXPECT_TRUE(Active(playtest, "Next")) << "the hall has more workplace slots to step to";
    const auto coins = veloria::PlayerData::SoftMoney();
    ASSERT_EQ(Play(playtest, "tap BuySoft\nwait 0.5"), "");
    EXPECT_EQ(coins - veloria::PlayerData::SoftMoney(), 60);
    EXPECT_TRUE(salon->GetEquipment("Reception")->IsAvailable()) << "bought and placed at once";
    EXPECT_EQ(service->CurrentState().Value(), veloria::ConstructionState::SelectingSlot);

    // The reception stays for good: its slot offers nothing now, so the first workplace slot is the
    // register's, and the next one along sells the manicure table.
    // Short of coins, the price shows red and a tap buys nothing.
    const auto wallet = veloria::PlayerData::SoftMoney();
    veloria::PlayerData::SetSoft(10);
    ASSERT_EQ(Play(playtest, "tap Tables\nwait 0.5\nuntil \"Cash Register \""), "");
    EXPECT_EQ(price->Markup(), "<sprite=1> <color=#F5475C>80</color>");
    ASSERT_EQ(Play(playtest, "tap BuySoft\nwait 0.3"), "");
    EXPECT_EQ(veloria::PlayerData::SoftMoney(), 10);
    EXPECT_FALSE(salon->GetEquipment("CashRegister")->IsGained());
    veloria::PlayerData::SetSoft(wallet);
    const auto* first = std::get<veloria::EquipmentSlot*>(service->CurrentTarget().Value());
    EXPECT_FALSE(service->AvailableTargets().Contains(salon->GetEquipmentSlot("MainArea", first->Type(), 0)));
    ASSERT_EQ(Play(playtest, "tap Next\nwait 0.5\nuntil \"Manicure Table \""), "");
    EXPECT_NE(std::get<veloria::EquipmentSlot*>(service->CurrentTarget().Value()), first);

    // Back: to choosing, then out of the mode.
    ASSERT_EQ(Play(playtest, "tap Back\nwait 0.3"), "");
    EXPECT_EQ(service->CurrentState().Value(), veloria::ConstructionState::SelectingSlot);
    EXPECT_TRUE(window->ActionViews().empty());
    ASSERT_EQ(Play(playtest, "tap Back\nwait 0.5"), "");
    EXPECT_EQ(service->CurrentState().Value(), veloria::ConstructionState::None);
    EXPECT_TRUE(window->IsHidden());

    // Hiding the window from outside leaves the mode too, with no tile left behind.
    ASSERT_EQ(Play(playtest, "tap Tables\nwait 0.5"), "");
    ASSERT_FALSE(window->ActionViews().empty());
    window->Hide();
    EXPECT_EQ(service->CurrentState().Value(), veloria::ConstructionState::None);
    EXPECT_TRUE(window->IsHidden());
    EXPECT_TRUE(window->ActionViews().empty());
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}
