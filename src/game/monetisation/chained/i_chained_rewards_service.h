#pragma once

#include "engine/reactive/collection.h"
#include "engine/reactive/property.h"
#include "game/framework/rewards/reward_type.h"
#include "game/startup/save/serialized_shop.h"

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace veloria {

class ChainedRewardConfig;

/// Where the sale stands: waiting for its trigger, pausing before the next run, or running.
enum class ChainedRewardsState : std::int32_t { None = 0, Waiting = 1, Delayed = 2, Active = 3 };
BOOST_DESCRIBE_ENUM(ChainedRewardsState, None, Waiting, Delayed, Active)

/// One step of the chain: waiting for the steps before it, the one that can be taken now, taken, or dropped
/// with its chain.
enum class ChainedRewardSlotState : std::int32_t { Locked = 0, Current = 1, Claimed = 2, Skipped = 3 };
BOOST_DESCRIBE_ENUM(ChainedRewardSlotState, Locked, Current, Claimed, Skipped)

/// One step of the sale's chain: its drawn rewards, whether it is free, and its store product.
class IChainedRewardSlot {
public:
    virtual ~IChainedRewardSlot() = default;
    /// From 1.
    [[nodiscard]] virtual std::int32_t Index() const = 0;
    /// The position among the actual slots, from 0; -1 when the slot is not actual.
    [[nodiscard]] virtual std::int32_t ActualRelativeIndex() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<ChainedRewardSlotState>& State() const = 0;
    /// The drawn rewards, in drawn order.
    [[nodiscard]] virtual const std::vector<ChainedRewardConfig*>& Rewards() const = 0;
    /// `Locked` or `Current`.
    [[nodiscard]] virtual bool IsActual() const = 0;
    [[nodiscard]] virtual bool IsFree() const = 0;
    /// The full store id of a paid slot; empty for a free one.
    [[nodiscard]] virtual const std::string& ProductId() const = 0;
    /// The localized "FREE", or the store's price with its currency.
    [[nodiscard]] virtual std::string PriceTag() const = 0;
    /// Draws the rewards afresh, avoiding `previous` and disfavouring `disfavoured`; a lootbox only while the
    /// influencers are unlocked.
    virtual IChainedRewardSlot& GenerateRewards(std::optional<RewardType> previous,
                                                const std::vector<RewardType>* disfavoured,
                                                bool influencersUnlocked) = 0;
    /// Income-based amounts follow the salon's income per minute.
    virtual IChainedRewardSlot& SetIncomeValue(const engine::ReadOnlyProperty<float>& incomePerMinute) = 0;
    virtual void Skip() = 0;
    virtual void Unlock() = 0;
    virtual void Claim() = 0;
    /// None when the slot is not actual.
    [[nodiscard]] virtual std::optional<SerializedChainedRewardSlot> Serialize() const = 0;
    virtual IChainedRewardSlot& Deserialize(const SerializedChainedRewardSlot& record) = 0;
};

/// What the sale asks of its popup.
class IChainedRewardsPopup {
public:
    virtual ~IChainedRewardsPopup() = default;
    /// Shows a view for a slot that was just added to the chain.
    virtual void ShowNewSlot(IChainedRewardSlot& slot) = 0;
    /// Animates the claim of the slot just taken and moves the other views into place, then calls
    /// `onComplete`; a popup that is not shown calls it at once, and one hidden meanwhile calls it as it
    /// hides.
    virtual void PlayClaimAnimations(std::function<void()> onComplete) = 0;
    /// Queues the popup's opening for an idle moment; without `force` only when it has been closed long
    /// enough.
    virtual void TryTriggerOpening(bool force) = 0;
    /// Closes the popup if it is open.
    virtual void TryHide() = 0;
};

/// The chained rewards sale: after its trigger, a run of 48 hours of a chain of free and paid reward slots
/// taken in order, then a pause of 72 hours, and again.
class IChainedRewardsService {
public:
    /// Purchases of a chain's slot carry this payload prefix and the slot's index.
    static constexpr std::string_view kPayloadPrefix = "chain:";

    virtual ~IChainedRewardsService() = default;
    [[nodiscard]] virtual bool IsActive() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<ChainedRewardsState>& State() const = 0;
    /// Whole seconds left in the current timed state.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<std::int32_t>& LeftStateTime() const = 0;
    [[nodiscard]] virtual const engine::ReactiveCollection<IChainedRewardSlot*>& Slots() const = 0;
    /// Unix milliseconds of the game clock; 0 when the state has no end.
    [[nodiscard]] virtual std::int64_t StateEndTime() const = 0;
    /// Takes a `Current` slot: a free one at once, a paid one once its purchase completes.
    virtual void TryClaim(IChainedRewardSlot& slot) = 0;
    [[nodiscard]] virtual SerializedChainedRewards Serialize() const = 0;
    virtual void Deserialize(const SerializedChainedRewards* record) = 0;
    [[nodiscard]] virtual std::int32_t GetActualRelativeSlotIndex(const IChainedRewardSlot& slot) const = 0;
    /// While running, the unix milliseconds at which the run began.
    [[nodiscard]] virtual std::optional<std::int64_t> GetOfferActivationTime() const = 0;
};

}  // namespace veloria
