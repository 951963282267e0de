// The developer tools played by taps in the real game: only a developer run reaches them; there the HUD's
// cheat button opens the panel, whose apply sets the wallet and the time scale and whose rows grant rewards,
// drive the wheel, the big event and random events; the formula editor changes a live formula at once and
// keeps it across a restart through its save and load buttons.
#include "scenario.h"
#include "to_do_script.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/devtools/cheats/cheat_panel.h"
#include "game/devtools/formulas/formulas_editor_popup.h"
#include "game/devtools/overlays/frame_counters.h"
#include "game/events/bigevents/big_event_state.h"
#include "game/events/bigevents/i_big_event.h"
#include "game/events/bigevents/i_big_events_service.h"
#include "game/events/wheel/i_fortune_spinner_service.h"
#include "game/framework/events/boost_events.h"
#include "game/framework/events/events_holder.h"
#include "game/startup/formulas/i_formulas_container.h"
#include "game/startup/player/player_data.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// Ends with a line break, so each test can append its own commands directly. The sticker in the
// main area marks the point where the hall is ready for taps.
const std::string kBoot = std::string(scenario::kOpening) + "until Marker_MainArea/Box/Sticker 20\n";
constexpr const char* kPanel = "CheatPanel/Window/List";

// Differs from the ordinary options in the developer flag alone, so what the first test finds
// hidden and the others find open depends on that flag.
veloria::Playtest::Options DeveloperOptions(std::string_view name) {
    auto options = scenario::Options(name);
    options.game.developer = true;
    return options;
}

/// Taps an input, clears it and types `text`.
std::string Type(std::string_view field, std::string_view text) {
    // The field is scrolled into view first, then tapped so that the keys go to it.
    std::string script = fmt::format("reveal {0}\ntap {0}\n", field);
    // Clears at most 24 characters, so a field must hold no more than that beforehand or the start
    // of its old text would stay in front of the new one.
    for (int i = 0; i < 24; ++i) script += "key Backspace\n";
    return script + fmt::format("type {}\n", text);
}

/// What can be tapped now, for a failure's message.
std::string Tappable(veloria::Playtest& playtest) {
    // One path per line. Clipped items are listed too, since only covered ones are left out.
    std::string shown;
    for (const auto& item : playtest.Screen())
        if (item.tappable && !item.covered) shown += item.path + "\n";
    return shown;
}

// The pause lets the row unfold before the next command looks for a control inside it.
std::string OpenRow(std::string_view row) {
    return fmt::format("reveal {0}/Header/ExpandButton\ntap {0}/Header/ExpandButton\nwait 0.3\n", row);
}

}  // namespace

TEST(CheatPanelScenario, AnOrdinaryRunHasNoWayIntoTheDeveloperTools) {
    veloria::Playtest playtest(scenario::Options("cheats-off"));
    ASSERT_EQ(scenario::Play(playtest, kBoot + "wait 2"), "");
    const auto screen = playtest.Screen();
    EXPECT_FALSE(scenario::FindShown(screen, "CheatsButton")) << "no cheat button on the HUD";
    // Looks for the names anywhere in a path and does not skip covered items, so a tool hidden
    // behind something else would fail as well. "CheatsButton" does not contain "CheatButton",
    // which is why the HUD's button has its own check above.
    for (const char* tool : {"CheatButton", "CheatPanel", "FormulasEditorPopup", "DebugOverlays"}) {
        for (const auto& item : screen) EXPECT_EQ(item.path.find(tool), std::string::npos) << item.path;
    }
    // The tools are part of the scene in an ordinary run too: each component must be found, and
    // what keeps it away from the player is its inactive node.
    auto* panel = scenario::FindComponent<veloria::CheatPanel>(playtest);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->GetNode().ActiveInHierarchy());
    auto* editor = scenario::FindComponent<veloria::FormulasEditorPopup>(playtest);
    ASSERT_TRUE(editor);
    EXPECT_FALSE(editor->GetNode().ActiveInHierarchy());
    auto* fps = scenario::FindComponent<veloria::FpsCounter>(playtest);
    ASSERT_TRUE(fps);
    EXPECT_FALSE(fps->GetNode().ActiveInHierarchy());
}

