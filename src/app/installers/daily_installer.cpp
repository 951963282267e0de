/*
 * Builds the daily quests and daily rewards of a scene and ties them to the save and the to-do
 * list. Three design files are loaded into holders, which are bound together with the services,
 * the windows and the saved parts. Everything made here lives in one DailyServices object, which
 * the installer owns. Two subscriptions decide when a player without quests gets the first ones,
 * and destruction disposes the quests service.
 */
#include "app/installers/daily_installer.h"

#include "app/game_options.h"
#include "engine/core/log.h"
#include "game/boosts/i_lootbox_service.h"
#include "game/boosts/lootboxes/lootbox_service_handler.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/goal_events.h"
#include "game/framework/seams/i_big_event_activity.h"
#include "game/framework/seams/i_tutorial_visual_service.h"
#include "game/framework/windows/deferred_windows_service_interface.h"
#include "game/goals/daily/daily_quests_handler.h"
#include "game/goals/daily/daily_quests_service.h"
#include "game/goals/daily/daily_rewards_holder.h"
#include "game/goals/daily/daily_rewards_service.h"
#include "game/goals/daily/reward_window.h"
#include "game/goals/i_to_do_manager.h"
#include "game/goals/todo/to_do_list.h"
#include "game/hud/popups/small/slider_info_window.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/design/design_asset_file.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/persistence/i_saved_part.h"
#include "game/startup/persistence/progress_serializer.h"
#include "game/startup/save/serialized_info.h"

#include <optional>

