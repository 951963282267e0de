/*
 * Reads the widget kit's style file into label styles and widget defaults, and refuses the whole
 * file if any check fails. Parsing first collects all elements, then checks the required keys, so
 * a widget may name a label style written further down. Faults gather in a local build context and
 * are handed over together, which lets one run report several of them. The text setting function
 * fills each label style and reports through the same context.
 */
#include "engine/data/widget_style.h"

#include "engine/data/template_builder.h"
#include "engine/data/value_parse.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

namespace {

/// Every default the widget kit reads, by widget; a style file lacking one is refused.
constexpr std::array<std::pair<std::string_view, std::array<std::string_view, 5>>, 4> kWidgetKeys{{
    {"Toggle", {"offSprite", "onSprite"}},
    {"Slider", {"track", "fillSprite", "handleSprite"}},
    {"InputField", {"sprite", "style", "placeholderColor", "caretColor"}},
    {"Dropdown", {"sprite", "style", "panel", "panelColor", "chosenRowColor"}},
}};

/// Keys of the widgets that name a label style or a colour, checked when the file is read.
constexpr std::array<std::string_view, 1> kStyleKeys{"style"};
// Values under these keys must parse as a Color when the file is read. Sprite keys are in neither
// list, so only their presence is checked.
constexpr std::array<std::string_view, 4> kColourKeys{"placeholderColor", "caretColor", "panelColor",
                                                      "chosenRowColor"};

}  // namespace

// Changes only the fields that belong to `key`, so settings from earlier calls stay. The return
// value tells whether the key is known, not whether the value was good.
bool ApplyTextSetting(TextSettings& settings, std::string_view key, std::string_view value,
                      BuildContext& context, const SourcePlace& place) {
    // Reports the value and leaves the setting as it was.
    auto bad = [&] { context.Error(place, "bad " + std::string(key) + " \"" + std::string(value) + "\""); };
    if (key == "fontSize") {
        if (auto size = ParseValue<float>(value))
            settings.fontSize = *size;
        else
            bad();
    } else if (key == "color") {
        if (auto color = ParseValue<Color>(value))
            settings.color = *color;
        else
            bad();
    } else if (key == "outline") {
        // "#RRGGBB,width"
        const auto comma = value.find(',');
        // Without a comma, `comma` is npos and substr takes the whole text as the colour.
        auto color = ParseValue<Color>(value.substr(0, comma));
        // The width is optional: "#000000" gets 4 and "#000000,2" gets 2. A trailing comma with
        // nothing after it is an error, not the default.
        auto width = comma == std::string_view::npos ? std::optional<float>(4)
                                                     : ParseValue<float>(value.substr(comma + 1));
        // Colour and width are stored together or not at all, so a half-read outline never lands
        // in the settings.
        if (color && width) {
            settings.outlineColor = *color;
            settings.outlineWidth = *width;
        } else {
            bad();
        }
    } else if (key == "align") {
        // The word is compared as written, without the trimming that ParseValue does for numbers.
        if (value == "left")
            settings.horizontal = HorizontalAlign::Left;
        else if (value == "center")
            settings.horizontal = HorizontalAlign::Center;
        else if (value == "right")
            settings.horizontal = HorizontalAlign::Right;
        else
            bad();
    } else if (key == "valign") {
        if (value == "top")
            settings.vertical = VerticalAlign::Top;
        else if (value == "middle")
            settings.vertical = VerticalAlign::Middle;
        else if (value == "bottom")
            settings.vertical = VerticalAlign::Bottom;
        else
            bad();
    } else if (key == "wrap") {
        settings.wrap = ParseValue<bool>(value).value_or(true);
    } else if (key == "bold") {
        settings.style = ParseValue<bool>(value).value_or(true) ? FontStyle::Bold : FontStyle::Regular;
    } else if (key == "autosize") {
        // "min,max"
        if (auto range = ParseValue<Vec2>(value)) {
            // "12,40" lets the size range from 12 to 40; a single "24" sets both ends to 24, as
            // ParseValue reads one number into both axes.
            settings.autoSize = true;
            settings.minSize = range->x;
            settings.maxSize = range->y;
        } else {
            bad();
        }
    } else if (key == "overflow") {
        if (value == "ellipsis")
            settings.overflow = TextOverflow::Ellipsis;
        else if (value == "truncate")
            settings.overflow = TextOverflow::Truncate;
        else
            settings.overflow = TextOverflow::Overflow;
    } else {
        // Nothing is reported here, so the caller can handle the key itself or raise its own
        // error.
        return false;
    }
    // Reached after a reported bad value too, so Parse does not also call the key unknown.
    return true;
}

