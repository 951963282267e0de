#pragma once

#include "game/framework/events/type_identity.h"
#include "game/framework/rewards/loot_box_type.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace veloria {

class IInfluencer;
class RewardConfig;
struct LootBoxReward;
struct SerializedLootboxService;

/// One casual box waiting to be opened, with what granted it.
struct QueuedLootBox {
    LootBoxType LootboxType = LootBoxType::None;
    TypeIdentity Source;
    std::string SubSource;
};

/// The player's unopened lootboxes: rarity boxes are counted and opened from the shop, every other kind
/// waits in a queue that the lootbox window opens by itself. Reward windows put the boxes they hand out
/// here.
class ILootboxService {
public:
    virtual ~ILootboxService() = default;
    [[nodiscard]] virtual std::span<const QueuedLootBox> LootboxesQueue() const = 0;
    [[nodiscard]] virtual IInfluencer* TutorialInfluencer() const = 0;
    /// Counted rarity boxes of every kind; the casual queue is not counted.
    [[nodiscard]] virtual std::int32_t AllRarityLootboxesNum() const = 0;
    [[nodiscard]] virtual std::int32_t GetUnobtainedLootboxNumByType(LootBoxType type) const = 0;
    virtual void Add(const TypeIdentity& source, std::span<const LootBoxType> types) = 0;
    void Add(LootBoxType type, const TypeIdentity& source) { Add(source, std::span(&type, 1)); }
    [[nodiscard]] virtual bool HasLootboxInQueue() const = 0;
    [[nodiscard]] virtual bool HasLootboxInQueue(LootBoxType type) const = 0;
    [[nodiscard]] virtual std::int32_t GetLootBoxAmountByRarity(LootBoxType type) const = 0;
    /// Opens the oldest casual box: its rewards are granted and handed back for showing.
    virtual bool TryOpenLootboxFromQueue(std::vector<RewardConfig>& rewards, LootBoxType& type) = 0;
    /// Opens one counted box of the kind and shows it in the lootbox window.
    virtual bool TryOpenLootboxFromQueue(LootBoxType type) = 0;
    /// How much a contents line gives, for previews: "1", "5", "1K - 5K", or empty for nothing.
    [[nodiscard]] virtual std::string GetRewardRangeAsString(const LootBoxReward& line) = 0;
    [[nodiscard]] virtual SerializedLootboxService Serialize() const = 0;
    virtual void Deserialize(const SerializedLootboxService* record) = 0;
};

}  // namespace veloria
