#pragma once

#include "engine/ui/button.h"

namespace engine {

/// A button that acts once when pressed and then, while held, again and again, faster and faster: upgrade
/// and purchase buttons that the player holds down. It raises `Fired` instead of `Clicked`.
class LongPressButton : public Button {
public:
    struct Timing {
        float startDelay = 0.25f;    ///< seconds held before repeating starts
        float firstInterval = 0.1f;  ///< seconds between the first repeats
        float speedUp = 0.06f;       ///< each interval is the previous one times 1 minus this
        float minInterval = 0.04f;   ///< the shortest interval
        bool constantSpeed = false;  ///< keep the first interval
    };

    [[nodiscard]] const char* TypeName() const override { return "LongPressButton"; }

    void SetTiming(const Timing& timing) { _timing = timing; }
    [[nodiscard]] const Timing& GetTiming() const { return _timing; }
    /// Whether a hold is in progress.
    [[nodiscard]] bool Holding() const { return _holding; }

    /// Raised at the press and at every repeat.
    Subject<> Fired;
    /// Raised when a hold ends: released, dragged away, disabled or made non-interactable.
    Subject<> Released;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnUpdate() override;

protected:
    void OnDisable() override;

private:
    void StopHolding();

    Timing _timing;
    bool _holding = false;
    float _interval = 0;
    float _untilNext = 0;
};

}  // namespace engine
