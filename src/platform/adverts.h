#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/cloud_types.h"

namespace platform {

enum class AdKind { Rewarded, Interstitial };

/// What the advertising service is started with. The application key comes from the settings.
struct AdvertSettings {
    std::string applicationKey;
    bool rewarded = true;
    bool interstitial = true;
};

/// The revenue of one advert that was shown.
struct AdRevenue {
    AdKind kind = AdKind::Rewarded;
    std::string placement;
    std::string network;
    double amount = 0;
    std::string currency;
};

/// The service's notifications, all on the game thread in a later frame. For a rewarded advert "finished"
/// (the reward is earned) and "closed" come in either order; a video closed early only sends "closed".
struct AdvertListener {
    std::function<void(AdKind)> loaded;
    std::function<void(AdKind, const std::string& error)> loadFailed;
    std::function<void(AdKind, const std::string& placement)> shown;
    std::function<void(AdKind, const std::string& error)> showFailed;
    std::function<void(AdKind)> expired;
    std::function<void(AdKind)> closed;
    std::function<void(double amount, const std::string& currency)> finished;
    std::function<void(const AdRevenue&)> revenue;
};

enum class AdState { Idle, Loading, Loaded, Showing };

/// What the advertising debugger screen shows.
struct AdvertDebugInfo {
    struct Kind {
        AdKind kind = AdKind::Rewarded;
        bool enabled = false;
        bool autoCache = false;
        AdState state = AdState::Idle;
        std::string lastError;
        int loads = 0;
        int fills = 0;
        int failures = 0;
        int shows = 0;
        int expiries = 0;
        double revenue = 0;
    };
    bool initialized = false;
    /// What the game last said of the player's consent to personalised adverts; none before it said.
    std::optional<bool> hasUserConsent;
    std::vector<Kind> kinds;
    /// The latest notifications, oldest first.
    std::deque<std::string> recent;
};

/// The advertising service: one cached advert per kind, shown on demand.
class IAdverts {
public:
    virtual ~IAdverts() = default;
    virtual void Initialize(const AdvertSettings& settings, std::function<void(const CallResult&)> done) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void SetListener(AdvertListener listener) = 0;
    /// With caching on, a new advert is loaded after start, after each show and after an expiry.
    virtual void SetAutoCache(AdKind kind, bool on) = 0;
    virtual void Load(AdKind kind) = 0;
    [[nodiscard]] virtual bool IsLoaded(AdKind kind) const = 0;
    [[nodiscard]] virtual bool CanShow(AdKind kind, const std::string& placement) const = 0;
    virtual void Show(AdKind kind, const std::string& placement) = 0;
    [[nodiscard]] virtual AdvertDebugInfo DebugInfo() const = 0;
    /// Whether the player agreed to personalised adverts, as the consent platform found.
    virtual void SetHasUserConsent(bool consent) = 0;
};

}  // namespace platform
