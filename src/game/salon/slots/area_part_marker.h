#pragma once

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <string>

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class AreaPart;
class IConstructionService;

/// The in-world marker of an open area's floor or walls while construction mode waits for a choice: a tap
/// on it edits the looks of that part.
class AreaPartMarker : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "AreaPartMarker"; }

    /// Follows `part` while `alive` lives; `title` is already in the player's language.
    void Bind(AreaPart& part, IConstructionService& construction, engine::LifetimeRef alive,
              const engine::SpriteFrame* icon, const std::string& title);
    /// The camera's size, which scales the marker.
    void SetCameraSize(float orthographicSize);

    engine::RectTransform* _box = nullptr;
    engine::Button* _button = nullptr;
    engine::Image* _icon = nullptr;
    engine::Label* _title = nullptr;

private:
    void Refresh();

    AreaPart* _part = nullptr;
    IConstructionService* _construction = nullptr;
    engine::LifetimeRef _alive;
    bool _bound = false;

    BOOST_DESCRIBE_CLASS(AreaPartMarker, (), (_box, _button, _icon, _title), (), ())
};

}  // namespace veloria
