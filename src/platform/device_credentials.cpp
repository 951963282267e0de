#include "platform/device_credentials.h"

#include <nlohmann/json.hpp>

#include <regex>

#include "backend/bounded_json.h"
#include "backend/secrets.h"
#include "backend/set_aside.h"
#include "engine/core/log.h"
#include "platform/file_incidents.h"
#include "platform/file_writer.h"

namespace platform {
namespace {

struct Identity {
    std::string deviceCode;
    std::string anonymousSession;
};

/// A secret of the file, empty when the key is missing; anything but a string that is empty or a secret makes
/// the file not whole.
std::string SecretField(const nlohmann::json& object, const char* key, bool& whole) {
    auto it = object.find(key);
    if (it == object.end()) return {};
    if (it->is_string() &&
        (it->get<std::string>().empty() || backend::LooksLikeSecret(it->get<std::string>())))
        return it->get<std::string>();
    whole = false;
    return {};
}

/// The identity a file holds when it reads whole.
std::optional<Identity> ReadIdentity(const std::string& text) {
    auto parsed = backend::ParseBoundedJson(text);
    if (!parsed.is_object()) return std::nullopt;
    bool whole = true;
    Identity identity{SecretField(parsed, "deviceCode", whole),
                      SecretField(parsed, "anonymousSession", whole)};
    if (!whole) return std::nullopt;
    return identity;
}

/// What a torn or partly overwritten file still holds of the identity: each secret that is there whole.
std::optional<Identity> SalvageIdentity(const std::string& text) {
    static const std::regex kCode(R"re("deviceCode"\s*:\s*"([0-9a-f]{32,128})")re");
    static const std::regex kSession(R"re("anonymousSession"\s*:\s*"([0-9a-f]{32,128})")re");
    Identity identity;
    if (std::smatch code; std::regex_search(text, code, kCode)) identity.deviceCode = code[1];
    if (std::smatch session; std::regex_search(text, session, kSession))
        identity.anonymousSession = session[1];
    if (identity.deviceCode.empty() && identity.anonymousSession.empty()) return std::nullopt;
    return identity;
}

std::filesystem::path CopyOf(const std::filesystem::path& file) {
    auto copy = file;
    copy.replace_extension(".copy.json");
    return copy;
}

}  // namespace

DeviceCredentials::DeviceCredentials(FileWriter& writer, std::filesystem::path file, FileIncidents& incidents)
    : _writer(writer), _file(std::move(file)), _copy(CopyOf(_file)) {
    const auto text = _writer.Read(_file);
    const auto copyText = _writer.Read(_copy);
    std::optional<Identity> identity = text ? ReadIdentity(*text) : std::nullopt;
    if (identity) {
        _deviceCode = identity->deviceCode;
        _anonymousSession = identity->anonymousSession;
        // A copy lost or damaged since is written again from the file that reads.
        if (!copyText || !ReadIdentity(*copyText)) Store();
        return;
    }
    std::optional<Identity> fromCopy = copyText ? ReadIdentity(*copyText) : std::nullopt;
    if (!text && !copyText) return;  // a first start
    // The damaged file is kept as it is; this device's identity is taken from whatever still holds it.
    std::filesystem::path setAside;
    if (text) setAside = backend::SetAsideFile(_file).value_or(std::filesystem::path());
    if (!fromCopy && text) fromCopy = SalvageIdentity(*text);
    if (!fromCopy && copyText) {
        fromCopy = SalvageIdentity(*copyText);
        if (!fromCopy) backend::SetAsideFile(_copy);
    }
    if (fromCopy) {
        engine::log::Warning("The sign-in file {} did not read; this device's identity came from a copy",
                             _file.string());
        _deviceCode = fromCopy->deviceCode;
        _anonymousSession = fromCopy->anonymousSession;
        Store();
        incidents.Report(FileIncident::SignInRestored, setAside);
        return;
    }
    engine::log::Error("The sign-in file {} did not read and no copy of it did; kept as {}", _file.string(),
                       setAside.string());
    incidents.Report(FileIncident::SignInLost, setAside);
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
    // The device code first: a file cut short keeps it whole for as long as possible.
    nlohmann::ordered_json file{{"deviceCode", _deviceCode}, {"anonymousSession", _anonymousSession}};
    // Two copies, written one after the other: a file torn or damaged later leaves the other whole.
    _writer.Write(_file, file.dump(), {}, 0600);
    _writer.Write(_copy, file.dump(), {}, 0600);
}

}  // namespace platform
