/*
 * Copies the markup's ids into strings it owns, then on injection settles its rectangle before
 * joining the registry, which hands that rectangle out.
 */
#include "game/tutorial/guidance/tutorial_target.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "game/hud/markup_lookups.h"
#include "game/tutorial/guidance/i_tutorial_target_registry.h"

namespace veloria {

VELORIA_COMPONENT(TutorialTarget);

bool TutorialTarget::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext&,
                                  std::string&) {
    if (key != "targetIds") return false;
    const auto ids = SplitNames(value);
    // A second `targetIds` attribute replaces the first list instead of adding to it.
    _targetIds.assign(ids.begin(), ids.end());
    return true;
}

void TutorialTarget::Inject(engine::Optional<ITutorialTargetRegistry> registry) {
    _registry = registry;
    if (!_rectTransform) _rectTransform = GetNode().GetComponent<engine::RectTransform>();
    // Without a registry the target keeps its ids and rectangle but is listed nowhere.
    if (_registry) _registry->RegisterTarget(*this);
}

void TutorialTarget::OnDestroy() {
    if (_registry) _registry->UnregisterTarget(*this);
}

}  // namespace veloria
