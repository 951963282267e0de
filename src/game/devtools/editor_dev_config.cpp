/*
 * Turns JSON text into a switch set through the engine's reader for described classes.
 */
#include "game/devtools/editor_dev_config.h"

#include "engine/data/json_describe.h"

namespace veloria {

std::optional<EditorDevConfig> EditorDevConfig::FromJson(std::string_view text, std::string* error) {
    return engine::FromJsonText<EditorDevConfig>(text, error);
}

}  // namespace veloria
