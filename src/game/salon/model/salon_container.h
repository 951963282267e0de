/*
 * Holds the salon's state in memory and answers queries about it for other systems. Control runs
 * in stages: Inject hands over the collaborators, InitializeSystem builds areas, models and slots,
 * and Deserialize takes the saved state afterwards. Buying, placing and construction calls then
 * change that state, and interested code follows the outcome through reactive properties and
 * collections handed out by const reference. Areas and the slots of the floor plan are owned here;
 * equipment, employees and services are raw pointers to objects that live elsewhere.
 */
#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/random.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/scheduler.h"
#include "game/framework/states/dynamic_modules.h"
#include "game/salon/equipment/equipment_factory.h"
#include "game/salon/model/area.h"
#include "game/salon/model/equipment_slot.h"
#include "game/salon/model/i_salon_container.h"
#include "game/salon/model/salon_layout.h"

#include <memory>
#include <vector>

namespace veloria {

// Only pointers and references to these types appear below, so declarations are enough and
// includers of this header don't pull in their headers. A by-value member of one of them would
// need its full definition here.
class IApplicationStateMachine;
class IConstructionConfig;
class IEquipmentPrefabsContainer;
class IEquipmentsConfigs;
class IFormulasService;
class ITimeService;

/// The in-memory salon: every area, one model per catalogued equipment id, the slots of the floor plan, the
/// placed workplaces and their employees, and the figures derived from them. It starts with the main scene
/// (module priority 0), before the save is handed back to it.
class SalonContainer final : public ISalonContainer, public IDynamicLoadableModule, public engine::Owner {
public:
    SalonContainer();
    ~SalonContainer() override;

    // The reference parameters must be supplied, while the pointer ones can be passed as null. The
    // matching fields are plain pointers that start as null and carry no ownership, so this call
    // has to come before any work that uses them, and the collaborators have to outlive that work.
    // The employee vector is taken by value, but its elements are still borrowed.
    void Inject(IEquipmentsConfigs& configs, IEquipmentFactory& factory, const SalonLayout& layout,
                engine::Scheduler& scheduler, const ITimeService& time,
                const IConstructionConfig* constructionConfig, IEquipmentPrefabsContainer* prefabs,
                IApplicationStateMachine* stateMachine, IFormulasService* formulas,
                std::vector<ISalonEmployee*> employees, engine::Random* random);

    // Module.
    [[nodiscard]] std::int32_t PriorityOrder() const override { return 0; }
    [[nodiscard]] std::string_view ModuleName() const override { return "SalonContainer"; }
    /// Creates the areas, the models and every slot, and starts the timers and the income loop.
    bool InitializeSystem() override;
    void Dispose() override;

    // Income figures.
    [[nodiscard]] float IncomePerMinute() const override { return _incomePerMinute.Value(); }
    // The three base figures are plain floats, not properties. A caller gets a copy and no notice
    // of a later change, so it has to read them again when it needs the current value.
    [[nodiscard]] float BaseIncome() const override { return _baseIncome; }
    [[nodiscard]] float BaseIncomeMultiplier() const override { return _baseIncomeMultiplier; }
    [[nodiscard]] float BaseIncomeGapModifier() const override { return _baseIncomeGapModifier; }
    [[nodiscard]] std::int64_t GetPriceOfBuyableInSoft(std::string_view id) const override;

    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsInitialized() const override {
        return _isInitialized;
    }
    // Kept apart from IsInitialized because the two stages happen at different times: the salon
    // can be built while the save has not been applied yet. Code that depends on saved progress
    // should wait for this one.
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsDeserialized() const override {
        return _isDeserialized;
    }
    // The same property that IncomePerMinute() reads, handed out whole so that a caller can
    // observe it instead of polling the number. Both views therefore agree at any moment.
    [[nodiscard]] const engine::ReadOnlyProperty<float>& IncomePerMinuteValue() const override {
        return _incomePerMinute;
    }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& HasTipsToCollect() const override {
        return _hasTipsToCollect;
    }

    [[nodiscard]] IEquipment* GetEquipment(std::string_view id) const override;
    [[nodiscard]] IEquipment* GetEquipment(const EquipmentFilter& predicate) const override;
    [[nodiscard]] std::vector<IEquipment*> GainedEquipments() const override;
    [[nodiscard]] std::vector<IEquipment*> PlacedEquipments() const override;
    [[nodiscard]] std::vector<IEquipment*> SelectableEquipments() const override;
    // A span lets callers pass any contiguous list of ids without building a vector.
    // SalonRewardsHandler, for one, passes a one-element std::array to ask about a single item.
    // The ids are only borrowed for the duration of the call.
    [[nodiscard]] bool HasGainedEquipment(std::span<const std::string> ids) const override;
    [[nodiscard]] bool HasPlacedEquipment(std::span<const std::string> ids) const override;
    [[nodiscard]] bool HasWorkType(WorkType workType) const override;
    [[nodiscard]] IEquipmentProperty* GetEquipmentProperty(std::string_view propertyId) const override;
    void StopAllEquipment() override;
    void RecalculateIncomePerMinute() override;

