/*
 * Treats the node's active flag as the placed state, so returning loot, pooled or not, clears it.
 */
#include "game/boosts/gems/loot.h"

#include "engine/scene/node.h"
#include "game/boosts/gems/loot_pool.h"

namespace veloria {

bool Loot::IsPlaced() const { return GetNode().ActiveSelf(); }

void Loot::ReturnToPool() {
    if (_pool)
        _pool->Pool(*this);
    else
        GetNode().SetActive(false);
}

}  // namespace veloria
