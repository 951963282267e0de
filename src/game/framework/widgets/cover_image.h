#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

namespace veloria {

/// Keeps its image's picture covering the whole of its parent at the picture's own shape, centred, so a
/// backdrop drawn for a phone fills a wide window too without being stretched (the overflow is cut by the
/// screen's edges).
class CoverImage final : public engine::Component, public engine::LateUpdatable {
public:
    [[nodiscard]] const char* TypeName() const override { return "CoverImage"; }
    void OnLateUpdate() override;

private:
    BOOST_DESCRIBE_CLASS(CoverImage, (), (), (), ())
};

}  // namespace veloria
