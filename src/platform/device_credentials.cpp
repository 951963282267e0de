#include "platform/device_credentials.h"

#include <nlohmann/json.hpp>

#include "backend/secrets.h"
#include "platform/file_writer.h"

namespace platform {

DeviceCredentials::DeviceCredentials(FileWriter& writer, std::filesystem::path file)
    : _writer(writer), _file(std::move(file)) {
    if (auto text = _writer.Read(_file)) {
        auto parsed = nlohmann::json::parse(*text, nullptr, false);
        if (parsed.is_object()) {
            _deviceCode = parsed.value("deviceCode", "");
            _anonymousSession = parsed.value("anonymousSession", "");
        }
    }
    if (!backend::LooksLikeSecret(_deviceCode)) _deviceCode.clear();
}

const std::string& DeviceCredentials::DeviceCode() {
    if (_deviceCode.empty()) {
        _deviceCode = backend::NewSecret();
        Store();
    }
    return _deviceCode;
}

void DeviceCredentials::SetAnonymousSession(std::string session) {
    _anonymousSession = std::move(session);
    Store();
}

void DeviceCredentials::Store() {
    nlohmann::json file{{"deviceCode", _deviceCode}, {"anonymousSession", _anonymousSession}};
    _writer.Write(_file, file.dump(), {}, 0600);
}

}  // namespace platform
