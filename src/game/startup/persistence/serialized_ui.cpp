/*
 * Stores the SerializedUI record as JSON text under one preferences key and reads it back.
 */
#include "game/startup/persistence/serialized_ui.h"

#include "engine/core/log.h"
#include "engine/data/json_describe.h"
#include "platform/preferences.h"

#include <boost/describe/class.hpp>

namespace veloria {

// The JSON helpers work from this description, so a new field has to be listed here to be stored.
BOOST_DESCRIBE_STRUCT(SerializedUI, (), (BaffData))

void SerializedUI::Serialize(platform::IPreferences& preferences) const {
    try {
        preferences.SetString(kPreference, engine::ToJsonText(*this));
        preferences.Save();
    } catch (const std::exception& error) {
        engine::log::Error("Error while serializing local UIdata: {}", error.what());
    }
}

std::optional<SerializedUI> SerializedUI::Load(const platform::IPreferences& preferences) {
    const std::string text = preferences.GetString(kPreference);
    // Empty text counts as nothing stored and does not reach the parser.
    if (text.empty()) return std::nullopt;
    return engine::FromJsonText<SerializedUI>(text);
}

}  // namespace veloria
