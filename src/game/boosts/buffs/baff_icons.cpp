/*
 * Resolves one icon per buff kind when a template is read and keeps the pointers in an array
 * indexed by the kind's number. The lookup is kept too, for sprites asked for by name.
 */
#include "game/boosts/buffs/baff_icons.h"

#include "engine/data/template_builder.h"

#include <fmt/format.h>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

namespace veloria {

bool BaffIcons::Read(std::string_view sheet, engine::BuildContext& context, std::string& error) {
    _lookup = context.lookup.sprite;
    // Without a sprite lookup this still succeeds, and the icons stay as they were.
    if (!_lookup) return true;
    // "buffs" names the sheet of icons named after the kind; "inline:{}_Baff" spells the names out.
    const std::string pattern =
        sheet.find("{}") == std::string_view::npos ? std::string(sheet) + ":{}" : std::string(sheet);
    bool ok = true;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<BaffType>>([&](auto kind) {
        const auto index = static_cast<std::size_t>(kind.value);
        // None has no icon, and the bound protects the array: the highest kind, 12, just fits its
        // 13 places.
        if (kind.value == BaffType::None || index >= kKinds) return;
        const std::string name = fmt::format(fmt::runtime(pattern), kind.name);
        _icons[index] = _lookup(name);
        // Only the first missing name is reported, but the remaining icons are still resolved.
        if (!_icons[index] && ok) {
            error = "no icon " + name;
            ok = false;
        }
    });
    return ok;
}

const engine::SpriteFrame* BaffIcons::Find(BaffType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < kKinds ? _icons[index] : nullptr;
}

const engine::SpriteFrame* BaffIcons::FindNamed(std::string_view name) const {
    return _lookup && !name.empty() ? _lookup(name) : nullptr;
}

}  // namespace veloria
