/*
 * Drives the consent request against a fake consent platform and an advert service that only
 * records the consent flags it is given. Constructing a request or calling ShowConsentScreen
 * leaves a form callback in the fake, and Answer plays the player closing that form. The recorded
 * flags then show when the choice reached the adverts and how often.
 */
#include "game/framework/services/consent/gdpr_request.h"

#include "platform/adverts.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

/// A consent platform whose form the test answers.
class FakeConsent : public platform::IConsent {
public:
    std::optional<bool> stored;
    std::optional<platform::ConsentError> updateError;
    platform::ConsentDone pendingForm;
    void UpdateInfo(platform::ConsentDone done) override { done(updateError); }
    // With a stored choice the callback runs at once and no form is left pending. Without one it
    // waits for Answer.
    void LoadAndShowFormIfRequired(platform::ConsentDone done) override {
        if (stored) return done(std::nullopt);
        pendingForm = std::move(done);
    }
    void ShowPrivacyOptionsForm(platform::ConsentDone done) override { pendingForm = std::move(done); }
    [[nodiscard]] platform::ConsentStatus Status() const override {
        return stored ? platform::ConsentStatus::Obtained : platform::ConsentStatus::Required;
    }
    [[nodiscard]] bool CanRequestAds() const override { return stored.has_value(); }
    [[nodiscard]] platform::PrivacyOptionsStatus PrivacyOptions() const override {
        return platform::PrivacyOptionsStatus::Required;
    }
    [[nodiscard]] std::optional<bool> PersonalisedAds() const override { return stored; }
    void Reset() override { stored.reset(); }

    // An empty choice closes the form and leaves `stored` as it was. A form must be pending when
    // this is called.
    void Answer(std::optional<bool> choice) {
        if (choice) stored = choice;
        // The callback is moved out before it runs, so `pendingForm` is already empty if the
        // callback opens another form.
        std::exchange(pendingForm, {})(std::nullopt);
    }
};

class FlagAdverts : public platform::IAdverts {
public:
    std::vector<bool> flags;
    void Initialize(const platform::AdvertSettings&,
                    std::function<void(const platform::CallResult&)>) override {}
    [[nodiscard]] bool IsInitialized() const override { return true; }
    void SetListener(platform::AdvertListener) override {}
    void SetAutoCache(platform::AdKind, bool) override {}
    void Load(platform::AdKind) override {}
    [[nodiscard]] bool IsLoaded(platform::AdKind) const override { return false; }
    [[nodiscard]] bool CanShow(platform::AdKind, const std::string&) const override { return false; }
    void Show(platform::AdKind, const std::string&) override {}
    [[nodiscard]] platform::AdvertDebugInfo DebugInfo() const override { return {}; }
    void SetHasUserConsent(bool consent) override { flags.push_back(consent); }
};

TEST(ConsentRequest, TheAdvertsHearThePlayersChoiceOnlyOnceAFormCloses) {
    FakeConsent consent;
    FlagAdverts adverts;
    veloria::GDPRRequest request(consent, adverts);
    EXPECT_TRUE(adverts.flags.empty());  // nothing before the player answered
    consent.Answer(false);
    EXPECT_EQ(adverts.flags, (std::vector<bool>{false}));

    request.ShowConsentScreen();
    consent.Answer(true);
    request.ShowConsentScreen();
    // The flag is passed on at each close, not only on a change, so the unchanged choice adds a
    // second true.
    consent.Answer(std::nullopt);  // closed without changing: the stored choice stands
    EXPECT_EQ(adverts.flags, (std::vector<bool>{false, true, true}));
}

TEST(ConsentRequest, AStoredChoiceIsPassedOnAtStartAndErrorsPassNothing) {
    FakeConsent consent;
    FlagAdverts adverts;
    consent.stored = true;
    {
        // The whole exchange finishes inside the constructor, because the fake answers
        // synchronously when a choice is stored.
        veloria::GDPRRequest request(consent, adverts);
    }
    EXPECT_EQ(adverts.flags, (std::vector<bool>{true}));

    FakeConsent failing;
    // A failed update ends the flow before a form is requested, so `pendingForm` stays empty as
    // well.
    failing.updateError = platform::ConsentError{7, "offline"};
    FlagAdverts quiet;
    veloria::GDPRRequest request(failing, quiet);
    EXPECT_TRUE(quiet.flags.empty());
    EXPECT_FALSE(failing.pendingForm);
}

TEST(ConsentRequest, AnAnswerAfterTheRequestIsGoneIsIgnored) {
    FakeConsent consent;
    FlagAdverts adverts;
    {
        veloria::GDPRRequest request(consent, adverts);
    }
    // The form callback outlives its request here: the fake still holds it and runs it, and it
    // must neither touch the destroyed request nor reach the adverts.
    consent.Answer(true);
    EXPECT_TRUE(adverts.flags.empty());
}

}  // namespace
