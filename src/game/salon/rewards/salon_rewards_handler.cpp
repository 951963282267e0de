/*
 * Turns granted rewards into purchases, unlocked skins and unseen badges in the salon. The
 * constructor subscribes to reward events, and each reward of a grant then goes in order through
 * Handle, which picks the action by type. Equipment rewards reuse the single-skin path, while skin
 * packs go through their own helper. The salon is held by reference and must outlive this object;
 * the badges and the area-skin buyer are optional and checked for null before use.
 */
#include "game/salon/rewards/salon_rewards_handler.h"

#include "engine/core/log.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/salon/equipment/equipment_config.h"
#include "game/salon/equipment/skins_controller.h"
#include "game/salon/model/area.h"
#include "game/salon/model/equipment_slot.h"
#include "game/salon/model/i_salon_container.h"
#include "game/salon/rewards/salon_reward_seams.h"

#include <algorithm>
#include <array>

namespace veloria {

SalonRewardsHandler::SalonRewardsHandler(ISalonContainer& salon, IUnseenBadges* badges,
                                         IAreaSkinsBuyer* areaSkins)
    : _salon(salon), _badges(badges), _areaSkins(areaSkins) {
    EventsHolder<OnGetReward>::Subscribe(*this, &SalonRewardsHandler::OnReceiveReward);
}

void SalonRewardsHandler::OnReceiveReward(const OnGetReward& grant) {
    for (const RewardConfig& reward : grant.Rewards) Handle(reward);
}

void SalonRewardsHandler::Handle(const RewardConfig& reward) {
    switch (reward.GetRewardType()) {
        case RewardType::Skin:
            // Both the equipment id and the skin id are needed; with either one empty the reward
            // is skipped.
            if (!reward.Data().empty() && !reward.AdditionalData().empty())
                GrantSkin(reward.Data(), reward.AdditionalData());
            break;
        case RewardType::Equipment:
            GrantEquipment(reward);
            break;
        case RewardType::FillArea:
            FillArea(reward, false);
            break;
        case RewardType::FillAreaWithDecor:
            FillArea(reward, true);
            break;
        case RewardType::SkinsPack:
            GrantSkinsPack(reward);
            break;
        default:
            break;
    }
}

void SalonRewardsHandler::GrantSkin(const std::string& equipmentId, const std::string& skinId) {
    IEquipment* equipment = _salon.GetEquipment(equipmentId);
    if (!equipment) return;
    // An item that is neither decor nor gained yet is not bought here. Its skin is still unlocked
    // and made current below, ahead of any purchase.
    if (equipment->IsGained() || !equipment->Config().IsDecor()) {
        const ISkin* skin = equipment->Skins().GetSkinById(skinId);
        if (skin && _badges) _badges->MarkAsUnseen(UnseenBadge::Skins, {skin->FullId()});
    } else {
        // A decor piece comes with its skin: it is bought, to be placed from the market.
        _salon.BuyEquipment(*equipment, false);
        if (_badges) _badges->MarkAsUnseen(UnseenBadge::Equipment, {equipmentId});
    }
    // Both branches end here, and the skin is made available before it is selected.
    equipment->Skins().SetSkinAsAvailable(skinId);
    equipment->Skins().SetCurrentSkin(skinId);
}

void SalonRewardsHandler::GrantEquipment(const RewardConfig& reward) {
    const std::string& id = reward.Data();
    const std::string& replaced = reward.ExclusionKey();
    if (!replaced.empty()) {
        // A replacement applies only if the player has the item being replaced. Otherwise the
        // whole reward is dropped, including its skin and badge.
        if (!_salon.HasGainedEquipment(std::array{replaced})) return;
        _salon.Buy(id);
        // The new item is bought first, so that it is the player's before it takes the old one's
        // place. The new id goes first, the replaced id second.
        _salon.ForceChangeEquipment(id, replaced);
    } else {
        _salon.Buy(id);
    }
    if (const std::string& skinId = reward.AdditionalData(); !skinId.empty()) {
        if (IEquipment* equipment = _salon.GetEquipment(id)) {
            GrantSkin(id, skinId);
            if (const ISkin* skin = equipment->Skins().GetSkinById(skinId)) {
                equipment->Skins().SetCurrentSkin(skinId);
                // The skin came with the item: only the item is new to the player.
                if (_badges) _badges->MarkAsSeen(skin->FullId());
            }
        }
    }
    if (_badges) _badges->MarkAsUnseen(UnseenBadge::Equipment, {id});
}

BaseArea* SalonRewardsHandler::BuyArea(const std::string& id) {
    if (BaseArea* closed = _salon.FindArea(id, false)) {
        // The cast selects the IBuyable overload of Buy explicitly.
        _salon.Buy(static_cast<IBuyable*>(closed));
        return closed;
    }
    return _salon.FindArea(id, true);
}

void SalonRewardsHandler::FillArea(const RewardConfig& reward, bool decor) {
    if (reward.Data().empty()) return;
    BaseArea* area = BuyArea(reward.Data());
    // With no area found, neither equipment nor area skins are granted.
    if (!area) return;
    if (decor) {
        _salon.BuyDecorInArea(reward);
    } else {
        _salon.BuyEquipmentInArea(reward);
    }
    if (_areaSkins) _areaSkins->BuyAllAreaSkins(*area);
}

void SalonRewardsHandler::GrantSkinsPack(const RewardConfig& reward) {
    const std::string& pack = reward.Data();
    const std::string& areaId = reward.AdditionalData();
    if (pack == "Premium" && areaId.empty()) {
        // The list is returned by value, so changing skins inside the loop cannot disturb the
        // iteration.
        for (IEquipment* equipment : _salon.GainedEquipments())
            GiveSkinsOfType(*equipment, SkinType::WhiteGold);
        return;
    }
    if (areaId.empty()) return;
    BaseArea* area = _salon.FindArea(areaId);
    if (!area) return;
    // Gathers the installed pieces, then whatever the area's slots allow, skipping those already
    // listed. With A and B installed and a slot that allows B and C, the result is A, B, C, so B
    // is not handled twice.
    std::vector<IEquipment*> collected = area->GetAllInstalledEquipment();
    for (const EquipmentSlot* slot : area->Slots()) {
        for (IEquipment* equipment : slot->AllowedEquipment())
            if (std::ranges::find(collected, equipment) == collected.end()) collected.push_back(equipment);
    }
    // Any pack name other than "Pomella" gives the Recolor skins at this point.
    const SkinType type = pack == "Pomella" ? SkinType::Pomella : SkinType::Recolor;
    for (IEquipment* equipment : collected) GiveSkinsOfType(*equipment, type);
}

void SalonRewardsHandler::GiveSkinsOfType(IEquipment& equipment, SkinType type) {
    // Copied first: making a skin current may reorder what the controller lists.
    const std::vector<ISkin*> skins = equipment.Skins().AllSkins();
    for (const ISkin* skin : skins) {
        if (skin->Type() != type) continue;
        equipment.Skins().SetSkinAsAvailable(skin->Id());
        // Runs for every match, so with two skins of the type both become available and the later
        // one in the list is selected last.
        equipment.Skins().SetCurrentSkin(skin->Id());
    }
}

}  // namespace veloria
