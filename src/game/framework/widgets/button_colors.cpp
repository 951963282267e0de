/*
 * Looks up colour presets by scheme, window or slot tag, and builds the default button palette.
 * The GetColors overloads share one search that falls back to the first entry, so the order of
 * each list decides what an unknown key gets. The returned pointers refer into the holder's
 * vectors and last only until those are changed or destroyed.
 */
#include "game/framework/widgets/button_colors.h"

#include <algorithm>
#include <cctype>

namespace veloria {

namespace {

ButtonColors Scheme(Colors name, const char* main, const char* top, const char* bottom, float mainAlpha = 1) {
    engine::Color body = engine::Color::FromHex(main);
    // Replaces whatever alpha the hex text gave; the border colours keep theirs.
    body.a = mainAlpha;
    return {name, body, engine::Color::FromHex(top), engine::Color::FromHex(bottom)};
}

template <class Entry, class Matches>
const Entry* FirstMatchOrFirst(const std::vector<Entry>& entries, Matches matches) {
    for (const auto& entry : entries) {
        if (matches(entry)) return &entry;
    }
    // Null comes back only for an empty list. With duplicates the earliest match wins.
    return entries.empty() ? nullptr : &entries.front();
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // The casts matter because std::tolower is undefined for negative values other than EOF,
        // which a plain char can hold.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

const ButtonColors* ColorsHolder::GetColors(veloria::Colors name) const {
    return FirstMatchOrFirst(Colors, [name](const ButtonColors& scheme) { return scheme.ColorName == name; });
}

const LocationSlotsColors* ColorsHolder::GetColors(std::string_view tag) const {
    return FirstMatchOrFirst(
        LocationSlots, [tag](const LocationSlotsColors& slot) { return EqualsIgnoringCase(slot.Tag, tag); });
}

const MainWindowColors* ColorsHolder::GetColors(MainWidowName name) const {
    return FirstMatchOrFirst(MainWindows,
                             [name](const MainWindowColors& window) { return window.Name == name; });
}

// Fills only the button schemes, so the window and slot lookups on this holder return null. Blue
// stands first and is therefore the fallback scheme.
ColorsHolder ColorsHolder::Default() {
    ColorsHolder holder;
    holder.Colors = {
        Scheme(Colors::Blue, "#74C6F7", "#B4E2FC", "#3E8FC8"),
        Scheme(Colors::Green, "#5FCE52", "#A3E890", "#3A9A35"),
        Scheme(Colors::Orange, "#FFB347", "#FFD98A", "#E0782E"),
        Scheme(Colors::Red, "#F5475C", "#FF9AA4", "#B92A45"),
        Scheme(Colors::Grey, "#CEC6DA", "#E8E2F0", "#A79CBA"),
        Scheme(Colors::MainButtonBlue, "#74C6F7", "#B4E2FC", "#3E8FC8"),
        Scheme(Colors::MainButtonGreen, "#5FCE52", "#A3E890", "#3A9A35"),
        Scheme(Colors::MainButtonOrange, "#FFB347", "#FFD98A", "#E0782E"),
        Scheme(Colors::MainButtonGrey, "#CEC6DA", "#E8E2F0", "#A79CBA"),
        Scheme(Colors::SpecialOrange, "#FF8B73", "#FFC3B0", "#D95A48"),
    };
    return holder;
}

}  // namespace veloria
