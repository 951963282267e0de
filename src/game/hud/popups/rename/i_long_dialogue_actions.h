#pragma once

namespace veloria {

/// The dialogue's wait for a long action (a window the player must close) to end.
class ILongDialogueActions {
public:
    virtual ~ILongDialogueActions() = default;
    /// `isDone` false: the action with this id runs; true: it is finished and the dialogue goes on.
    virtual void UpdateLongAction(int hash, bool isDone) = 0;
};

}  // namespace veloria
