/*
 * Drives the settings popup, built from its UI template, with fakes for the account, connection,
 * device and saving. The fixture builds the popup and the windows it needs, injects the fakes and
 * hooks the two pause script functions. Most fakes and both hooks write to one journal, so a test
 * can check the order of calls across them. A test loads a save or taps a button, lets Play run
 * the animations, then reads the controls, the serialized settings or the journal.
 */
#include "game/hud/popups/settings/settings_popup.h"
#include "../framework_windows/windows_fixture.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/framework/expressions/expressions_holder.h"
#include "game/framework/windows/async_operation_indicator.h"
#include "game/framework/windows/confirmation_popup.h"
#include "game/framework/windows/window_gates.h"
#include "game/hud/popups/language/select_language_window.h"
#include "game/hud/popups/settings/settings_config.h"
#include "game/hud/popups/settings/support_mail.h"
#include "game/hud/sound/animated_switch.h"
#include "game/hud/sound/icon_switch.h"
#include "game/hud/sound/sound_manager.h"
#include "game/hud/sound/vibration.h"
#include "game/hud/sound/volume_slider.h"
#include "popup_fakes.h"

namespace {

using veloria::SerializedSettings;
using veloria::SettingsPopup;

class SettingsPopupTest : public veloria::testing::WindowsTest {
protected:
    // The confirmation and language windows must be built before Inject, which dereferences their
    // pointers.
    SettingsPopupTest() {
        indicator = Build("ui/async_operation_indicator").GetComponent<veloria::AsyncOperationIndicator>();
        confirmation = Build("ui/confirmation_popup").GetComponent<veloria::ConfirmationPopup>();
        languages = Build("ui/popups/select_language_window").GetComponent<veloria::SelectLanguageWindow>();
        popup = Build("ui/popups/settings_popup").GetComponent<SettingsPopup>();
        config.HelpDeskAddress = "help@veloria.example";
        popup->Inject(credentials, connection, device, consent, pages, saving, config, *confirmation,
                      *languages);
        veloria::ExpressionsHolder::RegisterFunction("PauseTheGame", listener, [this](const auto&) {
            journal.calls.push_back("pause");
            return veloria::ScriptValue{};
        });
        veloria::ExpressionsHolder::RegisterFunction("UnpauseTheGame", listener, [this](const auto&) {
            journal.calls.push_back("unpause");
            return veloria::ScriptValue{};
        });
    }

    // The name must exist in the popup's template and its node must carry a T, since both pointers
    // are dereferenced directly.
    template <class T>
    T& Part(const char* name) {
        return *popup->GetNode().FindDeep(name)->GetComponent<T>();
    }
    engine::Slider& SoundSlider() { return Part<veloria::VolumeSlider>("SoundSlider").GetSlider(); }
    engine::Slider& MusicSlider() { return Part<veloria::VolumeSlider>("MusicSlider").GetSlider(); }
    veloria::AnimatedSwitch& VibrationSwitch() { return Part<veloria::AnimatedSwitch>("VibrationSwitch"); }

