#pragma once

#include <cstdint>

namespace veloria {

/// The side of its target from which a pointer points.
enum class AnchorPosition : std::int32_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

}  // namespace veloria
