#pragma once

#include "engine/reactive/collection.h"
#include "engine/reactive/property.h"
#include "game/framework/rewards/reward_config.h"
#include "game/salon/equipment/equipment_config.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/i_equipment_host.h"
#include "game/salon/equipment/i_equipment_property.h"
#include "game/salon/equipment/skin.h"
#include "game/salon/equipment/workplace_model.h"
#include "game/salon/model/salon_parts.h"
#include "game/startup/features/feature_rule_sources.h"
#include "game/startup/player/wallet_services.h"
#include "game/startup/save/serialized_salon.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veloria {

class BaseArea;
class EquipmentSlot;

/// The salon as the rest of the game asks about it: its areas, equipment, slots and employees, what the
/// player may buy next, the income per minute and the salon's part of the save.
class ISalonContainer : public IEquipmentHost, public IBuyablePrices, public ISalonInitialization {
public:
    using IEquipmentHost::Buy;
    using EquipmentFilter = std::function<bool(const IEquipment&)>;
    using SkinOffer = std::pair<IEquipment*, ISkin*>;

    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsInitialized() const override = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& IsDeserialized() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<float>& IncomePerMinuteValue() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& HasTipsToCollect() const = 0;

    // Equipment.
    /// The model of an id ("…Upgrade" names its model); logs an error when there is none.
    [[nodiscard]] virtual IEquipment* GetEquipment(std::string_view id) const = 0;
    [[nodiscard]] virtual IEquipment* GetEquipment(const EquipmentFilter& predicate) const = 0;
    [[nodiscard]] virtual std::vector<IEquipment*> GainedEquipments() const = 0;
    [[nodiscard]] virtual std::vector<IEquipment*> PlacedEquipments() const = 0;
    [[nodiscard]] virtual std::vector<IEquipment*> SelectableEquipments() const = 0;
    [[nodiscard]] virtual bool HasGainedEquipment(std::span<const std::string> ids) const = 0;
    [[nodiscard]] virtual bool HasPlacedEquipment(std::span<const std::string> ids) const = 0;
    [[nodiscard]] virtual bool HasWorkType(WorkType workType) const = 0;
    [[nodiscard]] virtual IEquipmentProperty* GetEquipmentProperty(std::string_view propertyId) const = 0;
    virtual void StopAllEquipment() = 0;
    virtual void RecalculateIncomePerMinute() = 0;

    // Slots.
    [[nodiscard]] virtual EquipmentSlot* GetEquipmentSlot(const IEquipmentSlotConfig& config) = 0;
    /// A negative index takes the lowest-index slot of that area and type.
    [[nodiscard]] virtual EquipmentSlot* GetEquipmentSlot(std::string_view area, EquipmentType type,
                                                          std::int32_t index) = 0;
    /// The first free, open slot that may take the equipment.
    [[nodiscard]] virtual EquipmentSlot* GetSlotForEquipment(std::string_view equipmentId) = 0;
    virtual void RegisterEquipmentSlot(EquipmentSlot& slot) = 0;

    // Constructables and their timers.
    [[nodiscard]] virtual std::vector<IConstructable*> GetAllConstructables() const = 0;
    [[nodiscard]] virtual IConstructable* GetConstructable(std::string_view id) const = 0;
    [[nodiscard]] virtual std::int32_t GetConstructionSpeedupHardCost(
        const IConstructable& constructable) = 0;
    [[nodiscard]] virtual std::int32_t GetConstructionSpeedupTimeByAdv(
        const IConstructable& constructable) = 0;
    /// Only while `constructable` is under construction; otherwise nothing is charged or called.
    virtual void TrySpeedup(IConstructable& constructable, bool forHard, std::function<void()> onSuccess,
                            std::function<void()> onFail) = 0;

    // Buying and placing.
    virtual void PlaceEquipment(EquipmentSlot& slot, IEquipment& equipment) = 0;
    virtual void DeconstructEquipment(IEquipment& equipment) = 0;
    virtual void ForceChangeEquipment(std::string_view equipmentId, std::string_view replacedId) = 0;
    virtual void Buy(std::string_view buyableId) = 0;
    virtual void Buy(IBuyable* element) = 0;
    virtual void BuyEquipment(IEquipment& equipment, bool tryToPlace) = 0;
    virtual void BuyEquipmentInArea(const RewardConfig& config) = 0;
    virtual void BuyDecorInArea(const RewardConfig& config) = 0;

    // What may be bought next.
    [[nodiscard]] virtual std::vector<IEquipment*> GetAvailableEquipmentForPurchase(
        EquipmentType type, std::string* dependsOnArea) const = 0;
    [[nodiscard]] virtual std::vector<IEquipment*> GetAvailableEquipmentForPurchase(
        bool decor, std::string* dependsOnArea) const = 0;
    [[nodiscard]] virtual std::vector<SkinOffer> GetAvailableSkinsForPurchase() const = 0;
    [[nodiscard]] virtual bool HasAvailableSkinsForPurchase() const = 0;
    [[nodiscard]] virtual std::vector<BaseArea*> GetAvailableAreasForPurchase() const = 0;
    [[nodiscard]] virtual IWorkplace* GetRandomAvailableWorkPlace() = 0;
    [[nodiscard]] virtual IEquipmentProperty* GetTheCheapestPropertyForUpgrade() const = 0;
    virtual bool TryGetRandomSkinsForReward(std::int32_t number, std::vector<RewardConfig>& skinRewards) = 0;

    // Areas, workplaces and employees.
    [[nodiscard]] virtual const std::vector<BaseArea*>& AreaList() const = 0;
    [[nodiscard]] virtual const engine::ReactiveCollection<BaseArea*>& AvailableAreaList() const = 0;
    [[nodiscard]] virtual const engine::ReactiveCollection<IEquipment*>& PlacedWorkPlaces() const = 0;
    [[nodiscard]] virtual const engine::ReactiveCollection<ISalonEmployee*>& CurrentEmployees() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<std::int32_t>& CommonWorkPlaceLevel() const = 0;
    /// A reception, a cash register and one other workplace stand in the salon.
    [[nodiscard]] virtual bool HasPlaces() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& IsAbleToTire(bool isCustomer) const = 0;
    [[nodiscard]] virtual IWorkplace* FindWorkplace(WorkType workType, bool placedOnly) const = 0;
    [[nodiscard]] virtual IWorkplace* FindWorkplace(const ISalonEmployee& employee,
                                                    bool placedOnly) const = 0;
    [[nodiscard]] virtual ISalonEmployee* FindEmployee(std::string_view name) const = 0;
    /// availableOnly: the opened area; otherwise the area only while it is NOT opened.
    [[nodiscard]] virtual BaseArea* FindArea(std::string_view name, bool availableOnly) const = 0;
    [[nodiscard]] virtual BaseArea* FindArea(std::string_view name) const = 0;
    [[nodiscard]] virtual bool IsAreaAvailable(std::span<const std::string> ids) const = 0;

    // Save.
    [[nodiscard]] virtual SerializedSalon Serialize() const = 0;
    virtual void Deserialize(const SerializedSalon* data) = 0;
};

}  // namespace veloria
