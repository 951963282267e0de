// The simulated consent platform: asking once, keeping the choice, and the form shown again.

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/dispatcher.h"
#include "platform/atomic_file.h"
#include "platform/file_writer.h"
#include "platform/scripted_consent_form.h"
#include "platform/simulated_consent.h"
#include "support/frames.h"
#include "support/server_process.h"

namespace {

using namespace std::chrono_literals;
using namespace platform;
using Answer = ScriptedConsentForm::Answer;

// Every service made in a test shares this folder, dispatcher, writer and scripted form. A choice
// stored by one run is therefore what the next run reads, and the form's records add up over all
// runs of one test.
class Consent : public testing::Test {
protected:
    /// One run of the game: a fresh service over the same data folder.
    std::unique_ptr<SimulatedConsent> Run(std::chrono::milliseconds formLimit = 10min) {
        auto consent = std::make_unique<SimulatedConsent>(
            _dispatcher, _writer, SimulatedConsent::Options{_folder.Path() / "consent.json", formLimit});
        consent->SetForm(&_form);
        // UpdateInfo has ended without an error before the service is handed out, so tests start
        // with a known status and never meet kNotUpdated by accident.
        EXPECT_FALSE(Call([&](ConsentDone d) { consent->UpdateInfo(std::move(d)); }));
        return consent;
    }

    /// The error a request ended with, checking that it ended exactly once and not inside the call.
    std::optional<ConsentError> Call(const std::function<void(ConsentDone)>& request) {
        // The callback writes to these locals by reference, so it has to run before Call returns;
        // playing the dispatcher until it is idle sees to that.
        int answers = 0;
        std::optional<ConsentError> error;
        request([&](const std::optional<ConsentError>& e) {
            ++answers;
            error = e;
        });
        EXPECT_EQ(answers, 0) << "answered inside the call";
        EXPECT_TRUE(testing_support::PlayUntilIdle(_dispatcher));
        EXPECT_EQ(answers, 1);
        return error;
    }

    // Members are destroyed in reverse order, so the writer and the form go before the dispatcher
    // they were built with, and the folder goes last.
    testing_support::TemporaryFolder _folder;
    engine::Dispatcher _dispatcher;
    FileWriter _writer{_dispatcher};
    ScriptedConsentForm _form{_dispatcher};
};

TEST_F(Consent, AsksOnceAndKeepsTheChoiceOverRestarts) {
    {
        // The inner block destroys the first service, so the second one can know the choice only
        // from the stored file.
        auto consent = Run();
        EXPECT_EQ(consent->Status(), ConsentStatus::Required);
        EXPECT_FALSE(consent->CanRequestAds());
        _form.Answers().Add(Answer::Decline, 5ms);
        EXPECT_FALSE(Call([&](ConsentDone d) { consent->LoadAndShowFormIfRequired(std::move(d)); }));
        EXPECT_EQ(consent->Status(), ConsentStatus::Obtained);
        // A refusal is a finished choice too: the status is Obtained although personalised ads are
        // off.
        EXPECT_EQ(consent->PersonalisedAds(), false);
    }
    auto consent = Run();
    EXPECT_EQ(consent->Status(), ConsentStatus::Obtained);
    EXPECT_TRUE(consent->CanRequestAds());
    EXPECT_EQ(consent->PersonalisedAds(), false);
    // No second answer is scripted. The request must end without an error and without opening the
    // form, which the count of one over both runs confirms.
    EXPECT_FALSE(Call([&](ConsentDone d) { consent->LoadAndShowFormIfRequired(std::move(d)); }));
    EXPECT_EQ(_form.Opened().size(), 1u);
}

TEST_F(Consent, PrivacyOptionsShowTheStoredChoiceAndReplaceIt) {
    auto consent = Run();
    // Answers are used in the order they were added: the first form accepts, the privacy form then
    // declines.
    _form.Answers().Add(Answer::Accept);
    _form.Answers().Add(Answer::Decline);
    EXPECT_FALSE(Call([&](ConsentDone d) { consent->LoadAndShowFormIfRequired(std::move(d)); }));
    EXPECT_EQ(consent->PrivacyOptions(), PrivacyOptionsStatus::Required);
    EXPECT_FALSE(Call([&](ConsentDone d) { consent->ShowPrivacyOptionsForm(std::move(d)); }));
    // Each opening records the choice it was given: nothing the first time, then true from the
    // Accept before it.
    EXPECT_EQ(_form.Opened(), (std::vector<std::optional<bool>>{std::nullopt, true}));
    EXPECT_EQ(Run()->PersonalisedAds(), false);
}

// Dismissing is not an error, but it stores nothing, so both this service and the next run still
// report Required.
TEST_F(Consent, FormClosedWithoutAChoiceAsksAgain) {
    auto consent = Run();
    _form.Answers().Add(Answer::Dismiss);
    EXPECT_FALSE(Call([&](ConsentDone d) { consent->LoadAndShowFormIfRequired(std::move(d)); }));
    EXPECT_EQ(consent->Status(), ConsentStatus::Required);
    EXPECT_EQ(Run()->Status(), ConsentStatus::Required);
}

TEST_F(Consent, FailuresEndTheRequestWithAnError) {
    // Built without Run(), which would set a form and update the info; the two errors below need
    // those steps left out.
    SimulatedConsent fresh(_dispatcher, _writer, {_folder.Path() / "consent.json"});
    auto error = Call([&](ConsentDone d) { fresh.ShowPrivacyOptionsForm(std::move(d)); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, SimulatedConsent::kNotUpdated);

    Call([&](ConsentDone d) { fresh.UpdateInfo(std::move(d)); });
    error = Call([&](ConsentDone d) { fresh.LoadAndShowFormIfRequired(std::move(d)); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, SimulatedConsent::kNoForm);

    auto consent = Run(20ms);
    // The outer optional tells whether the callback ran, the inner one whether it brought an
    // error; the check further down needs both.
    std::optional<std::optional<ConsentError>> first;
    // No answer is scripted, so this form stays open while the second request comes in and is
    // refused with kFormShowing.
    consent->LoadAndShowFormIfRequired([&](const std::optional<ConsentError>& e) { first = e; });
    error = Call([&](ConsentDone d) { consent->ShowPrivacyOptionsForm(std::move(d)); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, SimulatedConsent::kFormShowing);
    // Twice the 20 ms limit, so the time is up before the frames that deliver the timeout are
    // played.
    std::this_thread::sleep_for(40ms);
    testing_support::PlayUntilIdle(_dispatcher);
    ASSERT_TRUE(first && *first);
    EXPECT_EQ((*first)->code, SimulatedConsent::kTimedOut);
    EXPECT_EQ(_form.Closed(), 1);
}

TEST_F(Consent, ResetAndDamagedFilesAskAgain) {
    auto consent = Run();
    _form.Answers().Add(Answer::Accept);
    Call([&](ConsentDone d) { consent->LoadAndShowFormIfRequired(std::move(d)); });
    consent->Reset();
    // Reset goes back to Unknown rather than Required: what is needed is known again only after
    // the next UpdateInfo, which Run() makes.
    EXPECT_EQ(consent->Status(), ConsentStatus::Unknown);
    EXPECT_EQ(Run()->Status(), ConsentStatus::Required);

    // The text lacks its closing brace and holds a string for the choice; it must count as no
    // choice, not as consent.
    WriteFileAtomically(_folder.Path() / "consent.json", "{\"personalisedAds\": \"yes\"");
    EXPECT_EQ(Run()->Status(), ConsentStatus::Required);
}

}  // namespace
