/*
 * Matches the advertising service's separate notices to the one rewarded request held at a time.
 * Configure stores the services and hooks up the listener, OnStart starts the service, and
 * ShowRewardedVideo then shows a ready video or reports a failed load. The notices move three
 * shared marks, waiting, completed and closed: completed together with closed pays the reward,
 * while a failure ends a request that is still waiting. Both endings take the callback out and
 * clear the shared state before running it.
 */
#include "game/startup/adverts/ad_mediation_handler.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/seams/i_connection_checker.h"
#include "game/framework/seams/i_credentials.h"
#include "platform/adverts.h"
#include "platform/reports.h"

#include <fmt/format.h>

namespace veloria {

VELORIA_COMPONENT(AdMediationHandler);

namespace {

constexpr const char* kNetwork = "mediation";

/// The amount as the attribution service and analytics expect it, with a full stop in every culture.
std::string AmountText(double amount) {
    // The shortest text that reads back as the same double: 0.0125 gives "0.0125", and very small
    // amounts come with an exponent, such as "1e-05".
    std::string text = fmt::format("{}", amount);
    for (char& c : text)
        if (c == ',') c = '.';
    return text;
}

}  // namespace

// Has to run before OnStart, which does nothing without services. The adverts and clock are held
// by reference, so both must outlive this component; OnDestroy still calls the adverts.
void AdMediationHandler::Configure(Services services) {
    _services.emplace(std::move(services));
    BindListener();
}

void AdMediationHandler::OnStart() {
    // The loading screen is up by the first frame: the service starts behind it, once per process.
    if (_services && !IsInitiated()) Initialize();
}

void AdMediationHandler::OnDestroy() {
    if (_services) _services->adverts.SetListener({});
    ClearCallbacks();
}

void AdMediationHandler::BindListener() {
    // The listener lives with this component; it is removed when the component goes.
    auto self = engine::Ref<AdMediationHandler>(this);
    platform::AdvertListener listener;
    listener.loaded = [](platform::AdKind kind) {
        engine::log::Info("[Ads] {} loaded",
                          kind == platform::AdKind::Rewarded ? "Rewarded video" : "Interstitial");
    };
    // An interstitial's load failure is dropped here; rewarded ones go on to the handler, which
    // decides whether a request was waiting.
    listener.loadFailed = [self](platform::AdKind kind, const std::string& error) {
        if (kind == platform::AdKind::Rewarded && self) self->OnRewardedLoadFailed(error);
    };
    // Once the video is on screen the request stops waiting. Automatic caching may fail to load
    // the next video meanwhile, and that failure must not end the request being watched.
    listener.shown = [self](platform::AdKind kind, const std::string& placement) {
        engine::log::Info("[Ads] Shown at {}", placement);
        if (kind == platform::AdKind::Rewarded && self) self->_waitingForVideo = false;
    };
    // A video that cannot be shown or has expired never comes: the waiting request ends as a failed load.
    listener.showFailed = [self](platform::AdKind kind, const std::string& error) {
        if (kind == platform::AdKind::Rewarded && self) self->OnRewardedLoadFailed("show failed: " + error);
    };
    listener.expired = [self](platform::AdKind kind) {
        if (kind == platform::AdKind::Rewarded && self) self->OnRewardedLoadFailed("expired");
    };
    listener.closed = [self](platform::AdKind kind) {
        if (kind == platform::AdKind::Rewarded && self) self->OnRewardedClosed();
    };
    // This notice carries no advert kind, so every finish is treated as that of a rewarded video.
    listener.finished = [self](double amount, const std::string& currency) {
        if (self) self->OnRewardedFinished(amount, currency);
    };
    // Revenue notices are just logged. The attribution report is made in OnRewardedFinished from
    // the finish notice's own amount.
    listener.revenue = [](const platform::AdRevenue& revenue) {
        engine::log::Info("[Ads] Revenue {} {} at {}", AmountText(revenue.amount), revenue.currency,
                          revenue.placement);
    };
    _services->adverts.SetListener(std::move(listener));
}

void AdMediationHandler::Initialize() {
    if (!_services) return;
    const std::string& userId = _services->credentials ? _services->credentials->UserID() : std::string();
    engine::log::Info("[Ads] Starting for user {}", userId.empty() ? std::string("unknown") : userId);
    platform::IAdverts& adverts = _services->adverts;
    // Interstitials are not cached ahead, so ShowInterstitial has to load them on demand; rewarded
    // videos are kept ready because ShowRewardedVideo does not load one itself.
    adverts.SetAutoCache(platform::AdKind::Interstitial, false);
    adverts.SetAutoCache(platform::AdKind::Rewarded, true);
    platform::AdvertSettings settings;
    settings.applicationKey = _services->applicationKey;
    settings.rewarded = _enableRewarded;
    settings.interstitial = _enableInterstitial;
    // The result callback captures nothing, so it does not depend on this component still being
    // there when the answer comes.
    adverts.Initialize(settings, [](const platform::CallResult& result) {
        if (result.Ok())
            engine::log::Info("[Ads] The advertising service is ready");
        else
            engine::log::Error("[Ads] The advertising service did not start: {}", result.error);
    });
    // Set as soon as the start has been asked for, without waiting for the result, so that OnStart
    // does not ask again.
    _isInitiated = true;
}

IRewardedVideoHandler& AdMediationHandler::SetPlacement(std::string placement) {
    _currentPlacement = std::move(placement);
    return *this;
}

IRewardedVideoHandler& AdMediationHandler::SetCallBacks(std::function<void()> onSuccess,
                                                        std::function<void()> onFail) {
    _onSuccess = std::move(onSuccess);
    _onFail = std::move(onFail);
    return *this;
}

// The placement is left in place on purpose of use: OnRewardedLoadFailed still reads it after
// clearing.
AdMediationHandler& AdMediationHandler::ClearCallbacks() {
    _onSuccess = nullptr;
    _onFail = nullptr;
    _rewardedCompleted = false;
    _rewardedClosed = false;
    _waitingForVideo = false;
    return *this;
}

void AdMediationHandler::ShowRewardedVideo() {
    _rewardedCompleted = false;
    _rewardedClosed = false;
    if (!_services) {
        OnRewardedLoadFailed("no advertising service");
        return;
    }
    platform::IAdverts& adverts = _services->adverts;
    // The time and the waiting mark are set before anything can fail, because OnRewardedLoadFailed
    // ends a request only when the mark is set and measures the wait from this time.
    _requestVideoTime = _services->clock.UtcMilliseconds();
    _waitingForVideo = true;
    engine::log::Info("[ShowRewarded] Request at {}", _currentPlacement);
    if (adverts.IsLoaded(platform::AdKind::Rewarded) &&
        adverts.CanShow(platform::AdKind::Rewarded, _currentPlacement)) {
        adverts.Show(platform::AdKind::Rewarded, _currentPlacement);
        return;
    }
    // Without a video ready the request would wait for ever: it ends now as a failed load.
    OnRewardedLoadFailed(adverts.IsLoaded(platform::AdKind::Rewarded) ? "the video cannot be shown now"
                                                                      : "no video ready");
}

// With automatic caching off, a call that finds nothing to show starts a load instead, and a later
// call can show the result.
void AdMediationHandler::ShowInterstitial() {
    if (!_services) return;
    platform::IAdverts& adverts = _services->adverts;
    if (adverts.IsLoaded(platform::AdKind::Interstitial) &&
        adverts.CanShow(platform::AdKind::Interstitial, "default"))
        adverts.Show(platform::AdKind::Interstitial, "default");
    else
        adverts.Load(platform::AdKind::Interstitial);
}

void AdMediationHandler::OnRewardedFinished(double amount, const std::string& currency) {
    // A currency that is not three characters long is replaced by USD: 0.02 with "EUR" is sent as
    // "0.02EUR", 0.02 with "credits" as "0.02USD". The amount itself is not converted.
    const std::string code = currency.size() == 3 ? currency : std::string("USD");
    engine::log::Info("[ShowRewarded] Finished at {}: {} {}", _currentPlacement, AmountText(amount), code);
    if (_services && _services->attribution) _services->attribution->ReportAdRevenue(kNetwork, amount, code);
    // The placement is read before TryFinishReward, since the success callback may start a request
    // with another placement.
    OnAnalyticsEvent::Push(
        "view_ad",
        {{"result", "success"}, {"via", _currentPlacement}, {"ad_rev", AmountText(amount) + code}});
    EventsHolder<OnRewardedAdSuccess>::Invoke({});
    _rewardedCompleted = true;
    TryFinishReward();
}

void AdMediationHandler::OnRewardedClosed() {
    // Closing and finishing may be reported in either order; whichever comes second pays.
    _rewardedClosed = true;
    TryFinishReward();
}

void AdMediationHandler::TryFinishReward() {
    if (!_rewardedCompleted || !_rewardedClosed) return;
    // Taken first: the callback may make a new request of its own.
    auto onSuccess = std::exchange(_onSuccess, nullptr);
    // Clearing has to come before the callback runs, or it would wipe the callbacks and marks of a
    // request made inside it. With both marks reset, one repeated notice cannot pay again.
    ClearCallbacks();
    engine::log::Info("[ShowRewarded] {} give reward {}", "TryFinishReward", static_cast<bool>(onSuccess));
    if (onSuccess) onSuccess();
}

void AdMediationHandler::OnRewardedLoadFailed(const std::string& error) {
    // Automatic caching fails now and then on its own; only a request that waits for its video ends here.
    if (!_waitingForVideo) {
        engine::log::Info("[Ads] Rewarded video not loaded: {}", error);
        return;
    }
    // The difference is turned into a double before the division, so 2500 ms is logged as 2.5 s
    // and not cut to 2.
    const double seconds =
        _services ? static_cast<double>(_services->clock.UtcMilliseconds() - _requestVideoTime) / 1000 : 0;
    engine::log::Warning("[ShowRewarded] No video for {} after {:.1f} s: {}", _currentPlacement, seconds,
                         error);
    auto onFail = std::exchange(_onFail, nullptr);
    ClearCallbacks();
    if (onFail) onFail();
    OnAnalyticsEvent::Push(
        "view_ad",
        {{"result", "failed_to_load"}, {"error_code", ""}, {"via", _currentPlacement}, {"ad_rev", "0"}});
    OnAnalyticsEvent::Push("no_ads");
    // The notification's callback keeps the raw pointer, so the notices object must outlive the
    // notification.
    if (IConnectionChecker* notices = _services ? _services->notices : nullptr)
        notices->ShowCustomNotification("ADS_FAILED_LOAD", [notices] { notices->HideNotification(); });
}

}  // namespace veloria
