#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace veloria {

/// The paid entitlements as saved inside the player's part: the stored fields, not what the premium test
/// reports.
struct SerializedBillInfo {
    bool isAdsFree = false;
    float softMultiplier = 0;
    std::int32_t maxIdleMinutes = 0;
    float expMultiplier = 0;
    bool isPayer = false;
    std::int32_t adTicketsCount = 0;
    bool tryUseAdTickets = false;
};
BOOST_DESCRIBE_STRUCT(SerializedBillInfo, (),
                      (isAdsFree, softMultiplier, maxIdleMinutes, expMultiplier, isPayer, adTicketsCount,
                       tryUseAdTickets))

/// The wallet, level and names of the player.
struct SerializedPlayer {
    std::int64_t SoftMoney = 0;
    double Experience = 0;
    std::int32_t HardMoney = 0;
    std::int32_t CurrentLevel = 0;
    std::string Name;
    std::string SalonName;
    std::string PetName;
    std::int32_t CurrentCharacter = 0;
    std::vector<std::int32_t> ObtainedLocations;
    SerializedBillInfo BillInfo;
};
BOOST_DESCRIBE_STRUCT(SerializedPlayer, (),
                      (SoftMoney, Experience, HardMoney, CurrentLevel, Name, SalonName, PetName,
                       CurrentCharacter, ObtainedLocations, BillInfo))

}  // namespace veloria
