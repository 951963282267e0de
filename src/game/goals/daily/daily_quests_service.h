#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/dictionary.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/states/dynamic_modules.h"
#include "game/goals/daily/i_daily_quest_service.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Random;
class Scheduler;
}  // namespace engine

namespace veloria {

class DailyQuestsHandler;
class IBigEventActivity;
class IFeaturesAvailabilityService;
class IFormulasService;
class ISalonContainer;
struct SerializedQuest;

/// Keeps the player's daily quests: fills up to three active quests from the catalogue, each with a drawn
/// reward kind; grants a collected quest's reward and sends it to its next tier after a minute's wait, or
/// after its last tier to the finished quests; swaps or brings quests forward for gems; saves and restores
/// them; and draws three new ones once a day has passed since the oldest of them was drawn.
class DailyQuestsService final : public IDailyQuestService,
                                 public IDynamicLoadableModule,
                                 public engine::Owner {
public:
    static constexpr std::string_view TypeName = "DailyQuestsService";
    static constexpr std::size_t kQuestLimit = 3;
    /// Gems for a swap or for bringing a waiting quest forward.
    static constexpr std::int64_t kQuestPrice = 10;

    /// The tick loop runs on the scene's frames; draws use the scene's dice.
    DailyQuestsService(engine::Scheduler& scheduler, engine::Random& random);
    ~DailyQuestsService() override;
    /// `bigEvents` may be absent: a scene without big events never pays event tickets.
    void Inject(IFeaturesAvailabilityService& features, DailyQuestsHandler& handler, ISalonContainer& salon,
                IFormulasService& formulasService, IBigEventActivity* bigEvents);

    // IDailyQuestService
    [[nodiscard]] const engine::ReactiveCollection<DailyQuestBase*>& CurrentQuests() const override {
        return _currentQuests;
    }
    [[nodiscard]] const engine::ReactiveCollection<DailyQuestBase*>& FinishedQuests() const override {
        return _finishedQuests;
    }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsAbleToGetNew() const override {
        return _isAbleToGetNew;
    }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsAbleToChangeQuest() const override {
        return _isAbleToChangeQuest;
    }
    void Collect(DailyQuestBase& quest) override;
    void RerollAllQuests() override;
    [[nodiscard]] SerializedDailyQuests Serialize() const override;
    void Deserialize(const SerializedDailyQuests* data) override;
    void ChangeQuest(DailyQuestBase& quest, std::function<void()> onNothingToGain = {}) override;
    [[nodiscard]] std::chrono::milliseconds GetLowestTimer() const override;
    void ReleaseFutureQuest() override;

    // IDynamicLoadableModule
    [[nodiscard]] std::int32_t PriorityOrder() const override { return 1; }
    [[nodiscard]] std::string_view ModuleName() const override { return TypeName; }
    bool InitializeSystem() override { return true; }
    /// Stops the tick loop and every quest's counting.
    void Dispose() override;

    /// Quests waiting for their next tier, with the unix milliseconds they are released at.
    [[nodiscard]] const engine::ReactiveDictionary<DailyQuestBase*, std::int64_t>& FutureQuests() const {
        return _futureQuests;
    }
    /// The one reward a quest grants when collected.
    [[nodiscard]] std::vector<RewardConfig> GetRewardValue(const DailyQuestBase& quest) const;
    /// Developer tools: adds the quest with this template id while fewer than three are active.
    void ForceAddQuest(const std::string& id);

private:
    [[nodiscard]] std::set<std::string> GetIDsToExclude() const;
    [[nodiscard]] RewardType GetRandomRewardType();
    void AddQuest();
    void AddCertainQuest(DailyQuestBase& quest);
    void UpdateFlags();
    [[nodiscard]] bool IsAbleToChangeQuestInternal() const;
    [[nodiscard]] bool IsAbleToReroll() const;
    void BeginCount();
    engine::Task<> Tick(engine::CancellationToken token);
    /// Takes ownership of a new quest.
    DailyQuestBase& Keep(std::unique_ptr<DailyQuestBase> quest);
    /// Stops a quest that no list holds any more; it is freed once its observers have let it go.
    void Retire(DailyQuestBase* quest);
    void ClearAll();
    [[nodiscard]] std::unique_ptr<DailyQuestBase> Restore(const SerializedQuest& entry);

    IFeaturesAvailabilityService* _features = nullptr;
    DailyQuestsHandler* _handler = nullptr;
    ISalonContainer* _salon = nullptr;
    engine::Scheduler& _scheduler;
    engine::Random& _random;
    IFormulasService* _formulasService = nullptr;
    IBigEventActivity* _bigEvents = nullptr;

    engine::ReactiveCollection<DailyQuestBase*> _currentQuests;
    engine::ReactiveCollection<DailyQuestBase*> _finishedQuests;
    engine::ReactiveDictionary<DailyQuestBase*, std::int64_t> _futureQuests;
    engine::Property<bool> _isAbleToGetNew{false};
    engine::Property<bool> _isAbleToChangeQuest{false};
    std::vector<std::unique_ptr<DailyQuestBase>> _quests;
    std::vector<std::unique_ptr<DailyQuestBase>> _retired;
    engine::CancellationSource _cts;
    bool _counting = false;
};

}  // namespace veloria
