/*
 * Converts between feature numbers and names through one table indexed by the enum value.
 */
#include "game/startup/features/feature_type.h"

#include <array>

namespace veloria {

namespace {

// The order must match the enum: Market is number 9 and stands at index 9, so a new feature's name
// goes at its own number.
constexpr std::array<std::string_view, 21> kNames{
    "None",
    "Managers",
    "CleanManager",
    "CustomersSpawn",
    "RandomEventsSpawn",
    "DayNight",
    "PayoffSplit",
    "ServicesByLevel",
    "Construction",
    "Market",
    "Widgets",
    "WidgetsWithoutQuestsWindow",
    "MiniGames",
    "Scandalists",
    "SocialCampaigns",
    "RestEmployees",
    "HUD",
    "AdTickets",
    "ShowTips",
    "Influencers",
    "FortuneSpinner",
};

}  // namespace

std::string_view FeatureName(FeatureType feature) {
    // A negative number becomes a huge index, so the bounds test rejects it too.
    const auto index = static_cast<std::size_t>(feature);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

bool ParseFeature(std::string_view name, FeatureType& feature) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            feature = static_cast<FeatureType>(i);
            return true;
        }
    }
    // On failure `feature` keeps the value the caller had in it.
    return false;
}

}  // namespace veloria
