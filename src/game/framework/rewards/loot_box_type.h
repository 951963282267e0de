#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace veloria {

/// The kinds of lootbox. The names are part of formula ids and of reward data, so they are stored as written.
enum class LootBoxType : std::uint8_t {
    None = 0,
    Regular = 1,
    Rare = 2,
    Epic = 3,
    LoveBox = 4,
    StyleCase = 5,
    PearlChest = 6,
    StarVault = 7,
    PinkBox = 8,
    AzureCase = 9,
};
BOOST_DESCRIBE_ENUM(LootBoxType, None, Regular, Rare, Epic, LoveBox, StyleCase, PearlChest, StarVault,
                    PinkBox, AzureCase)

}  // namespace veloria
