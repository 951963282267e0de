#pragma once

#include "game/monetisation/purchases/iap_manager.h"

namespace veloria {

class ProgressSerializer;
class RDBService;

/// The purchases' view of the saved game, over the main scene's serializer while one is attached (from the
/// end of the scene's start-up until it goes) and the cloud copy the database last read or wrote.
class ScenePurchaseSaves final : public IPurchaseSaves {
public:
    explicit ScenePurchaseSaves(const RDBService& database) : _database(database) {}

    /// The main scene's serializer, or none while no scene has one.
    void Attach(ProgressSerializer* serializer) { _serializer = serializer; }

    [[nodiscard]] bool IsReady() const override;
    void HoldSaves() override;
    void SaveHeld(std::function<void(bool written)> written) override;
    [[nodiscard]] bool LoadedSaveHolds(const std::string& receipt) const override;

private:
    const RDBService& _database;
    ProgressSerializer* _serializer = nullptr;
};

}  // namespace veloria
