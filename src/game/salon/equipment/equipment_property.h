#pragma once

#include "engine/core/lifetime.h"
#include "engine/inject/container.h"
#include "game/framework/helpers/cached_values.h"
#include "game/salon/equipment/i_equipment_property.h"

#include <cstdint>
#include <string>

namespace veloria {

class IEquipment;
class IFormulasService;
class IInfluencersService;

/// An upgradable figure of one equipment item. Its value is cached and evaluated again only when its level,
/// the item's upgrade gap or the influencer multiplier changes; upgrade costs are kept for the last three
/// equipment levels seen.
class EquipmentProperty final : public IEquipmentProperty, public engine::Owner {
public:
    static constexpr std::int32_t kMaxLevel = 10001;

    EquipmentProperty(IEquipment& equipment, EquipmentPropertyType type, std::int32_t order);

    /// Both may be absent (before the scene's services exist): the value then reads 0.
    // influencersService: the salon's sandbox scenes run without the collection, and no influencer adds to
    // the property there.
    void Inject(IFormulasService& formulasService, engine::Optional<IInfluencersService> influencersService);

    [[nodiscard]] EquipmentPropertyType Type() const override { return _type; }
    [[nodiscard]] std::int32_t Level() const override { return _level.Value(); }
    [[nodiscard]] float Value() const override;
    [[nodiscard]] const IFormulaEquipment& Equipment() const override;
    [[nodiscard]] const std::string& Id() const override { return _id; }
    [[nodiscard]] std::int32_t Order() const override { return _order; }
    [[nodiscard]] IEquipment& Owner() const override { return _equipment; }
    [[nodiscard]] const engine::ReadOnlyProperty<std::int32_t>& LevelProperty() const override {
        return _level;
    }
    [[nodiscard]] const engine::ReadOnlyProperty<float>& AppliedMultiplier() const override {
        return *_appliedMultiplier;
    }
    [[nodiscard]] std::int32_t MaxLevel() const override { return kMaxLevel; }
    [[nodiscard]] std::string StringValue() const override;
    float UpdateValue() override;
    [[nodiscard]] bool CanUpgrade() override;
    [[nodiscard]] EquipmentPropertyUpgradeInfo GetUpgradeInfo() override;
    bool TryUpgrade() override;
    void ResetProgress() override;
    [[nodiscard]] std::string GetNextUpgradeValueString() const override;
    [[nodiscard]] SerializedEquipmentProperty Serialize() const override;
    void Deserialize(const SerializedEquipmentProperty* record) override;

    /// "id(lvl: n, value: v)", for logs.
    [[nodiscard]] std::string ToString() const;

    /// A value as shown: short number, the type's unit and icon, and "+" in front when asked and positive.
    [[nodiscard]] static std::string DisplayText(EquipmentPropertyType type, float value, bool withSign);

private:
    struct CachedValue {
        std::int32_t Gap = -1;
        std::int32_t Level = -1;
        float Value = 0;
        float Multiplier = 0;
    };

    [[nodiscard]] float NextValue() const;
    [[nodiscard]] std::int64_t GetUpgradeCost();

    IFormulasService* _formulasService = nullptr;
    engine::Property<std::int32_t> _level{1};
    CachedValues<std::int64_t> _cachedCosts;
    std::string _id;
    EquipmentPropertyType _type;
    std::int32_t _order;
    IEquipment& _equipment;
    engine::Property<float> _constantMultiplier{1};
    const engine::ReadOnlyProperty<float>* _appliedMultiplier = &_constantMultiplier;
    mutable CachedValue _cachedValue;
};

}  // namespace veloria
