#pragma once

namespace veloria {

/// Pauses and resumes the salon's simulation; the save queue stops the game while the cloud is out of reach.
class IRuntimeManager {
public:
    virtual ~IRuntimeManager() = default;
    [[nodiscard]] virtual bool IsPausedGame() const = 0;
    virtual void PauseGame() = 0;
    virtual void ResumeGame() = 0;
};

}  // namespace veloria
