/*
 * Keeps a list of camera framings, looked up by constructable id and purpose, and moves it as JSON
 * to and from the device preferences and the clipboard. The list starts as the design's; the first
 * Get reads the stored one over it. Set writes the whole list back at once, while ResetPositions
 * changes it in memory alone. Both ways of reading go through LoadFromJson, so unreadable text
 * leaves the list as it was.
 */
#include "game/salon/camera/constructables_camera_positions.h"

#include "engine/core/log.h"
#include "engine/data/json_describe.h"
#include "platform/preferences.h"

#include <algorithm>

namespace veloria {

namespace {

/// The stored form: the whole list under one key.
struct StoredPositions {
    // Described by name for the JSON, so renaming this member would change the key of the stored
    // form.
    std::vector<CameraPosition> _positions;
};
BOOST_DESCRIBE_STRUCT(StoredPositions, (), (_positions))

}  // namespace

const CameraPosition* ConstructablesCameraPositions::Get(std::string_view constructableId,
                                                         CameraPositionType type) {
    if (!_triedToLoadFromPrefs) {
        // Set before loading, so a text that cannot be read is tried and reported once, not at
        // every lookup.
        _triedToLoadFromPrefs = true;
        LoadFromPreferences();
    }
    const auto found = std::ranges::find_if(_positions, [&](const CameraPosition& position) {
        return position.ConstructableId() == constructableId && position.Type() == type;
    });
    // Points into the list itself, so a later Set, reset or load can leave it dangling; copy what
    // must last.
    return found == _positions.end() ? nullptr : &*found;
}

void ConstructablesCameraPositions::Set(std::string_view constructableId, CameraPositionType type,
                                        CameraOffset offset, float zoom) {
    // Removing every match first keeps one entry per id and purpose; the new one goes to the end
    // of the list.
    std::erase_if(_positions, [&](const CameraPosition& position) {
        return position.ConstructableId() == constructableId && position.Type() == type;
    });
    _positions.push_back({std::string(constructableId), static_cast<std::int32_t>(type), offset, zoom});
    SaveToPreferences();
}

void ConstructablesCameraPositions::ResetPositions(std::string_view constructableId) {
    std::erase_if(_positions, [&](const CameraPosition& position) {
        return position.ConstructableId() == constructableId;
    });
}

std::string ConstructablesCameraPositions::ToJson(bool indented) const {
    return engine::ToJsonText(StoredPositions{_positions}, {.indent = indented ? 2 : 0});
}

bool ConstructablesCameraPositions::LoadFromJson(std::string_view json, std::string_view source) {
    // Nothing stored yet arrives here as empty text and counts as success, so the design's
    // positions stay.
    if (json.empty()) return true;
    // The text is read into a copy that replaces the list only on success, so a failure part of
    // the way through cannot leave it half changed.
    StoredPositions stored{_positions};
    std::string error;
    if (!engine::OverwriteFromJsonText(json, stored, &error)) {
        engine::log::Error("The camera positions in the {} cannot be read, the current ones stay: {}", source,
                           error);
        return false;
    }
    _positions = std::move(stored._positions);
    return true;
}

void ConstructablesCameraPositions::SaveToPreferences() {
    if (!_preferences) return;
    _preferences->SetString(kPrefsKey, ToJson(false));
    _preferences->Save();
}

void ConstructablesCameraPositions::LoadFromPreferences() {
    if (_preferences) LoadFromJson(_preferences->GetString(kPrefsKey, ""), "device preferences");
}

void ConstructablesCameraPositions::CopyToClipboard() {
    if (_clipboard.write) _clipboard.write(ToJson(true));
}

void ConstructablesCameraPositions::LoadFromClipboard() {
    if (_clipboard.read) LoadFromJson(_clipboard.read(), "clipboard");
}

}  // namespace veloria
