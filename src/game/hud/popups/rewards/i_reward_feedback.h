#pragma once

#include "engine/render/draw_types.h"
#include "game/startup/rewards/reward_type.h"

#include <functional>
#include <string>

namespace veloria {

/// A rewarded advert: `onSuccess` runs once the player has watched it to the end (or at once for an ads-free
/// player or with an ad ticket), `onFail` when it was closed early or could not be shown.
class IRewardedAdvert {
public:
    virtual ~IRewardedAdvert() = default;
    virtual void ShowRewarded(std::function<void()> onSuccess, std::function<void()> onFail,
                              std::string placement) = 0;
};

/// Currency icons flying from a point of the screen to their counter on the top panel.
class ICurrencyFlights {
public:
    virtual ~ICurrencyFlights() = default;
    virtual void Play(CurrencyType currency, engine::Vec2 from) = 0;
};

}  // namespace veloria
