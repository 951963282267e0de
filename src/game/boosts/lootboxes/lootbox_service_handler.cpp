/*
 * Looks up the contents of a lootbox kind and lets a JSON snapshot overwrite them. GetConfig first
 * maps the asked kind to its replacement, then scans the list in order and falls back to one
 * shared empty configuration. FromJson changes the reward lines of kinds already in the list; it
 * neither adds nor removes a kind.
 */
#include "game/boosts/lootboxes/lootbox_service_handler.h"

#include "engine/core/log.h"
#include "engine/data/json_describe.h"
#include "game/framework/helpers/reward_kinds.h"

#include <boost/describe/enum_to_string.hpp>

namespace veloria {

const LootboxConfig& LootboxConfig::Empty() {
    static const LootboxConfig empty;
    return empty;
}

Rarity LootboxConfig::Rarity() const {
    // The cast needs these three kinds to have the same numeric values in both enums; renumbering
    // one of them alone would give wrong rarities.
    return IsRarityLootBox(_type) ? static_cast<veloria::Rarity>(_type) : Rarity::None;
}

bool IsRarityLootBox(LootBoxType type) {
    return type == LootBoxType::Regular || type == LootBoxType::Rare || type == LootBoxType::Epic;
}

const LootboxConfig& LootboxServiceHandler::GetConfig(LootBoxType type, bool isCollectingEnabled) const {
    const LootBoxType wanted = GetReplacementType(type, isCollectingEnabled);
    const char* name = boost::describe::enum_to_string(wanted, "None");
    engine::log::Debug("{}: try to search for {} lootbox", "LootboxServiceHandler", name);
    for (const auto& config : _lootboxes) {
        if (config.Type() == wanted) return config;
    }
    engine::log::Error("{}: There is no config for lootbox with type \"{}\", returning empty",
                       "LootboxServiceHandler", name);
    return LootboxConfig::Empty();
}

std::string LootboxServiceHandler::ToJson() const { return engine::ToJsonText(Serialized{_lootboxes}); }

void LootboxServiceHandler::FromJson(std::string_view json) {
    std::string error;
    const auto read = engine::FromJsonText<Serialized>(json, &error);
    if (!read) {
        // Text that cannot be parsed leaves the current contents untouched.
        engine::log::Error("The lootboxes' balance cannot be read: {}", error);
        return;
    }
    for (const auto& incoming : read->LootBoxConfigs) {
        for (auto& config : _lootboxes) {
            // The first entry of a kind takes the new lines, the same one GetConfig finds; a kind
            // missing from the list is skipped.
            if (config.Type() != incoming.Type()) continue;
            config.ReplaceRewards({incoming.LootboxRewards().begin(), incoming.LootboxRewards().end()});
            break;
        }
    }
}

}  // namespace veloria
