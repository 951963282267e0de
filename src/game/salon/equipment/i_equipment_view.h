#pragma once

#include <string>

namespace veloria {

class IEquipment;
class IWorkplaceView;
class IRestableView;
class ITipsCabinetView;

/// A placed equipment item in the world, as its model drives it. The scene's equipment views implement it.
class IEquipmentView {
public:
    virtual ~IEquipmentView() = default;
    /// Binds the view to its model: its looks follow the model's current skin from now on.
    virtual void Initialize(IEquipment& model) = 0;
    /// The visualizer matches the area it stands in (its floor patch follows the area's floor).
    virtual void HandlePlacedArea(const std::string& areaId) = 0;
    /// The build-complete reveal, without a completion callback.
    virtual void PlaySpawnAnimation() = 0;
    /// Removes the view from the world; the model forgets it right after.
    virtual void Destroy() = 0;
    /// Non-null for views where employees serve customers.
    [[nodiscard]] virtual IWorkplaceView* AsWorkplace() { return nullptr; }
    /// Non-null for views with seats.
    [[nodiscard]] virtual IRestableView* AsRestable() { return nullptr; }
    /// Non-null for the tips cabinet.
    [[nodiscard]] virtual ITipsCabinetView* AsTipsCabinet() { return nullptr; }
};

}  // namespace veloria
