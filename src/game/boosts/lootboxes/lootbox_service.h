#pragma once

#include "engine/core/lifetime.h"
#include "game/boosts/i_lootbox_service.h"
#include "game/boosts/lootboxes/i_lootbox_reward_handler.h"
#include "game/framework/rewards/rarity.h"
#include "game/framework/states/dynamic_modules.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Random;
}

namespace veloria {

class ILootboxServiceHandler;
struct OnGetReward;

/// Keeps the player's unopened lootboxes, rolls a box's contents when it opens, grants every rolled reward
/// through the lootbox reward handlers and hands the list to the lootbox window. Boxes also arrive as
/// `Lootbox` rewards of any grant.
class LootboxService final : public ILootboxService,
                             public IDynamicLoadableModule,
                             public ILootboxRewardHandler,
                             public engine::Owner {
public:
    static constexpr std::string_view TypeName = "LootboxService";
    static constexpr std::string_view TUTORIAL_INFLUENCER_ID = "InfluencerCom7";

    struct Dependencies {
        /// The id of an influencer whose card a box of that rarity gives; empty when none can be given.
        std::function<std::string(Rarity)> drawInfluencerCard;
        std::function<IInfluencer*(std::string_view)> findInfluencer;
        /// In the order they are asked; this service is usually among them.
        std::vector<ILootboxRewardHandler*> handlers;
        const ILootboxServiceHandler* configs = nullptr;
        /// Up to that many distinct skins still for sale, as rewards; false when none is left.
        std::function<bool(std::int32_t, std::vector<RewardConfig>&)> drawSkins;
        /// A formula text over the salon's income as a whole number; false when it does not evaluate.
        std::function<bool(std::string_view, std::int64_t&)> evaluate;
        /// Influencer cards can be collected (else card boxes are replaced by boxes of plain rewards).
        std::function<bool()> collectingEnabled;
        ILootboxOpener* window = nullptr;
        engine::Random* random = nullptr;
        /// Whether a rarity box granted now opens at once: the shop (or the box window) is in front and no
        /// chained-rewards popup is.
        std::function<bool()> opensAtOnce;
    };
    void Configure(Dependencies dependencies) { _deps = std::move(dependencies); }

    // ---- the unopened boxes
    using ILootboxService::Add;
    [[nodiscard]] std::span<const QueuedLootBox> LootboxesQueue() const override {
        return _casualLootboxesQueue;
    }
    [[nodiscard]] IInfluencer* TutorialInfluencer() const override;
    [[nodiscard]] std::int32_t AllRarityLootboxesNum() const override;
    [[nodiscard]] std::int32_t GetUnobtainedLootboxNumByType(LootBoxType type) const override;
    void Add(const TypeIdentity& source, std::span<const LootBoxType> types) override;
    [[nodiscard]] bool HasLootboxInQueue() const override { return !_casualLootboxesQueue.empty(); }
    [[nodiscard]] bool HasLootboxInQueue(LootBoxType type) const override;
    [[nodiscard]] std::int32_t GetLootBoxAmountByRarity(LootBoxType type) const override;
    bool TryOpenLootboxFromQueue(std::vector<RewardConfig>& rewards, LootBoxType& type) override;
    bool TryOpenLootboxFromQueue(LootBoxType type) override;
    [[nodiscard]] std::string GetRewardRangeAsString(const LootBoxReward& line) override;
    [[nodiscard]] SerializedLootboxService Serialize() const override;
    void Deserialize(const SerializedLootboxService* record) override;

    // ---- start-up module
    [[nodiscard]] std::int32_t PriorityOrder() const override { return 0; }
    [[nodiscard]] std::string_view ModuleName() const override { return TypeName; }
    bool InitializeSystem() override;
    void Dispose() override;

    // ---- the rewards this service grants itself: cards, coins, gems, experience, ad tickets
    bool TryHandleLootboxReward(LootBoxType type, const RewardConfig& rawReward, const TypeIdentity& source,
                                std::string_view subSource, RewardConfig& addedReward) override;

    /// Rolls a box: every rolled reward is granted before the list comes back.
    std::vector<RewardConfig> GetLootboxRewards(LootBoxType type, const TypeIdentity& source);

private:
    void OnReceiveReward(const OnGetReward& grant);
    [[nodiscard]] bool IsCollectingEnabled() const;
    /// A formula text as a whole number; 0 when it does not evaluate.
    [[nodiscard]] std::int64_t Evaluate(const std::string& expression) const;
    void OpenAtOnce(LootBoxType type, const TypeIdentity& source);

    Dependencies _deps;
    std::vector<QueuedLootBox> _casualLootboxesQueue;
    /// Counted rarity boxes, in the order each kind got its first box.
    std::vector<std::pair<LootBoxType, std::int32_t>> _lootBoxQueues;
    bool _listening = false;
};

}  // namespace veloria
