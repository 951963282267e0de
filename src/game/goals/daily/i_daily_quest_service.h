#pragma once

#include "engine/reactive/collection.h"
#include "engine/reactive/property.h"

#include <chrono>
#include <functional>

namespace veloria {

class DailyQuestBase;
struct SerializedDailyQuests;

/// The player's daily quests: up to three active ones drawn from the catalogue, the ones waiting for their
/// next tier, and the ones finished until the daily reset.
class IDailyQuestService {
public:
    virtual ~IDailyQuestService() = default;

    /// The active quests, in display order.
    [[nodiscard]] virtual const engine::ReactiveCollection<DailyQuestBase*>& CurrentQuests() const = 0;
    /// Quests collected at their last tier; they stay until the reset.
    [[nodiscard]] virtual const engine::ReactiveCollection<DailyQuestBase*>& FinishedQuests() const = 0;
    /// True while a quest waits for its next tier (the paid new-quest button).
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& IsAbleToGetNew() const = 0;
    /// True while a quest could be swapped in (the change buttons).
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& IsAbleToChangeQuest() const = 0;

    /// Grants the quest's reward and sends it to its next tier or to the finished quests.
    virtual void Collect(DailyQuestBase& quest) = 0;
    /// Throws every quest away and draws three new ones.
    virtual void RerollAllQuests() = 0;
    [[nodiscard]] virtual SerializedDailyQuests Serialize() const = 0;
    /// None for a document without the part: no quest appears until a reroll.
    virtual void Deserialize(const SerializedDailyQuests* data) = 0;
    /// Swaps an active quest for another for 10 gems; `onNothingToGain` runs when nothing can replace it.
    virtual void ChangeQuest(DailyQuestBase& quest, std::function<void()> onNothingToGain = {}) = 0;
    /// From now to the earliest moment a waiting quest is released (negative once passed); zero without one.
    [[nodiscard]] virtual std::chrono::milliseconds GetLowestTimer() const = 0;
    /// For 10 gems drops the earliest waiting quest and fills the active list.
    virtual void ReleaseFutureQuest() = 0;

    /// Adverts for the doubled reward of a quest.
    [[nodiscard]] virtual int GetADMultiplyWatchCost() const { return 1; }
    /// Gems for the tenfold reward of a quest.
    [[nodiscard]] virtual int GetHardMultiplyCost() const { return 10; }
};

}  // namespace veloria
