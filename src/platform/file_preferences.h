#pragma once

#include <filesystem>
#include <memory>

#include "platform/preferences.h"

namespace platform {

class FileIncidents;
class FileWriter;

/// Preferences kept as one JSON file (preferences.json) in the data folder. A file that cannot be read
/// starts an empty store, and is only replaced at the next `Save`.
class FilePreferences : public IPreferences {
public:
    /// An unreadable file is set aside and reported to `incidents`; the settings then start over.
    FilePreferences(FileWriter& writer, std::filesystem::path file, FileIncidents& incidents);
    ~FilePreferences() override;

    [[nodiscard]] bool HasKey(std::string_view key) const override;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    [[nodiscard]] std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const override;
    [[nodiscard]] double GetFloat(std::string_view key, double fallback = 0) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, std::int64_t value) override;
    void SetFloat(std::string_view key, double value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform
