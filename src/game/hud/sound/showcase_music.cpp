/*
 * Puts fixed values into the shared SoundContext at start, or logs an error when the runtime has
 * none.
 */
#include "game/hud/sound/showcase_music.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/runtime.h"

namespace veloria {

VELORIA_COMPONENT(ShowcaseMusic);

void ShowcaseMusic::OnStart() {
    auto* context = GetRuntime().Find<SoundContext>();
    if (!context) {
        engine::log::Error("ShowcaseMusic finds no sound context to drive");
        return;
    }
    context->SetDay(true);
    context->SetMode(ApplicationMode::Main);
    // Ready comes last because MusicManager reads the day and the mode as soon as it turns true.
    context->SetReady(true);
}

}  // namespace veloria