    // Declared before the fakes that are built from it: members are destroyed in reverse order, so
    // the journal outlives them.
    popups_test::Journal journal;
    popups_test::FakeCredentials credentials{journal};
    popups_test::FakeConnection connection{journal};
    popups_test::FakeDevice device{journal};
    popups_test::FakeSaving saving{journal};
    veloria::SettingsConfig config;
    veloria::AsyncOperationIndicator* indicator = nullptr;
    veloria::ConfirmationPopup* confirmation = nullptr;
    veloria::SelectLanguageWindow* languages = nullptr;
    popups_test::FakeConsent consent;
    popups_test::FakeLegalPages pages{journal};
    SettingsPopup* popup = nullptr;
};

// An empty document has IsFirstRun false and both volumes 0, and comes up with volumes of 1. It is
// written back with the flag true, the value the next test loads together with volumes that are
// kept as stored.
TEST_F(SettingsPopupTest, AFreshSaveTakesFullVolumesAndNoVibrationAndSavesThatShape) {
    popup->Deserialize(SerializedSettings{});  // a new document: everything zero
    Play(0.5f);
    EXPECT_FLOAT_EQ(SoundSlider().Value().Value(), 1.0f);
    EXPECT_FLOAT_EQ(MusicSlider().Value().Value(), 1.0f);
    // On means muted: the switch being on goes with muted vibration and with Notification saved as
    // true.
    EXPECT_TRUE(VibrationSwitch().IsOn());
    EXPECT_TRUE(veloria::Vibration::IsMuted());
    const SerializedSettings saved = popup->Serialize();
    EXPECT_FALSE(saved.Sound);
    EXPECT_FALSE(saved.Music);
    EXPECT_TRUE(saved.Notification);
    EXPECT_FLOAT_EQ(saved.SoundVolume, 1.0f);
    EXPECT_FLOAT_EQ(saved.MusicVolume, 1.0f);
    EXPECT_TRUE(saved.IsFirstRun);
}

TEST_F(SettingsPopupTest, StoredSettingsComeBackAndTheControlsChangeThem) {
    popup->Deserialize({.Notification = false, .SoundVolume = 0.3f, .MusicVolume = 0.6f, .IsFirstRun = true});
    Play(0.5f);
    EXPECT_FLOAT_EQ(SoundSlider().Value().Value(), 0.3f);
    EXPECT_FLOAT_EQ(MusicSlider().Value().Value(), 0.6f);
    EXPECT_FALSE(VibrationSwitch().IsOn());
    EXPECT_FALSE(veloria::Vibration::IsMuted());

    // Zero is a valid choice here and must be saved as 0, not turned into 1 as in a fresh
    // document.
    SoundSlider().SetValue(0.0f);
    MusicSlider().SetValue(0.8f);
    VibrationSwitch().Toggle(veloria::AnimatedSwitch::kSwitchTime);
    Play(0.5f);
    // Read from SoundManager before anything is serialized, which shows that the slider itself
    // changes the volume.
    EXPECT_FLOAT_EQ(veloria::SoundManager::GeneralSoundVolume().Value(), 0.0f);
    EXPECT_TRUE(veloria::Vibration::IsMuted());
    const SerializedSettings saved = popup->Serialize();
    EXPECT_FLOAT_EQ(saved.SoundVolume, 0.0f);
    EXPECT_FLOAT_EQ(saved.MusicVolume, 0.8f);
    EXPECT_TRUE(saved.Notification);
}

TEST_F(SettingsPopupTest, ClosingAsksForASaveAndTheTutorialGateKeepsItShut) {
    int saves = 0;
    // No control is touched in this test, so the one notification expected comes from the close.
    popup->OnSettingChanged.Subscribe(listener, [&saves] { ++saves; });
    ASSERT_NE(popup->Open("hud"), nullptr);
    Play(0.4f);
    Tap(popup->CloseButton()->GetNode());
    Play(0.4f);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(popup->IsHidden());

    veloria::WindowGates::Get().isAbleToOpen = [](const veloria::BaseWindow&) { return false; };
    EXPECT_EQ(popup->Open("hud"), nullptr);
    EXPECT_TRUE(popup->IsHidden());
    // The gate is shared through Get(), so leaving it set would refuse windows in later tests of
    // the same process. The checks above are EXPECTs, which carry on after a failure, so this
    // reset is still reached.
    veloria::WindowGates::Get().isAbleToOpen = nullptr;
}

// Twelve characters are still shown whole. With 13, the first 11 are kept and three dots follow.
TEST_F(SettingsPopupTest, TheIdIsShortenedPastTwelveCharacters) {
    const struct {
        const char* id;
        const char* shown;
    } cases[] = {{"", ""}, {"abcdefghijkl", "abcdefghijkl"}, {"abcdefghijklm", "abcdefghijk..."}};
    for (const auto& c : cases) EXPECT_EQ(SettingsPopup::ShortUserId(c.id), c.shown) << c.id;

    credentials.userId = "u-1234567890abcdef";
    popup->Open("hud");
    Play(0.4f);
    EXPECT_EQ(Part<engine::Label>("UserId").PlainText(), "u-123456789...");
    Tap(*popup->GetNode().FindDeep("CopyIdButton"));
    Play(0.3f);
    // The clipboard gets the full id, not the shortened label. The "Copied" text is temporary:
    // present after 0.3 s, gone 1.5 s later.
    EXPECT_EQ(device.clipboard, "u-1234567890abcdef");
    EXPECT_EQ(Part<engine::Label>("UserId").PlainText(), "Copied");
    Play(1.5f);
    EXPECT_EQ(Part<engine::Label>("UserId").PlainText(), "u-123456789...");
}

TEST_F(SettingsPopupTest, TheSupportMailCarriesTheIdPercentEncoded) {
    EXPECT_EQ(veloria::PercentEncode("a-Z_0.9~"), "a-Z_0.9~");
    // Encoding works byte by byte: the last character takes two bytes in UTF-8 and becomes two
    // escapes.
    EXPECT_EQ(veloria::PercentEncode("a b&c=d?\n\xC3\xA9"), "a%20b%26c%3Dd%3F%0A%C3%A9");

    // Unencoded, the & would end the mail body and start a cc field. The mail gets the encoded id,
    // the clipboard the raw one.
    credentials.userId = "id&cc=x@evil";
    popup->Open("hud");
    Play(0.4f);
    Tap(*popup->GetNode().FindDeep("SupportButton"));
    EXPECT_EQ(device.clipboard, "id&cc=x@evil");
    EXPECT_TRUE(
        journal.Has("open mailto:help@veloria.example?subject=I%20have%20a%20trouble&body=My%20UUID:%20"
                    "id%26cc%3Dx%40evil"));
}

TEST_F(SettingsPopupTest, DeletingWithoutASignedInPlayerDoesNothing) {
    // No userId is set here, and the call ends before the game is even paused.
    popup->OnDeleteAccount();
    EXPECT_TRUE(journal.calls.empty());
    EXPECT_FALSE(indicator->IsInUse());
}

TEST_F(SettingsPopupTest, ADeletedAccountStopsSavingAndRestartsTheGame) {
    credentials.userId = "player-1";
    popup->Open("hud");
    Play(0.4f);
    Tap(*popup->GetNode().FindDeep("DeleteAccountButton"));
    Play(0.4f);
    EXPECT_FALSE(journal.Has("delete account"));  // only asked so far
    // Confirming pauses the game and sends the request, which stays open until the test runs the
    // fake's success or failure callback.
    Tap(confirmation->ConfirmButton()->GetNode());
    EXPECT_TRUE(journal.Has("pause"));
    EXPECT_TRUE(journal.Has("delete account"));
    Play(0.2f);
    EXPECT_TRUE(indicator->IsInUse());

    credentials.success();
    Play(0.2f);
    // Comparing the whole list fixes the order and rules out extra calls: saving stops before the
    // restart, and asking for confirmation leaves no entry.
    EXPECT_EQ(journal.calls,
              (std::vector<std::string>{"pause", "delete account", "stop saving", "unpause", "restart"}));
    EXPECT_FALSE(indicator->IsInUse());
}

TEST_F(SettingsPopupTest, AFailedDeletionTellsThePlayerAndPlaysOn) {
    credentials.userId = "player-1";
    // Called directly, this skips the confirmation window and sends the request at once, so the
    // failure can be answered on the next line.
    popup->OnDeleteAccount();
    credentials.failure();
    Play(0.2f);
    EXPECT_TRUE(journal.Has("notice FAILED_DELETE_ACCOUNT"));
    EXPECT_TRUE(journal.Has("unpause"));
    EXPECT_FALSE(journal.Has("stop saving"));
    EXPECT_FALSE(journal.Has("restart"));
    EXPECT_FALSE(indicator->IsInUse());
    // Runs the callback of the notice's button, which is what hides the notice.
    connection.confirm();
    EXPECT_TRUE(journal.Has("hide notice"));
}

}  // namespace
