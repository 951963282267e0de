/*
 * Gives tests a complete influencer service without behaviour: queries answer from a few public
 * fields or with fixed empty values, and the assign, unassign and deserialize calls do nothing. A
 * test changes an answer by writing to a field, or by deriving from the stub and overriding the
 * method.
 */
#pragma once

#include "game/salon/equipment/influencer_slots.h"
#include "game/startup/save/serialized_boosts.h"

#include <string>
#include <vector>

namespace veloria::testing {

/// An empty influencer collection: nobody to draw or seat, every multiplier 1. Tests override what they need.
class InfluencersStub : public IInfluencersService {
public:
    bool AskAboutInfluencerSwap() const override { return ask; }
    void SetAskAboutInfluencerSwap(bool value) override { ask = value; }
    std::string NotAvailableTip() const override { return {}; }
    const engine::ReadOnlyProperty<bool>& InfluencersToUpgradeExist() const override { return upgrades; }
    const std::vector<IInfluencer*>& GetAllInfluencers() const override { return all; }
    // Doesn't search `all`, so an influencer that a test adds there still isn't found by this
    // lookup.
    IInfluencer* GetInfluencer(std::string_view) const override { return nullptr; }
    IInfluencer* GetInfluencerForReward(Rarity) override { return nullptr; }
    IInfluencer* GetInfluencerForReward(VeloriaClass) override { return nullptr; }
    const engine::ReadOnlyProperty<float>& GetEquipmentIncomeMultiplier(const std::string&,
                                                                        EquipmentPropertyType) override {
        // Returned by reference, so it has to be a member that outlives the call; setting `one`
        // changes the multiplier for every argument at once.
        return one;
    }
    void AssignEquipment(const EquipmentSlotData&, IInfluencer&) override {}
    void UnassignEquipment(const EquipmentSlotData&) override {}
    bool IsSlotAssigned(const EquipmentSlotData&) override { return false; }
    const engine::ReadOnlyProperty<IInfluencer*>& GetInfluencerAssignedToSlot(
        const EquipmentSlotData&) override {
        return nobody;
    }
    SerializedInfluencers Serialize() const override { return {}; }
    void Deserialize(const SerializedInfluencers*) override {}

    bool ask = true;
    engine::Property<bool> upgrades{false};
    std::vector<IInfluencer*> all;
    engine::Property<float> one{1};
    engine::Property<IInfluencer*> nobody{nullptr};
};

}  // namespace veloria::testing
