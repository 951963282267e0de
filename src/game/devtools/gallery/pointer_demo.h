#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

namespace engine {
class RectTransform;
}

namespace veloria {

class TutorialPointer;

/// A gallery button that points the tutorial hand at a target, from the next of its nine sides at each tap.
class PointerDemo : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "PointerDemo"; }

protected:
    void OnCreate() override;

private:
    void PointNext();

    TutorialPointer* _pointer = nullptr;
    engine::RectTransform* _target = nullptr;
    int _side = 6;  ///< the first tap points from below

    BOOST_DESCRIBE_CLASS(PointerDemo, (), (), (), (_pointer, _target))
};

}  // namespace veloria
