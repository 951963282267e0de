#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace veloria {

/// How rare an influencer card or a lootbox card is.
enum class Rarity : std::uint8_t { None = 0, Common = 1, Rare = 2, Epic = 3 };
BOOST_DESCRIBE_ENUM(Rarity, None, Common, Rare, Epic)

}  // namespace veloria
