/*
 * Moves data between design assets and a snapshot's entries, matched by asset name. Add appends an
 * asset's text, and Apply finds that entry and writes it back.
 */
#include "game/framework/balance/serialized_balance_snapshot.h"

#include "engine/core/log.h"
#include "game/framework/balance/design_asset.h"

namespace veloria {

const std::string& SerializedBalanceSnapshot::GetId(const IDesignAsset& asset) { return asset.AssetName(); }

std::string SerializedBalanceSnapshot::GetJson(IDesignAsset& asset) {
    if (IJsonSerializable* own = asset.AsJsonSerializable()) return own->ToJson();
    return asset.FieldJson();
}

void SerializedBalanceSnapshot::Add(IDesignAsset& asset) {
    _entries.emplace_back(GetId(asset), GetJson(asset));
}

void SerializedBalanceSnapshot::Apply(IDesignAsset& asset) const {
    for (const auto& entry : _entries) {
        // Only the first entry with the asset's name counts. Add does not look for an earlier one,
        // so recording an asset again takes effect only after Clear.
        if (entry.Id() != asset.AssetName()) continue;
        if (!entry.Json().empty()) Apply(asset, entry.Json());
        return;
    }
}

void SerializedBalanceSnapshot::Apply(IDesignAsset& asset, const std::string& json) {
    std::string error;
    if (!asset.OverwriteFields(json, &error)) {
        // The packaged values stay; a snapshot that does not fit its asset is the designers' to mend.
        engine::log::Error("Balance: the entry for {} does not fit it ({})", asset.AssetName(), error);
    }
    if (IJsonSerializable* own = asset.AsJsonSerializable()) own->FromJson(json);
    // Runs last, since the values a handler derives depend on fields the steps above may have
    // changed.
    if (IAppliedBalanceHandler* handler = asset.AsBalanceHandler()) handler->OnBalanceApplied();
}

}  // namespace veloria
