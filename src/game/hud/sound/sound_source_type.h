#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace veloria {

/// The voices of the game's sound: one audio source each, so that a sound of one kind never cuts off another.
enum class SoundSourceType : std::int32_t {
    UI,
    Sounds,
    Music,
    Work,
    LongTap,
    Scandal,
    Reception,
    Manicure,
    Pedicure,
    Depilation,
    Sauna,
    Massage,
    Makeup,
    Hairdress,
    Hydromassage,
    Solarium,
    Pilling,
    Wrapping,
};
BOOST_DESCRIBE_ENUM(SoundSourceType, UI, Sounds, Music, Work, LongTap, Scandal, Reception, Manicure, Pedicure,
                    Depilation, Sauna, Massage, Makeup, Hairdress, Hydromassage, Solarium, Pilling, Wrapping)

/// When a piece of music fits.
enum class AmbientCondition : std::int32_t { Day, Night, Minigame };
BOOST_DESCRIBE_ENUM(AmbientCondition, Day, Night, Minigame)

}  // namespace veloria
