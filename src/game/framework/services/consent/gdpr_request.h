#pragma once

#include "platform/consent.h"

#include <memory>

namespace platform {
class IAdverts;
}

namespace veloria {

/// Asks for consent to personalised adverts at start and shows the privacy options again from the settings.
/// The advertising service is told what the player chose, each time a form closes.
class GDPRRequest {
public:
    /// Starts the request at once. Both services outlive it.
    GDPRRequest(platform::IConsent& consent, platform::IAdverts& adverts);
    ~GDPRRequest();
    GDPRRequest(const GDPRRequest&) = delete;
    GDPRRequest& operator=(const GDPRRequest&) = delete;

    void UpdateInfo();
    /// True from the start of an information update until its form, if one was needed, has been answered.
    [[nodiscard]] bool IsAsking() const { return _asking; }
    /// The privacy options form, where the player can change the choice.
    void ShowConsentScreen();
    void Reset();

private:
    void PassChoiceOn();

    platform::IConsent& _consent;
    platform::IAdverts& _adverts;
    bool _asking = false;
    // Answers arrive in a later frame and may find the request gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace veloria
