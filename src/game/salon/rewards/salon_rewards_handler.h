#pragma once

#include "engine/core/lifetime.h"
#include "game/salon/equipment/skin_type.h"

#include <string>

namespace veloria {

class BaseArea;
class IAreaSkinsBuyer;
class IEquipment;
class ISalonContainer;
class IUnseenBadges;
class RewardConfig;
struct OnGetReward;

/// Applies the salon's rewards as they are granted: skins, equipment, filled areas and skin packs.
class SalonRewardsHandler final : public engine::Owner {
public:
    /// The badges and the area skins are optional: without them those steps are skipped.
    SalonRewardsHandler(ISalonContainer& salon, IUnseenBadges* badges, IAreaSkinsBuyer* areaSkins);

    void OnReceiveReward(const OnGetReward& grant);

private:
    void Handle(const RewardConfig& reward);
    void GrantSkin(const std::string& equipmentId, const std::string& skinId);
    void GrantEquipment(const RewardConfig& reward);
    void FillArea(const RewardConfig& reward, bool decor);
    void GrantSkinsPack(const RewardConfig& reward);
    [[nodiscard]] BaseArea* BuyArea(const std::string& id);
    static void GiveSkinsOfType(IEquipment& equipment, SkinType type);

    ISalonContainer& _salon;
    IUnseenBadges* _badges;
    IAreaSkinsBuyer* _areaSkins;
};

}  // namespace veloria
