/*
 * Sets a rectangle's height to a percentage of its container's height, chosen by the screen's
 * height in pixels. Enabling and starting both measure the canvas and call Expand, which takes the
 * percentage from ShareFor; markup fills the overrides.
 */
#include "game/framework/widgets/height_expander.h"

#include "engine/data/component_registry.h"
#include "engine/data/value_parse.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <cmath>

namespace veloria {

float HeightExpander::ShareFor(int screenHeight, float defaultPercents,
                               std::span<const OverrideData> overrides) {
    for (const auto& item : overrides) {
        if (item.ScreenHeight == screenHeight) return item.HeightPercents;
    }
    return defaultPercents;
}

void HeightExpander::Expand(int screenHeight) {
    if (!_expandable || !_container) return;
    const float share = ShareFor(screenHeight, _heightPercents, _overrides);
    const engine::Vec2 position = _expandable->AnchoredPosition();
    // A share of 62 in a container 800 high gives 62 * 800 / 100 = 496; the width stays.
    _expandable->SetSizeDelta({_expandable->SizeDelta().x, share * _container->LocalRect().height / 100});
    _expandable->SetAnchoredPosition(position);
}

void HeightExpander::OnEnable() {
    auto* canvas = GetNode().GetComponentInParent<engine::Canvas>();
    if (!canvas || !_expandable || !_container) return;
    // Expand reads the container's height, so a pending layout has to run first.
    if (canvas->LayoutDirty()) canvas->Layout();
    // A canvas 1200 high at scale 2 counts as 2400 pixels. Overrides match exactly, so the product
    // is rounded: cutting 2399.9999 down to 2399 would miss an entry for 2400.
    Expand(static_cast<int>(std::lround(canvas->LocalRect().height * canvas->Scale())));
}

void HeightExpander::OnStart() { OnEnable(); }

bool HeightExpander::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext&,
                                  std::string& error) {
    if (key != "overrides") return false;
    // "percent@screenHeight, ...", as "62@2400,58@2340".
    std::string_view rest = value;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        const std::string_view entry = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        const auto at = entry.find('@');
        const auto percents = engine::ParseValue<float>(entry.substr(0, at));
        // An entry without '@' gets no height, so it is rejected below even if its number parses.
        const auto height =
            at == std::string_view::npos ? std::nullopt : engine::ParseValue<int>(entry.substr(at + 1));
        if (!percents || !height) {
            error = "an override is percent@screen height: \"" + std::string(entry) + "\"";
            return false;
        }
        _overrides.push_back({*percents, *height});
    }
    return true;
}

VELORIA_COMPONENT(HeightExpander);

}  // namespace veloria
