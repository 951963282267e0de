#pragma once

#include "game/framework/seams/i_tutorial_service.h"
#include "game/startup/save/serialized_goals.h"

#include <optional>
#include <string>
#include <string_view>

namespace veloria::testing {

/// A tutorial that is over: no step runs and every window may open.
class FreeTutorial final : public ITutorialService {
public:
    [[nodiscard]] bool HasActiveStep() const override { return false; }
    [[nodiscard]] bool IsAbleToOpen(const BaseWindow&) const override { return true; }
    [[nodiscard]] SerializedTutorialData Serialize() const override { return {}; }
    void Deserialize(const std::optional<SerializedTutorialData>&) override {}
    void StopTutorial() override {}
    void TryToStartTutorial(std::string_view) override {}
    [[nodiscard]] std::optional<std::string> GetTutorialEnablingFeature(FeatureType) const override {
        return std::nullopt;
    }
    [[nodiscard]] bool IsCurrentNodeEqualsTo(std::string_view) const override { return false; }
    [[nodiscard]] bool HasActiveTutorialWithState(std::string_view) const override { return false; }
};

}  // namespace veloria::testing
