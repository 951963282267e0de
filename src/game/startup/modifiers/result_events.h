#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>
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

/// Whether an outcome is good for the player.
enum class ResultType : std::int32_t { Negative = 0, Neutral = 1, Positive = 2 };
BOOST_DESCRIBE_ENUM(ResultType, Negative, Neutral, Positive)

struct EventData {
    bool IsDebaff = false;
    bool IsRandomEventResult = false;
    EventType EventResultType = EventType::None;
};
BOOST_DESCRIBE_STRUCT(EventData, (), (IsDebaff, IsRandomEventResult, EventResultType))

/// One outcome of a random event: its answer and text, how good it is, its weight among the outcomes of
/// its answer, and the effects it has once applied.
class ResultEvents {
public:
    /// Text key of the answer's title; the roll fills it from the event.
    std::string Answer;
    veloria::ResultType ResultType = veloria::ResultType::Neutral;
    bool OverrideLevel = false;
    std::int32_t LevelRequired = 0;
    float Chance = 0;
    std::vector<EventData> Events;
    /// Text key of the outcome; first-answer outcomes have "V1" in theirs.
    std::string Description;
};
BOOST_DESCRIBE_STRUCT(ResultEvents, (),
                      (Answer, ResultType, OverrideLevel, LevelRequired, Chance, Events, Description))

}  // namespace veloria
