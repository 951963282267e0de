/*
 * Tests the one window that names the player, the salon and the pet. Each test opens it for one of
 * them, sets text in the field, closes or confirms, and reads the result from PlayerData.
 * Analytics events and the states sent to the dialogue fake show what else a naming sets off.
 */
#include "game/hud/popups/rename/rename_window.h"
#include "../framework_windows/windows_fixture.h"
#include "engine/ui/input_field.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/expressions/expressions_holder.h"
#include "game/hud/popups/rename/i_long_dialogue_actions.h"
#include "game/startup/player/player_data.h"

namespace {

using veloria::RenameWindow;

class Dialogue : public veloria::ILongDialogueActions {
public:
    // Keeps just the done flag, in order, so a naming asked for by a dialogue reads as false and
    // then true.
    void UpdateLongAction(int, bool isDone) override { states.push_back(isDone); }
    std::vector<bool> states;
};

class RenameWindowTest : public veloria::testing::WindowsTest {
protected:
    RenameWindowTest() {
        window = Build("ui/popups/rename_window").GetComponent<RenameWindow>();
        window->Inject(engine::Optional<veloria::ILongDialogueActions>(&dialogue));
        veloria::EventsHolder<veloria::OnAnalyticsEvent>::Subscribe(
            listener, [this](const veloria::OnAnalyticsEvent& event) { events.push_back(event); });
    }
    engine::InputField& Field() {
        return *window->GetNode().FindDeep("NameField")->GetComponent<engine::InputField>();
    }

    Dialogue dialogue;
    RenameWindow* window = nullptr;
    std::vector<veloria::OnAnalyticsEvent> events;
};

TEST_F(RenameWindowTest, AnEmptyNameBecomesADefaultOneWithoutAnalytics) {
    // Opens the window by the expression name, the way a script would, rather than by calling the
    // window.
    veloria::ExpressionsHolder::InvokeFunction("ChangeName", {});
    Play(0.4f);
    EXPECT_FALSE(window->IsHidden());
    Field().SetText("");
    Tap(*window->GetNode().FindDeep("ConfirmButton"));
    const std::string name = veloria::PlayerData::Name();
    // The default is one of three names, so the check accepts each of them.
    EXPECT_TRUE(name == "Anna" || name == "Mary" || name == "Stacy") << name;
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(dialogue.states, (std::vector<bool>{false, true}));
    EXPECT_TRUE(window->IsHidden());
}

TEST_F(RenameWindowTest, TheProposedSalonNameIsKeptAndReportedAndTheOneShotActionRunsOnce) {
    int ran = 0;
    RenameWindow::AppendSingleAction([&ran] { ++ran; });
    window->ShowSalonName();
    Play(0.4f);
    EXPECT_EQ(Field().Text().Value(), "Veloria Salon");
    Tap(window->CloseButton()->GetNode());  // closing names it like confirming
    EXPECT_EQ(veloria::PlayerData::SalonName(), "Veloria Salon");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].id, "name_input");
    EXPECT_EQ(events[0].values.at("result"), veloria::AnalyticsValue("Veloria Salon"));
    window->ShowPetName();
    window->Hide();
    // Two windows were closed, the salon's and the pet's, but the appended action belongs to one
    // closing only.
    EXPECT_EQ(ran, 1);
}

TEST_F(RenameWindowTest, NamesAreShortAndHoldNoTagCharacters) {
    // Angle and curly brackets are dropped while the text between them stays. The limit counts
    // characters, not bytes: the 22 Cyrillic letters are cut to 20, though each takes two bytes in
    // UTF-8.
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"<b>Bella</b>", "bBella/b"},
                 {"{color=red}Zoe", "color=redZoe"},
                 {"Абвгдеёжзийклмнопрстуф", "Абвгдеёжзийклмнопрст"},
                 {"Mia", "Mia"}};
    for (const auto& c : cases) EXPECT_EQ(RenameWindow::CleanName(c.typed), c.stored) << c.typed;

    window->ShowPetName();
    Field().SetText("<Rex>");
    // The field already holds the cleaned text before anything is confirmed.
    EXPECT_EQ(Field().Text().Value(), "Rex");
    Field().SetText("Rexxxxxxxxxxxxxxxxxxxxxxxxxxxx");
    window->Hide();
    EXPECT_EQ(veloria::PlayerData::PetName(), "Rexxxxxxxxxxxxxxxxxx");
}

}  // namespace
