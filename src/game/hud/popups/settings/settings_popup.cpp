/*
 * Runs the settings popup: the sliders and the switch write into `_settings` as they move, while
 * the buttons hand their work to the injected services. `Inject` stores only addresses, so it has
 * to run before the popup is opened or a button is pressed, and the injected objects must outlive
 * the popup. `OnCreate` wires the controls and fills `_settings` from the sound and vibration
 * state in force; a later `Deserialize` replaces those values and refreshes the controls. Changes
 * are announced once, when `Hide` raises `OnSettingChanged`, and not on each movement of a slider.
 */
#include "game/hud/popups/settings/settings_popup.h"

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/framework/expressions/expressions_holder.h"
#include "game/framework/seams/i_connection_checker.h"
#include "game/framework/seams/i_credentials.h"
#include "game/framework/services/consent/custom_application_initializer.h"
#include "game/framework/services/consent/gdpr_request.h"
#include "game/framework/windows/async_operation_indicator.h"
#include "game/framework/windows/button_action.h"
#include "game/framework/windows/confirmation_popup.h"
#include "game/framework/windows/window_gates.h"
#include "game/hud/popups/i_game_saving.h"
#include "game/hud/popups/language/select_language_window.h"
#include "game/hud/popups/settings/i_legal_pages.h"
#include "game/hud/popups/settings/settings_config.h"
#include "game/hud/popups/settings/support_mail.h"
#include "game/hud/sound/animated_switch.h"
#include "game/hud/sound/icon_switch.h"
#include "game/hud/sound/sound_manager.h"
#include "game/hud/sound/vibration.h"
#include "game/hud/sound/volume_slider.h"
#include "platform/consent.h"
#include "platform/device.h"

#include <memory>

