/*
 * Turns each reporting call into one JSON object and queues it as a line of the service's own
 * report file. Every record passes through Line, which adds the time and renders the text, so the
 * services differ only in the fields they build. The disk work happens later on the file's thread,
 * and a service's Flush waits for it. FileAttribution also reads or creates the install id when it
 * is constructed.
 */
#include "platform/report_services.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "backend/bounded_json.h"
#include "backend/secrets.h"
#include "engine/core/log.h"
#include "platform/file_writer.h"

namespace platform {
namespace {

using nlohmann::json;

/// One report line: the time, then the record's own fields.
std::string Line(const engine::Clock& clock, json record) {
    // Object keys are sorted, so an event line reads {"event":"start","parameters":{},"time":5}. A
    // record with its own top-level "time" would replace the clock's. The indent of -1 below keeps
    // the object on one line, as Append requires.
    json line = {{"time", clock.UtcMilliseconds()}};
    line.update(record);
    // Invalid UTF-8 from a caller is replaced rather than losing the whole line.
    return line.dump(-1, ' ', false, json::error_handler_t::replace);
}

ReportFile Open(const ReportOptions& options, const char* name) {
    return ReportFile(options.folder / name, options.maxBytes, options.keptFiles);
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

// --- analytics ---

FileAnalytics::FileAnalytics(const engine::Clock& clock, const ReportOptions& options)
    : _clock(clock), _file(Open(options, "analytics.jsonl")) {}

// The 36 characters are 32 digits and 4 dashes, each dash standing where two groups meet: 8, then
// 8 + 1 + 4 = 13, and so on. Both letter cases pass.
bool FileAnalytics::IsApiKey(const std::string& key) {
    static constexpr std::size_t kDashes[] = {8, 13, 18, 23};
    if (key.size() != 36) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        bool dash = std::find(std::begin(kDashes), std::end(kDashes), i) != std::end(kDashes);
        if (dash ? key[i] != '-' : !IsHex(key[i])) return false;
    }
    return true;
}

// A malformed key gives an error and false, but the result is still recorded and later events are
// still written.
bool FileAnalytics::Activate(const std::string& apiKey) {
    // The key itself is never written.
    bool valid = IsApiKey(apiKey);
    if (!valid) engine::log::Error("Analytics: the API key in the settings is missing or malformed");
    _file.Append(Line(_clock, {{"activated", valid}}));
    return valid;
}

void FileAnalytics::SetUserId(const std::string& userId) { _file.Append(Line(_clock, {{"userId", userId}})); }

void FileAnalytics::LogEvent(const std::string& name, const std::string& parametersJson) {
    json parameters = backend::ParseBoundedJson(parametersJson);
    json record = {{"event", name}};
    // Text the bounded parser rejects is kept as a plain string under another name, so the event
    // is not lost.
    if (parameters.is_discarded()) {
        record["parametersText"] = parametersJson;
    } else {
        record["parameters"] = std::move(parameters);
    }
    _file.Append(Line(_clock, std::move(record)));
}

// --- attribution ---

FileAttribution::FileAttribution(const engine::Clock& clock, FileWriter& writer, const ReportOptions& options)
    : _clock(clock), _file(Open(options, "attribution.jsonl")) {
    auto idFile = options.folder / "install_id";
    // Only a stored id of exactly 32 characters is reused; otherwise a new one is made and written
    // for the next start.
    if (auto stored = writer.Read(idFile); stored && stored->size() == 32) {
        _installId = *stored;
    } else {
        _installId = backend::NewSecret(16);
        std::error_code error;
        // The report file's worker creates this folder too, but in its own time, so it is made
        // here before the id is written. This overload reports failure through the error code
        // instead of throwing.
        std::filesystem::create_directories(options.folder, error);
        writer.Write(idFile, _installId);
    }
}

void FileAttribution::TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    _file.Append(Line(_clock, {{"event", name}, {"values", values}}));
}

void FileAttribution::ReportAdRevenue(const std::string& network, double amount,
                                      const std::string& currency) {
    _file.Append(
        Line(_clock, {{"adRevenue", {{"network", network}, {"amount", amount}, {"currency", currency}}}}));
}

// --- backend analytics ---

FileBackendAnalytics::FileBackendAnalytics(const engine::Clock& clock, const ReportOptions& options)
    : _clock(clock), _file(Open(options, "backend_analytics.jsonl")) {}

void FileBackendAnalytics::SetUserId(const std::string& userId) {
    _file.Append(Line(_clock, {{"userId", userId}}));
}

void FileBackendAnalytics::LogEvent(const std::string& name, const ReportValues& values) {
    // Starts as an object so that an event without values writes {} and not null.
    json parameters = json::object();
    for (const auto& [key, value] : values) {
        // Each value keeps its JSON type, such as true or 3, and a repeated key keeps its last
        // value.
        std::visit([&, &key = key](const auto& v) { parameters[key] = v; }, value);
    }
    _file.Append(Line(_clock, {{"event", name}, {"parameters", std::move(parameters)}}));
}

// --- crash reports ---

FileCrashReporter::FileCrashReporter(const engine::Clock& clock, const ReportOptions& options)
    : _clock(clock), _file(Open(options, "crashes.jsonl")) {}

void FileCrashReporter::SetUserId(const std::string& userId) {
    _file.Append(Line(_clock, {{"userId", userId}}));
}

void FileCrashReporter::Log(const std::string& line) { _file.Append(Line(_clock, {{"log", line}})); }

void FileCrashReporter::RecordError(const std::string& message, const std::string& source,
                                    const std::string& inner) {
    json error = {{"message", message}};
    // Empty details are left out, so a bare message gives {"error":{"message":"x"}} plus the time.
    if (!source.empty()) error["source"] = source;
    if (!inner.empty()) error["inner"] = inner;
    _file.Append(Line(_clock, {{"error", std::move(error)}}));
}

}  // namespace platform
