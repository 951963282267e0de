/*
 * Numbers the professions explicitly and describes them to Boost.Describe, which makes their names
 * available to code.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace veloria {

/// The profession printed on an influencer's card.
enum class InfluencerProfile : std::int32_t {
    None = 0,
    Visionary = 1,
    Designer = 2,
    Brand = 3,
    Singer = 4,
    Model = 5,
    SoccerPlayer = 6,
    Stylist = 7,
    Actor = 8,
    Choreographer = 9,
    MakeupArtist = 10,
    Blogger = 11,
    Photographer = 12,
};
// Repeats the enumerators by hand: a new one must be added here as well.
BOOST_DESCRIBE_ENUM(InfluencerProfile, None, Visionary, Designer, Brand, Singer, Model, SoccerPlayer, Stylist,
                    Actor, Choreographer, MakeupArtist, Blogger, Photographer)

}  // namespace veloria
