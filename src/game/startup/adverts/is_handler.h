#pragma once

#include "engine/scene/component.h"

#include <cstdint>
#include <functional>
#include <string>

namespace veloria {

class IBillsData;
class IRewardedVideoHandler;

/// The rewarded-advert facade that windows and buttons call. It settles a request without an advert when
/// the player is ads-free, spends ad tickets or is under the VIP buff, and otherwise hands it to the
/// advertising handler on the same object. Interstitial requests are accepted and ignored.
class ISHandler : public engine::Component {
public:
    /// The facade created last, or null.
    [[nodiscard]] static ISHandler* Instance();
    /// Adverts watched, carried in the save's analytics part; the progress serializer reads and writes it.
    [[nodiscard]] static std::int32_t AdsWatchedCount();
    static void SetAdsWatchedCount(std::int32_t count);
    /// Whether the VIP buff runs; the main scene points it at its buffs and clears it when it goes.
    static void UseVipBuffCheck(std::function<bool()> isUnderVipBuff);

    /// `onComplete` runs at most once; `onFail` only when the advertising handler reports a failure, or when
    /// there is no handler to ask.
    void ShowRewarded(std::function<void()> onComplete, std::function<void()> onFail,
                      const std::string& source);
    void ShowInterstial(const std::string& source);
    /// Settles the request without an advert when it may be skipped; true when it did.
    bool TryToUseNoAdsTickets(const std::function<void()>& onComplete, const std::string& source);

    /// The entitlements; by default the process-wide ones of the player.
    void UseBills(IBillsData* bills) { _bills = bills; }
    [[nodiscard]] const char* TypeName() const override { return "ISHandler"; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    [[nodiscard]] IBillsData* Bills() const;

    IRewardedVideoHandler* _handler = nullptr;
    IBillsData* _bills = nullptr;
};

}  // namespace veloria
