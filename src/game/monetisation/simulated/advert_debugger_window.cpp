/*
 * Polls the simulated adverts on every update while the window is visible, and copies one snapshot
 * into the window's own parts and the kind panels below it. The panels' buttons call the service
 * directly, and the outcome shows up with a later snapshot. Without platform services, neither the
 * wiring nor the refresh happens.
 */
#include "game/monetisation/simulated/advert_debugger_window.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/monetisation/simulated/platform_views.h"
#include "platform/services.h"
#include "platform/simulated_adverts.h"

#include <fmt/format.h>

namespace veloria {

VELORIA_COMPONENT(AdvertKindPanel);
VELORIA_COMPONENT(AdvertDebuggerWindow);

namespace {

void ShowPart(engine::RectTransform* part, bool on) {
    if (part) part->GetNode().SetActive(on);
}

void ShowNumber(engine::Label* label, int number) {
    if (label) label->SetText(std::to_string(number));
}

}  // namespace

// The buttons are wired only here, so a panel created without platform services keeps them
// unwired. The handlers hold the adverts by reference, which must outlive these subscriptions.
void AdvertKindPanel::OnCreate() {
    auto* services = PlatformServicesOf(*this);
    if (!services) return;
    auto& adverts = services->Adverts();
    if (_loadButton) _loadButton->Clicked.Subscribe(*this, [this, &adverts] { adverts.Load(Kind()); });
    if (_showButton)
        _showButton->Clicked.Subscribe(*this, [this, &adverts] { adverts.Show(Kind(), "debugger"); });
}

void AdvertKindPanel::Show(const platform::AdvertDebugInfo::Kind& info) {
    // The four parts test the same state, so at most one of them is on at a time.
    ShowPart(_idle, info.state == platform::AdState::Idle);
    ShowPart(_loading, info.state == platform::AdState::Loading);
    ShowPart(_loaded, info.state == platform::AdState::Loaded);
    ShowPart(_showing, info.state == platform::AdState::Showing);
    ShowNumber(_loads, info.loads);
    ShowNumber(_fills, info.fills);
    ShowNumber(_failures, info.failures);
    ShowNumber(_shows, info.shows);
    ShowNumber(_expiries, info.expiries);
    // Four decimals keep small sums visible: 0.01234 shows as "0.0123".
    if (_revenue) _revenue->SetText(fmt::format("{:.4f}", info.revenue));
    if (_lastError) _lastError->SetText(info.lastError);
    if (_showButton) _showButton->SetInteractable(info.state == platform::AdState::Loaded);
}

void AdvertDebuggerWindow::OnUpdate() {
    if (IsHidden()) return;
    auto* services = PlatformServicesOf(*this);
    if (!services) return;
    const platform::AdvertDebugInfo info = services->Adverts().DebugInfo();
    ShowPart(_startedOn, info.initialized);
    ShowPart(_startedOff, !info.initialized);
    ShowPart(_consentOn, info.hasUserConsent == true);
    ShowPart(_consentOff, info.hasUserConsent == false);
    // Tests for a missing answer, not for a refusal: consent has three states, and a stored false
    // lights `_consentOff` alone.
    ShowPart(_consentUnknown, !info.hasUserConsent);
    for (auto* panel : GetNode().GetComponentsInChildren<AdvertKindPanel>(true)) {
        // A panel whose kind isn't in the snapshot keeps what it last showed.
        for (const auto& kind : info.kinds)
            if (kind.kind == panel->Kind()) panel->Show(kind);
    }
    if (_recentText) {
        std::string lines;
        // Keeps the tail of the list: with 10 entries and a limit of 6, it skips 4 and shows
        // indexes 4 to 9. Comparing first matters because the sizes are unsigned, and 3 - 6 would
        // wrap to a huge number.
        const std::size_t skip = info.recent.size() > kRecentLines ? info.recent.size() - kRecentLines : 0;
        for (std::size_t i = skip; i < info.recent.size(); ++i)
            lines += (lines.empty() ? "" : "\n") + info.recent[i];
        _recentText->SetText(lines);
    }
}

}  // namespace veloria
