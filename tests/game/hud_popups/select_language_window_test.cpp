/*
 * Tests choosing a language from the list to the reload that applies it. A tap on a language opens
 * the confirmation popup; confirming saves the game, leaves construction mode and reloads, while
 * cancelling or a failed save stops the chain. The fakes write to one journal, so the order of
 * these steps can be compared directly. Localization is the real one, loaded from the project's
 * text folder and kept in memory preferences.
 */
#include "game/hud/popups/language/select_language_window.h"
#include "../framework/memory_preferences.h"
#include "../framework_windows/windows_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/localization/localization.h"
#include "game/framework/windows/async_operation_indicator.h"
#include "game/framework/windows/confirmation_popup.h"
#include "popup_fakes.h"
#include "support/state_machine_stub.h"

#include <map>

namespace {

using veloria::SelectLanguageWindow;

/// Journals the reload that a new language asks for.
struct FakeStateMachine : veloria::testing::StateMachineStub {
    // The lambda holds the journal by reference, so the fixture declares the journal before this
    // object.
    explicit FakeStateMachine(popups_test::Journal& journal) {
        main = true;
        onReload = [&journal] { journal.calls.push_back("reload"); };
    }
};

class SelectLanguageWindowTest : public veloria::testing::WindowsTest {
protected:
    SelectLanguageWindowTest() {
        // Each flag its own frame, so the test can tell which one a button shows.
        context.lookup.sprite = [this](std::string_view name) -> const engine::SpriteFrame* {
            auto [it, added] = frames.try_emplace(std::string(name));
            if (added) it->second.texture = static_cast<engine::TextureId>(frames.size());
            return &it->second;
        };
        indicator = Build("ui/async_operation_indicator").GetComponent<veloria::AsyncOperationIndicator>();
        confirmation = Build("ui/confirmation_popup").GetComponent<veloria::ConfirmationPopup>();
        window = Build("ui/popups/select_language_window").GetComponent<SelectLanguageWindow>();
        window->Inject(localization, states, construction, saving, *confirmation);
    }

    std::string NameOn(const engine::Button& button) {
        return button.GetNode().FindDeep("Name")->GetComponent<engine::Label>()->PlainText();
    }
    const engine::SpriteFrame* FlagOn(const engine::Button& button) {
        return button.GetNode().FindDeep("Flag")->GetComponent<engine::Image>()->Sprite();
    }
    // Finds a button by the name it shows. A reference has to be returned even when none matches,
    // so the failure is recorded and the first button is used; the list must not be empty, which
    // means the window has to be open.
    engine::Button& ButtonNamed(const std::string& name) {
        for (engine::Button* button : window->UsedButtons())
            if (NameOn(*button) == name) return *button;
        ADD_FAILURE() << "no button " << name;
        return *window->UsedButtons().front();
    }
    // Time has to pass twice: once for the window to open before the tap, once for the question to
    // appear after it.
    void Choose(const std::string& name) {
        window->Open("settings");
        Play(0.4f);
        Tap(ButtonNamed(name).GetNode());
        Play(0.4f);
    }

    std::map<std::string, engine::SpriteFrame> frames;
    veloria::testing::MemoryPreferences preferences;
    veloria::Localization localization{
        veloria::LocalizationContainer::LoadFolder(std::string(VELORIA_SOURCE_DIR) + "/content/text"),
        preferences, "en"};
    popups_test::Journal journal;
    FakeStateMachine states{journal};
    popups_test::FakeConstruction construction{journal};
    popups_test::FakeSaving saving{journal};
    veloria::AsyncOperationIndicator* indicator = nullptr;
    veloria::ConfirmationPopup* confirmation = nullptr;
    SelectLanguageWindow* window = nullptr;
};

TEST_F(SelectLanguageWindowTest, EveryLanguageButArabicIsListedInItsOwnName) {
    window->Open("settings");
    Play(0.4f);
    std::vector<std::string> names;
    for (engine::Button* button : window->UsedButtons()) {
        EXPECT_TRUE(button->GetNode().ActiveInHierarchy());
        names.push_back(NameOn(*button));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Русский", "English", "Português", "Français", "Español",
                                               "ภาษาไทย", "Deutsch", "Italiano", "繁體中文", "简体中文"}));
    // The two Chinese entries share one flag, so the flag can't simply follow the button's
    // position in the list.
    EXPECT_EQ(*FlagOn(ButtonNamed("简体中文")), *FlagOn(ButtonNamed("繁體中文")));
    EXPECT_EQ(*FlagOn(ButtonNamed("简体中文")), frames.at("flags:9"));
    EXPECT_EQ(*FlagOn(ButtonNamed("Deutsch")), frames.at("flags:6"));
    // `at` throws for a name that was never looked up, so this also requires "flags:7" to have
    // been requested.
    EXPECT_NE(*FlagOn(ButtonNamed("Deutsch")), frames.at("flags:7"));
}

TEST_F(SelectLanguageWindowTest, CancellingTheQuestionChangesNothing) {
    Choose("Deutsch");
    EXPECT_FALSE(confirmation->IsHidden());
    EXPECT_NE(confirmation->GetNode()
                  .FindDeep("messageText")
                  ->GetComponent<engine::Label>()
                  ->PlainText()
                  .find("Deutsch"),
              std::string::npos);
    Tap(confirmation->CancelButton()->GetNode());
    Play(0.4f);
    EXPECT_TRUE(journal.calls.empty());
    EXPECT_EQ(localization.CurrentLanguage().Value(), veloria::LocalizationLanguage::English);
    // The window is still the current popup after the question is cancelled, so another language
    // can be picked.
    EXPECT_EQ(veloria::PopupWindow::CurrentWindow(), window);
}

TEST_F(SelectLanguageWindowTest, ConfirmingSavesThenLeavesConstructionAndReloads) {
    Choose("Deutsch");
    Tap(confirmation->ConfirmButton()->GetNode());
    Play(0.4f);
    EXPECT_EQ(localization.CurrentLanguage().Value(), veloria::LocalizationLanguage::German);
    // The default of -1 would show that nothing was stored. German is kept as 6, the same number
    // as its flag.
    EXPECT_EQ(preferences.GetInt(veloria::Localization::kLanguagePreference, -1), 6);
    // The order is the point: saving comes first, so that a failure can still stop everything
    // after it.
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"save", "exit construction", "reload"}));
    EXPECT_FALSE(indicator->IsInUse());
}

TEST_F(SelectLanguageWindowTest, AFailedSaveReleasesTheWaitAndDoesNotReload) {
    saving.succeeds = false;
    Choose("Italiano");
    Tap(confirmation->ConfirmButton()->GetNode());
    Play(0.4f);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"save"}));
    EXPECT_FALSE(indicator->IsInUse());
    // With the save refused, both the waiting indicator and the window's changing state must be
    // released, or the player would be left waiting for a reload that doesn't come.
    EXPECT_FALSE(window->IsChanging());
}

TEST_F(SelectLanguageWindowTest, ClosingRunsTheReturnActionEveryTime) {
    int returns = 0;
    window->Open([&returns] { ++returns; });
    Play(0.4f);
    Tap(window->CloseButton()->GetNode());
    Play(0.4f);
    // Opened this time without an action: the one given earlier is kept and runs again, which
    // makes the count 2. The first closing uses the button and the second calls Hide, so both ways
    // are covered.
    window->Open("settings");
    Play(0.4f);
    window->Hide();
    EXPECT_EQ(returns, 2);
    EXPECT_TRUE(window->UsedButtons().empty());
}

}  // namespace
