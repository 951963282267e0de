/*
 * Decides which tutorial step may start, keeps the list of completed steps and gives the first
 * reward. Game events and callers ask for steps by name; until OnSaveReady the requests are
 * queued, afterwards Start checks them and hands the step to the runner, whose callbacks pause and
 * resume the game and record completion. `_currentStep` is set from that hand-over to the end of
 * the step and drives the window gates. Trigger-driven steps run beside this in their own models,
 * which report back through MarkTutorialAsCompleted. OnSaveReady must follow Deserialize, because
 * it acts on the completed steps and reward flags read there.
 */
#include "game/tutorial/core/tutorial_service.h"

#include "engine/core/log.h"
#include "game/framework/balance/migration_rewards_config.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/goal_events.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/events/simulation_events.h"
#include "game/framework/helpers/dev_config.h"
#include "game/framework/input/i_input_controller.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/seams/i_mini_games_service.h"
#include "game/framework/seams/i_tutorial_visual_service.h"
#include "game/framework/windows/base_window.h"
#include "game/framework/windows/fullscreen_window.h"
#include "game/goals/i_to_do_manager.h"
#include "game/goals/todo/to_do_entity.h"
#include "game/goals/todo/to_do_list.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/persistence/i_runtime_manager.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"
#include "game/startup/save/serialized_info.h"
#include "game/tutorial/core/modular_tutorial_runner.h"
#include "game/tutorial/core/tutorial_node.h"
#include "game/tutorial/core/tutorial_trigger.h"
#include "platform/reports.h"

#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <algorithm>
#include <cctype>

