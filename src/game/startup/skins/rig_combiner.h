#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace engine {
class SkeletonRenderer;
}

namespace veloria {

/// Dresses a skeleton in several of its named skins at once (a customer's body, face, hair and clothes).
class RigCombiner : public engine::Component {
public:
    /// Wears the named skins that the skeleton has, in order; later ones cover earlier ones.
    void Combine(const std::vector<std::string>& names);
    /// Wears no skin beyond the skeleton's default one.
    void Combine() { Combine({}); }
    /// The skins worn since the last combine.
    [[nodiscard]] const std::vector<std::string>& CurrentSkin() const { return _currentSkin; }
    void SetSkeleton(engine::SkeletonRenderer* skeleton) { _skeleton = skeleton; }
    [[nodiscard]] const char* TypeName() const override { return "RigCombiner"; }

private:
    engine::SkeletonRenderer* _skeleton = nullptr;
    std::vector<std::string> _currentSkin;
    BOOST_DESCRIBE_CLASS(RigCombiner, (), (), (), (_skeleton))
};

}  // namespace veloria
