/*
 * Implements helpers for development work: option lists of ids, timing and allocation samples, an
 * in-memory log, and calls that exchange test data with the backend. A ProfilerSample measures
 * from its construction to its destruction and takes its prefix from the name that
 * GlobalProfilingScope keeps in one shared string. EditorRDHelper checks for a developer run
 * before each public operation, and its writes then go through Push, which replaces a whole
 * database node. Backend results arrive in callbacks and are only logged.
 */
#include "game/devtools/editor/editor_aids.h"

#include "engine/core/log.h"
#include "engine/data/json_describe.h"
#include "game/devtools/developer_access.h"
#include "game/devtools/development_functions.h"
#include "game/framework/widgets/ui_elements.h"
#include "game/startup/persistence/daily_reward_data.h"
#include "game/startup/save/serialized_info.h"
#include "platform/cloud_database.h"
#include "platform/web_client.h"

#include <fmt/format.h>
#include <boost/mp11/algorithm.hpp>

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace veloria {

namespace {

// A function-local static is built on first use, so a sample created during static initialisation
// still finds a constructed string.
std::string& ScopeName() {
    static std::string name;
    return name;
}

// Counts the heap bytes in use at this moment, not a running total of allocations. Without glibc
// it is 0, so samples there report 0.00 KB.
std::int64_t AllocatedBytes() {
#ifdef __GLIBC__
    return static_cast<std::int64_t>(mallinfo2().uordblks);
#else
    return 0;
#endif
}

}  // namespace

bool StoreOffer::ContainsProduct(const std::string& productId) const {
    // A missing product list gives false; the null test comes first because the search
    // dereferences the list.
    return AvailableProducts && std::ranges::find(*AvailableProducts, productId) != AvailableProducts->end();
}

namespace ids {

std::vector<std::string> UIIdOptions() {
    std::vector<std::string> names;
    // Walks the described enumerators at compile time, so a new element shows up here once it is
    // in the enum's description.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<UIElements>>(
        [&](auto entry) { names.emplace_back(entry.name); });
    return names;
}

std::vector<std::string> SceneObjectIdOptions() { return {"Employees", "Customers"}; }

std::vector<std::string> ConstructionIdOptions() {
    std::vector<std::string> names = UIIdOptions();
    // The loop keeps the temporary vector alive until it ends, so moving its strings out is valid.
    // Interface ids come first, then the scene objects; repeated names are not removed.
    for (std::string& name : SceneObjectIdOptions()) names.push_back(std::move(name));
    return names;
}

}  // namespace ids

ProfilerSample::ProfilerSample(std::string name)
    : _name(ScopeName().empty() ? std::move(name) : ScopeName() + ": " + name),
      _start(std::chrono::steady_clock::now()),
      _allocatedAtStart(AllocatedBytes()) {}

ProfilerSample::~ProfilerSample() {
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
    // The byte figure is a net difference, so it turns negative when more was freed than
    // allocated. The finished text goes in as an argument, so braces in a name are not taken for
    // placeholders.
    engine::log::Info("{}", Text(_name, milliseconds, double(AllocatedBytes() - _allocatedAtStart)));
}

const std::string& ProfilerSample::CurrentScopeName() { return ScopeName(); }

std::string ProfilerSample::Text(const std::string& name, double milliseconds, double bytes) {
    // For "Load", 12.5 and 2048 this gives "[ProfilerSample] Load: Time = 12.50 ms, Allocated =
    // 2.00 KB".
    return fmt::format("[ProfilerSample] {}: Time = {:.2f} ms, Allocated = {:.2f} KB", name, milliseconds,
                       static_cast<float>(bytes / 1024));
}

GlobalProfilingScope::GlobalProfilingScope(std::string name) { ScopeName() = std::move(name); }

// Scopes do not stack: the end of any scope empties the shared name, and no earlier name comes
// back.
GlobalProfilingScope::~GlobalProfilingScope() { ScopeName().clear(); }

void LogHandler::Log(const std::string& message) { _lines.push_back(message); }

void LogHandler::LogException(const std::string& message) {
    _lines.push_back(message);
    ++_exceptionsCount;
}

std::string LogHandler::GetLog() const {
    std::string text;
    for (const std::string& line : _lines) text += line + "\n";
    return text;
}

bool EditorRDHelper::Allowed(const char* operation) const {
    if (_services.access.enabled) return true;
    engine::log::Error("{} writes shared development data and runs only in a developer run", operation);
    return false;
}

void EditorRDHelper::Push(const std::string& node, std::string json, const char* what) {
    // The callback may run after Push has returned and keeps only the pointer, so what must be a
    // string literal or live equally long. It does not capture this, so it does not need the
    // helper to exist any more.
    _services.database.Replace(node, std::move(json), [what](const platform::CallResult& result) {
        if (result.outcome == platform::Outcome::Cancelled)
            engine::log::Warning("[{}] Task has been cancelled.", what);
        else if (!result.Ok())
            engine::log::Error("[{}] Task faulted: \n{}", what, result.error);
        else
            engine::log::Info("Sended");
    });
}

void EditorRDHelper::WriteSaveToDev() {
    if (!Allowed("WriteSaveToDev")) return;
    std::optional<SerializedInfo> copy = _services.localCopy();
    if (!copy) {
        engine::log::Warning("Push saves: there is no save on this device to push");
        return;
    }
    // Changes only the copy about to be sent. The float literal widens to about 131.050003, so
    // that is the value to expect when LoadDevSave reads the node back.
    copy->CurrentExp = static_cast<double>(131.05f);
    engine::log::Info("Push saves {}", copy->CurrentExp);
    std::string json = engine::ToJsonText(*copy);
    // Stops before the write, so an empty text never replaces the stored node.
    if (json.empty()) return;
    Push("users/editor", std::move(json), "Push saves");
}

void EditorRDHelper::LoadDevSave() {
    if (!Allowed("LoadDevSave")) return;
    engine::log::Info("Getting snapshot of {}", _services.userId());
    // Reads the same fixed node that WriteSaveToDev fills; the user id above is only logged. The
    // parsed save lives inside the callback and is dropped after its experience is logged, so the
    // player's progress is untouched.
    _services.database.Read("users/editor", [](const platform::NodeRead& read) {
        if (read.state == platform::NodeState::Failed) {
            engine::log::Error("Exception on get snapshot: \n{}", read.error);
            return;
        }
        const bool exists = read.state == platform::NodeState::Exists;
        engine::log::Info("{}", exists);
        if (!exists) return;
        SerializedInfo save;
        std::string error;
        if (!engine::OverwriteFromJsonText(read.json, save, &error)) {
            engine::log::Error("Exception on get snapshot: \n{}", error);
            return;
        }
        engine::log::Info("{}", save.CurrentExp);
    });
}

void EditorRDHelper::Test() {
    if (!Allowed("Test")) return;
    _services.web.Get(_services.web.FunctionAddress(DevelopmentFunctions::kTest), {},
                      [](const platform::WebResponse& response) {
                          engine::log::Info("{}", response.delivered ? response.body : response.error);
                      });
}

void EditorRDHelper::SendOffersToRD() {
    if (!Allowed("SendOffersToRD")) return;
    Push("offers", engine::ToJsonText(_offers), "Push offers");
}

void EditorRDHelper::SendDailyRewardsToRD() {
    if (!Allowed("SendDailyRewardsToRD")) return;
    Push("dailyrewardsv2", engine::ToJsonText(_dailyRewards), "Push offers");
}

}  // namespace veloria
