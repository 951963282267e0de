#pragma once

#include "game/boosts/buffs/baff_type.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

/// The icon of every buff kind from one sheet, named after the kind ("buffs" gives "buffs:MultiplyCoins"),
/// as a template names the sheet; other sprites by full name through the same lookup.
class BaffIcons {
public:
    /// Reads the sheet name; false with `error` set when the sheet lacks the icon of a kind with a class.
    bool Read(std::string_view sheet, engine::BuildContext& context, std::string& error);
    [[nodiscard]] const engine::SpriteFrame* Find(BaffType type) const;
    /// A sprite by "sheet:name"; null when unknown.
    [[nodiscard]] const engine::SpriteFrame* FindNamed(std::string_view name) const;

private:
    static constexpr std::size_t kKinds = 13;
    std::array<const engine::SpriteFrame*, kKinds> _icons{};
    std::function<const engine::SpriteFrame*(std::string_view)> _lookup;
};

}  // namespace veloria
