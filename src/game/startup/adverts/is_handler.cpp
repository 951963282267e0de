/*
 * Decides whether a rewarded request needs an advert at all, and passes it to the video handler if
 * it does. ShowRewarded first tries the player's entitlements through TryToUseNoAdsTickets; a
 * request not settled there goes to the IRewardedVideoHandler found on the same node in OnCreate.
 * The current facade, the watched count and the VIP check live in process-wide state, so the
 * static methods work without an instance.
 */
#include "game/startup/adverts/is_handler.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_type.h"
#include "game/startup/adverts/rewarded_video_handler.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"

namespace veloria {

VELORIA_COMPONENT(ISHandler);

namespace {

struct FacadeState {
    ISHandler* instance = nullptr;
    std::int32_t adsWatchedCount = 0;
    std::function<bool()> isUnderVipBuff;
};

FacadeState& State() { return engine::Global<FacadeState>::Get(); }

}  // namespace

ISHandler* ISHandler::Instance() { return State().instance; }
std::int32_t ISHandler::AdsWatchedCount() { return State().adsWatchedCount; }
void ISHandler::SetAdsWatchedCount(std::int32_t count) { State().adsWatchedCount = count; }
void ISHandler::UseVipBuffCheck(std::function<bool()> isUnderVipBuff) {
    State().isUnderVipBuff = std::move(isUnderVipBuff);
}

void ISHandler::OnCreate() {
    State().instance = this;
    _handler = GetNode().GetComponent<IRewardedVideoHandler>();
    if (!_handler)
        engine::log::Error("[ShowRewarded] The advertising handler is missing on {}", GetNode().Name());
}

void ISHandler::OnDestroy() {
    // The state may already be gone when the process shuts down, so its existence is checked
    // before State is called. The comparison protects a newer facade: if A and then B were
    // created, destroying A leaves B in place.
    if (engine::Global<FacadeState>::Exists() && State().instance == this) State().instance = nullptr;
}

// Looked up at each call, so without an override the player's current entitlements are used, which
// may be null.
IBillsData* ISHandler::Bills() const { return _bills ? _bills : PlayerData::BillsInfo(); }

void ISHandler::ShowRewarded(std::function<void()> onComplete, std::function<void()> onFail,
                             const std::string& source) {
    // The success callback is lent by reference here, so it is still whole when it is moved to the
    // handler below.
    if (TryToUseNoAdsTickets(onComplete, source)) return;
    if (!_handler) {
        engine::log::Error("[ShowRewarded] No advertising handler to show \"{}\"", source);
        if (onFail) onFail();
        return;
    }
    // The show comes last because it can fail on the spot, and the failure needs the placement and
    // callbacks of this request.
    _handler->SetPlacement(source).SetCallBacks(std::move(onComplete), std::move(onFail)).ShowRewardedVideo();
}

void ISHandler::ShowInterstial(const std::string& /*source*/) {}

bool ISHandler::TryToUseNoAdsTickets(const std::function<void()>& onComplete, const std::string& source) {
    if (IBillsData* bills = Bills()) {
        if (bills->IsAdsFree()) {
            engine::log::Info("[ShowRewarded] Ads-free player, \"{}\" granted without an advert", source);
            if (onComplete) onComplete();
            return true;
        }
        if (bills->TryUseAdTickets().Value()) {
            // With ticket use on but none left, the request counts as settled: OnFailedPurchase is
            // raised, neither callback runs and no advert is shown.
            if (bills->AdTickets().Value() <= 0) {
                engine::log::Info("[ShowRewarded] No ad tickets left for \"{}\"", source);
                EventsHolder<OnFailedPurchase>::Invoke({CurrencyType::AdTickets, nullptr, source});
                return true;
            }
            engine::log::Info("[ShowRewarded] An ad ticket spent on \"{}\"", source);
            OnAnalyticsEvent::Push(
                "resources_spend",
                {{"source", source}, {"sub_source", "adsButton"}, {"resource", "tickets"}, {"count", 1}});
            // The ticket is reported as used before the reward is given, so the callback runs
            // after the spending is done.
            bills->OnAdTicketUsed();
            if (onComplete) onComplete();
            return true;
        }
    } else {
        engine::log::Info("[ShowRewarded] billsInfo is null, skipping AdsFree and AdTickets checks");
    }
    // Reached when the bills are missing or did not settle the request. An unset check counts as
    // no buff.
    if (const auto& vip = State().isUnderVipBuff; vip && vip()) {
        engine::log::Info("[ShowRewarded] VIP buff, \"{}\" granted without an advert", source);
        if (onComplete) onComplete();
        return true;
    }
    engine::log::Info("[ShowRewarded] \"{}\" needs an advert", source);
    return false;
}

}  // namespace veloria
