#pragma once

#include "engine/render/draw_types.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <optional>
#include <string>
#include <string_view>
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

/// The windows whose sections have their own colours.
enum class MainWidowName { Quests, Market, Shop, EquipmentUpgrade };
BOOST_DESCRIBE_ENUM(MainWidowName, Quests, Market, Shop, EquipmentUpgrade)

struct MainWindowColors {
    MainWidowName Name = MainWidowName::Quests;
    engine::Color MainColor = engine::Color::White();
    engine::Color BackgeoundColor = engine::Color::White();
    engine::Color SlotColor = engine::Color::White();
    engine::Color DisableSlotColor = engine::Color::White();
};
BOOST_DESCRIBE_STRUCT(MainWindowColors, (), (Name, MainColor, BackgeoundColor, SlotColor, DisableSlotColor))

/// The colours of a location slot in one state (Active, Inactive, Completed).
struct LocationSlotsColors {
    std::string Tag;
    engine::Color Border = engine::Color::White();
    engine::Color TextBox = engine::Color::White();
    engine::Color TextBoxShadow = engine::Color::White();
};
BOOST_DESCRIBE_STRUCT(LocationSlotsColors, (), (Tag, Border, TextBox, TextBoxShadow))

/// The game's colour presets: button schemes, window sections and location slots.
struct ColorsHolder {
    std::vector<ButtonColors> Colors;
    std::vector<MainWindowColors> MainWindows;
    std::vector<LocationSlotsColors> LocationSlots;

    /// True when there are no button schemes; buttons then keep their own colours.
    [[nodiscard]] bool NoColors() const { return Colors.empty(); }
    /// The scheme of `name`, else the first one; null only when there is none.
    [[nodiscard]] const ButtonColors* GetColors(veloria::Colors name) const;
    /// The slot colours whose tag matches ignoring case, else the first; null only when there are none.
    [[nodiscard]] const LocationSlotsColors* GetColors(std::string_view tag) const;
    [[nodiscard]] const MainWindowColors* GetColors(MainWidowName name) const;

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
BOOST_DESCRIBE_STRUCT(ColorsHolder, (), (Colors, MainWindows, LocationSlots))

/// Whether a scheme keeps its body's own alpha when a button is faded (the main HUD buttons stay solid).
[[nodiscard]] constexpr bool KeepsBodyAlpha(Colors name) {
    return name >= Colors::MainButtonBlue && name <= Colors::MainButtonGrey;
}

}  // namespace veloria
