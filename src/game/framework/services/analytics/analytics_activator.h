#pragma once

#include <string>

namespace platform {
class IAnalyticsService;
}

namespace veloria {

/// Starts the analytics service once per process, before the first scene, with the API key from the
/// service settings.
class AnalyticsActivator {
public:
    /// Later calls do nothing; true once the service has been activated.
    static bool Activate(platform::IAnalyticsService& service, const std::string& apiKey);
    [[nodiscard]] static bool IsFirstLaunch() { return true; }
};

}  // namespace veloria
