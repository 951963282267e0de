/*
 * Keeps settings as one JSON object in memory and writes it out as a whole. The constructor loads
 * the file, the getters and setters then work on memory alone, and changes reach the disk only
 * through Save. A getter gives its fallback both for a missing key and for a value of another
 * type.
 */
#include "platform/file_preferences.h"

#include <nlohmann/json.hpp>

#include "backend/bounded_json.h"
#include "backend/set_aside.h"
#include "engine/core/log.h"
#include "platform/file_incidents.h"
#include "platform/file_writer.h"

namespace platform {

struct FilePreferences::Impl {
    FileWriter& writer;
    std::filesystem::path file;
    nlohmann::json values = nlohmann::json::object();

    // The pointer leads into `values`, so it must not be kept across a setter, a delete or a
    // reload.
    const nlohmann::json* Find(std::string_view key) const {
        auto it = values.find(std::string(key));
        return it == values.end() ? nullptr : &*it;
    }
};

FilePreferences::FilePreferences(FileWriter& writer, std::filesystem::path file, FileIncidents& incidents)
    : _impl(std::make_unique<Impl>(Impl{writer, std::move(file)})) {
    // No text, as on a first start, leaves the empty object in place and reports nothing.
    if (auto text = writer.Read(_impl->file)) {
        auto parsed = backend::ParseBoundedJson(*text);
        // Valid JSON that is not an object, such as a list, counts as unreadable too, because the
        // keyed access below needs an object.
        if (parsed.is_object()) {
            _impl->values = std::move(parsed);
        } else {
            // Kept aside, so the next save does not write over what may still be recovered.
            auto setAside = backend::SetAsideFile(_impl->file);
            engine::log::Warning("Preferences in {} are unreadable; kept as {} and starting with none",
                                 _impl->file.string(), setAside ? setAside->string() : "nothing");
            incidents.Report(FileIncident::SettingsReset, setAside.value_or(std::filesystem::path()));
        }
    }
}

// Defined here because unique_ptr needs the complete Impl to delete it.
FilePreferences::~FilePreferences() = default;

bool FilePreferences::HasKey(std::string_view key) const { return _impl->Find(key) != nullptr; }

std::string FilePreferences::GetString(std::string_view key, std::string_view fallback) const {
    auto* value = _impl->Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

std::int64_t FilePreferences::GetInt(std::string_view key, std::int64_t fallback) const {
    auto* value = _impl->Find(key);
    // A number stored with a fraction part, even 2.0, is not an integer and gives the fallback;
    // GetFloat takes both kinds, so a stored 3 reads as 3.0.
    return value && value->is_number_integer() ? value->get<std::int64_t>() : fallback;
}

double FilePreferences::GetFloat(std::string_view key, double fallback) const {
    auto* value = _impl->Find(key);
    return value && value->is_number() ? value->get<double>() : fallback;
}

void FilePreferences::SetString(std::string_view key, std::string_view value) {
    _impl->values[std::string(key)] = std::string(value);
}
void FilePreferences::SetInt(std::string_view key, std::int64_t value) {
    _impl->values[std::string(key)] = value;
}
void FilePreferences::SetFloat(std::string_view key, double value) {
    _impl->values[std::string(key)] = value;
}
void FilePreferences::DeleteKey(std::string_view key) { _impl->values.erase(std::string(key)); }
void FilePreferences::DeleteAll() { _impl->values = nlohmann::json::object(); }

// The text is made now, so setters called after Save do not change what this write holds.
void FilePreferences::Save() { _impl->writer.Write(_impl->file, _impl->values.dump(2)); }

}  // namespace platform