    [[nodiscard]] EquipmentSlot* GetEquipmentSlot(const IEquipmentSlotConfig& config) override;
    [[nodiscard]] EquipmentSlot* GetEquipmentSlot(std::string_view area, EquipmentType type,
                                                  std::int32_t index) override;
    [[nodiscard]] EquipmentSlot* GetSlotForEquipment(std::string_view equipmentId) override;
    // Takes the slot by reference, so ownership stays with the caller, unlike the slots in
    // OwnSlots, which this object holds through unique_ptr. A registered slot must stay alive for
    // as long as the salon can still reach it.
    void RegisterEquipmentSlot(EquipmentSlot& slot) override;
    /// The slots the salon made from its floor plan, in plan order.
    [[nodiscard]] const std::vector<std::unique_ptr<EquipmentSlot>>& OwnSlots() const { return _ownSlots; }

    [[nodiscard]] std::vector<IConstructable*> GetAllConstructables() const override;
    [[nodiscard]] IConstructable* GetConstructable(std::string_view id) const override;
    [[nodiscard]] std::int32_t GetConstructionTime(const IConstructable& constructable) const override;
    [[nodiscard]] std::int32_t GetConstructionSpeedupHardCost(const IConstructable& constructable) override;
    [[nodiscard]] std::int32_t GetConstructionSpeedupTimeByAdv(const IConstructable& constructable) override;
    void TrySpeedup(IConstructable& constructable, bool forHard, std::function<void()> onSuccess,
                    std::function<void()> onFail) override;

    void PlaceEquipment(EquipmentSlot& slot, IEquipment& equipment) override;
    void DeconstructEquipment(IEquipment& equipment) override;
    void ForceChangeEquipment(std::string_view equipmentId, std::string_view replacedId) override;
    void Buy(std::string_view buyableId) override;
    void Buy(IBuyable* element) override;
    // Shorthand for buying with placement requested. A caller that wants the item bought but left
    // unplaced uses BuyEquipment with false, as the reward handler does for a decor piece won
    // through its skin.
    void Buy(IEquipment& equipment) override { BuyEquipment(equipment, true); }
    void BuyEquipment(IEquipment& equipment, bool tryToPlace) override;
    void BuyEquipmentInArea(const RewardConfig& config) override;
    void BuyDecorInArea(const RewardConfig& config) override;
    /// A skin won in a lootbox, granted when the item has that skin.
    bool TryHandleLootboxReward(const RewardConfig& rawReward, std::string_view subSource,
                                RewardConfig* addedReward);

    [[nodiscard]] std::vector<IEquipment*> GetAvailableEquipmentForPurchase(
        EquipmentType type, std::string* dependsOnArea) const override;
    [[nodiscard]] std::vector<IEquipment*> GetAvailableEquipmentForPurchase(
        bool decor, std::string* dependsOnArea) const override;
    [[nodiscard]] std::vector<SkinOffer> GetAvailableSkinsForPurchase() const override;
    [[nodiscard]] bool HasAvailableSkinsForPurchase() const override;
    [[nodiscard]] std::vector<BaseArea*> GetAvailableAreasForPurchase() const override;
    [[nodiscard]] IWorkplace* GetRandomAvailableWorkPlace() override;
    [[nodiscard]] IEquipmentProperty* GetTheCheapestPropertyForUpgrade() const override;
    bool TryGetRandomSkinsForReward(std::int32_t number, std::vector<RewardConfig>& skinRewards) override;

    [[nodiscard]] const std::vector<BaseArea*>& AreaList() const override { return _areaList; }
    // Returned by const reference, so observers see the live collection and not a snapshot. The
    // reference is valid only while the salon exists, and the elements are borrowed pointers. The
    // same holds for the workplace and employee collections below.
    [[nodiscard]] const engine::ReactiveCollection<BaseArea*>& AvailableAreaList() const override {
        return _availableAreas;
    }
    [[nodiscard]] const engine::ReactiveCollection<IEquipment*>& PlacedWorkPlaces() const override {
        return _placedWorkplaces;
    }
    [[nodiscard]] const engine::ReactiveCollection<ISalonEmployee*>& CurrentEmployees() const override {
        return _currentEmployees;
    }
    [[nodiscard]] const engine::ReadOnlyProperty<std::int32_t>& CommonWorkPlaceLevel() const override {
        return _commonWorkPlaceLevel;
    }
    [[nodiscard]] bool HasPlaces() const override;
    // Customers and specialists have separate flags: true returns the customers' property and
    // false the specialists'. Both are members, so the returned reference stays the same for each
    // argument and can be observed.
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsAbleToTire(bool isCustomer) const override {
        return isCustomer ? _isCustomersAbleToTire : _isSpecialistsAbleToTire;
    }
    [[nodiscard]] IWorkplace* FindWorkplace(WorkType workType, bool placedOnly) const override;
    [[nodiscard]] IWorkplace* FindWorkplace(const ISalonEmployee& employee, bool placedOnly) const override;
    [[nodiscard]] ISalonEmployee* FindEmployee(std::string_view name) const override;
    [[nodiscard]] BaseArea* FindArea(std::string_view name, bool availableOnly) const override;
    [[nodiscard]] BaseArea* FindArea(std::string_view name) const override;
    [[nodiscard]] bool IsAreaAvailable(std::span<const std::string> ids) const override;

