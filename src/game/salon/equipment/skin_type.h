#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace veloria {

/// The kind of a look; it selects its gem price and names it in texts ("skin_" + the name).
enum class SkinType : std::int32_t { None = -1, Default = 0, Recolor = 1, WhiteGold = 2, Pomella = 3 };
BOOST_DESCRIBE_ENUM(SkinType, None, Default, Recolor, WhiteGold, Pomella)

}  // namespace veloria
