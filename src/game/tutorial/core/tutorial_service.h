#pragma once

#include "engine/core/lifetime.h"
#include "engine/inject/container.h"
#include "game/framework/seams/i_tutorial_service.h"
#include "game/simulation/simulation_services.h"
#include "game/startup/persistence/i_saved_part.h"
#include "game/startup/save/serialized_goals.h"
#include "game/tutorial/core/tutorial_model.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class IBackendAnalytics;
}

namespace veloria {

class IBillsData;
class IDevConfig;
class IFormulasService;
class IInputController;
class IMigrationRewardsConfig;
class IMiniGamesService;
class IRuntimeManager;
class ITutorialTriggers;
class ITutorialVisualService;
class IToDoManager;
class ModularTutorialRunner;
class TutorialNodeContainerHandler;

/// How the first run shows its intro clip: `onDone` runs once, when it ends or is skipped, or at once when
/// there is no clip.
class IIntroPlayer {
public:
    virtual ~IIntroPlayer() = default;
    virtual void Show(std::function<void()> onDone) = 0;
    virtual void Hide() = 0;
};

/// The one place that knows whether a tutorial step runs and what the player may do meanwhile: it starts
/// steps by name as game events ask, hands them to the runner, remembers the completed ones, plays the first
/// run (the guided mini game, the intro, the welcome reward) and keeps the trigger-driven steps alive. Its
/// part of the save is `TutorialData`.
class TutorialService final : public ITutorialService,
                              public ICustomerTutorial,
                              public ISavedPart,
                              public engine::Owner {
public:
    static constexpr std::string_view TypeName = "TutorialService";
    /// What a finished tutorial had switched on in saves made before the guided tutorial existed.
    static constexpr std::array<FeatureType, 8> kFinishedTutorialFeatures = {
        FeatureType::Construction,      FeatureType::Market,          FeatureType::ServicesByLevel,
        FeatureType::Scandalists,       FeatureType::SocialCampaigns, FeatureType::RestEmployees,
        FeatureType::RandomEventsSpawn, FeatureType::Influencers};

    TutorialService();
    ~TutorialService() override;

    void Inject(ModularTutorialRunner& runner, const TutorialNodeContainerHandler& steps,
                engine::Lazy<IToDoManager> toDo, IMiniGamesService& miniGames, IDevConfig& devConfig,
                IRuntimeManager& runtime, IFormulasService& formulas, IMigrationRewardsConfig& migration,
                IBillsData& bills, IInputController& input, IFeaturesAvailabilityService& features,
                ITutorialVisualService& visual, ITutorialTriggers& triggers, IIntroPlayer& intro,
                platform::IBackendAnalytics& backendAnalytics);

    // ITutorialService.
    [[nodiscard]] std::string CurrentNodeId() const override;
    [[nodiscard]] bool AreFirstTutorialNodesFinished() const override;
    [[nodiscard]] bool HasActiveTutorialWithState(std::string_view stateType) const override;
    [[nodiscard]] bool HasActiveStep() const override { return _currentStep != nullptr; }
    [[nodiscard]] const TutorialNodeContainer* GetCurrentTutorialContainer() const override {
        return _currentStep;
    }
    [[nodiscard]] TutorialNodeType GetCurrentNodeType() const override;
    bool TryToStartTutorial(std::string_view stepName) override;
    void StopTutorial() override;
    [[nodiscard]] bool IsAbleToOpen(const BaseWindow& window) const override;
    [[nodiscard]] bool IsAbleToOpenShop() const override;
    using ITutorialService::IsCurrentNodeEqualsTo;
    [[nodiscard]] bool IsCurrentNodeEqualsTo(std::span<const TutorialNodeType> types) const override;
    [[nodiscard]] bool IsForcedCustomerTutorial() const override;
    [[nodiscard]] bool IsTutorialTarget(std::string_view constructableId) const override;
    [[nodiscard]] std::optional<std::string> GetTutorialEnablingFeature(FeatureType feature) const override;
    [[nodiscard]] TutorialStateBase* TryGetState(TutorialNodeType type) const override;
    void MarkTutorialAsCompleted(std::string_view stepName) override;
    [[nodiscard]] SerializedTutorialData Serialize() const override;
    void Deserialize(const std::optional<SerializedTutorialData>& record) override;

    // ISavedPart.
    [[nodiscard]] std::string_view Member() const override { return "TutorialData"; }
    void WriteTo(SerializedInfo& save) const override;
    void ReadFrom(const SerializedInfo& save) override;

    /// Off: no step ever starts, and the first run is only the welcome reward, with every feature a lesson
    /// opens switched on.
    void SetGuided(bool guided) { _guided = guided; }
    /// The saved game was applied (or a new game set up): held requests are handled and the first run plays.
    void OnSaveReady();
    /// The completed steps, in the order they were completed.
    [[nodiscard]] const std::vector<std::string>& CompletedSteps() const { return _completedSteps; }
    [[nodiscard]] const std::vector<std::unique_ptr<TutorialModel>>& Models() const {
        return _tutorialModels;
    }
    /// Ends every subscription and model (with the scene).
    void Dispose();

private:
    [[nodiscard]] bool IsCompleted(std::string_view stepName) const;
    [[nodiscard]] bool IsRelevant(const TutorialNodeContainer& step) const;
    bool Start(std::string_view stepName);
    void EnableFeaturesOf(const TutorialNodeContainer& step);
    void OnStepStarted(const std::string& stepName);
    void OnStepEnded(const std::string& stepName);
    void RunFirstStart();
    void GiveFirstReward();

    ModularTutorialRunner* _runner = nullptr;
    const TutorialNodeContainerHandler* _steps = nullptr;
    engine::Lazy<IToDoManager> _toDo;
    IMiniGamesService* _miniGames = nullptr;
    IDevConfig* _devConfig = nullptr;
    IRuntimeManager* _runtime = nullptr;
    IFormulasService* _formulas = nullptr;
    IMigrationRewardsConfig* _migration = nullptr;
    IBillsData* _bills = nullptr;
    IInputController* _input = nullptr;
    IFeaturesAvailabilityService* _features = nullptr;
    ITutorialVisualService* _visual = nullptr;
    ITutorialTriggers* _triggers = nullptr;
    IIntroPlayer* _intro = nullptr;
    platform::IBackendAnalytics* _backendAnalytics = nullptr;

    std::vector<std::unique_ptr<TutorialModel>> _tutorialModels;
    const TutorialNodeContainer* _currentStep = nullptr;
    std::vector<std::string> _completedSteps;
    bool _isTutorialRewardGained = false;
    bool _isRewardedAfterUpdate = false;
    /// The saved game has been applied: requests are handled as they come.
    bool _ready = false;
    bool _guided = true;
    /// Requests made before the saved game was applied, in the order they were made.
    std::vector<std::string> _held;
};

}  // namespace veloria
