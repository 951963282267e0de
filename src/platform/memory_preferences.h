/*
 * Keeps the preferences in one map that holds each value as text, whatever type it was set as. The
 * setters turn numbers into text and the numeric getters parse that text on each read, so the
 * string, integer and float calls all share one value per key. A missing key gives the caller's
 * fallback.
 */
#pragma once

#include "platform/preferences.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace platform {

/// Preferences held in memory for one run only: developer screens and tests that must not touch the player's
/// own file.
class MemoryPreferences : public IPreferences {
public:
    bool HasKey(std::string_view key) const override { return _values.contains(std::string(key)); }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        auto it = _values.find(std::string(key));
        return it == _values.end() ? std::string(fallback) : it->second;
    }
    // Parses the leading whole number of the stored text: after SetFloat with 2.5 the map holds
    // "2.500000" and this returns 2.
    std::int64_t GetInt(std::string_view key, std::int64_t fallback) const override {
        auto it = _values.find(std::string(key));
        return it == _values.end() ? fallback : std::stoll(it->second);
    }
    double GetFloat(std::string_view key, double fallback) const override {
        auto it = _values.find(std::string(key));
        return it == _values.end() ? fallback : std::stod(it->second);
    }
    void SetString(std::string_view key, std::string_view value) override {
        _values[std::string(key)] = value;
    }
    void SetInt(std::string_view key, std::int64_t value) override {
        _values[std::string(key)] = std::to_string(value);
    }
    void SetFloat(std::string_view key, double value) override {
        _values[std::string(key)] = std::to_string(value);
    }
    void DeleteKey(std::string_view key) override { _values.erase(std::string(key)); }
    void DeleteAll() override { _values.clear(); }
    // Nothing to do: a change is complete once its setter returns.
    void Save() override {}

private:
    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace platform
