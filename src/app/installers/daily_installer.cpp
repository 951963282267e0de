#include "app/installers/daily_installer.h"

#include "app/game_options.h"
#include "engine/core/log.h"
#include "game/boosts/i_lootbox_service.h"
#include "game/framework/windows/deferred_windows_service_interface.h"
#include "game/framework/seams/i_big_event_activity.h"
#include "game/goals/daily/daily_quests_handler.h"
#include "game/goals/daily/daily_quests_service.h"
#include "game/goals/daily/daily_rewards_holder.h"
#include "game/goals/daily/daily_rewards_service.h"
#include "game/goals/daily/reward_window.h"
#include "game/hud/popups/small/slider_info_window.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/design/design_asset_file.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/persistence/i_saved_part.h"
#include "game/startup/save/serialized_info.h"

#include <optional>

namespace veloria {

namespace {

/// The daily quests' part of the save document.
class DailyQuestsSavedPart final : public ISavedPart {
public:
    explicit DailyQuestsSavedPart(IDailyQuestService& quests) : _quests(quests) {}
    [[nodiscard]] std::string_view Member() const override { return "DailyQuestsData"; }
    void WriteTo(SerializedInfo& save) const override { save.DailyQuestsData = _quests.Serialize(); }
    void ReadFrom(const SerializedInfo& save) override {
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
    void ReadFrom(const SerializedInfo& save) override { _rewards.Deserialize(save.DailyRewardsData); }

private:
    IDailyRewardsService& _rewards;
};

}  // namespace

struct DailyServices {
    DailyServices(engine::Scheduler& scheduler, engine::Random& random) : quests(scheduler, random) {}
    DailyQuestsHandler handler;
    DailyRewardsHolder rewards;
    DailyCheckpointHolder checkpoints;
    DailyQuestsService quests;
    DailyRewardsService dailyRewards;
    DailyQuestsSavedPart questsPart{quests};
    DailyRewardsSavedPart rewardsPart{dailyRewards};
};

DailyInstaller::DailyInstaller() = default;

DailyInstaller::~DailyInstaller() = default;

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
    BindInstance<SliderInfoWindow>(container, _sliderInfoWindow);
    BindInstance<RewardWindow, IDailyRewardWindow>(container, _rewardWindow);
    container.Bind<DailyQuestsService>()
        .FromInstance(services->quests)
        .As<IDailyQuestService, IBaseDynamicModule, IDynamicLoadableModule>();
    container.Bind<DailyRewardsService>().FromInstance(services->dailyRewards).As<IDailyRewardsService>();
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
    _services = std::move(services);
}

void DailyInstaller::OnDestroy() {
    // The quests stop counting with the scene.
    if (_services) _services->quests.Dispose();
}

}  // namespace veloria
