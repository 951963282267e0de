#pragma once

#include "game/startup/persistence/daily_reward_data.h"

#include <boost/describe/class.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class ICloudDatabase;
class IWebClient;
}  // namespace platform

namespace veloria {

struct DeveloperAccess;
struct SerializedInfo;

/// One condition of an earlier remote offer format.
struct OfferDefinition {
    std::string Condition;
    double CompareValue = 0;
};
BOOST_DESCRIBE_STRUCT(OfferDefinition, (), (Condition, CompareValue))

/// An offer in the earlier remote format, as the cloud database kept them.
struct RawOfferData {
    std::string CompareType;
    std::vector<OfferDefinition> Definitions;
    std::vector<std::string> AvailableProducts;
    double Value = 0;
    std::string OfferDuration;
    std::string OfferName;
};
BOOST_DESCRIBE_STRUCT(RawOfferData, (),
                      (CompareType, Definitions, AvailableProducts, Value, OfferDuration, OfferName))

/// A store offer of the earlier remote format.
struct StoreOffer {
    std::string Name;
    std::int64_t ExpiresAt = 0;
    std::optional<std::vector<std::string>> AvailableProducts;
    double Value = 0;
    [[nodiscard]] bool ContainsProduct(const std::string& productId) const;
};

/// The ids an id field of the design data may take, for a design-data editor.
namespace ids {
/// The names of the identified interface elements.
[[nodiscard]] std::vector<std::string> UIIdOptions();
[[nodiscard]] std::vector<std::string> SceneObjectIdOptions();
/// The interface elements, then the scene objects.
[[nodiscard]] std::vector<std::string> ConstructionIdOptions();
}  // namespace ids

/// Measures a piece of work: on destruction logs "[ProfilerSample] name: Time = … ms, Allocated = … KB", the
/// name prefixed by the current global scope's.
class ProfilerSample {
public:
    explicit ProfilerSample(std::string name);
    ~ProfilerSample();
    ProfilerSample(const ProfilerSample&) = delete;
    ProfilerSample& operator=(const ProfilerSample&) = delete;
    [[nodiscard]] static const std::string& CurrentScopeName();
    /// The text logged for a sample (for tests of the format).
    [[nodiscard]] static std::string Text(const std::string& name, double milliseconds, double bytes);

private:
    std::string _name;
    std::chrono::steady_clock::time_point _start;
    std::int64_t _allocatedAtStart = 0;
};

/// Names the samples made while it lives.
class GlobalProfilingScope {
public:
    explicit GlobalProfilingScope(std::string name);
    ~GlobalProfilingScope();
    GlobalProfilingScope(const GlobalProfilingScope&) = delete;
    GlobalProfilingScope& operator=(const GlobalProfilingScope&) = delete;
};

/// Gathers log lines and counts the exceptions among them.
class LogHandler {
public:
    void Log(const std::string& message);
    void LogException(const std::string& message);
    [[nodiscard]] std::string GetLog() const;
    [[nodiscard]] int ExceptionsCount() const { return _exceptionsCount; }

private:
    std::vector<std::string> _lines;
    int _exceptionsCount = 0;
};

/// Writes development data to the cloud database and reads it back, by hand. Each operation reports only in
/// the log; in an ordinary run every one refuses, since they overwrite shared nodes of the backend.
class EditorRDHelper {
public:
    struct Services {
        const DeveloperAccess& access;
        platform::ICloudDatabase& database;
        platform::IWebClient& web;
        /// The save kept on the device, none when there is none.
        std::function<std::optional<SerializedInfo>()> localCopy;
        std::function<std::string()> userId;
    };
    explicit EditorRDHelper(Services services) : _services(std::move(services)) {}

    void WriteSaveToDev();
    void LoadDevSave();
    void Test();
    void SendOffersToRD();
    void SendDailyRewardsToRD();

    std::vector<RawOfferData> _offers;
    std::vector<DailyRewardData> _dailyRewards;

private:
    [[nodiscard]] bool Allowed(const char* operation) const;
    void Push(const std::string& node, std::string json, const char* what);

    Services _services;
};

}  // namespace veloria
