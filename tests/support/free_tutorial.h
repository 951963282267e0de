/*
 * Answers the tutorial interface with fixed values for a player who has finished: no node, step,
 * container or state is current, and windows and the shop may open. The class holds no data, so
 * starting, stopping, completing or deserializing a tutorial changes none of its answers.
 */
#pragma once

#include "game/framework/seams/i_tutorial_service.h"
#include "game/startup/save/serialized_goals.h"

#include <optional>
#include <string>
#include <string_view>

namespace veloria::testing {

/// A tutorial that is over: no step runs and every window may open. Fakes that need one answer override it.
class FreeTutorial : public ITutorialService {
public:
    [[nodiscard]] std::string CurrentNodeId() const override { return {}; }
    [[nodiscard]] bool AreFirstTutorialNodesFinished() const override { return true; }
    [[nodiscard]] bool HasActiveTutorialWithState(std::string_view) const override { return false; }
    [[nodiscard]] bool HasActiveStep() const override { return false; }
    // Null because no node is running, in line with the empty node id and the None node type.
    [[nodiscard]] const TutorialNodeContainer* GetCurrentTutorialContainer() const override {
        return nullptr;
    }
    [[nodiscard]] TutorialNodeType GetCurrentNodeType() const override { return TutorialNodeType::None; }
    // Reports success but starts nothing: HasActiveStep still returns false afterwards.
    bool TryToStartTutorial(std::string_view) override { return true; }
    void StopTutorial() override {}
    [[nodiscard]] bool IsAbleToOpen(const BaseWindow&) const override { return true; }
    [[nodiscard]] bool IsAbleToOpenShop() const override { return true; }
    [[nodiscard]] bool IsCurrentNodeEqualsTo(std::span<const TutorialNodeType>) const override {
        return false;
    }
    [[nodiscard]] bool IsForcedCustomerTutorial() const override { return false; }
    [[nodiscard]] bool IsTutorialTarget(std::string_view) const override { return false; }
    // No value means that no tutorial has to enable the feature first; an empty string would still
    // count as an answer.
    [[nodiscard]] std::optional<std::string> GetTutorialEnablingFeature(FeatureType) const override {
        return std::nullopt;
    }
    [[nodiscard]] TutorialStateBase* TryGetState(TutorialNodeType) const override { return nullptr; }
    void MarkTutorialAsCompleted(std::string_view) override {}
    // Gives default data, and Deserialize ignores what it receives, so a save and load leaves the
    // tutorial finished.
    [[nodiscard]] SerializedTutorialData Serialize() const override { return {}; }
    void Deserialize(const std::optional<SerializedTutorialData>&) override {}
};

}  // namespace veloria::testing
