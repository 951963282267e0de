/*
 * Chooses one recorded balance and writes it over the target design assets in memory. SetTargets
 * has to run first, because applying and recording both walk the pointers it resolves. A choice by
 * remote group or by name has its own fallback, and both meet in Apply, which also records the
 * applied name. OnParsed goes the other way and reads the targets into a snapshot.
 */
#include "game/framework/balance/balance_snapshots_container.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "game/framework/balance/design_asset.h"
#include "platform/remote_config.h"

namespace veloria {

namespace {

// Reached only through engine::Global by the static getter and setter, so the name belongs to no
// single container.
struct LastApplied {
    std::string name;
};

}  // namespace

void BalanceSnapshotsContainer::Inject(platform::IRemoteConfig& remoteConfig) {
    _remoteConfig = &remoteConfig;
}

void BalanceSnapshotsContainer::SetTargets(const std::vector<IDesignAsset*>& assets) {
    _targets.clear();
    // Walking the names keeps the targets in the configured order. Among assets with the same name
    // the first wins, and the stored pointers are not owned, so the assets must outlive their use
    // here.
    for (const auto& name : _targetConfigs) {
        IDesignAsset* found = nullptr;
        for (IDesignAsset* asset : assets) {
            if (asset && asset->AssetName() == name) {
                found = asset;
                break;
            }
        }
        if (found) {
            _targets.push_back(found);
        } else {
            engine::log::Error("BalanceSnapshotsContainer: no design asset named \"{}\"", name);
        }
    }
}

const std::string& BalanceSnapshotsContainer::LastAppliedBalance() {
    return engine::Global<LastApplied>::Get().name;
}

void BalanceSnapshotsContainer::SetLastAppliedBalance(std::string name) {
    engine::Global<LastApplied>::Get().name = std::move(name);
}

std::vector<std::string> BalanceSnapshotsContainer::Snapshots() const {
    std::vector<std::string> names;
    for (const auto& snapshot : _snapshots) names.push_back(snapshot.Name());
    return names;
}

std::vector<std::string> BalanceSnapshotsContainer::Groups() const {
    std::vector<std::string> groups;
    for (const auto& snapshot : _snapshots) {
        if (!snapshot.Group().empty()) groups.push_back(snapshot.Group());
    }
    return groups;
}

const SerializedBalanceSnapshot* BalanceSnapshotsContainer::FirstNotTutorial() const {
    for (const auto& snapshot : _snapshots) {
        // The result points into _snapshots, so it must not be kept across an OnParsed that adds a
        // snapshot.
        if (snapshot.Name() != kTutorialSnapshot) return &snapshot;
    }
    return nullptr;
}

void BalanceSnapshotsContainer::ApplyBalanceByGroup() {
    const std::string group =
        _remoteConfig ? _remoteConfig->GetValue(std::string(kGroupKey)).text : std::string();
    if (!group.empty()) {
        ApplyBalanceByGroup(group);
        return;
    }
    if (const auto* snapshot = FirstNotTutorial(); snapshot && !snapshot->Name().empty()) {
        ApplyBalanceByName(snapshot->Name());
    }
}

void BalanceSnapshotsContainer::ApplyBalanceByGroup(std::string_view abGroup) {
    if (abGroup.empty()) return;
    for (const auto& snapshot : _snapshots) {
        // The first match wins: with A and B both in group "x", A is applied.
        if (snapshot.Group() == abGroup) {
            Apply(&snapshot);
            return;
        }
    }
    engine::log::Error("BalanceSnapshotsContainer: there is no balance snapshot for group \"{}\"", abGroup);
    Apply(FirstNotTutorial());
}

void BalanceSnapshotsContainer::ApplyBalanceByName(std::string_view name) {
    if (name.empty()) return;
    for (const auto& snapshot : _snapshots) {
        if (snapshot.Name() == name) {
            Apply(&snapshot);
            return;
        }
    }
    // This fallback takes the first snapshot whatever its name, the tutorial's included, while an
    // unknown group passes over the tutorial's.
    engine::log::Error("BalanceSnapshotsContainer: there is no balance snapshot with name \"{}\"", name);
    // Without any snapshot the packaged assets stay as they are.
    Apply(_snapshots.empty() ? nullptr : &_snapshots.front());
}

void BalanceSnapshotsContainer::Apply(const SerializedBalanceSnapshot* snapshot) {
    // Returning before the loop leaves both the targets and the last applied name unchanged.
    if (!snapshot) return;
    for (IDesignAsset* asset : _targets) {
        // Each start applies one snapshot to the packaged values, never on top of the previous choice.
        asset->RestorePristine();
        // A target without an entry in this snapshot has still been restored, so it ends with its
        // packaged values.
        snapshot->Apply(*asset);
    }
    SetLastAppliedBalance(snapshot->Name());
    engine::log::Info("LAST APPLIED BALANCE: {}", snapshot->Name());
}

void BalanceSnapshotsContainer::OnParsed(std::string_view tableName, std::string_view abGroup) {
    SerializedBalanceSnapshot* target = nullptr;
    for (auto& snapshot : _snapshots) {
        // Both name and group must match. A repeated import refills the snapshot in place, which
        // keeps its position and so the outcome of the first-match fallbacks.
        if (snapshot.Name() == tableName && snapshot.Group() == abGroup) {
            target = &snapshot;
            target->Clear();
            break;
        }
    }
    if (!target) target = &_snapshots.emplace_back(std::string(tableName), std::string(abGroup));
    for (IDesignAsset* asset : _targets) target->Add(*asset);
}

}  // namespace veloria