TEST(CheatPanelScenario, ThePanelSetsTheWalletAndTheTimeScaleAndItsRowsGrantAndDrive) {
    veloria::Playtest playtest(DeveloperOptions("cheats-on"));
    ASSERT_EQ(scenario::Play(playtest, kBoot + "wait 2\ntap CheatsButton\nwait 0.5"), "");
    auto* panel = scenario::FindComponent<veloria::CheatPanel>(playtest);
    // This pointer is used to the end of the test, which works because the test never restarts the
    // game.
    ASSERT_TRUE(panel && panel->IsShown());
    ASSERT_NE(scenario::FindShown(playtest.Screen(), kPanel), nullptr);

    // The wallet and the time scale, by typing and applying.
    ASSERT_EQ(scenario::Play(playtest, Type("CoinsInput", "12345") + Type("GemsInput", "77") +
                                           Type("Time", "2") + "tap Apply\nwait 0.5"),
              "");
    EXPECT_EQ(veloria::PlayerData::SoftMoney(), 12345);
    EXPECT_EQ(veloria::PlayerData::HardMoney(), 77);
    // Read from the engine's clock itself, not from the panel's input.
    EXPECT_DOUBLE_EQ(playtest.GetApplication().GetRuntime().GetTime().TimeScale(), 2);
    EXPECT_FALSE(panel->IsShown()) << "applying closes the panel";

    // A time scale that is not above 0 is refused and the panel stays open.
    ASSERT_EQ(
        scenario::Play(playtest, "tap CheatsButton\nwait 0.5\n" + Type("Time", "0") + "tap Apply\nwait 0.5"),
        "");
    // Still the 2 applied before, so the refused 0 neither took effect nor reset the scale.
    EXPECT_DOUBLE_EQ(playtest.GetApplication().GetRuntime().GetTime().TimeScale(), 2);
    EXPECT_TRUE(panel->IsShown());
    // The panel is still open after the refusal, so no tap on the cheat button is needed. Going
    // back to 1 lets the rest of the test run at normal speed.
    ASSERT_EQ(scenario::Play(playtest, Type("Time", "1") + "tap Apply\nwait 0.5"), "");

    // A reward through the usual path.
    const auto gems = veloria::PlayerData::HardMoney();
    // Applying closed the panel, so it is opened again before its row is unfolded.
    ASSERT_EQ(scenario::Play(playtest, "tap CheatsButton\nwait 0.5\n" + OpenRow("AddRewardCheatSlot") +
                                           Type("HardText", "30") +
                                           "reveal AddBaffButton\ntap AddBaffButton\nwait 1"),
              "");
    // From the 77 set above this makes 107.
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems + 30);

    // The wheel's free spin comes back in ten seconds.
    ASSERT_EQ(scenario::Play(playtest, OpenRow("SpinnerCheatSlot") +
                                           "reveal SpinnerCoolDownButton\ntap SpinnerCoolDownButton\nwait 1"),
              "");
    auto* wheel = scenario::MainContainer(playtest)->TryResolve<veloria::IFortuneSpinnerService>();
    ASSERT_TRUE(wheel);
    // One second into the ten-second countdown it must still be running. Without this check the
    // later one would also pass if the button had done nothing.
    EXPECT_TRUE(wheel->IsCooldownRightNow().Value());
    EXPECT_FALSE(panel->IsShown()) << "the row closes the panel";
    // With the second already waited this makes twelve, enough for the ten to run out.
    ASSERT_EQ(scenario::Play(playtest, "wait 11"), "");
    EXPECT_FALSE(wheel->IsCooldownRightNow().Value()) << "the countdown ran out";

    // A random event is dropped.
    int dropped = 0;
    engine::Owner listener;
    // Subscribed before the tap, or the event would be missed. Only events that carry data are
    // counted. The listener is declared after the counter its callback writes to, so it is
    // destroyed first.
    veloria::EventsHolder<veloria::OnRandomEventDropped>::Subscribe(
        listener, [&](const veloria::OnRandomEventDropped& e) { dropped += e.EventData != nullptr; });
    ASSERT_EQ(scenario::Play(playtest, "tap CheatsButton\nwait 0.5\n" + OpenRow("RandomEventCheatSlot") +
                                           "reveal SpawnRandom\ntap SpawnRandom\nwait 1"),
              "");
    // Exactly one: a tap that dropped two events would fail as well.
    EXPECT_EQ(dropped, 1);

    // The big event is announced from its row.
    auto* events = scenario::MainContainer(playtest)->TryResolve<veloria::IBigEventsService>();
    ASSERT_TRUE(events);
    // The list of tappable items is built only if this check fails, to show what the screen
    // offered instead.
    ASSERT_EQ(
        scenario::Play(playtest, "tap CheatsButton\nwait 0.5\n" + OpenRow("CurrentDevelopmentCheatSlot") +
                                     "reveal AnnounceButton\ntap AnnounceButton\nwait 1"),
        "")
        << Tappable(playtest);
    auto* event = events->GetEvent("Duzuzovuvude");
    ASSERT_TRUE(event);
    // Any state other than waiting counts as announced, so the check does not depend on which
    // state comes next.
    EXPECT_NE(event->State().Value(), veloria::BigEventState::Waiting);
}

