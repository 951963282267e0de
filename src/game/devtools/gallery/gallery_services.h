#pragma once

#include "engine/reactive/collection.h"
#include "engine/reactive/property.h"
#include "game/framework/seams/i_connection_checker.h"
#include "game/framework/seams/i_credentials.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/hud/popups/i_game_saving.h"
#include "game/hud/popups/language/i_construction_mode_exit.h"
#include "game/hud/popups/settings/i_legal_pages.h"
#include "platform/consent.h"
#include "platform/device.h"

#include <optional>
#include <string>

namespace veloria {

/// A player who has not signed in: no id to show or copy, and no account to delete.
class GalleryAccount final : public ICredentials {
public:
    [[nodiscard]] const std::string& UserID() const override { return _none; }
    [[nodiscard]] bool HasUser() const override { return false; }
    [[nodiscard]] bool IsAnonymous() const override { return true; }
    [[nodiscard]] const std::string& FCMToken() const override { return _none; }
    void Authenticate(std::function<void()> onSuccess, std::function<void()> onFail,
                      bool shouldSignInAnonymously) override;
    void DeleteAccount(std::function<void()> onSuccess, std::function<void()> onFail) override;

private:
    std::string _none;
};

/// A backend that always answers; the notices it would put up are only logged.
class GalleryConnection final : public IConnectionChecker {
public:
    engine::Task<bool> CheckConnection(engine::CancellationToken token) override;
    void ShowNotification(std::function<void()> onConfirm,
                          std::function<void()> onConnectionRestored) override;
    void ShowCustomNotification(const std::string& localizationKey, std::function<void()> onConfirm) override;
    void HideNotification() override {}
    [[nodiscard]] bool IsHidden() const override { return true; }
};

/// The consent of a player who was never asked, so the privacy options are not offered.
class GalleryConsent final : public platform::IConsent {
public:
    void UpdateInfo(platform::ConsentDone done) override;
    void LoadAndShowFormIfRequired(platform::ConsentDone done) override;
    void ShowPrivacyOptionsForm(platform::ConsentDone done) override;
    [[nodiscard]] platform::ConsentStatus Status() const override { return platform::ConsentStatus::Unknown; }
    [[nodiscard]] bool CanRequestAds() const override { return true; }
    [[nodiscard]] platform::PrivacyOptionsStatus PrivacyOptions() const override {
        return platform::PrivacyOptionsStatus::Unknown;
    }
    [[nodiscard]] std::optional<bool> PersonalisedAds() const override { return std::nullopt; }
    void Reset() override {}
};

/// The gallery registers for no messages: no token ever arrives.
class GalleryPush final : public platform::IPushMessaging {
public:
    void SetListener(std::function<void(const std::string& token)>,
                     std::function<void(const std::string& sender, const std::string& body)>) override {}
    void Start() override {}
};

/// The legal pages are not opened from the gallery: the request is logged.
class GalleryLegalPages final : public ILegalPages {
public:
    void ShowPrivacy() override;
    void ShowTerms() override;
};

/// The gallery keeps no save: saving succeeds at once and writes nothing.
class GallerySaving final : public IGameSaving {
public:
    engine::Task<bool> SaveNow() override;
    void StopSaving() override {}
};

/// The gallery builds nothing and never reloads: a language chosen there applies to the next screen built.
class GalleryFlow final : public IApplicationStateMachine, public IConstructionModeExit {
public:
    [[nodiscard]] bool IsLoading() const override { return false; }
    [[nodiscard]] bool IsRunningMainState() const override { return false; }
    [[nodiscard]] const engine::ReadOnlyProperty<ApplicationState*>& CurrentState() const override {
        return _current;
    }
    [[nodiscard]] const engine::ReactiveCollection<ApplicationState*>& AvailableStates() const override {
        return _states;
    }
    void RunState(ApplicationState& state, std::vector<std::any> arguments) override;
    void ReloadGame() override;
    bool TryExitConstructionMode() override { return false; }

protected:
    void ReportMissingState(const char* typeName) const override;
    void ReportWrongState(const char* typeName) const override;

private:
    engine::Property<ApplicationState*> _current{nullptr};
    engine::ReactiveCollection<ApplicationState*> _states;
};

}  // namespace veloria
