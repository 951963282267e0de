/*
 * Tells which spawn points can take new loot and ties loot to its point. An area gathers its
 * points anew from the scene at each call, and a point judges itself empty by the state of the
 * loot it last held.
 */
#include "game/boosts/gems/gem_spawn_area.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "game/boosts/gems/loot.h"
#include "game/salon/model/i_salon_container.h"

namespace veloria {

VELORIA_COMPONENT(GemSpawnPoint);
VELORIA_COMPONENT(GemSpawnArea);

bool GemSpawnPoint::Empty() const {
    const Loot* loot = _currentGem.Get();
    return !loot || !loot->GetNode().ActiveSelf();
}

void GemSpawnPoint::Fill(Loot& loot) {
    _currentGem = &loot;
    // The loot carries the point's id from here on, so that its collection event and the save can
    // name the place.
    loot.SetSpawnId(_pointId);
    loot.GetNode().SetParent(&GetNode());
    loot.GetNode().SetLocalPosition({0, 0});
}

std::vector<GemSpawnPoint*> GemSpawnArea::Points() const {
    return GetNode().GetComponentsInChildren<GemSpawnPoint>(true);
}

std::vector<GemSpawnPoint*> GemSpawnArea::EmptyPoints() const {
    std::vector<GemSpawnPoint*> empty;
    for (GemSpawnPoint* point : Points())
        if (point->Empty()) empty.push_back(point);
    return empty;
}

// An empty area name is settled without the salon; with a name, Inject must have come first.
bool GemSpawnArea::IsAvailable() const { return _area.empty() || _salon->FindArea(_area, true); }

}  // namespace veloria
