#pragma once

#include "engine/data/template_builder.h"
#include "engine/inject/container.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Scene;
}  // namespace engine

namespace veloria {

/// The container of one scene: filled by the scene's installers after its objects are built, then used to
/// inject every component the scene file created. It goes with the scene, disposing what it created.
class SceneContext final : public engine::Component {
public:
    using Created = std::vector<engine::CreatedComponent>;

    /// Gives `scene` a context whose container has `parent` (may be null), runs the scene's installers and
    /// injects `created`, in creation order. Every wiring mistake, each naming the component, its file and
    /// line and the types nothing binds, is added to `problems`; the rest of the scene is still wired.
    static SceneContext& Install(engine::Scene& scene, std::string_view file, engine::Container* parent,
                                 const Created& created, std::vector<std::string>& problems);

    [[nodiscard]] engine::Container& GetContainer() { return *_container; }
    [[nodiscard]] const char* TypeName() const override { return "SceneContext"; }

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<engine::Container> _container;
};

}  // namespace veloria
