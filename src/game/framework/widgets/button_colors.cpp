#include "game/framework/widgets/button_colors.h"

namespace veloria {

namespace {

ButtonColors Scheme(Colors name, const char* main, const char* top, const char* bottom, float mainAlpha = 1) {
    engine::Color body = engine::Color::FromHex(main);
    body.a = mainAlpha;
    return {name, body, engine::Color::FromHex(top), engine::Color::FromHex(bottom)};
}

}  // namespace

ColorsHolder ColorsHolder::Default() {
    return {{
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
    }};
}

}  // namespace veloria
