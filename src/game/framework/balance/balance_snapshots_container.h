#pragma once

#include "game/framework/balance/serialized_balance_snapshot.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class IRemoteConfig;
}

namespace veloria {

class IDesignAsset;

/// The recorded balances, one per A/B group (and one for the tutorial). At the start of the main scene one
/// is chosen and its texts overwrite the target assets in memory, so each group plays its own economy with
/// the same program.
class BalanceSnapshotsContainer {
public:
    static constexpr std::string_view kTutorialSnapshot = "tutorial";
    static constexpr std::string_view kGroupKey = "group";

    BalanceSnapshotsContainer() = default;
    BalanceSnapshotsContainer(std::vector<std::string> targetConfigs,
                              std::vector<SerializedBalanceSnapshot> snapshots)
        : _targetConfigs(std::move(targetConfigs)), _snapshots(std::move(snapshots)) {}

    void Inject(platform::IRemoteConfig& remoteConfig);
    /// The assets that snapshots may overwrite, found by the names of the target list; names without an
    /// asset are logged and skipped.
    void SetTargets(const std::vector<IDesignAsset*>& assets);

    [[nodiscard]] static const std::string& LastAppliedBalance();
    static void SetLastAppliedBalance(std::string name);

    [[nodiscard]] std::vector<std::string> Snapshots() const;
    [[nodiscard]] std::vector<std::string> Groups() const;
    [[nodiscard]] const std::vector<std::string>& TargetConfigs() const { return _targetConfigs; }

    void ApplyBalanceByName(std::string_view name);
    /// The remote configuration's group, or the first snapshot that is not the tutorial's without one.
    void ApplyBalanceByGroup();
    void ApplyBalanceByGroup(std::string_view abGroup);
    /// Records the current targets under that name and group (the spreadsheet import).
    void OnParsed(std::string_view tableName, std::string_view abGroup);

private:
    std::vector<std::string> _targetConfigs;
    std::vector<SerializedBalanceSnapshot> _snapshots;

    std::vector<IDesignAsset*> _targets;
    platform::IRemoteConfig* _remoteConfig = nullptr;

    [[nodiscard]] const SerializedBalanceSnapshot* FirstNotTutorial() const;
    void Apply(const SerializedBalanceSnapshot* snapshot);

    BOOST_DESCRIBE_CLASS(BalanceSnapshotsContainer, (), (), (), (_targetConfigs, _snapshots))
};

}  // namespace veloria
