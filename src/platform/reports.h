#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// A value of a backend analytics event.
using ReportValue = std::variant<std::string, std::int64_t, double, bool>;
using ReportValues = std::vector<std::pair<std::string, ReportValue>>;

/// The analytics service: events with their parameters as one JSON text.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    /// Starts the service with its API key from the settings; false for a malformed key.
    virtual bool Activate(const std::string& apiKey) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parametersJson) = 0;
};

/// The attribution service: events with text values, and the revenue of adverts.
class IAttribution {
public:
    virtual ~IAttribution() = default;
    /// This install's id, the same at every start.
    [[nodiscard]] virtual const std::string& AttributionId() const = 0;
    virtual void TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
    virtual void ReportAdRevenue(const std::string& network, double amount, const std::string& currency) = 0;
};

/// The backend's analytics: events of the signed-in user.
class IBackendAnalytics {
public:
    virtual ~IBackendAnalytics() = default;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void LogEvent(const std::string& name, const ReportValues& values) = 0;
};

/// The crash reporter: log lines that go with the next report, and handled errors.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void Log(const std::string& line) = 0;
    virtual void RecordError(const std::string& message, const std::string& source = {},
                             const std::string& inner = {}) = 0;
};

}  // namespace platform
