#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace veloria {

/// The service a workplace offers. Saves and design data store the numbers: single bits up to Hydromassage,
/// then consecutive numbers after 256.
enum class WorkType : std::int32_t {
    None = 0,
    Manicure = 1,
    Haircut = 2,
    Makeup = 8,
    Pedicure = 16,
    Depilation = 32,
    Massage = 64,
    Sauna = 128,
    Hydromassage = 256,
    Solarium = 257,
    Pilling = 258,
    Wrapping = 259,
};
BOOST_DESCRIBE_ENUM(WorkType, None, Manicure, Haircut, Makeup, Pedicure, Depilation, Massage, Sauna,
                    Hydromassage, Solarium, Pilling, Wrapping)

}  // namespace veloria
