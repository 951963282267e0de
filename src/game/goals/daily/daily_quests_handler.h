#pragma once

#include "game/framework/rewards/reward_type.h"
#include "game/goals/daily/daily_quest_kinds.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Random;
}  // namespace engine

namespace veloria {

class ISalonContainer;
enum class FeatureType : std::int32_t;

/// What working copies and draws take from the scene: the salon the quests read, and the game's dice.
struct DailyQuestScene {
    ISalonContainer& salon;
    engine::Random& random;
};

/// The daily quest catalogue: the designers' templates, one per quest id, in their order. It hands out
/// working copies of them; the templates themselves never count anything.
class DailyQuestsHandler {
public:
    /// The delay added to the stamp of a quest drawn for a swap, in minutes.
    static constexpr double kCooldownMinutes = 0.1;

    DailyQuestsHandler();
    ~DailyQuestsHandler();
    DailyQuestsHandler(DailyQuestsHandler&&) noexcept;
    DailyQuestsHandler& operator=(DailyQuestsHandler&&) noexcept;

    /// Reads the templates; false with the reason for a kind no quest has, a repeated or empty id, or a
    /// template without tiers.
    bool Load(std::string_view json, std::string* error);
    /// Adds a template (tests and tools); the catalogue keeps it.
    void Add(std::unique_ptr<DailyQuestKind> questTemplate);

    [[nodiscard]] std::span<const std::unique_ptr<DailyQuestKind>> Templates() const { return _quests; }
    /// Template id to the feature it needs.
    [[nodiscard]] std::map<std::string, FeatureType> GetQuestFeatureDependencies() const;

    /// A copy of a template whose id is not excluded, picked at random and stamped with the start-up time
    /// (plus the swap delay unless `immediate`); none when no template is eligible.
    [[nodiscard]] std::unique_ptr<DailyQuestBase> GetRandomQuest(const DailyQuestScene& scene,
                                                                 const std::set<std::string>& excluded,
                                                                 bool immediate, std::int32_t tierIndex,
                                                                 RewardType rewardType) const;
    /// A copy of the first template with this id, or none.
    [[nodiscard]] std::unique_ptr<DailyQuestBase> GetQuest(const DailyQuestScene& scene, std::string_view id,
                                                           std::int32_t tierIndex,
                                                           RewardType rewardType) const;
    [[nodiscard]] std::unique_ptr<DailyQuestBase> GetQuestByName(const DailyQuestScene& scene,
                                                                 std::string_view id,
                                                                 RewardType rewardType) const {
        return GetQuest(scene, id, 0, rewardType);
    }
    /// A fresh quest for a swap: of a template neither current nor used up by the finished quests.
    [[nodiscard]] std::unique_ptr<DailyQuestBase> ChangeQuest(const DailyQuestScene& scene,
                                                              std::span<DailyQuestBase* const> finished,
                                                              std::span<DailyQuestBase* const> current,
                                                              const std::set<std::string>& excluded,
                                                              RewardType rewardType) const;

private:
    [[nodiscard]] const DailyQuestKind* Find(std::string_view id) const;
    [[nodiscard]] static std::unique_ptr<DailyQuestBase> Copy(const DailyQuestKind& questTemplate,
                                                              const DailyQuestScene& scene,
                                                              std::int32_t tierIndex, RewardType rewardType);

    std::vector<std::unique_ptr<DailyQuestKind>> _quests;
};

}  // namespace veloria
