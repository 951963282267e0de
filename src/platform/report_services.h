#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/core/clock.h"
#include "platform/report_file.h"
#include "platform/reports.h"

namespace platform {

class FileWriter;

/// Where the reporting stand-ins write: one size-limited file of JSON lines each under `folder`. They send
/// nothing off the machine, and no key or token is written.
struct ReportOptions {
    std::filesystem::path folder;
    std::size_t maxBytes = 1024 * 1024;
    std::size_t keptFiles = 2;
};

/// Analytics events as lines of reports/analytics.jsonl.
class FileAnalytics : public IAnalyticsService {
public:
    FileAnalytics(const engine::Clock& clock, const ReportOptions& options);
    bool Activate(const std::string& apiKey) override;
    void SetUserId(const std::string& userId) override;
    void LogEvent(const std::string& name, const std::string& parametersJson) override;
    void Flush() { _file.Flush(); }

    /// Whether `key` has the form of an API key: 8-4-4-4-12 hexadecimal digits.
    [[nodiscard]] static bool IsApiKey(const std::string& key);

private:
    const engine::Clock& _clock;
    ReportFile _file;
};

/// Attribution events and advert revenue as lines of reports/attribution.jsonl.
class FileAttribution : public IAttribution {
public:
    /// The install id is kept in reports/install_id, written through `writer`.
    FileAttribution(const engine::Clock& clock, FileWriter& writer, const ReportOptions& options);
    [[nodiscard]] const std::string& AttributionId() const override { return _installId; }
    void TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
    void ReportAdRevenue(const std::string& network, double amount, const std::string& currency) override;
    void Flush() { _file.Flush(); }

private:
    const engine::Clock& _clock;
    ReportFile _file;
    std::string _installId;
};

/// Backend analytics events as lines of reports/backend_analytics.jsonl.
class FileBackendAnalytics : public IBackendAnalytics {
public:
    FileBackendAnalytics(const engine::Clock& clock, const ReportOptions& options);
    void SetUserId(const std::string& userId) override;
    void LogEvent(const std::string& name, const ReportValues& values) override;
    void Flush() { _file.Flush(); }

private:
    const engine::Clock& _clock;
    ReportFile _file;
};

/// Crash-report lines and handled errors as lines of reports/crashes.jsonl.
class FileCrashReporter : public ICrashReporter {
public:
    FileCrashReporter(const engine::Clock& clock, const ReportOptions& options);
    void SetUserId(const std::string& userId) override;
    void Log(const std::string& line) override;
    void RecordError(const std::string& message, const std::string& source = {},
                     const std::string& inner = {}) override;
    void Flush() { _file.Flush(); }

private:
    const engine::Clock& _clock;
    ReportFile _file;
};

}  // namespace platform
