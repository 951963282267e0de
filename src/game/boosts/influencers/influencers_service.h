#pragma once

#include "engine/core/lifetime.h"
#include "game/boosts/influencers/influencer.h"
#include "game/salon/equipment/influencer_slots.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Random;
}  // namespace engine

namespace veloria {

class IFormulasService;
struct OnGetReward;

/// Owns the collection: one influencer per config, the cards rewards bring, who sits in which equipment slot,
/// and the income multiplier each piece of equipment gets from its seated influencers.
class InfluencersService final : public IInfluencersService, public engine::Owner {
public:
    /// The to-do list that must be done before the collection opens, when the lists say so.
    using ListBeforeOpening = std::function<std::optional<std::string>()>;

    InfluencersService();
    ~InfluencersService() override;
    /// `equipment` finds the salon's equipment by id.
    void Configure(const IInfluencersConfigsContainer& configs, Influencer::EquipmentLookup equipment,
                   IFormulasService& formulas, engine::Random& random,
                   ListBeforeOpening listBeforeOpening = {});
    /// Creates the influencers and starts listening for card rewards.
    void Initialize();
    /// Ends every listener of the service and its influencers.
    void Dispose();

    [[nodiscard]] bool AskAboutInfluencerSwap() const override { return _askAboutInfluencerSwap; }
    void SetAskAboutInfluencerSwap(bool ask) override { _askAboutInfluencerSwap = ask; }
    [[nodiscard]] std::string NotAvailableTip() const override;
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& InfluencersToUpgradeExist() const override {
        return _influencersToUpgradeExist;
    }
    [[nodiscard]] const std::vector<IInfluencer*>& GetAllInfluencers() const override { return _all; }
    [[nodiscard]] IInfluencer* GetInfluencer(std::string_view id) const override;
    [[nodiscard]] IInfluencer* GetInfluencerForReward(Rarity rarity) override;
    [[nodiscard]] IInfluencer* GetInfluencerForReward(VeloriaClass veloriaClass) override;
    [[nodiscard]] const engine::ReadOnlyProperty<float>& GetEquipmentIncomeMultiplier(
        const std::string& equipmentId, EquipmentPropertyType type) override;
    void AssignEquipment(const EquipmentSlotData& slot, IInfluencer& influencer) override;
    void UnassignEquipment(const EquipmentSlotData& slot) override;
    [[nodiscard]] bool IsSlotAssigned(const EquipmentSlotData& slot) override;
    [[nodiscard]] const engine::ReadOnlyProperty<IInfluencer*>& GetInfluencerAssignedToSlot(
        const EquipmentSlotData& slot) override;
    [[nodiscard]] SerializedInfluencers Serialize() const override;
    void Deserialize(const SerializedInfluencers* record) override;

    /// Adds cards to the influencer of that id; an unknown id is logged and changes nothing.
    void AddCards(std::string_view id, std::int32_t count);

private:
    void OnGetReward(const veloria::OnGetReward& reward);
    IInfluencer* PickForReward(const std::function<bool(const IInfluencer&)>& predicate);
    engine::Property<IInfluencer*>& Slot(const EquipmentSlotData& slot);
    engine::Property<float>& MultiplierOf(const std::string& equipmentId);
    void RecomputeMultiplier(const std::string& equipmentId);
    IEquipment* FindEquipment(std::string_view id) const;
    /// Seats the influencer; the switches say whether it first leaves its own slot and whether to save.
    void Assign(const EquipmentSlotData& slotData, IInfluencer& influencer, bool moveAway, bool save);
    void Unassign(const EquipmentSlotData& slotData, bool updateMultiplier, bool save);
    void UpdateUpgradesFlag();
    static void RequestSave();

    const IInfluencersConfigsContainer* _configs = nullptr;
    Influencer::EquipmentLookup _findEquipment;
    IFormulasService* _formulas = nullptr;
    engine::Random* _random = nullptr;
    ListBeforeOpening _listBeforeOpening;
    std::vector<std::unique_ptr<Influencer>> _influencers;
    std::vector<IInfluencer*> _all;
    std::vector<std::string> _lastAddedInfluencers;
    // Handed out by reference, so each value lives apart from the map's nodes.
    std::unordered_map<std::string, std::unique_ptr<engine::Property<float>>> _multipliers;
    std::unordered_map<EquipmentSlotData, std::unique_ptr<engine::Property<IInfluencer*>>> _slotAssignments;
    const engine::Property<float> _noMultiplier{1};
    engine::Property<bool> _influencersToUpgradeExist{false};
    bool _askAboutInfluencerSwap = true;
};

}  // namespace veloria
