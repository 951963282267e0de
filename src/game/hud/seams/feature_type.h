#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace veloria {

/// The switchable features of the game; each has one on/off flag that the player's progress and the tutorial
/// set.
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

}  // namespace veloria
