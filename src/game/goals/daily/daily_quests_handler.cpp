/*
 * Turns the designers' JSON into quest templates and makes working copies of them on request. Load
 * replaces the whole catalogue or leaves it alone, and the draws and lookups hand the chosen
 * template to Copy, which sets the tier and reward type and binds the salon. Templates stay
 * unchanged by this, so one can serve many copies. A returned quest belongs to the caller and has
 * not been subscribed here; a null result means nothing fitted.
 */
#include "game/goals/daily/daily_quests_handler.h"

#include "engine/core/random.h"
#include "engine/data/json_describe.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/features/feature_type.h"
#include "game/startup/save/serialized_goals.h"

#include <boost/describe/class.hpp>

#include <cmath>

namespace veloria {

namespace {

// One flat record serves every kind, including fields that a single kind uses. A field added here
// must also be listed in the description below, since the JSON reader works from that list.
struct QuestTemplateRecord {
    std::string Kind;
    std::string Id;
    std::int32_t LevelRequire = 0;
    std::string AdditionalData;
    std::string DescriptionTag;
    std::vector<std::int32_t> Tiers;
    DailyQuestBase::Type TargetType = DailyQuestBase::Type::PlotScene;
    FeatureType FeatureDependency = FeatureType::None;
    WorkType TargetWorkType{};
    std::string EmployeeId;
};
BOOST_DESCRIBE_STRUCT(QuestTemplateRecord, (),
                      (Kind, Id, LevelRequire, AdditionalData, DescriptionTag, Tiers, TargetType,
                       FeatureDependency, TargetWorkType, EmployeeId))

struct HandlerRecord {
    std::vector<QuestTemplateRecord> _quests;
};
BOOST_DESCRIBE_STRUCT(HandlerRecord, (), (_quests))

}  // namespace

DailyQuestsHandler::DailyQuestsHandler() = default;
DailyQuestsHandler::~DailyQuestsHandler() = default;
DailyQuestsHandler::DailyQuestsHandler(DailyQuestsHandler&&) noexcept = default;
DailyQuestsHandler& DailyQuestsHandler::operator=(DailyQuestsHandler&&) noexcept = default;

// Builds the new templates in a local list and swaps it in at the end, so an entry that fails
// halfway through leaves the previous catalogue in place. Each check names the entry in its
// message, which is why the strings are moved out of the record only after the last check has
// passed.
bool DailyQuestsHandler::Load(std::string_view json, std::string* error) {
    auto record = engine::FromJsonText<HandlerRecord>(json, error);
    if (!record) return false;
    const auto fail = [&](std::string what) {
        if (error) *error = std::move(what);
        return false;
    };
    std::vector<std::unique_ptr<DailyQuestKind>> quests;
    std::set<std::string> ids;
    for (QuestTemplateRecord& entry : record->_quests) {
        auto quest = MakeDailyQuest(entry.Kind);
        if (!quest) return fail("the quest \"" + entry.Id + "\" has the unknown kind \"" + entry.Kind + "\"");
        if (entry.Id.empty()) return fail("a quest of the kind \"" + entry.Kind + "\" has no Id");
        if (!ids.insert(entry.Id).second) return fail("the quest id \"" + entry.Id + "\" is used twice");
        if (entry.Tiers.empty()) return fail("the quest \"" + entry.Id + "\" has no tiers");
        if (entry.DescriptionTag.empty()) return fail("the quest \"" + entry.Id + "\" has no DescriptionTag");
        quest->Id = std::move(entry.Id);
        quest->LevelRequire = entry.LevelRequire;
        quest->AdditionalData = std::move(entry.AdditionalData);
        quest->DescriptionTag = std::move(entry.DescriptionTag);
        quest->Tiers = std::move(entry.Tiers);
        quest->TargetType = entry.TargetType;
        quest->FeatureDependency = entry.FeatureDependency;
        // The work type and employee exist on this kind alone; for other kinds the two values in
        // the record are dropped.
        if (auto* tutorial = dynamic_cast<UpgradeEquipmentTutorialQuest*>(quest.get())) {
            tutorial->TargetWorkType = entry.TargetWorkType;
            tutorial->EmployeeId = std::move(entry.EmployeeId);
        }
        quests.push_back(std::move(quest));
    }
    _quests = std::move(quests);
    return true;
}

void DailyQuestsHandler::Add(std::unique_ptr<DailyQuestKind> questTemplate) {
    // Ids are not checked here as they are in Load. If an id is repeated, lookups find the
    // template added first.
    _quests.push_back(std::move(questTemplate));
}

std::map<std::string, FeatureType> DailyQuestsHandler::GetQuestFeatureDependencies() const {
    std::map<std::string, FeatureType> features;
    // A repeated id keeps its first feature, which agrees with Find returning the first match.
    for (const auto& quest : _quests) features.emplace(quest->Id, quest->FeatureDependency);
    return features;
}

const DailyQuestKind* DailyQuestsHandler::Find(std::string_view id) const {
    for (const auto& quest : _quests) {
        if (quest->Id == id) return quest.get();
    }
    return nullptr;
}

std::unique_ptr<DailyQuestBase> DailyQuestsHandler::Copy(const DailyQuestKind& questTemplate,
                                                         const DailyQuestScene& scene, std::int32_t tierIndex,
                                                         RewardType rewardType) {
    // The tier and salon are in place before the copy leaves this method, so a caller may
    // subscribe it straight away.
    auto copy = questTemplate.CopyDesign();
    copy->SetRun(tierIndex, rewardType);
    copy->Bind(scene.salon);
    return copy;
}

std::unique_ptr<DailyQuestBase> DailyQuestsHandler::GetRandomQuest(const DailyQuestScene& scene,
                                                                   const std::set<std::string>& excluded,
                                                                   bool immediate, std::int32_t tierIndex,
                                                                   RewardType rewardType) const {
    std::vector<const DailyQuestKind*> candidates;
    for (const auto& quest : _quests) {
        if (!excluded.contains(quest->Id) && quest->CanAddQuest()) candidates.push_back(quest.get());
    }
    // Must come before the draw: with no candidates the upper bound below would be -1.
    if (candidates.empty()) return nullptr;
    // The upper bound is the last index, so three candidates give the bounds 0 and 2.
    const auto picked = static_cast<std::size_t>(
        scene.random.Range(std::int64_t{0}, static_cast<std::int64_t>(candidates.size()) - 1));
    auto quest = Copy(*candidates[picked], scene, tierIndex, rewardType);
    std::int64_t stamp = GameClock::TimeAtBegin().value_or(GameClock::DeviceNow());
    // With the delay of 0.1 minutes this adds 6000 milliseconds. Rounding absorbs the inexact
    // binary form of 0.1.
    if (!immediate) stamp += static_cast<std::int64_t>(std::llround(kCooldownMinutes * 60'000.0));
    quest->SetAvailableTime(stamp);
    return quest;
}

std::unique_ptr<DailyQuestBase> DailyQuestsHandler::GetQuest(const DailyQuestScene& scene,
                                                             std::string_view id, std::int32_t tierIndex,
                                                             RewardType rewardType) const {
    const DailyQuestKind* quest = Find(id);
    return quest ? Copy(*quest, scene, tierIndex, rewardType) : nullptr;
}

// Draws a template and, when the finished quests hold it already, moves the copy on to a later
// tier. The caller's exclusions are extended, not replaced. The result is null when nothing is
// eligible or the drawn template has no tier left.
std::unique_ptr<DailyQuestBase> DailyQuestsHandler::ChangeQuest(const DailyQuestScene& scene,
                                                                std::span<DailyQuestBase* const> finished,
                                                                std::span<DailyQuestBase* const> current,
                                                                const std::set<std::string>& excludedIds,
                                                                RewardType rewardType) const {
    std::set<std::string> excluded = excludedIds;
    // How many times each finished template has come round; a template used up at every tier is excluded.
    std::map<std::string, std::int32_t> counts;
    for (const DailyQuestBase* quest : finished) {
        const DailyQuestKind* questTemplate = Find(quest->Id);
        if (!questTemplate) continue;
        const auto tiers = static_cast<std::int32_t>(questTemplate->Tiers.size());
        // A single tier leaves nothing to come back for, so one finish is enough to exclude the
        // template.
        if (tiers == 1) {
            excluded.insert(quest->Id);
        } else if (auto it = counts.find(quest->Id); it != counts.end()) {
            if (++it->second >= tiers) excluded.insert(quest->Id);
        } else {
            // The count starts at 0 on the first finish, so it holds the index of the tier last
            // reached: one finish gives 0, two give 1.
            counts.emplace(quest->Id, 0);
        }
    }
    for (const DailyQuestBase* quest : current) {
        if (Find(quest->Id)) excluded.insert(quest->Id);
    }
    auto drawn = GetRandomQuest(scene, excluded, false, 0, rewardType);
    if (!drawn) return drawn;
    const auto it = counts.find(drawn->Id);
    // A template that was not among the finished ones stays at tier 0, as it was drawn.
    if (it == counts.end()) return drawn;
    const auto tiers = static_cast<std::int32_t>(drawn->Tiers.size());
    // With three tiers, a count of 1 leads to tier index 2, the last one; a count of 2 would lead
    // to index 3 and gives null instead.
    if (it->second + 1 > tiers - 1) return nullptr;
    SerializedQuest record;
    record.QuestId = drawn->Id;
    // Carries the stamp from the draw into the record, so the swap delay is still there after
    // Deserialize.
    record.AvailableAt = drawn->AvailableAt;
    record.TierIndex = it->second + 1;
    record.RewardType = rewardType;
    drawn->Deserialize(record);
    return drawn;
}

}  // namespace veloria
