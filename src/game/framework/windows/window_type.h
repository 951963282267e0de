#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace veloria {

/// A window's category, which the tutorial's window gate reads: while a step runs, only the categories it
/// allows may open.
enum class WindowType : std::int32_t {
    All = 0,
    EquipmentInfo = 1,
    Construction = 2,
    IAPStore = 3,
    ToDoLists = 4,
    AdsBonuses = 5,
    FortuneSpinner = 6,
    LevelUp = 7,
    SocialCampaign = 8,
    Managers = 9,
    RandomEvents = 10,
    Others = 11,
    EventAnnouncement = 12,
    CompletedEvent = 13,
    ChainedRewards = 14,
};
BOOST_DESCRIBE_ENUM(WindowType, All, EquipmentInfo, Construction, IAPStore, ToDoLists, AdsBonuses,
                    FortuneSpinner, LevelUp, SocialCampaign, Managers, RandomEvents, Others,
                    EventAnnouncement, CompletedEvent, ChainedRewards)

}  // namespace veloria
