#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace veloria {

class BalanceSnapshotsContainer;
struct CustomerServicesHandler;
class FormulasContainer;
class GDMathHelper;
class IDesignAsset;
class LevelsHandler;
class MigrationRewardsConfig;

/// The designer data of the game, read once from content/design and shared by every scene: the start-up
/// container hands the same levels table to the player's data as the main scene gets, and balance snapshots
/// overwrite these very objects.
class DesignAssets {
public:
    /// Reads every asset; a file that is missing or does not fit leaves the built-in values and is reported
    /// in `errors`.
    DesignAssets(const std::filesystem::path& designDir, std::vector<std::string>& errors);
    ~DesignAssets();
    DesignAssets(const DesignAssets&) = delete;
    DesignAssets& operator=(const DesignAssets&) = delete;

    [[nodiscard]] LevelsHandler& Levels() { return *_levels; }
    [[nodiscard]] GDMathHelper& MathHelper() { return *_mathHelper; }
    [[nodiscard]] FormulasContainer& Formulas() { return *_formulas; }
    [[nodiscard]] MigrationRewardsConfig& MigrationRewards() { return *_migrationRewards; }
    [[nodiscard]] BalanceSnapshotsContainer& BalanceSnapshots() { return *_balanceSnapshots; }
    [[nodiscard]] const CustomerServicesHandler& Services() const { return *_services; }

private:
    std::unique_ptr<LevelsHandler> _levels;
    std::unique_ptr<GDMathHelper> _mathHelper;
    std::unique_ptr<FormulasContainer> _formulas;
    std::unique_ptr<MigrationRewardsConfig> _migrationRewards;
    std::unique_ptr<BalanceSnapshotsContainer> _balanceSnapshots;
    std::unique_ptr<CustomerServicesHandler> _services;
    std::vector<std::unique_ptr<IDesignAsset>> _targets;  ///< what snapshots may overwrite
};

}  // namespace veloria
