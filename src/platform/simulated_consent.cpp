/*
 * Keeps the player's answer about personalised adverts in a JSON file and asks for it with a form.
 * UpdateInfo has to run first: it reads the file and sets the status to Obtained or Required, and
 * while the status is Unknown both calls that show the form fail. An open form is ended by
 * Answered or by its deadline, whichever comes first.
 */
#include "platform/simulated_consent.h"

#include <nlohmann/json.hpp>

#include "backend/bounded_json.h"
#include "engine/core/log.h"
#include "platform/file_writer.h"

namespace platform {

SimulatedConsent::SimulatedConsent(engine::Dispatcher& dispatcher, FileWriter& writer, Options options)
    : _writer(writer), _options(std::move(options)), _calls(dispatcher) {}

// The callback is queued instead of being called in place, so it does not run inside the caller's
// own request. An empty one is skipped, but the error is still logged.
void SimulatedConsent::End(ConsentDone done, std::optional<ConsentError> error) {
    if (error) engine::log::Warning("Consent: {}", error->message);
    if (done) _calls.After({}, [done = std::move(done), error = std::move(error)] { done(error); });
}

void SimulatedConsent::UpdateInfo(ConsentDone done) {
    _choice.reset();
    if (auto text = _writer.Read(_options.file)) {
        auto stored = backend::ParseBoundedJson(*text);
        // A damaged file only means asking again; the new answer replaces it.
        if (stored.is_object() && stored.contains("personalisedAds") &&
            stored["personalisedAds"].is_boolean()) {
            _choice = stored["personalisedAds"].get<bool>();
        }
    }
    // Obtained means that the question was answered, not that the answer was yes: a stored false
    // counts too, and CanRequestAds then returns true.
    _status = _choice ? ConsentStatus::Obtained : ConsentStatus::Required;
    End(std::move(done), std::nullopt);
}

void SimulatedConsent::LoadAndShowFormIfRequired(ConsentDone done) {
    if (_status == ConsentStatus::Unknown)
        return End(std::move(done), ConsentError{kNotUpdated, "the consent information was not updated"});
    if (_status != ConsentStatus::Required) return End(std::move(done), std::nullopt);
    ShowForm(std::move(done));
}

void SimulatedConsent::ShowPrivacyOptionsForm(ConsentDone done) {
    if (_status == ConsentStatus::Unknown)
        return End(std::move(done), ConsentError{kNotUpdated, "the consent information was not updated"});
    ShowForm(std::move(done));
}

void SimulatedConsent::ShowForm(ConsentDone done) {
    if (_formDone)
        return End(std::move(done), ConsentError{kFormShowing, "the consent form is already showing"});
    if (!_form) return End(std::move(done), ConsentError{kNoForm, "there is no consent form"});
    std::uint64_t serial = ++_formSerial;
    // _formDone also marks the form as open. It and the deadline are set before Open, so an answer
    // given inside that call is accepted and can cancel the timer.
    _formDone = std::move(done);
    _formDeadline = _calls.Deadline(_options.formLimit, [this, serial] {
        if (_formSerial != serial || !_formDone) return;
        _form->Close();
        End(std::exchange(_formDone, {}), ConsentError{kTimedOut, "the consent form timed out"});
    });
    _form->Open(_choice, [this, serial](std::optional<bool> choice) { Answered(serial, choice); });
}

void SimulatedConsent::Answered(std::uint64_t serial, std::optional<bool> choice) {
    // Drops an answer that belongs to an earlier form or arrives after the timeout.
    if (_formSerial != serial || !_formDone) return;
    _calls.Cancel(_formDeadline);
    ConsentDone done = std::exchange(_formDone, {});
    // Leaving the form without a choice is no error. The status stays as it was, so a required
    // question remains open.
    if (!choice) return End(std::move(done), std::nullopt);
    _choice = choice;
    _status = ConsentStatus::Obtained;
    // The write may finish after this object is gone, so the weak pointer is checked before `this`
    // is used.
    std::weak_ptr<bool> alive = _alive;
    _writer.Write(_options.file, nlohmann::json{{"personalisedAds", *choice}}.dump(),
                  [this, alive, done = std::move(done)](const FileResult& written) {
                      if (!alive.lock()) return;
                      if (written.Ok()) return done(std::nullopt);
                      // Kept for this run; the player is asked again at the next start.
                      End(done, ConsentError{kNotStored, "the choice was not stored: " + written.error});
                  });
}

bool SimulatedConsent::CanRequestAds() const {
    return _status == ConsentStatus::Obtained || _status == ConsentStatus::NotRequired;
}

PrivacyOptionsStatus SimulatedConsent::PrivacyOptions() const {
    return _status == ConsentStatus::Unknown ? PrivacyOptionsStatus::Unknown : PrivacyOptionsStatus::Required;
}

// Goes back to Unknown, so UpdateInfo must run again before a form can be shown.
void SimulatedConsent::Reset() {
    _choice.reset();
    _status = ConsentStatus::Unknown;
    _writer.Remove(_options.file);
}

}  // namespace platform
