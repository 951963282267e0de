#pragma once

#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "engine/ui/safe_area.h"

namespace veloria {

/// Pulls a rectangle's top and right edges in to the screen's safe area (clear of a camera cut-out); its
/// left and bottom edges stay where they are.
class SafeAreaCorner : public engine::Component {
public:
    struct Anchors {
        engine::Vec2 min, max;  ///< canvas anchors, y down
    };
    /// The anchors for a screen of `screen` pixels with `insets`: top and right move in, the others stay.
    [[nodiscard]] static Anchors Fit(Anchors anchors, const engine::ScreenInsets& insets,
                                     engine::Vec2 screen);

    [[nodiscard]] const char* TypeName() const override { return "SafeAreaCorner"; }

protected:
    void OnStart() override;
};

/// Keeps the dialogue layout's first line clear of a camera cut-out.
class SafeAreaDialogue : public engine::Component {
public:
    static constexpr float kCutOutTopInset = 100;

    [[nodiscard]] const char* TypeName() const override { return "SafeAreaDialogue"; }

protected:
    void OnStart() override;
};

}  // namespace veloria
