#pragma once

namespace veloria {

/// A small popup over something in the world; one is open at a time, and a tap elsewhere closes it.
class ILocalPopup {
public:
    virtual ~ILocalPopup() = default;
    virtual void Hide() = 0;
};

}  // namespace veloria
