/*
 * Fakes for the services that the popups call, shared by several test files. Those that take a
 * Journal append a short text for a call, so a test can compare the order of calls across
 * different services in one list. Where an outcome matters, the fake either keeps the callback for
 * the test to run or exposes a field to set beforehand. The journal is held by reference, so a
 * fixture must declare it before the fakes that use it.
 */
#pragma once

#include "engine/tasks/task.h"
#include "game/framework/seams/i_connection_checker.h"
#include "game/framework/seams/i_credentials.h"
#include "game/hud/popups/i_game_saving.h"
#include "game/hud/popups/language/i_construction_mode_exit.h"
#include "game/hud/popups/rewards/i_reward_feedback.h"
#include "game/hud/popups/settings/i_legal_pages.h"
#include "platform/consent.h"
#include "platform/device.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace popups_test {

/// Everything the popups ask of the world outside, recording the calls in one journal.
struct Journal {
    std::vector<std::string> calls;
    // Compares whole entries, so a link is found by "open " plus its full address, not by part of
    // it.
    [[nodiscard]] bool Has(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

class FakeCredentials : public veloria::ICredentials {
public:
    explicit FakeCredentials(Journal& journal) : _journal(journal) {}
    const std::string& UserID() const override { return userId; }
    // Follows from `userId`, which starts empty: there is no user until a test sets one.
    bool HasUser() const override { return !userId.empty(); }
    bool IsAnonymous() const override { return true; }
    const std::string& FCMToken() const override { return userId; }
    void Authenticate(std::function<void()>, std::function<void()>, bool) override {}
    // Neither callback is run here. The test calls `success` or `failure` to play out either
    // ending, and a later request replaces both.
    void DeleteAccount(std::function<void()> onSuccess, std::function<void()> onFail) override {
        _journal.calls.push_back("delete account");
        success = std::move(onSuccess);
        failure = std::move(onFail);
    }

    std::string userId;
    std::function<void()> success;
    std::function<void()> failure;

private:
    Journal& _journal;
};

class FakeDevice : public platform::IDevice {
public:
    explicit FakeDevice(Journal& journal) : _journal(journal) {}
    void SetClipboard(const std::string& text) override { clipboard = text; }
    std::string Clipboard() const override { return clipboard; }
    bool OpenLink(const std::string& url) override {
        _journal.calls.push_back("open " + url);
        return true;
    }
    std::string Language() const override { return "en"; }
    platform::TimeZone GetTimeZone() const override { return {}; }
    std::string DeviceName() const override { return "test"; }
    std::string DeviceModel() const override { return "test"; }
    void RequestRestart() override { _journal.calls.push_back("restart"); }
    // Derived from the journal, so clearing the calls also makes the device forget the request.
    bool RestartRequested() const override { return _journal.Has("restart"); }
    void Share(const std::string&, std::string, std::function<void(const platform::ShareResult&)>) override {}
    void Vibrate(std::chrono::milliseconds) override {}
    // Journals the request but never runs the callback, so code that waits for the review to
    // finish won't go on.
    void RequestReview(std::function<void()>) override { _journal.calls.push_back("review"); }
    void RequestNotificationPermission(std::function<void(bool)>) override {}

    std::string clipboard;

private:
    Journal& _journal;
};

class FakeConnection : public veloria::IConnectionChecker {
public:
    explicit FakeConnection(Journal& journal) : _journal(journal) {}
    // Completes with true without waiting on anything, so the connected path is the one taken.
    engine::Task<bool> CheckConnection(engine::CancellationToken) override { co_return true; }
    void ShowNotification(std::function<void()>, std::function<void()>) override {}
    // Keeps the confirm action instead of showing anything; the test presses the button by running
    // `confirm`. Another notice replaces it.
    void ShowCustomNotification(const std::string& key, std::function<void()> onConfirm) override {
        _journal.calls.push_back("notice " + key);
        confirm = std::move(onConfirm);
    }
    void HideNotification() override { _journal.calls.push_back("hide notice"); }
    // Constant, whatever was shown before. Tests that care about a notice have to look in the
    // journal.
    bool IsHidden() const override { return true; }

    std::function<void()> confirm;

private:
    Journal& _journal;
};

class FakeSaving : public veloria::IGameSaving {
public:
    explicit FakeSaving(Journal& journal) : _journal(journal) {}
    // The call is journalled before the result is returned, so a failed save leaves an entry too.
    // Set `succeeds` before the popup asks for the save.
    engine::Task<bool> SaveNow() override {
        _journal.calls.push_back("save");
        co_return succeeds;
    }
    void StopSaving() override { _journal.calls.push_back("stop saving"); }

    bool succeeds = true;

private:
    Journal& _journal;
};

class FakeFlights : public veloria::ICurrencyFlights {
public:
    // Records the currency alone; the position is dropped, so tests can check which flights
    // started but not where.
    void Play(veloria::CurrencyType currency, engine::Vec2) override { flown.push_back(currency); }
    std::vector<veloria::CurrencyType> flown;
};

/// A player who was never asked for consent: the privacy options are not offered.
class FakeConsent : public platform::IConsent {
public:
    // Answers at once, inside the call, with an empty optional, so the caller's continuation runs
    // before this returns.
    void UpdateInfo(platform::ConsentDone done) override { done(std::nullopt); }
    void LoadAndShowFormIfRequired(platform::ConsentDone done) override { done(std::nullopt); }
    void ShowPrivacyOptionsForm(platform::ConsentDone done) override { done(std::nullopt); }
    platform::ConsentStatus Status() const override { return platform::ConsentStatus::Unknown; }
    // Adverts may be requested even though the status stays Unknown.
    bool CanRequestAds() const override { return true; }
    platform::PrivacyOptionsStatus PrivacyOptions() const override {
        return platform::PrivacyOptionsStatus::Unknown;
    }
    std::optional<bool> PersonalisedAds() const override { return std::nullopt; }
    void Reset() override {}
};

class FakeLegalPages : public veloria::ILegalPages {
public:
    explicit FakeLegalPages(Journal& journal) : _journal(journal) {}
    void ShowPrivacy() override { _journal.calls.push_back("privacy"); }
    void ShowTerms() override { _journal.calls.push_back("terms"); }

private:
    Journal& _journal;
};

class FakeConstruction : public veloria::IConstructionModeExit {
public:
    explicit FakeConstruction(Journal& journal) : _journal(journal) {}
    // Leaving always succeeds here; the journal entry lets a test check when it happened relative
    // to saving and reloading.
    bool TryExitConstructionMode() override {
        _journal.calls.push_back("exit construction");
        return true;
    }

private:
    Journal& _journal;
};

}  // namespace popups_test
