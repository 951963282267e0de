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
    if (_personalisedButton) ButtonAction::Set(*_personalisedButton, [this] { Answer(true); });
    if (_generalButton) ButtonAction::Set(*_generalButton, [this] { Answer(false); });
    if (auto* services = PlatformServicesOf(*this)) services->Consent().SetForm(this);
}

void SimulatedConsentForm::OnDestroy() {
    if (auto* services = PlatformServicesOf(*this)) services->Consent().SetForm(nullptr);
    if (auto answer = std::exchange(_answer, {})) answer(std::nullopt);
    PopupWindow::OnDestroy();
}

void SimulatedConsentForm::Open(std::optional<bool> current,
                                std::function<void(std::optional<bool>)> answer) {
    if (auto earlier = std::exchange(_answer, {})) earlier(std::nullopt);
    if (_personalisedMark) _personalisedMark->GetNode().SetActive(current == true);
    if (_generalMark) _generalMark->GetNode().SetActive(current == false);
    PopupWindow::Open("consent");
    _answer = std::move(answer);
}

void SimulatedConsentForm::Answer(std::optional<bool> personalised) {
    auto answer = std::exchange(_answer, {});
    PopupWindow::Hide();
    if (answer) answer(personalised);
}

void SimulatedConsentForm::Hide() { Answer(std::nullopt); }

void SimulatedConsentForm::Close() {
    _answer = {};
    PopupWindow::Hide();
}

}  // namespace veloria
