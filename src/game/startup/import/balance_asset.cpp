/*
 * Fills Table, by download or by clearing it, and then hands it to the subclass's OnLoaded, which
 * may change it; download failures come back as a result while parser failures leave as
 * exceptions, so callers must handle both.
 */
#include "game/startup/import/balance_asset.h"

#include "engine/core/log.h"

#include <exception>

namespace veloria {

DownloadResult BalanceAsset::Load(GoogleSheetLoader& loader, const std::string& documentId) {
    DownloadResult result{true, {}, {}};
    if (_setup._pageID.empty()) {
        Table = {};
    } else {
        result = loader.DownloadTable(documentId, _setup, Table);
        if (!result.ok) return result;
    }
    Parse();
    engine::log::Info("{} is parsed", AssetTypeName());
    return result;
}

void BalanceAsset::Parse() {
    try {
        OnLoaded(Table);
    } catch (const std::exception& error) {
        engine::log::Error("{}: {}", AssetTypeName(), error.what());
        throw;
    }
}

}  // namespace veloria