TEST(CheatPanelScenario, TheFormulaEditorChangesALiveFormulaAndKeepsItAcrossARestart) {
    veloria::Playtest playtest(DeveloperOptions("cheats-formulas"));
    ASSERT_EQ(
        scenario::Play(
            playtest,
            kBoot + "wait 2\ntap CheatsButton\nwait 0.5\nreveal FormulasButton\ntap FormulasButton\nwait 1"),
        "");
    auto* editor = scenario::FindComponent<veloria::FormulasEditorPopup>(playtest);
    ASSERT_TRUE(editor && editor->GetNode().ActiveInHierarchy());
    ASSERT_FALSE(editor->Formulas().empty());
    // Takes whichever formula the editor lists first and works on its live source, not on the
    // editor's text.
    veloria::IFormula* formula = editor->Formulas().front()->Source();
    // The id and the text are copied because the formula is looked up again by id after the
    // restart, where this pointer is no longer used.
    const std::string id = formula->Id();
    const std::string before = formula->StringExpression();

    ASSERT_EQ(scenario::Play(playtest, Type("Formula/formulaInput", "41+1")), "");
    // Compares the expression's text, "41+1", not its value 42. Save has not been tapped yet, so
    // typing alone made the change.
    EXPECT_EQ(formula->StringExpression(), "41+1") << "the live formula changes at once";
    // Writes the change to the device. The load after the restart depends on it.
    ASSERT_EQ(scenario::Play(playtest, "tap Save\nwait 0.5"), "");

    ASSERT_EQ(scenario::Play(playtest, "restart\nuntil Marker_MainArea/Box/Sticker 30\nwait 2"), "");
    // Resolved anew, since the restart replaces the objects of the earlier run.
    auto* container = scenario::MainContainer(playtest)->TryResolve<veloria::IFormulasContainer>();
    ASSERT_TRUE(container);
    // Has to be checked before Load is tapped: it shows that the saved text does not apply by
    // itself.
    EXPECT_EQ(container->Get(id)->StringExpression(), before) << "a restart starts from the design";
    ASSERT_EQ(scenario::Play(playtest,
                             "tap CheatsButton\nwait 0.5\nreveal FormulasButton\ntap FormulasButton\nwait "
                             "1\ntap Load\nwait 0.5"),
              "");
    // Read through the same container as before the tap, so loading changed the formulas already
    // in use.
    EXPECT_EQ(container->Get(id)->StringExpression(), "41+1") << "loaded from the device";
}
