/*
 * Walks the node's subtree once at start and subscribes the interface click to each button found;
 * buttons added later get no subscription here.
 */
#include "game/hud/sound/button_sounds.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "game/hud/sound/sound_manager.h"

namespace veloria {

VELORIA_COMPONENT(ButtonSounds);

void ButtonSounds::OnStart() {
    for (engine::Button* button : GetNode().GetComponentsInChildren<engine::Button>(true)) {
        button->Clicked.Subscribe(*this, [] { SoundManager::PlayButtonClick(); });
    }
}

}  // namespace veloria
