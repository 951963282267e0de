#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <vector>

namespace veloria {

/// What one outcome of a random event does.
enum class EventType : std::int32_t {
    None = 0,
    AddSpecialistEnergy = 1,
    AddSoftMoney = 2,
    AddExperience = 3,
    AddHardMoney = 4,
    MakeVisitorsScandalist = 5,
    RandomBaff = 6,
    ForceGiveTips = 7,
    AddVisitors = 8,
    IncreaseEmployersWorkSpeed = 9,
    IncreaseClientsAmount = 10,
    MultiplyCoins = 11,
    MultiplyExp = 12,
    IncreaseAllMoveSpeed = 13,
    ClientsWaitingTime = 14,
    SpecialVIPOffer = 15,
    SpecialMultiplyCoinsOffer = 16,
    SpecialPack = 17,
};
BOOST_DESCRIBE_ENUM(EventType, None, AddSpecialistEnergy, AddSoftMoney, AddExperience, AddHardMoney,
                    MakeVisitorsScandalist, RandomBaff, ForceGiveTips, AddVisitors,
                    IncreaseEmployersWorkSpeed, IncreaseClientsAmount, MultiplyCoins, MultiplyExp,
                    IncreaseAllMoveSpeed, ClientsWaitingTime, SpecialVIPOffer, SpecialMultiplyCoinsOffer,
                    SpecialPack)

struct EventData {
    bool IsDebaff = false;
    bool IsRandomEventResult = false;
    EventType EventResultType = EventType::None;
};

/// One applied outcome of a random event.
class ResultEvents {
public:
    std::vector<EventData> Events;
};

}  // namespace veloria
