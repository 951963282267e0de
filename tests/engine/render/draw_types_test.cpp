/*
 * Checks the two conversions of Color: from hex text to float channels, and from float channels to
 * a packed 32-bit value with premultiplied alpha. Both are tables of inputs with their expected
 * results.
 */
#include "engine/render/draw_types.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Color;

TEST(Color, FromHexReadsBothFormsAndRejectsTheRest) {
    struct Case {
        const char* text;
        bool ok;
        Color expected;
    };
    // Six digits mean opaque, eight carry alpha last: 80 is 128/255. Rejected text yields white.
    const Case cases[] = {
        {"#FF7FA8", true, {1.0f, 127 / 255.0f, 168 / 255.0f, 1.0f}},
        {"#ff7fa880", true, {1.0f, 127 / 255.0f, 168 / 255.0f, 128 / 255.0f}},
        {"#000000", true, {0, 0, 0, 1}},
        {"FF7FA8", false, Color::White()},
        {"#FF7FA", false, Color::White()},
        {"#FF7FA8A", false, Color::White()},
        {"#GG7FA8", false, Color::White()},
        {"", false, Color::White()},
        {"#", false, Color::White()},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected answer, so a call that never wrote to it would
        // fail.
        bool ok = !c.ok;
        Color color = Color::FromHex(c.text, &ok);
        EXPECT_EQ(ok, c.ok) << c.text;
        EXPECT_FLOAT_EQ(color.r, c.expected.r) << c.text;
        EXPECT_FLOAT_EQ(color.g, c.expected.g) << c.text;
        EXPECT_FLOAT_EQ(color.b, c.expected.b) << c.text;
        EXPECT_FLOAT_EQ(color.a, c.expected.a) << c.text;
    }
}

TEST(Color, PacksPremultipliedBytesInRgbaOrder) {
    struct Case {
        Color color;
        std::uint32_t packed;
    };
    // Red is the lowest byte and alpha the highest. For {1, 0.5, 0, 0.5} red is 127.5, rounded to
    // 0x80, and green 63.75, rounded to 0x40. With alpha 3 clamped to 1 before scaling, blue 0.5
    // stays 0x80; unclamped it would saturate. NaN packs as 0.
    const Case cases[] = {
        {Color::White(), 0xFFFFFFFFu},
        {Color::Clear(), 0x00000000u},
        {{1, 0, 0, 1}, 0xFF0000FFu},
        {{0, 0, 1, 1}, 0xFFFF0000u},
        {{1, 1, 1, 0.5f}, 0x80808080u},  // colour scaled by alpha
        {{1, 0.5f, 0, 0.5f}, 0x80004080u},
        {{2, -1, 0.5f, 3}, 0xFF8000FFu},  // out of range channels
                                          // saturate, alpha first
        {{NAN, 0, 0, 1}, 0xFF000000u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.color.PackPremultiplied(), c.packed)
            << c.color.r << " " << c.color.g << " " << c.color.b << " " << c.color.a;
    }
}
