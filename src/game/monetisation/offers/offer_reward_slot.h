#pragma once

#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "game/boosts/i_lootbox_service.h"
#include "game/framework/pools/generic_pool.h"
#include "game/framework/rewards/rarity.h"
#include "game/framework/rewards/reward_config.h"
#include "game/salon/model/i_salon_container.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class Label;
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

struct LootBoxReward;

/// One reward card of the offer windows, the shop's offer slots and the shop's information windows: the
/// reward's picture, its amount and its name. It shows either a reward, or one line of a lootbox's contents.
class GenericOfferRewardSlot final : public engine::Component {
public:
    /// The card's picture fits this range on its longer side.
    static constexpr float kShortestIconSide = 40;
    static constexpr float kLongestIconSide = 85;

    /// How a lootbox line of one reward type is drawn.
    struct ShopArtConfig {
        RewardType Type = RewardType::None;
        const engine::SpriteFrame* AdditionalArt = nullptr;
        engine::Color AlternativeTextColor = engine::Color::White();
    };

    [[nodiscard]] const char* TypeName() const override { return "GenericOfferRewardSlot"; }
    void Inject(ISalonContainer& salon, ILootboxService& lootboxes);
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    /// Shows `reward`; a positive `rewardsCount` is shown in place of the reward's own amount. A locked card
    /// shows only its frame: the place-holder for rewards that do not fit.
    void UpdateView(const RewardConfig& reward, std::int64_t rewardsCount, bool lockedView);
    /// Shows one line of a lootbox's contents; a line without art hides the card.
    void UpdateView(const LootBoxReward& line, bool isSmallView);
    [[nodiscard]] RewardType GetRewardType() const { return _rewardType; }

    /// The amount text of a reward: "x" and its count or its own amount, empty when it has none.
    [[nodiscard]] static std::string AmountText(const RewardConfig& reward, std::int64_t rewardsCount,
                                                std::int64_t minutesIncome, std::int64_t buyablePrice);
    /// The icon's size for a sprite of `native` size: the longer side clamped to the card's range.
    [[nodiscard]] static engine::Vec2 FitIcon(engine::Vec2 native);

protected:
    void OnCreate() override;

private:
    [[nodiscard]] const engine::SpriteFrame* IconOf(const RewardConfig& reward) const;
    [[nodiscard]] const engine::SpriteFrame* Sprite(const std::string& name) const;
    void SetIcon(const engine::SpriteFrame* sprite);
    void SetTextColor(engine::Color color);

    ISalonContainer* _salonContainer = nullptr;
    ILootboxService* _lootboxService = nullptr;
    std::function<const engine::SpriteFrame*(std::string_view)> _sprites;
    engine::Label* _title = nullptr;
    engine::Label* _text = nullptr;
    engine::Label* _subtitle = nullptr;
    engine::Image* _icon = nullptr;
    /// The sheet whose "REWARD_<TYPE>" and "INFLUENCER_<RARITY>_<SIZE>" pictures the card shows.
    std::string _sheet = "shop";
    std::vector<ShopArtConfig> _artConfigsForShop;
    engine::Color _nativeTextColor = engine::Color::White();
    RewardType _rewardType = RewardType::None;
    BOOST_DESCRIBE_CLASS(GenericOfferRewardSlot, (), (), (), (_title, _text, _subtitle, _icon, _sheet))
};

/// The reward cards of one row, built from the card template as they are needed and put in order of their
/// reward types.
class GenericOfferRewardSlotsPool final : public GenericPool<GenericOfferRewardSlot> {
public:
    [[nodiscard]] const char* TypeName() const override { return "GenericOfferRewardSlotsPool"; }
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);
    /// Orders the cards in use by the place of their reward type in the priority order; types it does not
    /// list go last, and equal ones keep their order.
    void SortSlots();

protected:
    void OnCreate() override;
    void SetUpWhenFirstUsed() override;
    void OnGet(GenericOfferRewardSlot& slot) override;
    void OnPool(GenericOfferRewardSlot& slot) override;

private:
    std::string _template = "ui/offers/reward_card";
    std::vector<RewardType> _priorityOrder;
    BOOST_DESCRIBE_CLASS(GenericOfferRewardSlotsPool, (), (), (), (_template))
};

}  // namespace veloria
