#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace veloria {

/// The class of an influencer card, and of the equipment whose construction entry names one.
enum class VeloriaClass : std::int32_t { None = 0, Veloria = 1, Nature = 2, Inspiration = 3 };
BOOST_DESCRIBE_ENUM(VeloriaClass, None, Veloria, Nature, Inspiration)

}  // namespace veloria
