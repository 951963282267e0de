#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string_view>

namespace veloria {

/// The parts of the game that are switched on one by one as a player advances. Saves store the numbers.
enum class FeatureType : std::int32_t {
    None = 0,
    Managers = 1,
    CleanManager = 2,
    CustomersSpawn = 3,
    RandomEventsSpawn = 4,
    DayNight = 5,
    PayoffSplit = 6,
    ServicesByLevel = 7,
    Construction = 8,
    Market = 9,
    Widgets = 10,
    WidgetsWithoutQuestsWindow = 11,
    MiniGames = 12,
    Scandalists = 13,
    SocialCampaigns = 14,
    RestEmployees = 15,
    HUD = 16,
    AdTickets = 17,
    ShowTips = 18,
    Influencers = 19,
    FortuneSpinner = 20,
};
BOOST_DESCRIBE_ENUM(FeatureType, None, Managers, CleanManager, CustomersSpawn, RandomEventsSpawn, DayNight,
                    PayoffSplit, ServicesByLevel, Construction, Market, Widgets, WidgetsWithoutQuestsWindow,
                    MiniGames, Scandalists, SocialCampaigns, RestEmployees, HUD, AdTickets, ShowTips,
                    Influencers, FortuneSpinner)

/// The feature's name as scenes and logs write it; "" for a number outside the list.
[[nodiscard]] std::string_view FeatureName(FeatureType feature);
/// The feature of a name; false when there is none.
bool ParseFeature(std::string_view name, FeatureType& feature);

}  // namespace veloria
