/*
 * Forwards purchase saves to the attached serializer and looks receipts up in the save the
 * database last loaded.
 */
#include "game/monetisation/purchases/scene_purchase_saves.h"

#include "game/startup/persistence/progress_serializer.h"
#include "game/startup/persistence/rdb_service.h"

#include <algorithm>

namespace veloria {

bool ScenePurchaseSaves::IsReady() const { return _serializer && ProgressSerializer::IsReady().Value(); }

void ScenePurchaseSaves::HoldSaves() {
    if (_serializer) _serializer->HoldSaves();
}

// With no serializer attached, the callback runs at once with false, so the caller still gets an
// answer.
void ScenePurchaseSaves::SaveHeld(std::function<void(bool written)> written) {
    if (!_serializer) {
        if (written) written(false);
        return;
    }
    _serializer->SaveHeld(std::move(written));
}

// False also covers no loaded save and one without shop data.
bool ScenePurchaseSaves::LoadedSaveHolds(const std::string& receipt) const {
    const auto& loaded = _database.CurrentlyLoadedSave();
    if (!loaded || !loaded->ShopData) return false;
    return std::ranges::find(loaded->ShopData->GrantedReceipts, receipt) !=
           loaded->ShopData->GrantedReceipts.end();
}

}  // namespace veloria
