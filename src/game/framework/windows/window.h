#pragma once

#include "engine/reactive/property.h"

#include <string>

namespace veloria {

class BaseWindow;

/// What construction code needs of any window: whether it shows, and opening and hiding it.
class IWindow {
public:
    virtual ~IWindow() = default;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& IsHiddenReactive() const = 0;
    virtual BaseWindow* Open(std::string source) = 0;
    virtual void Hide() = 0;
};

}  // namespace veloria
