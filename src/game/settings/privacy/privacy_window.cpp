/*
 * Shows a popup that leads to two pages, both opened in the one viewer behind _windowTemplate.
 * Open enables the fill image and wires the buttons before the base popup opens, and Hide disables
 * the image after the base has hidden. Each of the two pushes its own step of the same analytics
 * event.
 */
#include "game/settings/privacy/privacy_window.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/windows/button_action.h"
#include "game/settings/privacy/privacy_policy_shower.h"

namespace veloria {

VELORIA_COMPONENT(PrivacyWindow);

// The source passed in is ignored, and the base popup is opened with an empty one.
BaseWindow* PrivacyWindow::Open(std::string) {
    if (_fillImage) _fillImage->SetEnabled(true);
    // Each button has one action however often the window opens, so one tap opens one page.
    if (_termsOfUse) ButtonAction::Set(*_termsOfUse, [this] { ShowTermOfUse(); });
    if (_privacy) ButtonAction::Set(*_privacy, [this] { ShowPrivacy(); });
    OnAnalyticsEvent::Push("starting_steps", {{"name_steps", "step_1"}});
    PopupWindow::Open({});
    return this;
}

void PrivacyWindow::Hide() {
    OnAnalyticsEvent::Push("starting_steps", {{"name_steps", "step_2"}});
    PopupWindow::Hide();
    if (_fillImage) _fillImage->SetEnabled(false);
}

void PrivacyWindow::ShowPrivacy() {
    if (_windowTemplate) _windowTemplate->Show(_privacyPage, true);
}

void PrivacyWindow::ShowTermOfUse() {
    if (_windowTemplate) _windowTemplate->Show(_termsPage, false);
}

}  // namespace veloria
