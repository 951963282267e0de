#pragma once

#include "engine/render/draw_types.h"
#include "game/boosts/buffs/baff_type.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace veloria {

/// The colours and logo of one buff kind in the offer window; colours as "#RRGGBB" or "#RRGGBBAA".
struct BaffColorPallet {
    /// The logo's sprite, "sheet:name".
    std::string Logo;
    veloria::BaffType BaffType = veloria::BaffType::None;
    std::string BackGround = "#FFF7EC";
    std::string Main = "#FFFDFA";
    std::string Subtitle = "#FF7FA8";
    std::string ValueBlock = "#FFC6CE";
    std::string TitleColor = "#FFFDFA";
    std::string SubtitleColor = "#FFFDFA";
};
BOOST_DESCRIBE_STRUCT(BaffColorPallet, (),
                      (Logo, BaffType, BackGround, Main, Subtitle, ValueBlock, TitleColor, SubtitleColor))

/// The offer window's palettes by buff kind, with one for every kind that has none.
class BaffColorPalletHolder {
public:
    /// The first palette of the kind, else the default one.
    [[nodiscard]] const BaffColorPallet& GetPalletByType(BaffType type) const;

    /// A palette colour; white for a text that is not a colour.
    [[nodiscard]] static engine::Color ColorOf(std::string_view hex);

private:
    std::vector<BaffColorPallet> _palletes;
    BaffColorPallet _defaultPallete;
    BOOST_DESCRIBE_CLASS(BaffColorPalletHolder, (), (), (), (_palletes, _defaultPallete))
};

}  // namespace veloria
