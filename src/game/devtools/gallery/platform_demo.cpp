/*
 * Sends one request to a platform service per tap and writes the answers to a label. The _action
 * string picks the purchase, advert or consent path in Run, and each path looks up the platform
 * services again and reports when there are none. Purchases answer through callbacks, adverts
 * through a listener plus a task that polls the service until it is ready. Every path ends in
 * Report, which holds the short history that Run clears at the next tap.
 */
#include "game/devtools/gallery/platform_demo.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/tasks/scheduler.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/framework/services/consent/gdpr_request.h"
#include "game/monetisation/simulated/platform_views.h"
#include "platform/services.h"
#include "platform/simulated_adverts.h"
#include "platform/simulated_consent.h"
#include "platform/simulated_store.h"

#include <chrono>

namespace veloria {

VELORIA_COMPONENT(PlatformDemo);

namespace {

// Failed leaves the switch to share the last return with values outside the enum, so the function
// has a result for any input.
const char* OutcomeName(platform::PurchaseOutcome outcome) {
    switch (outcome) {
        case platform::PurchaseOutcome::Completed:
            return "completed";
        case platform::PurchaseOutcome::Cancelled:
            return "cancelled";
        case platform::PurchaseOutcome::Failed:
            break;
    }
    return "failed";
}

// A kind the service does not list counts as Idle. ShowAdvert waits for the state to stop being
// Loading, so for such a kind that wait ends at once.
platform::AdState StateOf(const platform::IAdverts& adverts, platform::AdKind kind) {
    for (const auto& each : adverts.DebugInfo().kinds)
        if (each.kind == kind) return each.state;
    return platform::AdState::Idle;
}

}  // namespace

void PlatformDemo::OnCreate() {
    if (auto* button = GetNode().GetComponent<engine::Button>())
        button->Clicked.Subscribe(*this, [this] { Run(); });
    else
        engine::log::Error("PlatformDemo on {} needs a button", GetNode().Path());
}

void PlatformDemo::OnDestroy() { _consent.reset(); }

// Keeps the last four lines: a fifth pushes out the oldest. Loading, shown, finished and closed
// from one advert therefore fit together. The history grows even when no label is set.
void PlatformDemo::Report(std::string line) {
    _heard.push_back(std::move(line));
    if (_heard.size() > 4) _heard.erase(_heard.begin());
    std::string text;
    for (const auto& heard : _heard) text += (text.empty() ? "" : " · ") + heard;
    if (_result) _result->SetText(text);
}

void PlatformDemo::Run() {
    _heard.clear();
    if (_action == "buy") return Buy();
    if (_action == "rewarded") return ShowAdvert(true);
    if (_action == "interstitial") return ShowAdvert(false);
    if (_action == "consent") return AskConsent();
    engine::log::Error("PlatformDemo on {}: no action \"{}\"", GetNode().Path(), _action);
}

void PlatformDemo::Buy() {
    auto* services = PlatformServicesOf(*this);
    if (!services) return Report("no store");
    auto& store = services->Store();
    // Kept as a lambda because it runs either at once or from the store's start callback. It is
    // copied into that callback, as the local one ends with this method.
    auto buy = [this, &store] {
        store.Buy(_product, "gallery", [this, &store](const platform::PurchaseResult& result) {
            const bool failed = result.outcome == platform::PurchaseOutcome::Failed;
            // The error text is added for Failed alone; a cancelled purchase shows just its
            // outcome.
            Report(std::string(OutcomeName(result.outcome)) + (failed ? ": " + result.error : ""));
            // Granted at once: the gallery has nothing to hand out, and an unconfirmed purchase comes back.
            if (result.purchase) store.Confirm(result.purchase->receipt);
        });
    };
    if (store.IsInitialized()) return buy();
    store.Initialize([this, buy](const platform::StoreStart& start) {
        if (!start.result.Ok()) return Report("store did not start");
        buy();
    });
}

void PlatformDemo::ShowAdvert(bool rewarded) {
    auto* services = PlatformServicesOf(*this);
    if (!services) return Report("no adverts");
    auto& adverts = services->Adverts();
    const auto kind = rewarded ? platform::AdKind::Rewarded : platform::AdKind::Interstitial;
    platform::AdvertListener listener;
    listener.loadFailed = [this](platform::AdKind, const std::string& error) {
        Report("load failed: " + error);
    };
    listener.showFailed = [this](platform::AdKind, const std::string& error) {
        Report("not shown: " + error);
    };
    listener.shown = [this](platform::AdKind, const std::string&) { Report("shown"); };
    listener.finished = [this](double, const std::string&) { Report("finished"); };
    listener.closed = [this](platform::AdKind) { Report("closed"); };
    // Set before the task asks for a load, so that a failure of that load is already heard.
    adverts.SetListener(std::move(listener));
    // The settings are taken by value, so the coroutine frame holds its own copy across the waits.
    // The lambda has no captures, since its temporary does not outlive the first suspension.
    StartTask([](PlatformDemo& self, platform::IAdverts& adverts, platform::AdvertSettings settings,
                 platform::AdKind kind) -> engine::Task<> {
        if (!adverts.IsInitialized()) adverts.Initialize(settings, [](const platform::CallResult&) {});
        co_await engine::WaitUntil([&adverts] { return adverts.IsInitialized(); });
        if (!adverts.IsLoaded(kind)) adverts.Load(kind);
        self.Report("loading");
        // Leaving Loading can mean either success or failure, hence the IsLoaded test before
        // showing.
        co_await engine::WaitUntil(
            [&adverts, kind] { return StateOf(adverts, kind) != platform::AdState::Loading; });
        // A failed load has already been reported by the listener.
        if (adverts.IsLoaded(kind)) adverts.Show(kind, "gallery");
    }(*this, adverts, services->Settings().adverts, kind));
}

void PlatformDemo::AskConsent() {
    auto* services = PlatformServicesOf(*this);
    if (!services) return Report("no consent");
    // The first tap starts the request as the game does at start (it asks only when nothing is stored);
    // later taps open the privacy options again.
    if (!_consent) {
        // The request is kept in the member, and its presence is what marks later taps. OnDestroy
        // releases it.
        _consent = std::make_unique<GDPRRequest>(services->Consent(), services->Adverts());
        Report("asked");
    } else {
        _consent->ShowConsentScreen();
        Report("options");
    }
}

}  // namespace veloria
