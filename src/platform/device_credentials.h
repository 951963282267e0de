#pragma once

#include <filesystem>
#include <string>

namespace platform {

class FileIncidents;
class FileWriter;

/// This device's secrets: the device code that signs it in to the game service and the anonymous account's
/// session. Kept in two files of mode 0600 in the data folder (`file` and its copy `*.copy.json`) and never
/// logged. A file that does not read is set aside; the identity then comes from the copy or what is left of
/// either, and only when nothing holds it does the device start as a new player, reported to `incidents`.
class DeviceCredentials {
public:
    DeviceCredentials(FileWriter& writer, std::filesystem::path file, FileIncidents& incidents);

    /// Made on first use and kept from then on, so that the account survives restarts.
    const std::string& DeviceCode();
    [[nodiscard]] const std::string& AnonymousSession() const { return _anonymousSession; }
    void SetAnonymousSession(std::string session);

private:
    void Store();

    FileWriter& _writer;
    std::filesystem::path _file;
    std::filesystem::path _copy;
    std::string _deviceCode;
    std::string _anonymousSession;
};

}  // namespace platform
