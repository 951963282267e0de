#pragma once

#include "engine/core/lifetime.h"
#include "game/boosts/influencers/i_influencer.h"
#include "game/startup/formulas/formula_inputs.h"

#include <functional>
#include <string_view>

namespace veloria {

class IFormulasService;

/// The collection's order of two influencers shown with these multipliers: obtained first, then a match of
/// `classFilter`, then the larger multiplier, then the name. Negative when `a` comes first.
[[nodiscard]] int CompareInCollection(const IInfluencer& a, float aMultiplier, const IInfluencer& b,
                                      float bMultiplier, std::optional<VeloriaClass> classFilter);

/// One influencer of the collection: its level, cards and seat, and the multiplier its level gives.
class Influencer final : public IInfluencer, public engine::Owner {
public:
    /// Finds the equipment of a slot's id; null when the salon has none.
    using EquipmentLookup = std::function<IEquipment*(std::string_view id)>;

    explicit Influencer(const IInfluencerConfig& config);
    ~Influencer() override;
    void Inject(IFormulasService& formulasService, EquipmentLookup equipment);
    /// Watches level, cards and seat; each watcher runs once at once.
    void Initialize();
    void Dispose();

    /// "+25%" for 1.25: the bonus in whole percent, halves to the even neighbour.
    [[nodiscard]] static std::string ToPercentText(float multiplier);

    [[nodiscard]] float RandomWeight() const override { return _randomWeight; }
    [[nodiscard]] bool Exists() const override { return _level.Value() > 0; }
    [[nodiscard]] const IInfluencerConfig& Config() const override { return _config; }
    [[nodiscard]] const engine::ReadOnlyProperty<std::int32_t>& Level() const override { return _level; }
    [[nodiscard]] const engine::ReadOnlyProperty<std::int32_t>& Cards() const override { return _cards; }
    [[nodiscard]] const engine::ReadOnlyProperty<float>& Multiplier() const override { return _multiplier; }
    [[nodiscard]] float BaseMultiplier() const override { return _baseMultiplier; }
    [[nodiscard]] const engine::ReadOnlyProperty<EquipmentSlotData>& AssignedSlot() const override {
        return _assignedSlot;
    }
    [[nodiscard]] bool IsAssignedToEquipment() const override {
        return !_assignedSlot.Value().EquipmentId.empty();
    }
    [[nodiscard]] bool IsMaxLevel() const override { return false; }
    [[nodiscard]] bool CanBeUpgraded() const override;
    [[nodiscard]] bool CanBeUpgraded(std::int32_t& upgradeCost) const override;
    [[nodiscard]] std::int32_t GetUpgradeCost() const override;
    bool TryUpgrade() override;
    [[nodiscard]] float GetMultiplierForEquipment(const IEquipment* equipment) const override;
    void SetEquipmentSlotAssignment(const EquipmentSlotData& slot) override { _assignedSlot.Set(slot); }
    [[nodiscard]] std::optional<SerializedInfluencer> Serialize() const override;
    void Deserialize(const SerializedInfluencer* record) override;
    void AddCards(std::int32_t count) override;
    [[nodiscard]] std::string GetCurrentMultiplierString() const override;
    [[nodiscard]] std::string GetNextLevelMultiplierString() const override;
    [[nodiscard]] std::string GetMultiplierString(std::int32_t level) const override;
    [[nodiscard]] int CompareTo(const IInfluencer& other,
                                std::optional<::veloria::VeloriaClass> classFilter = {}) const override;
    void ApplyCheatValues(std::optional<std::int32_t> level, std::optional<std::int32_t> cards) override;

private:
    /// What the formulas read of this influencer.
    class FormulaInputs final : public IFormulaInfluencer {
    public:
        explicit FormulaInputs(const Influencer& owner) : _owner(owner) {}
        [[nodiscard]] std::int32_t Level() const override { return _owner._level.Value(); }
        [[nodiscard]] float BaseMultiplier() const override { return _owner._config.BaseMultiplier(); }
        [[nodiscard]] float BaseRandomWeight() const override { return _owner._config.BaseRandomWeight(); }

    private:
        const Influencer& _owner;
    };

    void HandleLevel();
    void HandleCardsCount();
    void HandleSlot(const EquipmentSlotData& slot);
    void UpdateMultiplier();

    const IInfluencerConfig& _config;
    FormulaInputs _inputs{*this};
    IFormulasService* _formulasService = nullptr;
    EquipmentLookup _findEquipment;
    engine::Property<std::int32_t> _level{0};
    engine::Property<std::int32_t> _cards{0};
    engine::Property<EquipmentSlotData> _assignedSlot;
    engine::Property<float> _multiplier{1};
    IEquipment* _assignedEquipment = nullptr;
    float _baseMultiplier = 1;
    float _randomWeight = 0;
};

}  // namespace veloria
