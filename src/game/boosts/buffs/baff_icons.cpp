#include "game/boosts/buffs/baff_icons.h"

#include "engine/data/template_builder.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

namespace veloria {

bool BaffIcons::Read(std::string_view sheet, engine::BuildContext& context, std::string& error) {
    _lookup = context.lookup.sprite;
    if (!_lookup) return true;
    bool ok = true;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<BaffType>>([&](auto kind) {
        const auto index = static_cast<std::size_t>(kind.value);
        if (kind.value == BaffType::None || index >= kKinds) return;
        _icons[index] = _lookup(std::string(sheet) + ":" + kind.name);
        if (!_icons[index] && ok) {
            error = "no icon " + std::string(sheet) + ":" + kind.name;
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