    [[nodiscard]] SerializedSalon Serialize() const override;
    // The record comes as a pointer, so a null argument is possible, and an implementation has to
    // allow for it before reading any field. The three private helpers for areas, equipment and
    // employees take their lists by pointer for the same reason.
    void Deserialize(const SerializedSalon* data) override;

    /// Whether the tutorial's current step is about this thing: speeding it up with gems is then free.
    void SetTutorialTargetCheck(std::function<bool(const IConstructable&)> isTarget) {
        // Replaces any check set earlier; the two are not combined. Whatever the callable captures
        // must live as long as it stays stored here.
        _isTutorialTarget = std::move(isTarget);
    }
    /// Night stops every workplace; the day/night clock calls this at nightfall.
    void OnNightfall() { StopAllEquipment(); }
    void OnPause();
    void OnResume();
    /// Advances every construction timer; run once a frame.
    void UpdateStateTimers();

private:
    [[nodiscard]] std::vector<IEquipment*> ModelsWhere(const EquipmentFilter& predicate) const;
    void CreateAreas();
    void CreateModels();
    void CreateSlots();
    void PlaceEquipmentInternal(EquipmentSlot& slot, IEquipment& equipment, bool duringDeserialization);
    void TryAddEmployee(IEquipment& equipment);
    void TryRemoveEmployee(IEquipment& equipment);
    void UpdateFlags();
    void UpdateTips();
    void UpdateCommonWorkPlaceLevel();
    void ForceCleanSlotForEquipment(std::string_view equipmentId);
    void SortSlots();
    [[nodiscard]] std::int32_t AreaIndex(std::string_view areaId) const;
    [[nodiscard]] bool IsPlacingSuspended() const;
    void DeserializeAreas(const std::vector<SerializedArea>* records);
    void DeserializeEquipment(const std::vector<SerializedEquipment>* records);
    void DeserializeEmployees(const std::vector<SerializedEmployee>* records);
    engine::Task<> TimersLoop();
    // The token is passed by value, so a coroutine keeps its own copy in its frame across
    // suspensions. A reference could dangle once the caller's token is gone.
    engine::Task<> RecalculateLoop(engine::CancellationToken token);

    IEquipmentsConfigs* _configs = nullptr;
    IEquipmentFactory* _factory = nullptr;
    const SalonLayout* _layout = nullptr;
    engine::Scheduler* _scheduler = nullptr;
    const ITimeService* _time = nullptr;
    const IConstructionConfig* _constructionConfig = nullptr;
    IEquipmentPrefabsContainer* _prefabs = nullptr;
    IApplicationStateMachine* _stateMachine = nullptr;
    IFormulasService* _formulas = nullptr;
    std::vector<ISalonEmployee*> _employees;
    // May stay null, whereas the generator below is a value member and exists from construction
    // on.
    engine::Random* _random = nullptr;
    engine::Random _ownRandom;

    // Owns the areas; _areaList and _availableAreas carry raw pointers. Members are destroyed in
    // reverse order of declaration, so those lists go first and the areas after them. Keep this
    // field above everything that points into it. Removing an element here destroys the area, so
    // its pointer has to leave the other lists as well.
    std::vector<std::unique_ptr<BaseArea>> _areas;
    std::vector<BaseArea*> _areaList;
    // Borrowed pointers: clearing this list does not destroy the models.
    std::vector<IEquipment*> _equipments;
    // Each slot sits in its own allocation, so its address survives growth of this vector and raw
    // pointers to it remain valid. Storing slots by value would break that on reallocation. The
    // raw list below is destroyed before this one.
    std::vector<std::unique_ptr<EquipmentSlot>> _ownSlots;
    std::vector<EquipmentSlot*> _slots;
    // Starts true because an empty list is already in order. Code that adds to or reorders _slots
    // has to keep this flag in step with the list.
    bool _isSlotsListSorted = true;

    engine::ReactiveCollection<BaseArea*> _availableAreas;
    engine::ReactiveCollection<IEquipment*> _placedWorkplaces;
    engine::ReactiveCollection<ISalonEmployee*> _currentEmployees;
    std::vector<IEquipment*> _levelObserved;
    engine::Property<bool> _isInitialized{false};
    engine::Property<bool> _isDeserialized{false};
    engine::Property<bool> _isSpecialistsAbleToTire{false};
    engine::Property<bool> _isCustomersAbleToTire{false};
    engine::Property<float> _incomePerMinute{0};
    engine::Property<bool> _hasTipsToCollect{false};
    engine::Property<std::int32_t> _commonWorkPlaceLevel{0};
    engine::CancellationSource _cts;
    // Empty until SetTutorialTargetCheck is called. Calling an empty std::function throws
    // std::bad_function_call, so test it before use.
    std::function<bool(const IConstructable&)> _isTutorialTarget;
    float _baseIncome = 1;
    float _baseIncomeMultiplier = 1.014f;
    float _baseIncomeGapModifier = 1.3f;
};

}  // namespace veloria
