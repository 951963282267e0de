#pragma once

namespace veloria {

/// Developer switches that skip parts of the game's flow; each reader consults its flag at its decision.
class IDevConfig {
public:
    virtual ~IDevConfig() = default;
    [[nodiscard]] virtual bool SkipTutorial() const = 0;
    [[nodiscard]] virtual bool SkipBalanceGroupApply() const = 0;
    [[nodiscard]] virtual bool SkipLootboxes() const = 0;
    [[nodiscard]] virtual bool SkipRewards() const = 0;
    [[nodiscard]] virtual bool SkipOffers() const = 0;
    [[nodiscard]] virtual bool SkipWelcomeScreen() const = 0;
    [[nodiscard]] virtual bool PrettyPrintSave() const = 0;
    [[nodiscard]] virtual bool SkipLevelUpPopup() const = 0;
    [[nodiscard]] virtual bool SkipFakeChooseWindow() const = 0;
    [[nodiscard]] virtual bool SkipCustomRewardWindow() const = 0;
    [[nodiscard]] virtual bool IsTabletAdaptation() const = 0;
};

}  // namespace veloria
