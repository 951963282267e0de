#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace veloria {

class ISalonContainer;
class Loot;

/// A place on the floor where one gem or bunch may lie.
class GemSpawnPoint final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "GemSpawnPoint"; }
    [[nodiscard]] const std::string& Id() const { return _pointId; }
    /// Nothing was ever put here, or what was is collected (back in its pool, inactive).
    [[nodiscard]] bool Empty() const;
    /// Puts the loot here.
    void Fill(Loot& loot);

private:
    std::string _pointId;
    engine::Ref<Loot> _currentGem;
    BOOST_DESCRIBE_CLASS(GemSpawnPoint, (), (), (), (_pointId))
};

/// The spawn points of one salon area, which hold new gems only while the area is open.
class GemSpawnArea final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "GemSpawnArea"; }
    void Inject(ISalonContainer& salon) { _salon = &salon; }
    /// The points under this object, in scene order.
    [[nodiscard]] std::vector<GemSpawnPoint*> Points() const;
    [[nodiscard]] std::vector<GemSpawnPoint*> EmptyPoints() const;
    /// Without an area always; else while the area is open.
    [[nodiscard]] bool IsAvailable() const;

private:
    ISalonContainer* _salon = nullptr;
    std::string _area;
    BOOST_DESCRIBE_CLASS(GemSpawnArea, (), (), (), (_area))
};

}  // namespace veloria
