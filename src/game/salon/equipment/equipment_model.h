#pragma once

#include "engine/core/lifetime.h"
#include "game/framework/helpers/date_time.h"
#include "game/salon/equipment/equipment_config.h"
#include "game/salon/equipment/equipment_services.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/skins_controller.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace veloria {

struct ConstructableConfig;
class EquipmentProperty;

/// The base of every equipment model: one per configured id, created at salon start-up and kept while the
/// game runs, owned or not. Construct with the config, inject, `InitializeProperties`, then `Deserialize`
/// once at load.
class EquipmentModel : public virtual IEquipment, public engine::Owner {
public:
    static constexpr std::int32_t MAX_LEVEL = 10000;

    explicit EquipmentModel(const IEquipmentConfig& config);
    ~EquipmentModel() override;

    /// Takes the services and builds the influencer slots.
    void Inject(const EquipmentServices& services);

    // IBuyable, IHardBuyable
    [[nodiscard]] const std::string& ID() const override { return _id; }
    [[nodiscard]] std::string Sprite() const override;
    [[nodiscard]] std::int32_t LevelToUpgrade() const override { return 0; }
    [[nodiscard]] std::int64_t Cost() override;
    [[nodiscard]] const std::string& CostString() const override { return _costString; }
    [[nodiscard]] std::int64_t HardCost() const override;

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

    // IFormulaEquipment
    [[nodiscard]] const std::string& Id() const override { return _id; }
    [[nodiscard]] EquipmentType ConfigType() const override;
    [[nodiscard]] float Order() const override;
    [[nodiscard]] float AdditionalCoefficient() const override;
    [[nodiscard]] float GapBonus() const override { return _cachedGapBonus; }
    [[nodiscard]] float OrderMultiplier() const override { return _cachedOrderMultiplier; }
    [[nodiscard]] std::int32_t CurrentUpgradeGap() const override { return std::max(_currentUpgradeGap, 1); }
    [[nodiscard]] std::optional<std::int32_t> PropertyLevel(EquipmentPropertyType type) const override;

    // IEquipment
    [[nodiscard]] const IEquipmentConfig& Config() const override { return _config; }
    [[nodiscard]] ISkinsController& Skins() override { return _skinsController; }
    [[nodiscard]] const ISkinsController& Skins() const override { return _skinsController; }
    [[nodiscard]] IEquipmentSlot& PlacedSlot() const override;
    [[nodiscard]] IEquipmentView& View() const override;
    [[nodiscard]] const engine::ReadOnlyProperty<std::int32_t>& Level() const override { return _level; }
    [[nodiscard]] std::int32_t MaxLevel() const override { return MAX_LEVEL; }
    [[nodiscard]] std::int32_t ProgressIteration() const override { return _currentUpgradeGap; }
    [[nodiscard]] bool IsMaxProgressIteration() const override { return _level.Value() == MAX_LEVEL; }
    [[nodiscard]] std::int32_t MinLevelRelativeToProgressIteration() const override;
    [[nodiscard]] std::int32_t MaxLevelRelativeToProgressIteration() const override;
    [[nodiscard]] std::int32_t GapInterval() const override { return _gapInterval; }
    [[nodiscard]] float GapMultiplier() const override { return _cachedGapMultiplier; }
    [[nodiscard]] ::veloria::VeloriaClass VeloriaClass() const override;
    bool PlaceAt(IEquipmentSlot& slot) override;
    void Deconstruct() override;
    [[nodiscard]] SerializedEquipment Serialize() const override;
    void Deserialize(const SerializedEquipment* record) override;
    void OnMovedToOtherSlot() override {}
    [[nodiscard]] const std::vector<IEquipmentProperty*>& Properties() const override {
        return _propertyViews;
    }
    void InitializeProperties() override;
    [[nodiscard]] IEquipmentProperty* GetProperty(EquipmentPropertyType type) const override;
    void IncreaseLevelByPropertyUpgrade() override;
    void ResetProgress() override;
    [[nodiscard]] std::int64_t GetSkinCost(const ISkin& skin) const override;
    [[nodiscard]] bool HasNotifications(EquipmentInfoTab tab) const override;
    void UpdateCurrentUpgradeGap() override;
    [[nodiscard]] const std::vector<EquipmentInfluencerSlot>& GetInfluencersSlots() const override {
        return _influencersSlots;
    }
    [[nodiscard]] std::vector<EquipmentInfluencerSlot>& GetInfluencersSlots() override {
        return _influencersSlots;
    }
    [[nodiscard]] bool HasProgress() const override;

    /// The end of the running build timer (the minimum date-time when none runs).
    [[nodiscard]] const DateTime& StateEndTime() const { return _stateEndTime; }

protected:
    /// Restable views let their occupants go before the item is removed.
    virtual void OnBeforeDeconstruction();
    /// The property types this item has, in order.
    [[nodiscard]] virtual std::vector<EquipmentPropertyType> PropertyTypes() const;

    void SetState(ConstructableState state);

    [[nodiscard]] IFormulasService* Formulas() const { return _services.FormulasService; }
    [[nodiscard]] IEquipmentsConfigs& EquipmentsConfigs() const { return *_services.EquipmentsConfigs; }
    [[nodiscard]] IEquipmentHost& SalonContainer() const { return *_services.Salon; }
    [[nodiscard]] IEquipmentView* PlacedView() const { return _view; }

private:
    [[nodiscard]] const ConstructableConfig* Entry() const;
    void ResetTimer();
    void RefreshOrderMultiplier();
    void RefreshProperties();
    [[nodiscard]] std::logic_error NotPlaced() const;

    // A copy: a balance change that replaces the catalogue's lists leaves the model's config intact.
    EquipmentConfig _config;
    std::string _id;

    EquipmentServices _services;

    engine::Property<ConstructableState> _state{ConstructableState::None};
    engine::Property<std::int32_t> _stateLeftTime{0};
    DateTime _stateEndTime = DateTime::Min();
    engine::Property<std::int32_t> _level{0};
    SkinsController _skinsController;
    std::int32_t _currentUpgradeGap = 0;
    std::vector<EquipmentInfluencerSlot> _influencersSlots;
    std::vector<std::unique_ptr<EquipmentProperty>> _properties;
    std::vector<IEquipmentProperty*> _propertyViews;
    std::int32_t _gapInterval = 0;
    mutable float _additionalCoefficient = 0;
    float _cachedGapMultiplier = 0;
    float _cachedOrderMultiplier = 0;
    std::int64_t _cost = 0;
    IEquipmentSlot* _placedSlot = nullptr;
    IEquipmentView* _view = nullptr;
    float _cachedGapBonus = 0;
    std::string _costString;
};

}  // namespace veloria
