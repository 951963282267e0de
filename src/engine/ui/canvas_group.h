#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades a whole subtree and switches its taps on and off together.
class CanvasGroup : public Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "CanvasGroup"; }
    [[nodiscard]] float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    [[nodiscard]] bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

/// A RectMask clips its children to its rectangle.
class RectMask : public Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "RectMask"; }
};

}  // namespace engine
