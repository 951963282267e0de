/*
 * Answers the developer-switch interface from two public flags, one for the tutorial and one for
 * the level-up popup, which a test sets directly, while the other switches are fixed at off.
 */
#pragma once

#include "game/framework/helpers/dev_config.h"

namespace veloria::testing {

/// The developer switches as a test sets them: all off until it turns one on.
class DevSwitches final : public IDevConfig {
public:
    // Reads the flag at each call, so a test can change it after handing the object over.
    [[nodiscard]] bool SkipTutorial() const override { return skipTutorial; }
    [[nodiscard]] bool SkipBalanceGroupApply() const override { return false; }
    [[nodiscard]] bool SkipLootboxes() const override { return false; }
    [[nodiscard]] bool SkipRewards() const override { return false; }
    [[nodiscard]] bool SkipOffers() const override { return false; }
    [[nodiscard]] bool SkipWelcomeScreen() const override { return false; }
    [[nodiscard]] bool PrettyPrintSave() const override { return false; }
    // The other switch a test can turn on; its field has a shorter name than the method.
    [[nodiscard]] bool SkipLevelUpPopup() const override { return skipPopup; }
    [[nodiscard]] bool SkipFakeChooseWindow() const override { return false; }
    [[nodiscard]] bool SkipCustomRewardWindow() const override { return false; }
    [[nodiscard]] bool IsTabletAdaptation() const override { return false; }
    bool skipTutorial = false;
    bool skipPopup = false;
};

}  // namespace veloria::testing
