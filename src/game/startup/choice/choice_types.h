/*
 * Defines the avatars, locations and slot states shared by the first-run choice, with names for
 * the first two.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>

namespace veloria {

// The numbers go to and from PlayerData by plain casts, so changing one changes what stored data
// means.
enum class CharacterAvatar : std::int32_t { None = 0, FemaleEuro = 1, FemaleAfro = 2, MaleEuro = 3 };
BOOST_DESCRIBE_ENUM(CharacterAvatar, None, FemaleEuro, FemaleAfro, MaleEuro)

enum class SalonLocation : std::int32_t {
    None = 0,
    Quenhaven = 1,
    Pasadena = 2,
    BeverlyHills = 3,
    Malibu = 4,
    SantaMonica = 5
};
// NameOf reads this list; an enumerator left out would be named "None".
BOOST_DESCRIBE_ENUM(SalonLocation, None, Quenhaven, Pasadena, BeverlyHills, Malibu, SantaMonica)

enum class CharapterSlotState : std::int32_t { Active = 0, Inactive = 1 };
enum class LocationSlotState : std::int32_t { Active = 0, Inactive = 1, Completed = 2 };
BOOST_DESCRIBE_ENUM(LocationSlotState, Active, Inactive, Completed)

/// The enumerator's name: "FemaleEuro", "SantaMonica".
[[nodiscard]] std::string NameOf(CharacterAvatar avatar);
[[nodiscard]] std::string NameOf(SalonLocation location);

}  // namespace veloria
