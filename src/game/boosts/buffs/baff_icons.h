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

/// The icon of every buff kind, as a template names them: a sheet whose icons carry the kind's name ("buffs"
/// gives "buffs:MultiplyCoins") or a pattern ("inline:{}_Baff"); other sprites by full name through the same
/// lookup.
class BaffIcons {
public:
    /// False with `error` set when an icon is missing.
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
