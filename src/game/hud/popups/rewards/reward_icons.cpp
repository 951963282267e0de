/*
 * Turns a template's icon list into pairs of reward kind and sprite, and looks a sprite up again
 * by kind. Entries are appended in the order written and the lookup scans from the front, so when
 * a kind is listed twice the earlier icon wins.
 */
#include "game/hud/popups/rewards/reward_icons.h"

#include "engine/data/template_builder.h"
#include "engine/data/value_parse.h"

namespace veloria {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

bool ReadRewardIcons(std::string_view value, engine::BuildContext& context, RewardIcons& icons,
                     std::string& error) {
    std::string_view rest = value;
    while (!rest.empty()) {
        // Without a further ';' `end` is npos and `substr` takes all that is left. Blank entries
        // are skipped, so a trailing ';' is accepted.
        const auto end = rest.find(';');
        const std::string_view entry = Trim(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (entry.empty()) continue;
        const auto comma = entry.find(',');
        const auto type = comma == std::string_view::npos
                              ? std::nullopt
                              : engine::ParseValue<RewardType>(Trim(entry.substr(0, comma)));
        // An entry without a comma has no type, so `comma + 1` is not evaluated on npos.
        const engine::SpriteFrame* sprite =
            type && context.lookup.sprite ? context.lookup.sprite(Trim(entry.substr(comma + 1))) : nullptr;
        if (!sprite) {
            // Entries read before the bad one stay in `icons`.
            error = "bad icon \"" + std::string(entry) + "\"";
            return false;
        }
        icons.emplace_back(*type, sprite);
    }
    return true;
}

const engine::SpriteFrame* IconOf(const RewardIcons& icons, RewardType type) {
    for (const auto& [kind, icon] : icons)
        if (kind == type) return icon;
    return nullptr;
}

}  // namespace veloria
