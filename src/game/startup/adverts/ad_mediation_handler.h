#pragma once

#include "engine/scene/component.h"
#include "game/startup/adverts/rewarded_video_handler.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Clock;
}
namespace platform {
class IAdverts;
class IAttribution;
}  // namespace platform

namespace veloria {

class ICredentials;
class IConnectionChecker;

/// The game's one link to the advertising service: it starts the service once per process, shows a rewarded
/// video for the advert facade's request and pays the request only once the video has both finished and
/// been closed. Every rewarded video goes to analytics, and its revenue to the attribution service.
class AdMediationHandler final : public engine::Component, public IRewardedVideoHandler {
public:
    struct Services {
        platform::IAdverts& adverts;
        const engine::Clock& clock;
        /// The service's application key, from the settings; never logged.
        std::string applicationKey;
        platform::IAttribution* attribution = nullptr;
        const ICredentials* credentials = nullptr;
        IConnectionChecker* notices = nullptr;
    };

    [[nodiscard]] const char* TypeName() const override { return "AdMediationHandler"; }
    void Configure(Services services);

    /// Whether the service has been started; the handler lives with the start-up scene, so once a process.
    [[nodiscard]] bool IsInitiated() const { return _isInitiated; }
    /// Starts the service unless it was started already.
    void Initialize();

    // IRewardedVideoHandler
    IRewardedVideoHandler& SetPlacement(std::string placement) override;
    IRewardedVideoHandler& SetCallBacks(std::function<void()> onSuccess,
                                        std::function<void()> onFail) override;
    void ShowRewardedVideo() override;

    /// Forgets the waiting request's callbacks and marks.
    AdMediationHandler& ClearCallbacks();
    /// Shows a loaded interstitial; nothing in the game asks for one yet.
    void ShowInterstitial();

    // The service's notifications of rewarded videos.
    void OnRewardedFinished(double amount, const std::string& currency);
    void OnRewardedClosed();
    void OnRewardedLoadFailed(const std::string& error);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void BindListener();
    void TryFinishReward();

    std::optional<Services> _services;
    bool _enableMrec = false;
    bool _enableBanner = false;
    bool _enableInterstitial = true;
    bool _enableRewarded = true;
    std::function<void()> _onSuccess;
    std::function<void()> _onFail;
    std::string _currentPlacement;
    bool _rewardedCompleted = false;
    bool _rewardedClosed = false;
    /// A request waits for its video to start; only such a request ends on a load failure.
    bool _waitingForVideo = false;
    bool _isInitiated = false;
    std::int64_t _requestVideoTime = 0;
    BOOST_DESCRIBE_CLASS(AdMediationHandler, (), (), (),
                         (_enableMrec, _enableBanner, _enableInterstitial, _enableRewarded))
};

}  // namespace veloria
