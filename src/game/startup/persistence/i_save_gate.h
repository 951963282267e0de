#pragma once

namespace veloria {

/// What account deletion needs of saving: stop it, see the running upload end, and either go on or forget
/// everything that still names the deleted player.
class ISaveGate {
public:
    virtual ~ISaveGate() = default;
    /// New snapshots are ignored and no upload starts until `ResumeSaving`.
    virtual void SuspendSaving() = 0;
    virtual void ResumeSaving() = 0;
    [[nodiscard]] virtual bool IsUploading() const = 0;
    /// Drops pending snapshots, the loaded save and the local file; saving stays suspended.
    virtual void ForgetProgress() = 0;
};

}  // namespace veloria
