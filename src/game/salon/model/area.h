#pragma once

#include "engine/core/lifetime.h"
#include "engine/tasks/task.h"
#include "game/salon/equipment/constructable.h"
#include "game/salon/model/area_settings.h"
#include "game/startup/save/serialized_salon.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace veloria {

class IApplicationStateMachine;
class IConstructionConfig;
class IEquipment;
class ISalonContainer;
class ITimeService;
class EquipmentSlot;
class Floor;
class Wall;

/// How an area shows its opening in the world: the camera flies to it, the build effect plays, the room
/// appears. The salon's view implements it; without one an area opens at once.
class IAreaPresenter {
public:
    virtual ~IAreaPresenter() = default;
    /// Plays the opening of `area`; `onReady` when the room should appear, then `onComplete`, each once.
    virtual void PlayOpening(const class BaseArea& area, std::function<void()> onReady,
                             std::function<void()> onComplete) = 0;
    /// Shows the area as it now is (open rooms, moved furniture).
    virtual void UpdateView(const class BaseArea& area) = 0;
};

/// Something whose build effect the construction mode waits for after placing or opening it.
class IAnimatedConstruction {
public:
    virtual ~IAnimatedConstruction() = default;
    /// Ends when the build effect has played; at once without one.
    virtual engine::Task<> PlayConstructionAnimation() = 0;
};

/// A part of the salon building that the player buys and opens, as the rest of the game sees it.
class IArea : public virtual IConstructable, public IAnimatedConstruction {
public:
    [[nodiscard]] virtual const std::vector<EquipmentSlot*>& Slots() const = 0;
    [[nodiscard]] virtual bool IsHardRequire() const = 0;
    [[nodiscard]] virtual const EquipmentDependency& Dependency() const = 0;
    [[nodiscard]] virtual SerializedArea Serialize() const = 0;
    virtual void Deserialize(const SerializedArea* record) = 0;
    /// The first required area not yet opened; empty when all are open.
    [[nodiscard]] virtual std::string RequiredArea() const = 0;
    [[nodiscard]] virtual bool CanBePurchased() const = 0;
    [[nodiscard]] virtual std::vector<IEquipment*> GetAllInstalledEquipment() const = 0;
    [[nodiscard]] virtual std::vector<IEquipment*> GetAllInstalledWorkPlaces() const = 0;
    /// The camera flies to the area and its build effect plays; `onComplete` runs once at the end.
    virtual void PlaySpawnAnimation(std::function<void()> onComplete) = 0;
};

/// What an area needs of the game around it.
struct AreaServices {
    ISalonContainer* salon = nullptr;
    const ITimeService* time = nullptr;
    IApplicationStateMachine* stateMachine = nullptr;
    const IConstructionConfig* constructionConfig = nullptr;
};

/// One part of the salon building that the player buys, waits for and opens: its price, timer, slots and
/// save record.
class BaseArea : public IArea, public engine::Owner {
public:
    BaseArea(AreaSettings settings, AreaServices services);
    ~BaseArea() override;

    // IBuyable
    [[nodiscard]] const std::string& ID() const override { return _settings.id; }
    [[nodiscard]] std::string Sprite() const override { return _settings.icon; }
    [[nodiscard]] std::int32_t LevelToUpgrade() const override { return _settings.dependency.levelRequire; }
    [[nodiscard]] std::int64_t Cost() override;
    [[nodiscard]] const std::string& CostString() const override { return _costString; }
    [[nodiscard]] std::int64_t HardCost() const override { return 0; }

    // IConstructable
    [[nodiscard]] const engine::ReadOnlyProperty<ConstructableState>& State() const override {
        return _state;
    }
    [[nodiscard]] const engine::ReadOnlyProperty<std::int32_t>& StateLeftTime() const override {
        return _stateLeftTime;
    }
    void UpdateStateTime() override;
    bool TryBuy(IReturnableWindow* windowToReturn) override;
    void OnCompletedPressed() override;
    void Speedup(std::int32_t seconds) override;

    [[nodiscard]] const AreaSettings& Settings() const { return _settings; }
    [[nodiscard]] const EquipmentDependency& Dependency() const override { return _settings.dependency; }
    [[nodiscard]] bool IsHardRequire() const override { return _settings.dependency.isHardRequire; }
    [[nodiscard]] float CameraZoom() const { return _settings.cameraZoom; }
    /// The first required area not yet opened; empty when all are open.
    [[nodiscard]] std::string RequiredArea() const override;
    [[nodiscard]] bool CanBePurchased() const override;
    /// The end of the running construction in unix milliseconds, 0 when none.
    [[nodiscard]] std::int64_t StateEndTime() const { return _stateEndTime; }

    [[nodiscard]] const std::vector<EquipmentSlot*>& Slots() const override { return _slots; }
    void AddSlot(EquipmentSlot& slot) { _slots.push_back(&slot); }
    /// The area's floor and walls, dressed in the looks the player picks in construction mode.
    [[nodiscard]] veloria::Floor& Floor() const { return *_floor; }
    [[nodiscard]] veloria::Wall& Wall() const { return *_wall; }
    [[nodiscard]] std::vector<IEquipment*> GetAllInstalledEquipment() const override;
    [[nodiscard]] std::vector<IEquipment*> GetAllInstalledWorkPlaces() const override;

    /// Opens the area: its room shows, it is `Available`. Nothing when it is open already.
    virtual void OnEnableArea();
    virtual void UpdateView();
    /// The camera flies to the area and its build effect plays; `onComplete` runs once at the end.
    void PlaySpawnAnimation(std::function<void()> onComplete) override;
    engine::Task<> PlayConstructionAnimation() override;
    void SetPresenter(IAreaPresenter* presenter) { _presenter = presenter; }

    [[nodiscard]] SerializedArea Serialize() const override;
    /// Restores the record, or resets the area without one.
    void Deserialize(const SerializedArea* record) override;

protected:
    /// Whether the design data prices the area; one without a price cannot be bought.
    [[nodiscard]] virtual bool HasPrice() const;
    void SetState(ConstructableState state);
    [[nodiscard]] IAreaPresenter* Presenter() const { return _presenter; }

private:
    void ResetTimer();
    [[nodiscard]] std::int64_t NowMilliseconds() const;

    AreaSettings _settings;
    AreaServices _services;
    IAreaPresenter* _presenter = nullptr;
    engine::Property<ConstructableState> _state{ConstructableState::None};
    engine::Property<std::int32_t> _stateLeftTime{0};
    std::int64_t _stateEndTime = 0;
    std::string _costString;
    std::vector<EquipmentSlot*> _slots;
    std::unique_ptr<veloria::Floor> _floor;
    std::unique_ptr<veloria::Wall> _wall;
};

/// The salon's first room: it costs nothing.
class MainArea final : public BaseArea {
public:
    using BaseArea::BaseArea;
    [[nodiscard]] std::int64_t Cost() override;

protected:
    [[nodiscard]] bool HasPrice() const override { return true; }
};

/// The area of the kind its settings name ("MainArea", "RestArea" ...); an unknown kind logs an error and
/// gives a plain area.
[[nodiscard]] std::unique_ptr<BaseArea> CreateArea(AreaSettings settings, AreaServices services);

}  // namespace veloria
