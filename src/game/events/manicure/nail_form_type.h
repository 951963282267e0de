#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace veloria {

/// The target forms of the manicure game; the tutorial has a form of its own.
enum class NailFormType : std::int32_t {
    Tutorial = -1,
    Type1 = 0,
    Type2 = 1,
    Type3 = 2,
    Type4 = 3,
    Type5 = 4,
    Type6 = 5,
    Type7 = 6,
};
BOOST_DESCRIBE_ENUM(NailFormType, Tutorial, Type1, Type2, Type3, Type4, Type5, Type6, Type7)

}  // namespace veloria
