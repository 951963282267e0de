#pragma once

#include "game/framework/events/type_identity.h"

#include <string>
#include <string_view>

namespace veloria {

/// Equal when the texts match ignoring case.
[[nodiscard]] bool SafeEquals(std::string_view a, std::string_view b);
/// Whether `text` contains `part`, ignoring case.
[[nodiscard]] bool SafeContains(std::string_view text, std::string_view part);

/// A type's name without its namespace ("LootboxService"), cut after the last "::" or "."; "unknown" for
/// no type. Reward grants name their analytics source with it.
[[nodiscard]] std::string GetClearTypeNameString(const TypeIdentity& type);

/// Text from an outside JSON source with its line-break escapes, line breaks and doubled quotes removed, and
/// the quotes around the whole dropped.
[[nodiscard]] std::string CleanExternalJsonData(std::string_view text);

/// Whether `currentVersion` is greater than `otherVersion`, both dotted versions of two to four whole parts;
/// a missing part ranks below 0, so 1.2.0 is newer than 1.2. Throws `std::invalid_argument` naming the
/// parameter ("currentVersion" or "otherVersion") for an empty or malformed version.
[[nodiscard]] bool IsVersionNewerThan(std::string_view currentVersion, std::string_view otherVersion);

}  // namespace veloria
