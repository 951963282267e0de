/*
 * Loads the colour presets in two stages: the design file is read into structs that hold each
 * colour as text, then one ColorReader turns the texts into engine colours while it remembers the
 * first failure. The result is built in a local ColorsHolder and moved into the caller's object as
 * the last step, so an early return changes nothing there.
 */
#include "game/startup/holders/colors_holder_file.h"

#include "game/framework/widgets/button_colors.h"
#include "game/startup/design/design_asset_file.h"

#include <boost/describe/class.hpp>

namespace veloria {

namespace {

// The describe macro exposes the member names exactly as spelled, so renaming one changes the name
// the loader sees; the same goes for the odd spellings in the structs below.
struct ButtonColorsText {
    Colors ColorName = Colors::Blue;
    std::string MainColor, BorderStartColor, BorderEndColor;
};
BOOST_DESCRIBE_STRUCT(ButtonColorsText, (), (ColorName, MainColor, BorderStartColor, BorderEndColor))

struct MainWindowColorsText {
    MainWidowName Name = MainWidowName::Quests;
    std::string MainColor, BackgeoundColor, SlotColor, DisableSlotColor;
};
BOOST_DESCRIBE_STRUCT(MainWindowColorsText, (),
                      (Name, MainColor, BackgeoundColor, SlotColor, DisableSlotColor))

struct LocationSlotsColorsText {
    std::string Tag;
    std::string Border, TextBox, TextBoxShadow;
};
BOOST_DESCRIBE_STRUCT(LocationSlotsColorsText, (), (Tag, Border, TextBox, TextBoxShadow))

struct ColorsHolderText {
    std::vector<ButtonColorsText> _buttonsColor;
    std::vector<MainWindowColorsText> _mainWindowColors;
    std::vector<LocationSlotsColorsText> _locationSlotsColors;
};
BOOST_DESCRIBE_STRUCT(ColorsHolderText, (), (_buttonsColor, _mainWindowColors, _locationSlotsColors))

/// Reads one colour; the first one that does not read names the failure.
struct ColorReader {
    std::string failed;
    engine::Color operator()(const std::string& hex) {
        bool ok = false;
        const engine::Color color = engine::Color::FromHex(hex, &ok);
        // An empty text is stored as "(empty)" because an empty failed means that nothing went
        // wrong. If "#12" fails first and an empty text follows, the message names #12.
        if (!ok && failed.empty()) failed = hex.empty() ? "(empty)" : hex;
        return color;
    }
};

}  // namespace

bool LoadColorsHolder(const std::filesystem::path& path, ColorsHolder& colors, std::string* error) {
    ColorsHolderText text;
    if (!LoadDesignAsset(path, text, error)) return false;
    ColorReader read;
    ColorsHolder loaded;
    for (const auto& b : text._buttonsColor) {
        loaded.Colors.push_back(
            {b.ColorName, read(b.MainColor), read(b.BorderStartColor), read(b.BorderEndColor)});
    }
    for (const auto& w : text._mainWindowColors) {
        loaded.MainWindows.push_back({w.Name, read(w.MainColor), read(w.BackgeoundColor), read(w.SlotColor),
                                      read(w.DisableSlotColor)});
    }
    for (const auto& s : text._locationSlotsColors) {
        loaded.LocationSlots.push_back({s.Tag, read(s.Border), read(s.TextBox), read(s.TextBoxShadow)});
    }
    // One check after the three loops is enough, since read keeps its failure across them.
    if (!read.failed.empty()) {
        if (error) *error = path.filename().string() + ": colour " + read.failed + " does not read";
        return false;
    }
    colors = std::move(loaded);
    return true;
}

}  // namespace veloria
