/*
 * Refreshes the consent information, shows the form if one is required, and then passes the
 * player's choice to the advertising service. Construction starts this chain, and
 * ShowConsentScreen lets the player choose again later. Each step continues in a callback that
 * first checks whether the request still exists. A step that fails is logged and passes no choice
 * on.
 */
#include "game/framework/services/consent/gdpr_request.h"

#include "engine/core/log.h"
#include "platform/adverts.h"

#include <string_view>

namespace veloria {

namespace {

// Unknown leaves the switch for the shared return, which also covers a value outside the
// enumeration.
std::string_view StatusName(platform::ConsentStatus status) {
    switch (status) {
        case platform::ConsentStatus::Required:
            return "Required";
        case platform::ConsentStatus::NotRequired:
            return "NotRequired";
        case platform::ConsentStatus::Obtained:
            return "Obtained";
        case platform::ConsentStatus::Unknown:
            break;
    }
    return "Unknown";
}

std::string_view PrivacyName(platform::PrivacyOptionsStatus status) {
    switch (status) {
        case platform::PrivacyOptionsStatus::Required:
            return "Required";
        case platform::PrivacyOptionsStatus::NotRequired:
            return "NotRequired";
        case platform::PrivacyOptionsStatus::Unknown:
            break;
    }
    return "Unknown";
}

// Returns nothing, so the callbacks can log and leave in one return statement.
void LogFailure(const platform::ConsentError& error, std::string_view what, std::string_view status) {
    engine::log::Warning("[GDPR] Error: {}: {}", error.code, error.message);
    engine::log::Info("[GDPR] {}: {}", what, status);
}

}  // namespace

GDPRRequest::GDPRRequest(platform::IConsent& consent, platform::IAdverts& adverts)
    : _consent(consent), _adverts(adverts) {
    engine::log::Info("[GDPR] Created");
    engine::log::Info("[GDPR] Privacy show status: {}", PrivacyName(_consent.PrivacyOptions()));
    UpdateInfo();
}

GDPRRequest::~GDPRRequest() { *_alive = false; }

void GDPRRequest::PassChoiceOn() {
    // The player's answer, not the mere fact that a form was shown: no answer is no consent.
    _adverts.SetHasUserConsent(_consent.PersonalisedAds().value_or(false));
}

void GDPRRequest::UpdateInfo() {
    engine::log::Info("[GDPR] Updating info");
    _asking = true;
    // Weak on purpose: the request is the flag's only lasting owner, so lock fails once the
    // request is destroyed. A shared copy in the callback would keep the flag alive and defeat the
    // check.
    std::weak_ptr<bool> alive = _alive;
    _consent.UpdateInfo([this, alive](const std::optional<platform::ConsentError>& error) {
        if (!alive.lock()) return;
        if (error) {
            // No form follows a failed update, so the asking ends here; otherwise IsAsking would
            // stay true.
            _asking = false;
            return LogFailure(*error, "Consent Status", StatusName(_consent.Status()));
        }
        _consent.LoadAndShowFormIfRequired([this, alive](const std::optional<platform::ConsentError>& shown) {
            if (!alive.lock()) return;
            // Cleared before the error is looked at, so the asking ends whether the form step
            // worked or not.
            _asking = false;
            if (shown)
                return LogFailure(*shown, "Privacy show status", PrivacyName(_consent.PrivacyOptions()));
            engine::log::Info("[GDPR] Status: {} // can load ad {}", StatusName(_consent.Status()),
                              _consent.CanRequestAds());
            // Reached on every error-free finish, including when no form was required.
            PassChoiceOn();
        });
    });
}

// Leaves _asking alone, so IsAsking does not report this form.
void GDPRRequest::ShowConsentScreen() {
    std::weak_ptr<bool> alive = _alive;
    _consent.ShowPrivacyOptionsForm([this, alive](const std::optional<platform::ConsentError>& error) {
        if (!alive.lock()) return;
        if (error) return LogFailure(*error, "Consent Status", StatusName(_consent.Status()));
        PassChoiceOn();
    });
}

// Speaks to the consent service only: the advertising service is told nothing and no new update
// starts.
void GDPRRequest::Reset() { _consent.Reset(); }

}  // namespace veloria
