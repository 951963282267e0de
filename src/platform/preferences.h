#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// The device's small key-value store. Changes are kept in memory until `Save`.
class IPreferences {
public:
    virtual ~IPreferences() = default;
    [[nodiscard]] virtual bool HasKey(std::string_view key) const = 0;
    [[nodiscard]] virtual std::string GetString(std::string_view key,
                                                std::string_view fallback = {}) const = 0;
    [[nodiscard]] virtual std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const = 0;
    [[nodiscard]] virtual double GetFloat(std::string_view key, double fallback = 0) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, std::int64_t value) = 0;
    virtual void SetFloat(std::string_view key, double value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    /// Writes the store to disk in the background, replacing the file atomically.
    virtual void Save() = 0;
};

}  // namespace platform
