/*
 * Builds a popup from a template under this node and hands it the text and close action, returning
 * null on failure.
 */
#include "game/hud/popups/small/text_popup_manager.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_instantiator.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/hud/popups/small/text_popup.h"

namespace veloria {

VELORIA_COMPONENT(TextPopUpManager);

PopUp* TextPopUpManager::CreatePopUp(const std::string& text, std::function<void()> actionOnClose) {
    auto* templates = GetRuntime().Find<engine::ITemplateInstantiator>();
    engine::Node* copy = templates ? templates->Instantiate(_textPopUp, GetNode()) : nullptr;
    PopUp* popup = copy ? copy->GetComponentInChildren<PopUp>(true) : nullptr;
    if (!popup) {
        engine::log::Error("The text popup {} cannot be made", _textPopUp);
        // A copy without a PopUp in it is destroyed, so a failed call leaves no stray node; the
        // close action is not run.
        if (copy) copy->Destroy();
        return nullptr;
    }
    popup->Init(text, std::move(actionOnClose));
    return popup;
}

}  // namespace veloria