std::optional<WidgetStyle> WidgetStyle::Parse(std::string_view text, std::string_view fileName,
                                              std::vector<std::string>& errors) {
    std::string error;
    // Text that is not well-formed markup yields one error and ends the parse, as there is no tree
    // to check.
    auto root = ParseMarkup(text, fileName, &error);
    if (!root) {
        errors.push_back(error);
        return std::nullopt;
    }
    // The caller's list may already hold errors from elsewhere; comparing with this count makes
    // only new ones fail this file.
    const std::size_t before = errors.size();
    BuildContext context;
    WidgetStyle style;
    // A wrong root tag does not stop the parse, so faults in the children are still reported.
    if (root->tag != "WidgetStyle") context.Error(root->place, "the root is not a WidgetStyle");
    for (const MarkupElement& element : root->children) {
        if (element.tag == "LabelStyle") {
            const std::string* name = element.Attribute("name");
            if (!name) {
                context.Error(element.place, "a LabelStyle without a name");
                continue;
            }
            TextSettings settings;
            for (const auto& [key, value] : element.attributes) {
                // "name" identifies the style and is not a text setting, so it is skipped before
                // the call.
                if (key != "name" && !ApplyTextSetting(settings, key, value, context, element.place))
                    context.Error(element.place, "unknown text setting \"" + key + "\"");
            }
            // emplace keeps the first entry on a duplicate name; the error then refuses the file
            // anyway.
            if (!style._labels.emplace(*name, settings).second)
                context.Error(element.place, "a second label style \"" + *name + "\"");
        } else if (!style._widgets.emplace(element.tag, element).second) {
            context.Error(element.place, "a second " + element.tag);
        }
    }
    if (!style.Label(kDefaultLabel))
        context.Error(root->place, "no label style \"" + std::string(kDefaultLabel) + "\"");
    for (const auto& [widget, keys] : kWidgetKeys) {
        auto it = style._widgets.find(widget);
        if (it == style._widgets.end()) {
            context.Error(root->place, "no " + std::string(widget) + " defaults");
            // A missing widget is reported once instead of once for each of its keys.
            continue;
        }
        for (std::string_view key : keys) {
            // The key arrays have five slots; shorter lists end in empty views. Toggle, for
            // example, has two keys and three blanks to skip.
            if (key.empty()) continue;
            const std::string* value = it->second.Attribute(key);
            if (!value) {
                context.Error(it->second.place, std::string(widget) + " has no " + std::string(key));
            } else if (std::ranges::find(kStyleKeys, key) != kStyleKeys.end() && !style.Label(*value)) {
                context.Error(it->second.place, "no label style \"" + *value + "\"");
            } else if (std::ranges::find(kColourKeys, key) != kColourKeys.end() &&
                       !ParseValue<Color>(*value)) {
                context.Error(it->second.place, "bad " + std::string(key) + " \"" + *value + "\"");
            }
        }
    }
    for (auto& message : context.errors) errors.push_back(std::move(message));
    // Any new error discards the style, so a returned one has passed every check above.
    if (errors.size() != before) return std::nullopt;
    return style;
}

const TextSettings* WidgetStyle::Label(std::string_view name) const {
    // The maps compare with std::less<>, so a string_view is looked up without building a string.
    // The result points into this style and must not outlive it.
    auto it = _labels.find(name);
    return it == _labels.end() ? nullptr : &it->second;
}

const std::string* WidgetStyle::Default(std::string_view widget, std::string_view key) const {
    auto it = _widgets.find(widget);
    return it == _widgets.end() ? nullptr : it->second.Attribute(key);
}

}  // namespace engine