namespace veloria {

VELORIA_COMPONENT(SettingsPopup);

namespace {

constexpr engine::Seconds kPulseTime{0.15f};
constexpr engine::Seconds kCopiedStay{1.0f};
constexpr float kPulseScale = 1.1f;
constexpr int kCopyVibrationMs = 100;
constexpr const char* kCopiedText = "Copied";

// Lets a layout leave a button out: a null button is skipped and its action dropped.
void OnlyAction(engine::Button* button, std::function<void()> action) {
    if (button) ButtonAction::Set(*button, std::move(action));
}

}  // namespace

void SettingsPopup::Inject(ICredentials& credentials, IConnectionChecker& connection,
                           platform::IDevice& device, platform::IConsent& consent, ILegalPages& pages,
                           IGameSaving& saving, const SettingsConfig& config,
                           ConfirmationPopup& confirmationPopup, SelectLanguageWindow& selectLanguageWindow) {
    _credentials = &credentials;
    _connection = &connection;
    _device = &device;
    _consent = &consent;
    _pages = &pages;
    _saving = &saving;
    _config = &config;
    _confirmationPopup = &confirmationPopup;
    _selectLanguageWindow = &selectLanguageWindow;
}

void SettingsPopup::OnCreate() {
    PopupWindow::OnCreate();
    OnlyAction(_copyUUIDButton, [this] { OnCopyUUID(); });
    OnlyAction(_mailButton, [this] { OnMail(); });
    OnlyAction(_privacyButton, [this] { _pages->ShowPrivacy(); });
    OnlyAction(_termsButton, [this] { _pages->ShowTerms(); });
    OnlyAction(_accountButton, [this] { OnRequestDeleteAccount(); });
    OnlyAction(_languageButton, [this] {
        // The language window may close after this popup is gone or hidden, so the callback holds
        // a `Ref` and takes the focus back only if the popup still exists and is showing.
        _selectLanguageWindow->Open([self = engine::Ref<SettingsPopup>(this)] {
            if (self && !self->IsHidden()) self->SetFocusOnWindow();
        });
    });
    OnlyAction(_gdprPolicyButton, [] {
        // There may be no consent request object, in which case the tap does nothing.
        if (auto* request = CustomApplicationInitializer::Request()) request->ShowConsentScreen();
    });
    if (_soundSlider) {
        _soundSlider->OnValueChanged.Subscribe(*this,
                                               [this](float value) { _settings.SetSoundVolume(value); });
    }
    if (_musicSlider) {
        _musicSlider->OnValueChanged.Subscribe(*this,
                                               [this](float value) { _settings.SetMusicVolume(value); });
    }
    if (_vibrationToggle) {
        // The switch carries the inverted sense: true means vibration is off, both here and in
        // `ShowSettings`.
        _vibrationToggle->OnValueChanged.Subscribe(*this,
                                                   [this](bool off) { _settings.SetVibrationOff(off); });
    }
    // The volumes and the vibration lock outlive a reload of the main scene: start from what is in force.
    SerializedSettings now;
    now.IsFirstRun = true;
    now.SoundVolume = SoundManager::GeneralSoundVolume().Value();
    now.MusicVolume = SoundManager::MusicVolume();
    // The field holds the muted state, so true stands for vibration switched off.
    now.Notification = Vibration::IsMuted();
    _settings.Deserialize(now);
    ShowSettings();
}

BaseWindow* SettingsPopup::Open(std::string source) {
    // Asked first, so a refused opening returns before any label, control or tween is touched.
    if (!WindowGates::Get().AbleToOpen(*this)) return nullptr;
    if (_gdprPolicyButton) {
        // Checked at each opening, since the status can differ from the last time; the button
        // stays visible but reacts only while privacy options are required.
        _gdprPolicyButton->SetInteractable(_consent->PrivacyOptions() ==
                                           platform::PrivacyOptionsStatus::Required);
    }
    if (_uuidText) {
        auto& tweens = GetRuntime().GetTweens();
        // Closing the popup does not stop a running copy animation, so it is ended here. Its later
        // callbacks would otherwise overwrite the label, and a kill halfway leaves the scale above
        // 1 or the text at "Copied"; hence both are set afresh below.
        tweens.KillTarget(&_uuidText->GetNode());
        tweens.KillId(std::string(kUuidTween));
        _uuidText->GetNode().SetLocalScale({1, 1});
        ShowUserId(ShortUserId(UserId()));
    }
    if (_versionLabel) _versionLabel->SetText("v " + _config->Version);
    // Brings the controls back in line with `_settings` before the window shows.
    ShowSettings();
    return PopupWindow::Open(std::move(source));
}

void SettingsPopup::Hide() {
    // A second call on a closed popup must not raise `OnSettingChanged` again.
    if (IsHidden()) return;
    PopupWindow::Hide();
    // Every way out saves what was changed, not only the close button: a tap behind the popup closes it too.
    OnSettingChanged.Raise();
}

void SettingsPopup::Deserialize(const SerializedSettings& settings) {
    _settings.Deserialize(settings);
    ShowSettings();
}

void SettingsPopup::ShowSettings() {
    if (_soundSlider) _soundSlider->GetSlider().SetValue(_settings.SoundVolume().Value());
    if (_musicSlider) _musicSlider->GetSlider().SetValue(_settings.MusicVolume().Value());
    // The toggle and its inner switch are checked separately, as either may be missing.
    if (_vibrationToggle && _vibrationToggle->Switch()) {
        _vibrationToggle->Switch()->SetIsOn(_settings.VibrationOff().Value());
    }
}

std::string SettingsPopup::ShortUserId(const std::string& userId) {
    // An id of 12 characters is returned whole; one of 13 becomes its first 11 plus "...", 14
    // characters in all. The lengths count bytes, as `std::string` does.
    if (userId.size() <= kLongestWholeId) return userId;
    return userId.substr(0, kShortIdLength) + "...";
}

std::string SettingsPopup::UserId() const { return _credentials->UserID(); }

void SettingsPopup::ShowUserId(const std::string& text) {
    if (_uuidText) _uuidText->SetText(text);
}

void SettingsPopup::OnCopyUUID() {
    const std::string userId = UserId();
    // The clipboard gets the full id, while the label only ever shows the short form. This happens
    // before the label check, so copying works in a layout without the label.
    _device->SetClipboard(userId);
    Vibration::Vibrate(kCopyVibrationMs);
    if (!_uuidText) return;
    auto& tweens = GetRuntime().GetTweens();
    engine::Node& label = _uuidText->GetNode();
    // A second tap during the animation starts it over: the old sequence is removed first so that
    // two of them do not write the same scale and text.
    tweens.KillTarget(&label);
    tweens.KillId(std::string(kUuidTween));
    // Captured by value in the callbacks below, which run after this method has returned.
    const std::string shortId = ShortUserId(userId);
    auto sequence = tweens.NewSequence(*this);
    // The id is what `Open` and the next tap use to find and stop this sequence.
    sequence.SetId(std::string(kUuidTween));
    // The label grows for 0.15 s showing the short id, reads "Copied" for 1 s, then shows the id
    // again while it shrinks for 0.15 s: 1.3 s in total.
    sequence
        .Append(engine::tween::Scale(tweens, label, {kPulseScale, kPulseScale}, kPulseTime)
                    .OnStart([this, shortId] { ShowUserId(shortId); })
                    .OnComplete([this] { ShowUserId(kCopiedText); }))
        .AppendInterval(kCopiedStay)
        .Append(engine::tween::Scale(tweens, label, {1, 1}, kPulseTime).OnStart([this, shortId] {
            ShowUserId(shortId);
        }));
}

void SettingsPopup::OnMail() {
    const std::string userId = UserId();
    // The id is also put on the clipboard, so the player can still paste it if no mail program
    // opens.
    _device->SetClipboard(userId);
    // Opened as a link by the device, never through a shell.
    _device->OpenLink(SupportMailLink(_config->HelpDeskAddress, userId));
}

void SettingsPopup::OnRequestDeleteAccount() {
    _confirmationPopup->SetConfirmButtonToRightSide(true);
    // The answer comes later, so the callback holds a `Ref` and does nothing if this popup has
    // been destroyed meanwhile.
    _confirmationPopup->RequestConfirm({.onConfirm =
                                            [self = engine::Ref<SettingsPopup>(this)] {
                                                if (self) self->OnDeleteAccount();
                                            },
                                        .textKey = "CONFIRM_DELETE_ACCOUNT_TEXT"});
    _confirmationPopup->Open("");
}

void SettingsPopup::OnDeleteAccount() {
    // Without a signed-in user or an id there is nothing to delete; leaving before the pause means
    // no path has to undo it.
    if (!_credentials->HasUser() || _credentials->UserID().empty()) return;
    ExpressionsHolder::InvokeFunction("PauseTheGame", {});
    // Shared by the loading indicator's condition and both callbacks, so it lives on after this
    // method returns. Either outcome sets it to true; a new exit path must do the same, or the
    // condition stays false.
    auto done = std::make_shared<bool>(false);
    AsyncOperationIndicator::ShowLoading(AsyncOperationIndicator::Condition([done] { return *done; }));
    engine::log::Info("Delete user");
    // The callbacks capture these services and not `this`, so they do not depend on the popup
    // still existing when the reply arrives. The services themselves must live that long.
    IGameSaving& saving = *_saving;
    platform::IDevice& device = *_device;
    IConnectionChecker& connection = *_connection;
    _credentials->DeleteAccount(
        [&saving, &device, done] {
            // The deleted data must not come back: what waits to upload is dropped, nothing is saved again,
            // and the game starts over from start-up as a new player.
            saving.StopSaving();
            ExpressionsHolder::InvokeFunction("UnpauseTheGame", {});
            *done = true;
            // Comes last, once saving is stopped, the pause lifted and the wait ended.
            device.RequestRestart();
        },
        [&connection, done] {
            // After a failure saving goes on and there is no restart: the player is told, and the
            // game resumes from the pause.
            connection.ShowCustomNotification("FAILED_DELETE_ACCOUNT",
                                              [&connection] { connection.HideNotification(); });
            ExpressionsHolder::InvokeFunction("UnpauseTheGame", {});
            *done = true;
        });
}

}  // namespace veloria
