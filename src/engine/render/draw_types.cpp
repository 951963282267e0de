#include "engine/render/draw_types.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::uint32_t ToByte(float channel) {
    // NaN compares false both ways, so it lands on 0 rather than on an undefined conversion.
    float clamped = channel > 0 ? std::min(channel, 1.0f) : 0.0f;
    return static_cast<std::uint32_t>(std::lround(clamped * 255.0f));
}

}  // namespace

Color Color::FromHex(std::string_view hex, bool* ok) {
    if (ok) *ok = false;
    if (hex.empty() || hex.front() != '#') return White();
    hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return White();
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int high = HexDigit(hex[i]);
        int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return White();
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    if (ok) *ok = true;
    return {channels[0], channels[1], channels[2], channels[3]};
}

std::uint32_t Color::PackPremultiplied() const {
    float alpha = a > 0 ? std::min(a, 1.0f) : 0.0f;
    // Byte order in memory is R, G, B, A, which is what the vertex layout reads as normalised bytes.
    return ToByte(r * alpha) | ToByte(g * alpha) << 8 | ToByte(b * alpha) << 16 | ToByte(alpha) << 24;
}

}  // namespace engine
