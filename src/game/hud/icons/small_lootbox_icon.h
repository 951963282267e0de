#pragma once

#include "engine/scene/component.h"
#include "game/framework/rewards/loot_box_type.h"

#include <boost/describe/class.hpp>

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Image;
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class IFeaturesAvailabilityService;

/// The small box picture on a reward button that also hands out a lootbox. It shows the box the player would
/// get: while the influencers are not yet open, the classic and rare boxes are the pink box and the epic one
/// the azure case.
class SmallLootBoxIcon final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "SmallLootBoxIcon"; }
    void Inject(IFeaturesAvailabilityService& features);
    /// "sprites": the sheet or pattern of the box icons ("shop" gives "shop:Regular").
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    /// Shows the icon, with the picture of the box handed out now, or hides it.
    void ToggleShowingIcon(bool hasLootbox);

private:
    [[nodiscard]] const engine::SpriteFrame* IconOf(LootBoxType type) const;

    IFeaturesAvailabilityService* _features = nullptr;
    static constexpr std::array<LootBoxType, 5> kShown = {LootBoxType::Regular, LootBoxType::Rare,
                                                          LootBoxType::Epic, LootBoxType::PinkBox,
                                                          LootBoxType::AzureCase};
    std::array<const engine::SpriteFrame*, kShown.size()> _icons{};
    engine::Image* _lootboxButtonIconImage = nullptr;
    LootBoxType _lootBoxType = LootBoxType::Regular;
    BOOST_DESCRIBE_CLASS(SmallLootBoxIcon, (), (), (), (_lootboxButtonIconImage, _lootBoxType))
};

}  // namespace veloria
