#pragma once

#include "game/framework/helpers/time_texts.h"
#include "game/framework/rewards/reward_config.h"

#include <string>
#include <string_view>
#include <vector>

namespace veloria {

class IOfferModel;

// What every view of an offer (its popup, its shop slot, its reward cards) shows alike.

/// The clock icon in front of an offer's countdown.
inline constexpr TimeIcon kOfferClock{
    .show = true, .spriteIndex = 2, .sizePercent = 100, .spaceAfter = false};

/// Text keys are written in capitals: "offer_vip" reads "OFFER_VIP".
[[nodiscard]] std::string UpperCase(std::string_view text);
/// The offer's rewards that its views show, in order; rewards marked hidden are granted but not shown.
[[nodiscard]] std::vector<RewardConfig> VisibleRewards(IOfferModel& offer);
/// The offer's localized description: "#" is a line break (`lineBreak`), and each "*" becomes the name of the
/// equipment the offer grants.
[[nodiscard]] std::string OfferDescription(IOfferModel& offer, char lineBreak = '\n');

}  // namespace veloria
