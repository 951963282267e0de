#pragma once

#include "engine/tasks/task.h"

namespace veloria {

/// What the settings ask of the save: storing the whole game now (before the language reload), and stopping
/// every save for good (once the account is deleted, so nothing writes the player's data back).
class IGameSaving {
public:
    virtual ~IGameSaving() = default;
    /// Builds the save document and stores it; true once it is stored.
    virtual engine::Task<bool> SaveNow() = 0;
    /// Drops the uploads that wait and refuses every later save.
    virtual void StopSaving() = 0;
};

}  // namespace veloria
