#pragma once

#include "game/framework/seams/i_tutorial_service.h"
#include "game/startup/save/serialized_goals.h"

#include <array>
#include <functional>
#include <string_view>

namespace veloria {

class IFormulasService;

/// Stands for a finished tutorial until the real one is built: no step ever runs, every window may open,
/// the features a finished tutorial opens are switched on once its save part is back, and a new player gets
/// the welcome reward once the saved game is ready.
class InertTutorialService final : public ITutorialService {
public:
    static constexpr std::string_view TypeName = "TutorialService";
    /// What the tutorial's steps switch on as the player goes through them.
    static constexpr std::array<std::string_view, 8> kFinishedTutorialFeatures = {
        "Construction",    "Market",        "ServicesByLevel",   "Scandalists",
        "SocialCampaigns", "RestEmployees", "RandomEventsSpawn", "Influencers"};

    void Inject(IFormulasService& formulas) { _formulas = &formulas; }
    /// How a feature is switched on (the feature availability service's switch).
    void SetFeatureSwitch(std::function<void(std::string_view feature)> switchOn) {
        _switchOn = std::move(switchOn);
    }

    [[nodiscard]] std::string CurrentNodeId() const override { return {}; }
    [[nodiscard]] bool AreFirstTutorialNodesFinished() const override { return true; }
    [[nodiscard]] bool HasActiveTutorialWithState(std::string_view) const override { return false; }
    [[nodiscard]] bool HasActiveStep() const override { return false; }
    [[nodiscard]] const TutorialNodeContainer* GetCurrentTutorialContainer() const override {
        return nullptr;
    }
    [[nodiscard]] TutorialNodeType GetCurrentNodeType() const override { return TutorialNodeType::None; }
    bool TryToStartTutorial(std::string_view) override { return true; }
    void StopTutorial() override {}
    [[nodiscard]] bool IsAbleToOpen(const BaseWindow&) const override { return true; }
    [[nodiscard]] bool IsAbleToOpenShop() const override { return true; }
    [[nodiscard]] bool IsCurrentNodeEqualsTo(std::span<const TutorialNodeType>) const override {
        return false;
    }
    [[nodiscard]] bool IsForcedCustomerTutorial() const override { return false; }
    [[nodiscard]] bool IsTutorialTarget(std::string_view) const override { return false; }
    [[nodiscard]] std::optional<std::string> GetTutorialEnablingFeature(FeatureType) const override {
        return std::nullopt;
    }
    [[nodiscard]] TutorialStateBase* TryGetState(TutorialNodeType) const override { return nullptr; }
    void MarkTutorialAsCompleted(std::string_view) override {}
    [[nodiscard]] SerializedTutorialData Serialize() const override { return _record; }
    void Deserialize(const std::optional<SerializedTutorialData>& record) override;

    /// The saved game has been applied: a player who never had the welcome reward gets it now.
    void OnSaveReady();

private:
    IFormulasService* _formulas = nullptr;
    std::function<void(std::string_view)> _switchOn;
    SerializedTutorialData _record;
};

}  // namespace veloria
