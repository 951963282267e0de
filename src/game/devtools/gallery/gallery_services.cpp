/*
 * Gives the interface fixed answers to account, connection, consent, saving and application-state
 * requests, with no backend behind them. Requests that would open something or change state are
 * written to the log instead. Where a callback is run, it runs before the call returns, so callers
 * must be ready for that.
 */
#include "game/devtools/gallery/gallery_services.h"

#include "engine/core/log.h"

namespace veloria {

// Sign-in takes the failure path: onFail runs if it is set, and the success callback is dropped.
void GalleryAccount::Authenticate(std::function<void()>, std::function<void()> onFail, bool) {
    engine::log::Info("The gallery signs no one in");
    if (onFail) onFail();
}

void GalleryAccount::DeleteAccount(std::function<void()>, std::function<void()> onFail) {
    engine::log::Info("The gallery has no account to delete");
    if (onFail) onFail();
}

engine::Task<bool> GalleryConnection::CheckConnection(engine::CancellationToken) { co_return true; }

// Neither callback is run, so nothing that waits for a confirmation or a restored connection
// continues from here.
void GalleryConnection::ShowNotification(std::function<void()>, std::function<void()>) {
    engine::log::Info("The gallery would show the connection-lost notice");
}

void GalleryConnection::ShowCustomNotification(const std::string& localizationKey, std::function<void()>) {
    engine::log::Info("The gallery would show the notice {}", localizationKey);
}

// Completes at once with an empty optional, as the two form requests below do; an unset callback
// is skipped.
void GalleryConsent::UpdateInfo(platform::ConsentDone done) {
    if (done) done(std::nullopt);
}

void GalleryConsent::LoadAndShowFormIfRequired(platform::ConsentDone done) {
    if (done) done(std::nullopt);
}

void GalleryConsent::ShowPrivacyOptionsForm(platform::ConsentDone done) {
    if (done) done(std::nullopt);
}

void GalleryLegalPages::ShowPrivacy() { engine::log::Info("The gallery would open the privacy policy"); }

void GalleryLegalPages::ShowTerms() { engine::log::Info("The gallery would open the terms of use"); }

engine::Task<bool> GallerySaving::SaveNow() { co_return true; }

void GalleryFlow::RunState(ApplicationState&, std::vector<std::any>) {
    engine::log::Info("The gallery runs no application states");
}

void GalleryFlow::ReloadGame() { engine::log::Info("The gallery does not reload"); }

void GalleryFlow::ReportMissingState(const char* typeName) const {
    engine::log::Info("The gallery has no application state {}", typeName);
}

void GalleryFlow::ReportWrongState(const char* typeName) const {
    engine::log::Info("The gallery is in no application state {}", typeName);
}

}  // namespace veloria
