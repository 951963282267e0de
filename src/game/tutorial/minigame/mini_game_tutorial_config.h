#pragma once

#include "game/framework/seams/i_mini_games_service.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace veloria {

/// One step of a mini game's guided run as designers write it
/// (content/design/MiniGameTutorialConfigHolder.json). `Kind` names the step: "AwaitNextStage" (waits for the
/// stage whose class `ID` names), "NailFormer" (files one side of the nail: `DesirableSide` "Left", "Right"
/// or "Front"), "PressButton" (taps the scene object `ButtonName`, the hand on its `SideToPointAt`) or
/// "PressSlider" (drags the slider named by `ID` to the game's colour, within `Deviation`).
struct MiniGameTutorialStepConfig {
    std::string Kind;
    std::string ID;
    std::string DesirableSide = "None";
    std::string ButtonName;
    std::string SideToPointAt = "UpperCenter";
    float PointerScaleMultiplier = 1.5f;
    int TopLayer = 1005;
    float Deviation = 0.05f;
    bool IsPointerAbove = false;
};
BOOST_DESCRIBE_STRUCT(MiniGameTutorialStepConfig, (),
                      (Kind, ID, DesirableSide, ButtonName, SideToPointAt, PointerScaleMultiplier, TopLayer,
                       Deviation, IsPointerAbove))

/// A mini game type's guided run: its steps in order. Step ids are unique within it.
struct MiniGameTutorialConfig {
    MiniGameType GameType = MiniGameType::None;
    std::vector<MiniGameTutorialStepConfig> Steps;
};
BOOST_DESCRIBE_STRUCT(MiniGameTutorialConfig, (), (GameType, Steps))

/// Every guided run, by mini game type.
struct MiniGameTutorialConfigHolder {
    std::vector<MiniGameTutorialConfig> _configs;

    /// The first config of that type, none without one.
    [[nodiscard]] const MiniGameTutorialConfig* GetConfig(MiniGameType type) const {
        for (const MiniGameTutorialConfig& config : _configs)
            if (config.GameType == type) return &config;
        return nullptr;
    }
};
BOOST_DESCRIBE_STRUCT(MiniGameTutorialConfigHolder, (), (_configs))

}  // namespace veloria
