#pragma once

namespace platform {
class IAdverts;
class IConsent;
}  // namespace platform

namespace veloria {

class GDPRRequest;

/// Holds the one consent request of the run, made as the application starts and kept until it ends.
class CustomApplicationInitializer {
public:
    /// Makes the request the first time; later calls keep the one there is. Both services outlive the run.
    static void CreateGDPRRequest(platform::IConsent& consent, platform::IAdverts& adverts);
    /// The request, or none before the start.
    [[nodiscard]] static GDPRRequest* Request();
    /// Drops the request as the game goes, before the services it asks through.
    static void Forget();
};

}  // namespace veloria
