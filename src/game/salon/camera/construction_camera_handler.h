#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"

#include <cstdint>
#include <functional>
#include <variant>

namespace veloria {

class BaseArea;
class EquipmentSlot;
class IApplicationStateMachine;
class IBuyable;
class IEquipmentsConfigs;
class ISalonContainer;

/// What a construction snap needs of construction mode: where it stands, and a way to open it on a slot or
/// an area. Construction mode implements it.
class ISnappableConstruction {
public:
    /// Construction mode's steps as the snap tells them apart.
    enum class Step : std::int32_t { None, SelectingSlot, Other };

    virtual ~ISnappableConstruction() = default;
    [[nodiscard]] virtual Step CurrentStep() const = 0;
    [[nodiscard]] virtual bool HasTarget() const = 0;
    /// Raised once construction mode's view is ready for a target.
    [[nodiscard]] virtual engine::Subject<>& OnViewInitialized() = 0;
    virtual void Open(EquipmentSlot& slot) = 0;
    virtual void Open(BaseArea& area) = 0;
};

/// Where a snap opens construction mode: a free slot, or an area.
using SnapTarget = std::variant<std::monostate, EquipmentSlot*, BaseArea*>;

/// The place for what the tutorial asks the player to buy: an item's first free slot in an open area (else
/// the area of its slots), the first area when none is open, or the area itself.
[[nodiscard]] SnapTarget ChooseSnapTarget(ISalonContainer& salon, const IEquipmentsConfigs& configs,
                                          IBuyable& buyable);

/// When construction mode opens while the tutorial points at something to buy, opens it on the right slot
/// or area, once per stay in construction mode.
class ConstructionCameraHandler final : public engine::Owner {
public:
    struct Services {
        IApplicationStateMachine* states = nullptr;
        ISnappableConstruction* construction = nullptr;
        ISalonContainer* salon = nullptr;
        const IEquipmentsConfigs* configs = nullptr;
        /// What the tutorial points at to buy now, or null.
        std::function<IBuyable*()> tutorialBuyable;
        /// Developers may run without the tutorial.
        bool skipTutorial = false;
    };

    explicit ConstructionCameraHandler(Services services);
    ~ConstructionCameraHandler();
    void Dispose() { GetLifetime().End(); }

    void Snap();

private:
    Services _services;
    bool _triedToSnap = false;
};

}  // namespace veloria
