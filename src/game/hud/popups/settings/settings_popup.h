#pragma once

#include "engine/reactive/subject.h"
#include "game/framework/windows/popup_window.h"
#include "game/hud/sound/sound_settings.h"
#include "game/startup/save/serialized_settings.h"

#include <boost/describe/class.hpp>

#include <string>

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace platform {
class IConsent;
class IDevice;
}  // namespace platform

namespace veloria {

class ConfirmationPopup;
class IConnectionChecker;
class ICredentials;
class IGameSaving;
class ILegalPages;
class IconSwitch;
class SelectLanguageWindow;
class VolumeSlider;
struct SettingsConfig;

/// The popup behind the settings button: sound and music volumes, vibration, the language, the legal pages,
/// mail to the help desk, the advertising consent form and deleting the account. It owns the settings part
/// of the save.
class SettingsPopup : public PopupWindow {
public:
    /// Ids longer than this are cut to `kShortIdLength` characters and "...".
    static constexpr std::size_t kLongestWholeId = 12;
    static constexpr std::size_t kShortIdLength = 11;
    static constexpr const char* kUuidTween = "UUID tween";

    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Others; }
    [[nodiscard]] const char* TypeName() const override { return "SettingsPopup"; }

    void Inject(ICredentials& credentials, IConnectionChecker& connection, platform::IDevice& device,
                platform::IConsent& consent, ILegalPages& pages, IGameSaving& saving,
                const SettingsConfig& config, ConfirmationPopup& confirmationPopup,
                SelectLanguageWindow& selectLanguageWindow);

    /// Stays closed (null) while the tutorial does not allow it.
    BaseWindow* Open(std::string source) override;
    void Hide() override;

    [[nodiscard]] SerializedSettings Serialize() const { return _settings.Serialize(); }
    /// Restores the volumes and the vibration switch; a save that never stored settings gets full volumes
    /// and no vibration.
    void Deserialize(const SerializedSettings& settings);

    /// The player's id as the popup shows it: whole up to 12 characters, else the first 11 and "...".
    [[nodiscard]] static std::string ShortUserId(const std::string& userId);

    /// Raised when the popup closes, so the changed settings are saved.
    engine::Subject<> OnSettingChanged;

    /// Asks before deleting the account; deletes at once without a confirmation popup.
    void OnRequestDeleteAccount();
    void OnDeleteAccount();
    void OnCopyUUID();
    void OnMail();

    [[nodiscard]] SoundSettings& Settings() { return _settings; }

protected:
    void OnCreate() override;

private:
    [[nodiscard]] std::string UserId() const;
    void ShowSettings();
    void ShowUserId(const std::string& text);

    ICredentials* _credentials = nullptr;
    IConnectionChecker* _connection = nullptr;
    platform::IDevice* _device = nullptr;
    platform::IConsent* _consent = nullptr;
    ILegalPages* _pages = nullptr;
    IGameSaving* _saving = nullptr;
    const SettingsConfig* _config = nullptr;
    ConfirmationPopup* _confirmationPopup = nullptr;
    SelectLanguageWindow* _selectLanguageWindow = nullptr;
    SoundSettings _settings;

    IconSwitch* _vibrationToggle = nullptr;
    VolumeSlider* _soundSlider = nullptr;
    VolumeSlider* _musicSlider = nullptr;
    engine::Label* _versionLabel = nullptr;
    engine::Button* _privacyButton = nullptr;
    engine::Button* _termsButton = nullptr;
    engine::Button* _accountButton = nullptr;
    engine::Button* _mailButton = nullptr;
    engine::Button* _languageButton = nullptr;
    engine::Button* _gdprPolicyButton = nullptr;
    engine::Label* _uuidText = nullptr;
    engine::Button* _copyUUIDButton = nullptr;

    BOOST_DESCRIBE_CLASS(SettingsPopup, (PopupWindow), (), (),
                         (_vibrationToggle, _soundSlider, _musicSlider, _versionLabel, _privacyButton,
                          _termsButton, _accountButton, _mailButton, _languageButton, _gdprPolicyButton,
                          _uuidText, _copyUUIDButton))
};

}  // namespace veloria
