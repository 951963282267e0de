#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/consent.h"
#include "platform/delayed_calls.h"

namespace platform {

class FileWriter;

/// The desktop's consent platform: the player's choice is kept in a file of the data folder, and the form is
/// a view of our own. Nothing is sent off the machine.
class SimulatedConsent : public IConsent {
public:
    struct Options {
        std::filesystem::path file;
        /// How long the form may stay open.
        std::chrono::milliseconds formLimit = std::chrono::minutes(10);
    };

    SimulatedConsent(engine::Dispatcher& dispatcher, FileWriter& writer, Options options);

    /// The view of the form; without one the form cannot be shown. It must outlive the service, or be
    /// replaced first.
    void SetForm(IConsentForm* form) { _form = form; }

    void UpdateInfo(ConsentDone done) override;
    void LoadAndShowFormIfRequired(ConsentDone done) override;
    void ShowPrivacyOptionsForm(ConsentDone done) override;
    [[nodiscard]] ConsentStatus Status() const override { return _status; }
    [[nodiscard]] bool CanRequestAds() const override;
    [[nodiscard]] PrivacyOptionsStatus PrivacyOptions() const override;
    [[nodiscard]] std::optional<bool> PersonalisedAds() const override { return _choice; }
    void Reset() override;

    enum ErrorCode { kNotUpdated = 1, kFormShowing = 2, kNoForm = 3, kTimedOut = 4, kNotStored = 5 };

private:
    void ShowForm(ConsentDone done);
    void Answered(std::uint64_t serial, std::optional<bool> choice);
    void End(ConsentDone done, std::optional<ConsentError> error);

    FileWriter& _writer;
    Options _options;
    DelayedCalls _calls;
    IConsentForm* _form = nullptr;
    ConsentStatus _status = ConsentStatus::Unknown;
    std::optional<bool> _choice;
    /// The request whose form is open.
    std::uint64_t _formSerial = 0;
    ConsentDone _formDone;
    DelayedCalls::Id _formDeadline = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace platform
