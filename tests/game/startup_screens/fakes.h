/*
 * Lets code that downloads files, shows notices and updates a loading label run without a network
 * or a screen. FakeStorage turns an object name into an address and FakeWeb turns that address
 * back into the object's body, both using the same `objects` map and `offline` switch. These two
 * call `done` before they return, so a test can check results at once.
 */
#pragma once

#include "game/framework/seams/i_connection_checker.h"
#include "game/framework/states/i_loading_screen.h"
#include "platform/cloud_storage.h"
#include "platform/web_client.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace veloria::testing {

/// Storage that knows a fixed set of objects; each has the address "/files/<object>".
class FakeStorage : public platform::ICloudStorage {
public:
    void GetDownloadAddress(const std::string& object,
                            std::function<void(const platform::AddressResult&)> done) override {
        requests.push_back(object);
        platform::AddressResult result;
        // Being offline looks to the caller just like an unknown object: no address and the same
        // error text.
        if (objects.contains(object) && !offline) {
            result.result.outcome = platform::Outcome::Done;
            result.address = "/files/" + object;
        } else {
            result.result.error = "no such object";
        }
        done(result);
    }
    std::map<std::string, std::string> objects;
    std::vector<std::string> requests;
    bool offline = false;
};

/// Web GETs answered from the storage's objects.
class FakeWeb : public platform::IWebClient {
public:
    // Holds a reference, so the storage must outlive this object.
    explicit FakeWeb(FakeStorage& storage) : _storage(storage) {}
    void Get(const std::string& address, std::map<std::string, std::string>,
             std::function<void(const platform::WebResponse&)> done,
             std::shared_ptr<platform::TransferProgress>, std::chrono::milliseconds) override {
        gets.push_back(address);
        platform::WebResponse response;
        // Drops the 7 characters of the prefix, so /files/a.json becomes a.json. The address must
        // be one that FakeStorage made.
        const std::string object = address.substr(std::string("/files/").size());
        if (auto found = _storage.objects.find(object);
            found != _storage.objects.end() && !_storage.offline) {
            response = {.delivered = true, .status = 200, .body = found->second};
        } else {
            response.error = "unreachable";
        }
        done(response);
    }
    [[nodiscard]] std::string FunctionAddress(const std::string& name) const override { return "/" + name; }
    std::vector<std::string> gets;

private:
    FakeStorage& _storage;
};

/// The notice panel: one notice at a time, confirmed by the test.
class FakeChecker : public IConnectionChecker {
public:
    engine::Task<bool> CheckConnection(engine::CancellationToken) override { co_return connected; }
    void ShowNotification(std::function<void()> onConfirm, std::function<void()>) override {
        if (!IsHidden()) return;
        shown.push_back("CONNECTION_LOST");
        _confirm = std::move(onConfirm);
    }
    void ShowCustomNotification(const std::string& key, std::function<void()> onConfirm) override {
        // The notice already open wins: a later one is not recorded, its callback is dropped and
        // no event is raised.
        if (!IsHidden()) return;
        shown.push_back(key);
        _confirm = std::move(onConfirm);
        // Raised after `_confirm` is set, so a listener already finds the notice open.
        // ShowNotification raises no event.
        FailedToLoad.Raise(key);
    }
    void HideNotification() override { _confirm = nullptr; }
    // The stored callback is itself the open state, so a notice counts as open only with a
    // non-empty callback.
    [[nodiscard]] bool IsHidden() const override { return !_confirm; }
    void Confirm() {
        // Calls a copy, because the callback may call HideNotification, which empties `_confirm`
        // during the call. Confirming does not close the notice by itself.
        auto confirm = _confirm;
        if (confirm) confirm();
    }
    std::vector<std::string> shown;
    bool connected = true;

private:
    std::function<void()> _confirm;
};

/// Records what goes on the loading screen's label.
class FakeLoadingScreen : public ILoadingScreen {
public:
    void ShowLoading(std::function<bool()>, std::function<float()>) override {}
    void UpdateTextLabel(std::string text) override { labels.push_back(std::move(text)); }
    void UpdateRandomLabel() override {}
    // Failure keys join the label texts in one list, which keeps the order in which they came.
    void OnFail(const std::string& key) override { labels.push_back(key); }
    [[nodiscard]] bool IsActive() const override { return false; }
    std::vector<std::string> labels;
};

}  // namespace veloria::testing
