#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace veloria {

class LootPool;

/// Something lying on the salon floor for the player to pick up: a gem or a bunch of them. It lives in its
/// pool and is placed at a spawn point.
class Loot : public engine::Component {
public:
    [[nodiscard]] const std::string& Id() const { return _lootId; }
    [[nodiscard]] const std::string& SpawnId() const { return _spawnId; }
    void SetSpawnId(std::string id) { _spawnId = std::move(id); }
    [[nodiscard]] std::int32_t WatchedAdCount() const { return _watchedAdCount; }
    [[nodiscard]] LootPool* Pool() const { return _pool; }
    void SetPool(LootPool* pool) { _pool = pool; }

    /// Starts its appearance where it was placed.
    virtual void Show() = 0;
    /// Restores what a save kept of it.
    virtual void Construct(std::int32_t watchedAdCount) { _watchedAdCount = watchedAdCount; }
    /// Whether it was placed and not yet collected: the spawner saves and counts only these.
    [[nodiscard]] bool IsPlaced() const;

protected:
    /// Back to the pool, inactive.
    void ReturnToPool();

private:
    LootPool* _pool = nullptr;
    std::string _lootId;
    std::string _spawnId;
    std::int32_t _watchedAdCount = 0;
    BOOST_DESCRIBE_CLASS(Loot, (), (), (), (_lootId))
};

}  // namespace veloria
