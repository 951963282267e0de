/*
 * Resolves art names from scene files through the build context's lookup callbacks, and cuts
 * attribute text into pieces. The finders report an unset callback the same way as an unknown
 * name, and the splitters return views into the caller's text, which must outlive them.
 */
#include "game/hud/markup_lookups.h"

#include "engine/data/template_builder.h"

namespace veloria {

const engine::SpriteFrame* FindSprite(engine::BuildContext& context, std::string_view name,
                                      std::string& error) {
    const engine::SpriteFrame* sprite = context.lookup.sprite ? context.lookup.sprite(name) : nullptr;
    if (!sprite) error = "no sprite \"" + std::string(name) + "\"";
    return sprite;
}

std::shared_ptr<const engine::SkeletonData> FindSkeleton(engine::BuildContext& context, std::string_view name,
                                                         std::string& error) {
    auto data = context.lookup.skeleton ? context.lookup.skeleton(name) : nullptr;
    if (!data) error = "no skeleton \"" + std::string(name) + "\"";
    return data;
}

std::vector<std::string_view> SplitNames(std::string_view names) {
    std::vector<std::string_view> out;
    while (!names.empty()) {
        const auto comma = names.find(',');
        // The empty check drops gaps, so "a,,b," gives a and b; spaces stay part of a name.
        if (const std::string_view name = names.substr(0, comma); !name.empty()) out.push_back(name);
        names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
    }
    return out;
}

std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    while (true) {
        const auto at = text.find(separator);
        std::string_view field = text.substr(0, at);
        while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
        while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
        fields.push_back(field);
        // The field is pushed before this test, so the text after the last separator counts too:
        // "a;" gives "a" and "", and empty text gives one empty field.
        if (at == std::string_view::npos) return fields;
        text.remove_prefix(at + 1);
    }
}

}  // namespace veloria
