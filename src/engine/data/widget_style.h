#pragma once

#include "engine/data/markup.h"
#include "engine/text/text_settings.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BuildContext;

/// The looks of the widget kit, read from content: the label styles a `Label`'s `style` names, and the
/// default sprites, colours and label styles of the built-in widgets (`Toggle`, `Slider`, `InputField`,
/// `Dropdown`), written as the attributes those widgets take.
class WidgetStyle {
public:
    /// The style that a label naming none has.
    static constexpr std::string_view kDefaultLabel = "label";

    /// Reads a style file; nothing, and one "file:line: reason" per fault in `errors`, when a style or a
    /// widget's key is missing or unreadable.
    [[nodiscard]] static std::optional<WidgetStyle> Parse(std::string_view text, std::string_view fileName,
                                                          std::vector<std::string>& errors);

    /// The named label style; null when the file has none of that name.
    [[nodiscard]] const TextSettings* Label(std::string_view name) const;
    /// A widget's default for one of its attributes ("Toggle", "offSprite"); every key the kit reads is
    /// checked when the file is read, so this is null only for a key the kit never asks for.
    [[nodiscard]] const std::string* Default(std::string_view widget, std::string_view key) const;

private:
    std::map<std::string, TextSettings, std::less<>> _labels;
    std::map<std::string, MarkupElement, std::less<>> _widgets;
};

/// Applies one text attribute (fontSize, color, outline, align, valign, wrap, bold, autosize, overflow) to
/// `settings`; false for a key that is not one of them. A bad value is reported in `context`.
bool ApplyTextSetting(TextSettings& settings, std::string_view key, std::string_view value,
                      BuildContext& context, const SourcePlace& place);

}  // namespace engine
