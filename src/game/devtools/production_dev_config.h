/*
 * Answers each development switch with a constant and holds no state, so the answers are the same
 * whenever and in whatever order they are asked for.
 */
#pragma once

#include "game/framework/helpers/dev_config.h"

namespace veloria {

/// The switches as the game ships: nothing skipped, the save written indented.
class ProductionDevConfig final : public IDevConfig {
public:
    [[nodiscard]] bool SkipTutorial() const override { return false; }
    [[nodiscard]] bool SkipBalanceGroupApply() const override { return false; }
    [[nodiscard]] bool SkipLootboxes() const override { return false; }
    [[nodiscard]] bool SkipRewards() const override { return false; }
    [[nodiscard]] bool SkipOffers() const override { return false; }
    [[nodiscard]] bool SkipWelcomeScreen() const override { return false; }
    // The only switch here that answers true; the class is final, so a different set of answers
    // needs another implementation of IDevConfig.
    [[nodiscard]] bool PrettyPrintSave() const override { return true; }
    [[nodiscard]] bool SkipLevelUpPopup() const override { return false; }
    [[nodiscard]] bool SkipFakeChooseWindow() const override { return false; }
    [[nodiscard]] bool SkipCustomRewardWindow() const override { return false; }
    [[nodiscard]] bool IsTabletAdaptation() const override { return false; }
};

}  // namespace veloria
