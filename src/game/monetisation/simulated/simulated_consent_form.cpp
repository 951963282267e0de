/*
 * Asks for the advertising choice and answers true for personalised, false for general, or nullopt
 * when the question ends without a choice. The form plugs into the consent service on creation,
 * Open hands the question to Ask, and the two buttons answer it through Reply.
 */
#include "game/monetisation/simulated/simulated_consent_form.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/windows/button_action.h"
#include "game/monetisation/simulated/platform_views.h"
#include "platform/services.h"
#include "platform/simulated_consent.h"

#include <utility>

namespace veloria {

VELORIA_COMPONENT(SimulatedConsentForm);

void SimulatedConsentForm::OnCreate() {
    PopupWindow::OnCreate();
    if (_personalisedButton) ButtonAction::Set(*_personalisedButton, [this] { Reply(true); });
    if (_generalButton) ButtonAction::Set(*_generalButton, [this] { Reply(false); });
    if (auto* services = PlatformServicesOf(*this)) services->Consent().SetForm(this);
}

void SimulatedConsentForm::OnDestroy() {
    // The service is told first, because the base then answers a question still open with nullopt.
    if (auto* services = PlatformServicesOf(*this)) services->Consent().SetForm(nullptr);
    OneAnswerPopup::OnDestroy();
}

void SimulatedConsentForm::Open(std::optional<bool> current,
                                std::function<void(std::optional<bool>)> answer) {
    // With no stored choice, nullopt equals neither true nor false, so both marks are hidden.
    if (_personalisedMark) _personalisedMark->GetNode().SetActive(current == true);
    if (_generalMark) _generalMark->GetNode().SetActive(current == false);
    Ask(std::move(answer), std::nullopt, "consent");
}

}  // namespace veloria
