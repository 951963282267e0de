/*
 * Checks that saved settings reach the sound volume, the music manager and vibration, and that
 * they can be written back. The fixture creates a manager with one music track and points
 * Vibration at a recording device; tests then pass a SerializedSettings through SoundSettings and
 * read the effects. The DevConfig tests need no runtime and cover the answers of the shipped and
 * the editor configuration.
 */
#include "game/hud/sound/sound_settings.h"
#include "game/devtools/editor_dev_config.h"
#include "game/devtools/production_dev_config.h"
#include "game/hud/sound/music_manager.h"
#include "game/hud/sound/vibration.h"
#include "platform/device.h"
#include "sound_fixture.h"

#include <filesystem>
#include <fstream>

namespace {

/// Records vibrations; the rest of the device is not used here.
class VibratingDevice final : public platform::IDevice {
public:
    void SetClipboard(const std::string&) override {}
    [[nodiscard]] std::string Clipboard() const override { return {}; }
    bool OpenLink(const std::string&) override { return false; }
    [[nodiscard]] std::string Language() const override { return "en"; }
    [[nodiscard]] platform::TimeZone GetTimeZone() const override { return {}; }
    [[nodiscard]] std::string DeviceName() const override { return {}; }
    [[nodiscard]] std::string DeviceModel() const override { return {}; }
    void RequestRestart() override {}
    [[nodiscard]] bool RestartRequested() const override { return false; }
    void Share(const std::string&, std::string, std::function<void(const platform::ShareResult&)>) override {}
    void Vibrate(std::chrono::milliseconds duration) override { vibrations.push_back(duration); }
    void RequestReview(std::function<void()>) override {}
    void RequestNotificationPermission(std::function<void(bool)>) override {}

    std::vector<std::chrono::milliseconds> vibrations;
};

class SoundSettingsTest : public sound_test::SoundFixture {
protected:
    SoundSettingsTest() : SoundFixture({sound_test::Track("day", veloria::AmbientCondition::Day)}) {
        CreateManager();
        veloria::Vibration::UseDevice(&device);
    }
    // Hides the fixture's audio device of the same name: in these tests "device" means this one,
    // while Run still moves the audio device.
    VibratingDevice device;
    veloria::SoundSettings settings;
};

TEST_F(SoundSettingsTest, AFreshSaveGetsFullVolumesAndNoVibration) {
    settings.Deserialize(veloria::SerializedSettings{});
    EXPECT_FLOAT_EQ(veloria::SoundManager::GeneralSoundVolume().Value(), 1);
    EXPECT_TRUE(veloria::Vibration::IsMuted());
    veloria::Vibration::Vibrate(100);
    EXPECT_TRUE(device.vibrations.empty());

    const auto saved = settings.Serialize();
    // Despite its name, IsFirstRun is true in the save written here and also in the stored save of
    // the next test, whose values are applied.
    EXPECT_TRUE(saved.IsFirstRun);
    // Notification carries the vibration setting inverted: true goes with muted vibration here,
    // and false lets it through in the next test.
    EXPECT_TRUE(saved.Notification);
    // Sound and Music are false although both volumes are 1, so false must not be read as silent.
    EXPECT_FALSE(saved.Sound);
    EXPECT_FALSE(saved.Music);
    EXPECT_FLOAT_EQ(saved.SoundVolume, 1);
    EXPECT_FLOAT_EQ(saved.MusicVolume, 1);
}

TEST_F(SoundSettingsTest, StoredSettingsReachSoundMusicAndVibration) {
    veloria::SerializedSettings stored;
    stored.IsFirstRun = true;
    stored.Notification = false;
    stored.SoundVolume = 0.25f;
    stored.MusicVolume = 0.6f;
    settings.Deserialize(stored);

    EXPECT_FLOAT_EQ(veloria::SoundManager::GeneralSoundVolume().Value(), 0.25f);
    EXPECT_FLOAT_EQ(Source(veloria::SoundSourceType::UI).Volume(), 0.25f);
    // Music has a volume of its own: 0.6 must arrive here while the other sources get 0.25.
    EXPECT_FLOAT_EQ(veloria::SoundManager::GetMusicManager()->Volume(), 0.6f);
    veloria::Vibration::Vibrate(100);
    // Exactly one pulse may arrive, with the argument taken as milliseconds.
    EXPECT_EQ(device.vibrations, (std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(100)}));

    settings.SetSoundVolume(0);
    EXPECT_TRUE(veloria::SoundManager::MutedNow(veloria::SoundSourceType::Sounds));
    EXPECT_FALSE(veloria::SoundManager::MutedNow(veloria::SoundSourceType::Music));
    // Zero is a real choice and must be saved as 0, not replaced by the full volume a fresh save
    // gets.
    EXPECT_FLOAT_EQ(settings.Serialize().SoundVolume, 0);
}

TEST(DevConfig, ShipsWithNothingSkippedAndTheSaveIndented) {
    const veloria::ProductionDevConfig shipped;
    const veloria::IDevConfig& config = shipped;
    // A single switch that answers true makes the whole chain true and fails the check.
    EXPECT_FALSE(config.SkipTutorial() || config.SkipBalanceGroupApply() || config.SkipLootboxes() ||
                 config.SkipRewards() || config.SkipOffers() || config.SkipWelcomeScreen() ||
                 config.SkipLevelUpPopup() || config.SkipFakeChooseWindow() ||
                 config.SkipCustomRewardWindow() || config.IsTabletAdaptation());
    EXPECT_TRUE(config.PrettyPrintSave());
}

TEST(DevConfig, EditorSwitchesComeFromDesignData) {
    auto config = veloria::EditorDevConfig::FromJson(R"({"_skipTutorial": true, "_skipLevelUpPopup": true})");
    ASSERT_TRUE(config);
    EXPECT_TRUE(config->SkipTutorial());
    EXPECT_TRUE(config->SkipLevelUpPopup());
    // Keys missing from the JSON count as false, unlike the shipped configuration, which indents
    // the save.
    EXPECT_FALSE(config->PrettyPrintSave());
    std::string error;
    // A value of the wrong type fails the whole load, and the error must name the key.
    EXPECT_FALSE(veloria::EditorDevConfig::FromJson(R"({"_skipTutorial": "yes"})", &error));
    EXPECT_NE(error.find("_skipTutorial"), std::string::npos);
}

}  // namespace
