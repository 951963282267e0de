#pragma once

#include "game/framework/pools/generic_pool.h"
#include "game/framework/widgets/generic_button.h"
#include "game/framework/widgets/interactable_button.h"

namespace veloria {

/// Pooled standard buttons (the language list): handed out shown, taken back hidden.
class GenericButtonPool : public GenericPool<GenericButton> {
public:
    [[nodiscard]] const char* TypeName() const override { return "GenericButtonPool"; }

protected:
    void OnGet(GenericButton& button) override { button.GetNode().SetActive(true); }
    void OnPool(GenericButton& button) override { button.GetNode().SetActive(false); }
};

/// Pooled selectable buttons: handed out shown, taken back hidden.
class InteractablesButtonPool : public GenericPool<InteractableButton> {
public:
    [[nodiscard]] const char* TypeName() const override { return "InteractablesButtonPool"; }

protected:
    void OnGet(InteractableButton& button) override { button.GetNode().SetActive(true); }
    void OnPool(InteractableButton& button) override { button.GetNode().SetActive(false); }
};

}  // namespace veloria
