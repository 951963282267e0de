#pragma once

namespace veloria {

/// A scene component that freezes with the game's full pause and thaws when it resumes.
class IPausable {
public:
    virtual ~IPausable() = default;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
};

}  // namespace veloria
