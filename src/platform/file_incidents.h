#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform {

/// What the services did about a file of the data folder that did not read.
enum class FileIncident : std::uint8_t {
    /// The sign-in file did not read; this device's identity came from its second copy.
    SignInRestored,
    /// Neither the sign-in file nor its copy read: the device signs in as a new player.
    SignInLost,
    /// The settings file did not read; the settings start over.
    SettingsReset,
    /// The cloud data kept on this device did not read; it starts empty.
    CloudDataReset,
};

struct FileIncidentReport {
    FileIncident incident;
    /// Where the unreadable file was moved; empty when it could not be moved.
    std::filesystem::path setAside;
};

/// The incidents of this run, gathered as the services open their files, for the game to tell the player.
class FileIncidents {
public:
    void Report(FileIncident incident, std::filesystem::path setAside) {
        _reports.push_back({incident, std::move(setAside)});
    }
    [[nodiscard]] const std::vector<FileIncidentReport>& All() const { return _reports; }

private:
    std::vector<FileIncidentReport> _reports;
};

}  // namespace platform
