#pragma once

#include "engine/inject/container.h"
#include "engine/scene/component.h"
#include "game/tutorial/guidance/i_tutorial_target_registry.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct BuildContext;
class RectTransform;
}  // namespace engine

namespace veloria {

/// Marks an interface object that the spotlight lights while the advisor says one of its lines; the ids are
/// those lines' text keys:
///     <TutorialTarget targetIds="DUZUZOVUVUDE_TUT_6,DUZUZOVUVUDE_TUT_7"/>
/// It registers itself when injected and leaves the registry when destroyed.
class TutorialTarget final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "TutorialTarget"; }
    /// Markup: `targetIds` as a comma-separated list.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);
    // registry: absent in the galleries, which show the windows without the tutorial.
    void Inject(engine::Optional<ITutorialTargetRegistry> registry);

    [[nodiscard]] const std::vector<std::string>& TargetIds() const { return _targetIds; }
    /// Sets the ids; before injection, so that it registers under them.
    void SetTargetIds(std::vector<std::string> ids) { _targetIds = std::move(ids); }
    /// The lit rectangle: the one named in scene data, else the object's own.
    [[nodiscard]] engine::RectTransform* RectTransform() const { return _rectTransform; }

protected:
    void OnDestroy() override;

private:
    std::vector<std::string> _targetIds;
    engine::RectTransform* _rectTransform = nullptr;
    engine::Optional<ITutorialTargetRegistry> _registry;
    BOOST_DESCRIBE_CLASS(TutorialTarget, (), (), (), (_rectTransform))
};

}  // namespace veloria