namespace veloria {

namespace {

/// The to-do list whose lesson is the daily quests: the first quests are drawn once it is taken.
constexpr std::string_view kDailyQuestsList = "TODOLIST_3";

/// What a checkpoint's lootbox holds, for its bubble: each line of the box's contents at its largest amount.
class CheckpointLootboxContents final : public ILootboxContents {
public:
    void Inject(const ILootboxServiceHandler& lootboxes, IFormulasService& formulas,
                IFeaturesAvailabilityService& features) {
        _lootboxes = &lootboxes;
        _formulas = &formulas;
        _features = &features;
    }
    // Turns a box's configuration into rewards that can be shown, without opening or granting
    // anything. The influencers feature is read anew on each call, so the configuration chosen
    // follows its present state.
    [[nodiscard]] std::vector<RewardConfig> Contents(LootBoxType type) const override {
        std::vector<RewardConfig> contents;
        const bool collecting = _features->IsAvailable(FeatureType::Influencers).Value();
        for (const LootBoxReward& line : _lootboxes->GetConfig(type, collecting).LootboxRewards()) {
            std::int64_t amount = 0;
            // A line is left out when its formula cannot be evaluated or gives less than 1. With
            // three lines giving 250, 0 and an error, the result holds one reward, of amount 250.
            if (!_formulas->TryEvaluateRawStringAsFormula(line.MaxValue, amount) || amount < 1) continue;
            contents.emplace_back(line.RewardType, std::nullopt, std::nullopt, amount, 0, std::nullopt,
                                  false);
        }
        return contents;
    }

private:
    const ILootboxServiceHandler* _lootboxes = nullptr;
    IFormulasService* _formulas = nullptr;
    IFeaturesAvailabilityService* _features = nullptr;
};

/// The daily quests' part of the save document.
class DailyQuestsSavedPart final : public ISavedPart {
public:
    // Keeps a reference, so the service has to outlive this part. DailyServices ensures that by
    // declaring the service first.
    explicit DailyQuestsSavedPart(IDailyQuestService& quests) : _quests(quests) {}
    [[nodiscard]] std::string_view Member() const override { return "DailyQuestsData"; }
    void WriteTo(SerializedInfo& save) const override { save.DailyQuestsData = _quests.Serialize(); }
    void ReadFrom(const SerializedInfo& save) override {
        // A save without quests is passed on as null instead of an empty record, leaving the
        // service to decide what a missing one means.
        _quests.Deserialize(save.DailyQuestsData ? &*save.DailyQuestsData : nullptr);
    }

private:
    IDailyQuestService& _quests;
};

/// The daily rewards' part of the save document.
class DailyRewardsSavedPart final : public ISavedPart {
public:
    explicit DailyRewardsSavedPart(IDailyRewardsService& rewards) : _rewards(rewards) {}
    [[nodiscard]] std::string_view Member() const override { return "DailyRewardsData"; }
    void WriteTo(SerializedInfo& save) const override { save.DailyRewardsData = _rewards.Serialize(); }
    // Unlike the quests' part, this hands over the field as it stands and does not translate a
    // missing value.
    void ReadFrom(const SerializedInfo& save) override { _rewards.Deserialize(save.DailyRewardsData); }

private:
    IDailyRewardsService& _rewards;
};

}  // namespace

// Declaration order matters: the saved parts bind references to the two services above them.
// Members are destroyed in reverse, so the parts go before the services they refer to. Those
// references also tie the object to its place in memory, which is why it is made on the heap and
// only its owning pointer moves.
struct DailyServices {
    DailyServices(engine::Scheduler& scheduler, engine::Random& random) : quests(scheduler, random) {}
    DailyQuestsHandler handler;
    DailyRewardsHolder rewards;
    DailyCheckpointHolder checkpoints;
    DailyQuestsService quests;
    DailyRewardsService dailyRewards;
    CheckpointLootboxContents lootboxContents;
    DailyQuestsSavedPart questsPart{quests};
    DailyRewardsSavedPart rewardsPart{dailyRewards};
};

DailyInstaller::DailyInstaller() = default;

DailyInstaller::~DailyInstaller() = default;

// Without the game's options it returns before binding or subscribing to anything, and _services
// stays null.
void DailyInstaller::InstallBindings(engine::Container& container) {
    auto* options = container.TryResolve<GameOptions>();
    if (!options) {
        engine::log::Error("The daily quests and rewards cannot be set up: the game's options are missing");
        return;
    }
    engine::Runtime& runtime = GetRuntime();
    auto services = std::make_unique<DailyServices>(runtime.GetScheduler(), runtime.GetRandom());
    const auto design = options->contentDir / "design";
    std::string error;
    // Each of the three files is read and reported separately. One that fails does not hold up the
    // others, and its holder is still bound below, so the services can be set up.
    if (const auto text = ReadDesignFile(design / "DailyQuestsHandler.json", &error);
        !text || !services->handler.Load(*text, &error))
        engine::log::Error("The daily quests cannot be read from DailyQuestsHandler.json: {}", error);
    if (const auto text = ReadDesignFile(design / "DailyRewardsHolder.json", &error);
        !text || !services->rewards.Load(*text, &error))
        engine::log::Error("The daily rewards cannot be read from DailyRewardsHolder.json: {}", error);
    if (const auto text = ReadDesignFile(design / "DailyCheckpointHolder.json", &error);
        !text || !services->checkpoints.Load(*text, &error))
        engine::log::Error("The daily checkpoints cannot be read from DailyCheckpointHolder.json: {}", error);

    container.Bind<DailyQuestsHandler>().FromInstance(services->handler).WithoutInjection();
    container.Bind<DailyRewardsHolder>().FromInstance(services->rewards).WithoutInjection();
    container.Bind<DailyCheckpointHolder>().FromInstance(services->checkpoints).WithoutInjection();
    container.Bind<CheckpointLootboxContents>()
        .FromInstance(services->lootboxContents)
        .NotAsSelf()
        .As<ILootboxContents>();
    BindInstance<SliderInfoWindow>(container, _sliderInfoWindow);
    BindInstance<RewardWindow, IDailyRewardWindow>(container, _rewardWindow);
    // One object serves both as the quests' interface and as a loadable module, so whoever runs
    // the modules works on the same quests the saved part writes.
    container.Bind<DailyQuestsService>()
        .FromInstance(services->quests)
        .As<IDailyQuestService, IBaseDynamicModule, IDynamicLoadableModule>();
    container.Bind<DailyRewardsService>().FromInstance(services->dailyRewards).As<IDailyRewardsService>();
    // The saved parts got their services through the constructor, so they need no injection, and
    // they are offered only as saved parts.
    container.Bind<DailyQuestsSavedPart>()
        .FromInstance(services->questsPart)
        .WithoutInjection()
        .NotAsSelf()
        .As<ISavedPart>();
    container.Bind<DailyRewardsSavedPart>()
        .FromInstance(services->rewardsPart)
        .WithoutInjection()
        .NotAsSelf()
        .As<ISavedPart>();
    // Until the tutorial's step draws a new player's first quests, they are drawn when the list that teaches
    // them is taken, or at the start of a player who is past it and has none.
    DailyQuestsService& quests = services->quests;
    // The draw happens only if there are no current, finished or future quests. A player with no
    // current quests but two finished ones is left alone, so calling this from both subscriptions
    // cannot replace existing progress. The captured reference points into the heap object, so it
    // stays good when the owning pointer moves below.
    const auto drawFirst = [&quests] {
        if (quests.CurrentQuests().Empty() && quests.FinishedQuests().Empty() &&
            quests.FutureQuests().Count() == 0)
            quests.RerollAllQuests();
    };
    // Covers the player who reaches the list during play. Taking another list, or an event without
    // a list, changes nothing.
    EventsHolder<OnToDoListTaken>::Subscribe(*this, [drawFirst](const OnToDoListTaken& taken) {
        if (taken.List && taken.List->ID == kDailyQuestsList) drawFirst();
    });
    // Covers the player whose save already stands at or beyond that list. Waiting for readiness
    // matters, because before the save is read the quests could look empty when they are not. The
    // to-do manager is resolved inside the callback, so it may be bound after this installer has
    // run.
    ProgressSerializer::IsReady().Subscribe(*this, [&container, drawFirst](const bool& ready) {
        auto* toDo = container.TryResolve<IToDoManager>();
        if (ready && toDo &&
            (toDo->IsToDoListCompleted(kDailyQuestsList) ||
             toDo->CurrentListId().Value() == kDailyQuestsList))
            drawFirst();
    });
    // Kept only now, but the bindings and callbacks above already refer to this same object, whose
    // address the move does not change.
    _services = std::move(services);
}

void DailyInstaller::OnDestroy() {
    // The quests stop counting with the scene.
    if (_services) _services->quests.Dispose();
}

}  // namespace veloria
