#pragma once

#include "engine/render/sprite_frame.h"
#include "engine/scene/component.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
struct BuildContext;
}

namespace veloria {

/// The salon in the world: reads the floor plan named in the scene and builds the street, rooms, walls,
/// equipment and decor beneath its node when the scene starts.
///     <Node name="Salon"><SalonView plan="scenes/salon_plan.json" open="MainArea"/></Node>
class SalonView : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "SalonView"; }

    /// Scene attributes: `plan`, the plan's file below the content folder, and `open`, the ids of the areas
    /// shown open, separated by commas ("*" for all).
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

protected:
    void OnCreate() override;

private:
    std::string _planPath;
    std::string _open = "MainArea";
    std::function<const engine::SpriteFrame*(std::string_view)> _sprites;
};

}  // namespace veloria
