/*
 * Both functions fetch the localization anew on each call; without one they give the key itself or
 * false, so callers need no check.
 */
#include "game/framework/localization/localize.h"

#include "game/framework/localization/localization.h"

namespace veloria {

std::string Localize(std::string_view key) {
    const auto* localization = Localization::Instance();
    return localization ? localization->GetText(key) : std::string(key);
}

bool HasLocalization(std::string_view key) {
    const auto* localization = Localization::Instance();
    return localization && localization->HasText(key);
}

}  // namespace veloria
