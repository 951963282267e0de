/*
 * Gives tests scripted versions of four interfaces, whose public fields are set before a call and
 * read after it. Database results are fixed during the call but delivered through the dispatcher,
 * so frames must run before the callback fires. The credentials run their callbacks within the
 * call itself, and the notice panel keeps its callbacks until a test confirms or comes back
 * online.
 */
#pragma once

// Small stand-ins for what the start-up road talks to: the cloud database, the signed-in user, the notice
// panel and the simulation. Replies come through the dispatcher, so they arrive in a later frame, as the
// real services' do.
#include "engine/core/dispatcher.h"
#include "game/framework/seams/i_connection_checker.h"
#include "game/framework/seams/i_credentials.h"
#include "game/startup/persistence/i_runtime_manager.h"
#include "platform/cloud_database.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace veloria::testing {

class FakeDatabase final : public platform::ICloudDatabase {
public:
    explicit FakeDatabase(engine::Dispatcher& dispatcher) : _dispatcher(dispatcher) {}

    // readError wins over stored nodes, and a node that isn't there is reported as Missing, not as
    // a failure. The answer is settled now, so a change to the node before delivery doesn't alter
    // it.
    void Read(const std::string& node, std::function<void(const platform::NodeRead&)> done) override {
        platform::NodeRead read;
        if (readError) {
            read.state = platform::NodeState::Failed;
            read.error = "read failed";
        } else if (auto it = nodes.find(node); it != nodes.end()) {
            read.state = platform::NodeState::Exists;
            read.json = it->second;
        } else {
            read.state = platform::NodeState::Missing;
        }
        ++reads;
        // Captured by value, because the locals are gone by the time the dispatcher runs this.
        _dispatcher.Post([done, read] { done(read); });
    }
    // A refused write changes neither the nodes nor the list of writes, so the list holds only
    // accepted contents, oldest first. writeRefusal matters only while writeError is set.
    void Replace(const std::string& node, std::string json,
                 std::function<void(const platform::CallResult&)> done) override {
        platform::CallResult result{platform::Outcome::Done, {}};
        if (writeError) {
            result = {platform::Outcome::Failed, *writeError, writeRefusal};
        } else {
            nodes[node] = json;
            writes.push_back(json);
        }
        _dispatcher.Post([done, result] { done(result); });
    }
    // Reports success even for a node that doesn't exist, and writeError has no effect here.
    void Remove(const std::string& node, std::function<void(const platform::CallResult&)> done) override {
        nodes.erase(node);
        _dispatcher.Post([done] { done({platform::Outcome::Done, {}}); });
    }

    std::map<std::string, std::string> nodes;
    std::vector<std::string> writes;
    int reads = 0;
    bool readError = false;
    std::optional<std::string> writeError;
    platform::Refusal writeRefusal = platform::Refusal::None;

private:
    engine::Dispatcher& _dispatcher;
};

class FakeCredentials final : public ICredentials {
public:
    [[nodiscard]] const std::string& UserID() const override { return userId; }
    [[nodiscard]] bool HasUser() const override { return !userId.empty(); }
    [[nodiscard]] bool IsAnonymous() const override { return anonymous; }
    [[nodiscard]] const std::string& FCMToken() const override { return token; }
    void Authenticate(std::function<void()> onSuccess, std::function<void()> onFail, bool) override {
        ++authentications;
        // With nextUser left empty a sign-in fails but userId stays as it was, so HasUser() can
        // still be true afterwards. The fallback flag is ignored.
        if (nextUser.empty()) {
            if (onFail) onFail();
            return;
        }
        userId = nextUser;
        if (onSuccess) onSuccess();
    }
    void DeleteAccount(std::function<void()>, std::function<void()>) override {}

    std::string userId = "player_1";
    std::string nextUser;
    std::string token;
    bool anonymous = false;
    int authentications = 0;
};

/// The notice panel without its picture: which notice is up, and the probe's answer.
class FakeNotices final : public IConnectionChecker {
public:
    // Answers with the current value of online without waiting, and counts the call.
    engine::Task<bool> CheckConnection(engine::CancellationToken) override {
        ++probes;
        co_return online;
    }
    // While a notice is up, a second one is dropped along with its callbacks, so the first
    // notice's actions stay in force and the list doesn't grow.
    void ShowNotification(std::function<void()> onConfirm, std::function<void()> onRestored) override {
        if (!hidden) return;
        hidden = false;
        shown.push_back("CONNECTION_LOST");
        confirm = std::move(onConfirm);
        restored = std::move(onRestored);
    }
    void ShowCustomNotification(const std::string& key, std::function<void()> onConfirm) override {
        if (!hidden) return;
        // Raised before the panel counts as shown, and only for a notice that isn't dropped.
        FailedToLoad.Raise(key);
        hidden = false;
        shown.push_back(key);
        confirm = std::move(onConfirm);
    }
    // Hides the panel only: the stored callbacks remain, so a restore action can still run after
    // it.
    void HideNotification() override { hidden = true; }
    [[nodiscard]] bool IsHidden() const override { return hidden; }

    /// The looped probe finds the backend: the panel goes, then the restore action runs.
    void ComeBackOnline() {
        online = true;
        HideNotification();
        // Emptied before it runs, so a second return online doesn't repeat it, and an action that
        // shows a new notice can store a new restore action without it being wiped.
        if (auto action = std::exchange(restored, {})) action();
    }
    void Confirm() {
        // Runs a copy, so the action may replace the stored one while it executes. The panel stays
        // up unless the action hides it, which lets a test check that the caller does so.
        if (auto action = confirm) action();
    }

    bool online = true;
    bool hidden = true;
    int probes = 0;
    std::vector<std::string> shown;
    std::function<void()> confirm;
    std::function<void()> restored;
};

// One flag and no count: after two pauses a single resume leaves the game running.
class FakeRuntime final : public IRuntimeManager {
public:
    [[nodiscard]] bool IsPausedGame() const override { return paused; }
    void PauseGame() override { paused = true; }
    void ResumeGame() override { paused = false; }
    bool paused = false;
};

}  // namespace veloria::testing
