#pragma once

#include "engine/render/draw_types.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <optional>
#include <string>
#include <vector>

namespace veloria {

/// The colour schemes a button can wear.
enum class Colors {
    Blue,
    Green,
    Orange,
    Red,
    Grey,
    MainButtonBlue,
    MainButtonGreen,
    MainButtonOrange,
    MainButtonGrey,
    SpecialOrange,
};
BOOST_DESCRIBE_ENUM(Colors, Blue, Green, Orange, Red, Grey, MainButtonBlue, MainButtonGreen, MainButtonOrange,
                    MainButtonGrey, SpecialOrange)

/// One scheme: the body colour and the two ends of the border's gradient.
struct ButtonColors {
    Colors ColorName = Colors::Blue;
    engine::Color MainColor = engine::Color::White();
    engine::Color BorderStartColor = engine::Color::White();
    engine::Color BorderEndColor = engine::Color::White();
};
BOOST_DESCRIBE_STRUCT(ButtonColors, (), (ColorName, MainColor, BorderStartColor, BorderEndColor))

/// The game's button schemes, shared by every button.
struct ColorsHolder {
    std::vector<ButtonColors> Colors;

    /// The scheme of `name`, or null when it has none.
    [[nodiscard]] const ButtonColors* Find(veloria::Colors name) const {
        for (const auto& scheme : Colors) {
            if (scheme.ColorName == name) return &scheme;
        }
        return nullptr;
    }
    /// The palette of the style guide, in the schemes the buttons use.
    [[nodiscard]] static ColorsHolder Default();
};
BOOST_DESCRIBE_STRUCT(ColorsHolder, (), (Colors))

/// Whether a scheme keeps its body's own alpha when a button is faded (the main HUD buttons stay solid).
[[nodiscard]] constexpr bool KeepsBodyAlpha(Colors name) {
    return name >= Colors::MainButtonBlue && name <= Colors::MainButtonGrey;
}

}  // namespace veloria
