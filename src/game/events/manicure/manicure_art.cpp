/*
 * Collects the manicure game's sprites by name in one map and hands them out by form, race, skin
 * or sound state. Load builds the list of names and resolves it through the build context,
 * stopping at the first miss. The getters build their keys with the same helpers and prefixes as
 * Load, so the two sides must change together. Load has to run first, because a getter returns
 * null for a name the map does not hold.
 */
#include "game/events/manicure/manicure_art.h"

#include "engine/data/template_builder.h"

#include <boost/describe/enum_to_string.hpp>

#include <array>
#include <vector>

namespace veloria {

namespace {

constexpr std::array kRaces{CustomerData::Race::Euro, CustomerData::Race::Asian, CustomerData::Race::Afro};
// Load walks this list, so a form left out of it has no sprites in the map and TaskNail returns
// null for it.
constexpr std::array kForms{NailFormType::Tutorial, NailFormType::Type1, NailFormType::Type2,
                            NailFormType::Type3,    NailFormType::Type4, NailFormType::Type5,
                            NailFormType::Type6,    NailFormType::Type7};

// Skins without a sheet of their own share the default one, which Load also fetches.
const char* TableSheet(SkinType skin) {
    switch (skin) {
        case SkinType::Recolor:
            return "manicure_table_recolor";
        case SkinType::WhiteGold:
            return "manicure_table_white_gold";
        case SkinType::Pomella:
            return "manicure_table_pomella";
        default:
            return "manicure_table_default";
    }
}

// Type3 with a shadow gives "manicure:nail/Type3_shadow"; a value with no described name falls
// back to Type1.
std::string NailName(NailFormType form, bool shadow) {
    return std::string("manicure:nail/") + boost::describe::enum_to_string(form, "Type1") +
           (shadow ? "_shadow" : "");
}

}  // namespace

const char* ManicureArt::RaceName(CustomerData::Race race) {
    switch (race) {
        case CustomerData::Race::Asian:
            return "Asian";
        case CustomerData::Race::Afro:
            return "Afro";
        default:
            return "Euro";
    }
}

bool ManicureArt::Load(engine::BuildContext& context, std::string& error) {
    // The list comes to 31 names: 2 sound icons, 8 forms with 2 nails each, 3 races with 3
    // pictures each and 4 tables.
    std::vector<std::string> names{"manicure:sound_on", "manicure:sound_off"};
    for (const NailFormType form : kForms) {
        names.push_back(NailName(form, false));
        names.push_back(NailName(form, true));
    }
    for (const CustomerData::Race race : kRaces) {
        names.push_back(std::string("manicure:task_finger/") + RaceName(race));
        names.push_back(std::string("manicure_scene:scene_finger/") + RaceName(race));
        names.push_back(std::string("manicure:result_card/") + RaceName(race));
    }
    for (const SkinType skin : {SkinType::Default, SkinType::Recolor, SkinType::WhiteGold, SkinType::Pomella})
        names.push_back(std::string(TableSheet(skin)) + ":background");
    for (const std::string& name : names) {
        // An unset lookup function counts as a missing sprite, so it ends in the same error and
        // not in a call through an empty function.
        const engine::SpriteFrame* sprite = context.lookup.sprite ? context.lookup.sprite(name) : nullptr;
        if (!sprite) {
            error = "no sprite \"" + name + "\"";
            return false;
        }
        _sprites.emplace(name, sprite);
    }
    return true;
}

const engine::SpriteFrame* ManicureArt::Get(const std::string& name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : found->second;
}

const engine::SpriteFrame* ManicureArt::TaskNail(NailFormType form, bool shadow) const {
    return Get(NailName(form, shadow));
}

const engine::SpriteFrame* ManicureArt::TaskFinger(CustomerData::Race race) const {
    return Get(std::string("manicure:task_finger/") + RaceName(race));
}

const engine::SpriteFrame* ManicureArt::SceneFinger(CustomerData::Race race) const {
    return Get(std::string("manicure_scene:scene_finger/") + RaceName(race));
}

const engine::SpriteFrame* ManicureArt::ResultCard(CustomerData::Race race) const {
    return Get(std::string("manicure:result_card/") + RaceName(race));
}

const engine::SpriteFrame* ManicureArt::Table(SkinType skin) const {
    return Get(std::string(TableSheet(skin)) + ":background");
}

const engine::SpriteFrame* ManicureArt::SoundIcon(bool on) const {
    return Get(on ? "manicure:sound_on" : "manicure:sound_off");
}

}  // namespace veloria
