#pragma once

#include <functional>
#include <string>

#include "platform/cloud_types.h"

namespace platform {

enum class ValueSource { Static, Default, Remote };

/// A remote configuration value, readable as text or as a number. An unknown key reads "" and 0.
struct RemoteValue {
    std::string text;
    double number = 0;
    ValueSource source = ValueSource::Static;
};

/// Operator-set values fetched from the backend; fetched values take effect only once activated.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    virtual void Fetch(std::function<void(const CallResult&)> done) = 0;
    /// True when fetched values replaced the active ones, false when there was nothing new.
    virtual void Activate(std::function<void(bool)> done) = 0;
    [[nodiscard]] virtual RemoteValue GetValue(const std::string& key) const = 0;
};

}  // namespace platform