namespace veloria {

namespace {

constexpr std::string_view kScandalistStep = "Scandalist";

bool Contains(std::span<const WindowType> windows, WindowType type) {
    return std::find(windows.begin(), windows.end(), type) != windows.end();
}

// The cast parameter is unsigned because std::tolower is undefined for negative values other than
// EOF, which a plain char can hold for non-ASCII bytes.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

TutorialService::TutorialService() = default;

TutorialService::~TutorialService() { Dispose(); }

void TutorialService::Inject(ModularTutorialRunner& runner, const TutorialNodeContainerHandler& steps,
                             engine::Lazy<IToDoManager> toDo, IMiniGamesService& miniGames,
                             IDevConfig& devConfig, IRuntimeManager& runtime, IFormulasService& formulas,
                             IMigrationRewardsConfig& migration, IBillsData& bills, IInputController& input,
                             IFeaturesAvailabilityService& features, ITutorialVisualService& visual,
                             ITutorialTriggers& triggers, IIntroPlayer& intro,
                             platform::IBackendAnalytics& backendAnalytics) {
    _runner = &runner;
    _steps = &steps;
    _toDo = toDo;
    _miniGames = &miniGames;
    _devConfig = &devConfig;
    _runtime = &runtime;
    _formulas = &formulas;
    _migration = &migration;
    _bills = &bills;
    _input = &input;
    _features = &features;
    _visual = &visual;
    _triggers = &triggers;
    _intro = &intro;
    _backendAnalytics = &backendAnalytics;

    // Most lists and entities may carry no step, so empty names stop here. The result is dropped:
    // an event does not ask again after a refusal.
    const auto start = [this](const std::string& name) {
        if (!name.empty()) TryToStartTutorial(name);
    };
    EventsHolder<OnToDoEntityCompleted>::Subscribe(*this, [start](const OnToDoEntityCompleted& e) {
        if (e.Entity) start(e.Entity->TutorialStepId);
    });
    EventsHolder<OnToDoListCompleted>::Subscribe(*this, [start](const OnToDoListCompleted& e) {
        if (e.List) start(e.List->EndTutorialStepId);
    });
    EventsHolder<OnToDoListTaken>::Subscribe(*this, [start](const OnToDoListTaken& e) {
        if (e.List) start(e.List->StartTutorialStepId);
    });
    EventsHolder<OnScandalStarted>::Subscribe(
        *this, [start](const OnScandalStarted&) { start(std::string(kScandalistStep)); });
    // The equipment's id is itself used as the step name. An id that matches no step ends
    // harmlessly in Start, which finds no container.
    EventsHolder<OnEquipmentPlaced>::Subscribe(*this, [start](const OnEquipmentPlaced& e) {
        if (e.Equipment) start(e.Equipment->ID());
    });
}

// Ending the lifetime drops the event subscriptions made in Inject. The models are then disposed
// without marking their steps as completed, so unfinished ones can be built again from the save.
void TutorialService::Dispose() {
    GetLifetime().End();
    for (auto& model : _tutorialModels) model->Dispose();
}

// Questions.

std::string TutorialService::CurrentNodeId() const {
    const TutorialNode* node = _runner->CurrentNode();
    return node ? node->Id : std::string();
}

// Judged by the player's experience alone; neither the completed steps nor the runner is
// consulted.
bool TutorialService::AreFirstTutorialNodesFinished() const { return PlayerData::CurrentExperience() > 0; }

// Looks only at the trigger-driven models. The step held by the runner is not considered.
bool TutorialService::HasActiveTutorialWithState(std::string_view stateType) const {
    return std::any_of(_tutorialModels.begin(), _tutorialModels.end(), [stateType](const auto& model) {
        return model->CurrentState() && model->CurrentState()->StateName() == stateType;
    });
}

TutorialNodeType TutorialService::GetCurrentNodeType() const {
    const TutorialNode* node = _runner->CurrentNode();
    return node ? node->CurrentType : TutorialNodeType::None;
}

bool TutorialService::IsAbleToOpen(const BaseWindow& window) const {
    if (!_currentStep) return true;
    const auto windows = _runner->AvailableWindows();
    // Without `All` in the list, the window's own type must be there. Even a permitted window
    // stays shut while an advisor is active, which the last line checks.
    if (!Contains(windows, WindowType::All) && !Contains(windows, window.GetWindowType())) return false;
    return !_visual->HasActiveAvatar().Value();
}

// Follows the same window list as IsAbleToOpen but ignores the advisor, so the shop can open while
// one is speaking.
bool TutorialService::IsAbleToOpenShop() const {
    if (!_currentStep) return true;
    const auto windows = _runner->AvailableWindows();
    return Contains(windows, WindowType::All) || Contains(windows, WindowType::IAPStore);
}

bool TutorialService::IsCurrentNodeEqualsTo(std::span<const TutorialNodeType> types) const {
    const TutorialNode* node = _runner->CurrentNode();
    return _currentStep && node && std::find(types.begin(), types.end(), node->CurrentType) != types.end();
}

bool TutorialService::IsForcedCustomerTutorial() const {
    return IsCurrentNodeEqualsTo({TutorialNodeType::ForceBuyEquipment, TutorialNodeType::WatchCustomer});
}

bool TutorialService::IsTutorialTarget(std::string_view constructableId) const {
    const TutorialNode* node = _runner->CurrentNode();
    // The empty id has to be refused here, since `find` below would report it as present in every
    // node id.
    if (!_currentStep || !node || node->HidePointer || constructableId.empty()) return false;
    if (node->CurrentType != TutorialNodeType::Equipment &&
        node->CurrentType != TutorialNodeType::SkipConstructionTimer)
        return false;
    // A substring match, not equality: a node id of "chair_2_left" makes "chair_2" a target, and
    // also "chair".
    return node->Id.find(constructableId) != std::string::npos;
}

// Only the first such step in design order is returned. Trigger-driven steps are not among the
// candidates.
std::optional<std::string> TutorialService::GetTutorialEnablingFeature(FeatureType feature) const {
    const auto steps = _steps->GetContainersEnablingFeature(feature);
    if (steps.empty()) return std::nullopt;
    return steps.front()->Id();
}

TutorialStateBase* TutorialService::TryGetState(TutorialNodeType type) const {
    return _runner->TryGetState(type);
}

// Compares exactly, unlike GetContainer, so callers should record a step under its own id rather
// than the spelling they were given.
bool TutorialService::IsCompleted(std::string_view stepName) const {
    return std::find(_completedSteps.begin(), _completedSteps.end(), stepName) != _completedSteps.end();
}

// Keeps the list free of empty names and duplicates, in order of first completion; Serialize
// writes it as it stands.
void TutorialService::MarkTutorialAsCompleted(std::string_view stepName) {
    if (!stepName.empty() && !IsCompleted(stepName)) _completedSteps.emplace_back(stepName);
}

// Starting and stopping steps.

bool TutorialService::TryToStartTutorial(std::string_view stepName) {
    if (stepName.empty()) return true;
    if (!_ready) {
        // The completed steps are not known yet: the request waits for the saved game.
        _held.emplace_back(stepName);
        return true;
    }
    return Start(stepName);
}

// False means the step was refused in the present state: a mini-game, a step in play, skipped
// tutorials or irrelevance. True covers a started step and also the cases with nothing to play:
// lessons off, an unknown name, or a completed step that is not reusable.
bool TutorialService::Start(std::string_view stepName) {
    if (!_guided) return true;
    if (_miniGames->IsRunning() || _devConfig->SkipTutorial() || _currentStep || _runner->HoldsStep())
        return false;
    const TutorialNodeContainer* step = _steps->GetContainer(stepName);
    if (!step) return true;
    // A step is remembered by its own id, however a caller spells it, so that it never replays.
    const std::string& name = step->Id();
    // Both spellings are tested because the lookup ignores case and the list does not. For a
    // request "scandalist" the step's id "Scandalist" is the one normally recorded.
    if ((IsCompleted(name) || IsCompleted(stepName)) && !step->IsReusable()) {
        engine::log::Info("Already have this tutor completed: {}", name);
        return true;
    }
    if (!IsRelevant(*step)) {
        engine::log::Info("Already have this tutor not relevant: {}", name);
        return false;
    }
    // Set before StartStep, which runs the start callback at once. Assigned afterwards, it could
    // overwrite the null that OnStepEnded stores. The lambdas capture `name` as a copied string,
    // not as a reference into the step.
    _currentStep = step;
    _runner->StartStep(*step, [this, name] { OnStepStarted(name); }, [this, name] { OnStepEnded(name); });
    return true;
}

bool TutorialService::IsRelevant(const TutorialNodeContainer& step) const {
    IToDoManager& toDo = _toDo.Get();
    // A step that is not event-driven needs some to-do list, either among the current lists or as
    // the selected one.
    if (!step.IsEventDriven() && toDo.CurrentLists().Count() == 0 && !toDo.CurrentList().Value())
        return false;
    for (const ToDoList* list : toDo.CompletedLists())
        if (list && list->ID == step.Id() && list->EndTutorialStepId != step.Id()) return false;
    return true;
}

void TutorialService::StopTutorial() {
    // A step the runner has taken ends through its own end callback; only one it never took is dropped here.
    if (_runner->HoldsStep()) return;
    _currentStep = nullptr;
}

void TutorialService::OnStepStarted(const std::string& stepName) {
    // Paired with ResumeGame in OnStepEnded, as CacheZoom below is with the restoring of the
    // cached position. A change to one side needs the same on the other.
    _runtime->PauseGame();
    OnAnalyticsEvent::Push("tutorial_step_start", {{"id", stepName}});
    _backendAnalytics->LogEvent("tutorial_start", {{"step", Lower(stepName)}});
    _input->CacheZoom();
}

void TutorialService::OnStepEnded(const std::string& stepName) {
    // Recorded before the finish event, so its listeners already see the step as completed.
    // `_currentStep` is cleared last, so a listener that asks for another step during the event is
    // refused by Start.
    MarkTutorialAsCompleted(stepName);
    OnAnalyticsEvent::Push("tutorial_step_completed", {{"id", stepName}});
    EventsHolder<OnTutorialFinished>::Invoke(OnTutorialFinished{stepName});
    _runtime->ResumeGame();
    // The camera is left alone while a fullscreen window is open.
    if (!FullscreenWindow::CurrentWindow()) _input->TryRestoreCachedPosition(0.3f, true, false);
    _currentStep = nullptr;
}

// Walks all described values of FeatureType and switches on those the step leaves enabled as a
// whole. Features the step blocks are not switched off here.
void TutorialService::EnableFeaturesOf(const TutorialNodeContainer& step) {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<FeatureType>>([&](auto feature) {
        if (feature.value != FeatureType::None && step.IsEnablingFeature(feature.value))
            _features->AffectAvailability(feature.value, true);
    });
}

// The saved game.

SerializedTutorialData TutorialService::Serialize() const {
    // The values are matched by position, so their order must follow the fields of
    // SerializedTutorialData.
    return SerializedTutorialData{_isTutorialRewardGained, _isRewardedAfterUpdate, _completedSteps};
}

// A missing record is read as a default one, which clears the list. Names pass through
// MarkTutorialAsCompleted, so a stored "A", "", "A" becomes just "A".
void TutorialService::Deserialize(const std::optional<SerializedTutorialData>& record) {
    const SerializedTutorialData data = record.value_or(SerializedTutorialData{});
    _completedSteps.clear();
    for (const std::string& step : data.completedSteps) MarkTutorialAsCompleted(step);
    _isTutorialRewardGained = data.IsTutorialRewardGained;
    _isRewardedAfterUpdate = data.IsRewardedAfterUpdate;
}

void TutorialService::WriteTo(SerializedInfo& save) const { save.TutorialData = Serialize(); }

void TutorialService::ReadFrom(const SerializedInfo& save) {
    Deserialize(static_cast<const std::optional<SerializedTutorialData>&>(save.TutorialData));
}

void TutorialService::OnSaveReady() {
    if (_ready) return;
    // Set before the work below, so that steps requested while it runs go straight to Start
    // instead of into the queue.
    _ready = true;
    // What every completed step switched on is on again, whatever the load switched off.
    for (const std::string& name : _completedSteps)
        if (const TutorialNodeContainer* step = _steps->GetContainer(name)) EnableFeaturesOf(*step);
    // Covers players without lessons, and saves that have the reward but no completed step: reward
    // gained, an empty list and level 3 get the finished-tutorial features, while level 0 does
    // not.
    if (!_guided || (_isTutorialRewardGained && _completedSteps.empty() && PlayerData::CurrentLevel() >= 1))
        for (FeatureType feature : kFinishedTutorialFeatures) _features->AffectAvailability(feature, true);

    for (const TutorialNodeContainer& step : _steps->TriggeringConfigs()) {
        // A completed trigger-driven step gets no model, even if it is marked reusable.
        if (!_guided || IsCompleted(step.Id())) continue;
        // The model keeps a pointer to the step, so the handler's steps must not be replaced while
        // models are running. A step whose triggers are already active may begin inside
        // Initialize.
        auto& model = _tutorialModels.emplace_back(std::make_unique<TutorialModel>(step, *this, *_triggers));
        model->Initialize();
    }

    // The requests made while the save was read, in the order they were made.
    for (const std::string& name : std::exchange(_held, {})) {
        const TutorialNodeContainer* step = _steps->GetContainer(name);
        if (step && (IsCompleted(name) || IsCompleted(step->Id())) && !step->IsReusable()) {
            // A held step that is already completed is not replayed, but its features are still
            // switched on.
            EnableFeaturesOf(*step);
            continue;
        }
        // Once one request starts a step, Start refuses the following ones while it is in play,
        // and they are not queued again. The order of the requests therefore decides.
        Start(name);
    }
    RunFirstStart();
}

// Leads a guided newcomer through the manicure game, the intro and the first reward, in that
// order. Without lessons the reward comes at once; with the reward already gained only the intro
// is hidden.
void TutorialService::RunFirstStart() {
    if (!_guided) {
        GiveFirstReward();
        return;
    }
    if (_isTutorialRewardGained) {
        _intro->Hide();
        return;
    }
    const auto afterMiniGame = [this] {
        // The first run's game and its gems are kept, so that a restart goes on to the intro.
        OnTutorialProgress::Invoke();
        if (_devConfig->SkipTutorial()) {
            GiveFirstReward();
            return;
        }
        // The reward waits for the intro's callback, so leaving during the intro keeps it unpaid
        // and the next start comes back here.
        _intro->Show([this] { GiveFirstReward(); });
    };
    // A game whose guided first run was played (and paid) before a restart is not played again.
    if (const IMiniGameData* manicure = _miniGames->GetMiniGameData(MiniGameType::Manicure);
        manicure != nullptr && manicure->RunCount() > 0) {
        afterMiniGame();
        return;
    }
    // On false the continuation is called by hand, since otherwise neither the intro nor the
    // reward would follow.
    if (!_miniGames->Start(MiniGameType::Manicure, MiniGameRunSource::BeforeMainGame, afterMiniGame)) {
        engine::log::Error("The first run's manicure game could not start; the intro follows at once");
        afterMiniGame();
    }
}

void TutorialService::GiveFirstReward() {
    if (_isTutorialRewardGained) return;
    // Chooses between two rewards. Level 0, or a save already flagged, gets the welcome reward;
    // level 1 or higher without the flag gets the migration reward for its level.
    if (_isRewardedAfterUpdate || PlayerData::CurrentLevel() < 1) {
        _isRewardedAfterUpdate = true;
        _toDo.Get().ActivateFirstToDoListIfNeedsTo();
        // Both flags are set before the reward event, so a second call from a listener returns at
        // the first check and the save requested below records the reward as given.
        _isTutorialRewardGained = true;
        OnGetReward reward;
        for (RewardType type : {RewardType::Soft, RewardType::Hard})
            reward.Rewards.emplace_back(type, std::nullopt, std::nullopt, _formulas->GetWelcomeReward(type),
                                        0.0, std::nullopt, false);
        reward.Sender = TypeIdentity(std::string(TypeName));
        reward.SubSource = "first_start";
        EventsHolder<OnGetReward>::Invoke(reward);
        OnNeedsToSave::Invoke();
        // A guided player keeps the welcome reward from now on; without the lessons the first payment saves
        // it.
        if (_guided) OnTutorialProgress::Invoke();
        return;
    }
    const LevelMigrationReward migration = _migration->GetReward(PlayerData::CurrentLevel());
    OnMigrationRewarded record;
    record.Soft = migration.SoftReward;
    // A paying player gets 1000 on top of the hard amount for the level: a HardReward of 50
    // becomes 1050, and stays 50 for others.
    record.Hard = migration.HardReward + (_bills->IsPayer().Value() ? 1000 : 0);
    // The flags change only when the reward is collected. If the game closes before that, the save
    // still shows it as not gained and it can be offered again. The callback holds `this`, so the
    // service must still exist when it runs.
    record.CollectCallback = [this] {
        _isRewardedAfterUpdate = true;
        _isTutorialRewardGained = true;
        _toDo.Get().ActivateFirstToDoListIfNeedsTo();
        OnNeedsToSave::Invoke();
        OnTutorialProgress::Invoke();
    };
    EventsHolder<OnMigrationRewarded>::Invoke(record);
}

}  // namespace veloria
