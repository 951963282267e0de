/*
 * Turns an offer's id and reward list into the texts and rewards its views show. OfferDescription
 * builds on the other two functions: UpperCase forms its text keys and VisibleRewards limits which
 * rewards can supply a name.
 */
#include "game/monetisation/offers/offer_view_texts.h"

#include "game/framework/localization/localize.h"
#include "game/framework/seams/i_offers.h"

#include <algorithm>
#include <cctype>

namespace veloria {

std::string UpperCase(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::toupper is undefined for negative char values.
    std::ranges::transform(out, out.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

std::vector<RewardConfig> VisibleRewards(IOfferModel& offer) {
    std::vector<RewardConfig> visible;
    for (const RewardConfig& reward : offer.Rewards()) {
        if (!reward.HideInView()) visible.push_back(reward);
    }
    return visible;
}

std::string OfferDescription(IOfferModel& offer, char lineBreak) {
    std::string description = Localize(UpperCase(offer.Id()) + "_DESCRIPTION");
    std::ranges::replace(description, '#', lineBreak);
    for (const RewardConfig& reward : VisibleRewards(offer)) {
        if (reward.GetRewardType() != RewardType::Equipment) continue;
        const std::string name = Localize(UpperCase(reward.Data()));
        // The search resumes after the inserted name, so a "*" inside that name cannot make this
        // loop run forever.
        for (auto at = description.find('*'); at != std::string::npos;
             at = description.find('*', at + name.size()))
            description.replace(at, 1, name);
    }
    return description;
}

}  // namespace veloria
