#pragma once

#include "engine/reactive/property.h"
#include "engine/scene/component.h"

namespace engine {

/// Margins of the screen that the game must not put controls under (a camera cut-out, rounded corners, the
/// home bar), in window pixels.
struct ScreenInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const ScreenInsets&) const = default;
};

/// The platform's safe-area margins, provided to the runtime. Desktop windows have none; tests set them.
class SafeAreaInsets {
public:
    [[nodiscard]] const ReadOnlyProperty<ScreenInsets>& Insets() const { return _insets; }
    void Set(const ScreenInsets& insets) { _insets = insets; }

private:
    Property<ScreenInsets> _insets;
};

/// Fits its node to the part of the canvas outside the unsafe margins: HUD bars stay clear of a cut-out.
/// Without a SafeAreaInsets service it fills the canvas.
class SafeArea : public Component, public LateUpdatable {
public:
    [[nodiscard]] const char* TypeName() const override { return "SafeArea"; }
    void OnLateUpdate() override;

protected:
    void OnEnable() override { OnLateUpdate(); }

private:
    ScreenInsets _applied{-1, -1, -1, -1};
};

}  // namespace engine
