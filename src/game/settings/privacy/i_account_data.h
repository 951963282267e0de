#pragma once

#include "engine/tasks/task.h"

namespace veloria {

/// What deleting the account needs of the save: saving stops (a running upload ends first), and after a
/// deletion nothing of the player is left to be written again.
class IAccountData {
public:
    virtual ~IAccountData() = default;
    /// Stops saving and uploading; finishes once no upload is running.
    virtual engine::Task<> SuspendSaving() = 0;
    virtual void ResumeSaving() = 0;
    /// Forgets the pending snapshots, the loaded save and the user id, and removes the local save copy.
    virtual void ForgetPlayer() = 0;
};

}  // namespace veloria
