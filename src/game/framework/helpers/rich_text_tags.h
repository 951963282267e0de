#pragma once

#include "engine/render/draw_types.h"

#include <string>
#include <string_view>

namespace veloria {

enum class CurrencyType : std::int32_t;

// Rich-text tags that reward lines, prices and counters wrap around their texts.

/// "<color=#RRGGBBAA>text</color>", the channels rounded to bytes.
[[nodiscard]] std::string AddColorTag(std::string_view text, const engine::Color& color);
/// "<color=#hex>text</color>" with the hex digits as given.
[[nodiscard]] std::string AddColorTag(std::string_view text, std::string_view hex);
/// A price as a buy button shows it: in alert red while the player cannot pay it.
[[nodiscard]] std::string PriceText(std::string_view price, bool affordable);
/// The inline sprite `iconIndex` at 90 % before the text.
[[nodiscard]] std::string AddIcon(std::string_view text, int iconIndex);
/// The inline sprite of a currency ("<sprite=1>" for coins); an unknown currency shows the experience star.
[[nodiscard]] std::string ToCurrencyIcon(CurrencyType currency);

}  // namespace veloria
