#pragma once

#include <filesystem>
#include <string>

namespace platform {

class FileWriter;

/// This device's secrets: the device code that signs it in to the game service and the anonymous account's
/// session. Kept in one file of mode 0600 in the data folder and never logged.
class DeviceCredentials {
public:
    DeviceCredentials(FileWriter& writer, std::filesystem::path file);

    /// Made on first use and kept from then on, so that the account survives restarts.
    const std::string& DeviceCode();
    [[nodiscard]] const std::string& AnonymousSession() const { return _anonymousSession; }
    void SetAnonymousSession(std::string session);

private:
    void Store();

    FileWriter& _writer;
    std::filesystem::path _file;
    std::string _deviceCode;
    std::string _anonymousSession;
};

}  // namespace platform
