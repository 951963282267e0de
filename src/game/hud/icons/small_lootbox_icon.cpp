/*
 * Keeps one sprite for each box type in kShown and sets the button's picture from them.
 * SetAttribute loads the sprites named in markup, and Inject brings the feature service and
 * redraws when the influencers' availability changes. ToggleShowingIcon works out the box to show
 * from the current availability and finds its sprite through IconOf.
 */
#include "game/hud/icons/small_lootbox_icon.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "game/framework/helpers/reward_kinds.h"
#include "game/startup/features/i_features_availability_service.h"

#include <fmt/format.h>
#include <boost/describe/enum_to_string.hpp>

namespace veloria {

VELORIA_COMPONENT(SmallLootBoxIcon);

void SmallLootBoxIcon::Inject(IFeaturesAvailabilityService& features) {
    // Stored before subscribing, because the handler reads it through ToggleShowingIcon.
    _features = &features;
    // The feature opening (or closing) changes which box the button hands out.
    features.IsAvailable(FeatureType::Influencers).Subscribe(*this, [this](const bool&) {
        ToggleShowingIcon(true);
    });
}

bool SmallLootBoxIcon::SetAttribute(std::string_view key, std::string_view value,
                                    engine::BuildContext& context, std::string& error) {
    if (key != "sprites") return false;
    if (!context.lookup.sprite) return true;
    // A value with its own placeholder is used as it stands: "box_{}_small" gives
    // "box_Rare_small".
    const std::string pattern =
        value.find("{}") == std::string_view::npos ? std::string(value) + ":{}" : std::string(value);
    for (std::size_t i = 0; i < kShown.size(); ++i) {
        const std::string name =
            fmt::format(fmt::runtime(pattern), boost::describe::enum_to_string(kShown[i], "None"));
        _icons[i] = context.lookup.sprite(name);
        if (!_icons[i]) {
            error = "no box icon " + name;
            return false;
        }
    }
    return true;
}

const engine::SpriteFrame* SmallLootBoxIcon::IconOf(LootBoxType type) const {
    for (std::size_t i = 0; i < kShown.size(); ++i)
        if (kShown[i] == type) return _icons[i];
    return nullptr;
}

// Showing reads the feature service, so Inject has to come first; hiding does not need it.
void SmallLootBoxIcon::ToggleShowingIcon(bool hasLootbox) {
    if (!_lootboxButtonIconImage) return;
    _lootboxButtonIconImage->GetNode().SetActive(hasLootbox);
    if (!hasLootbox) return;
    const LootBoxType shown =
        GetReplacementType(_lootBoxType, _features->IsAvailable(FeatureType::Influencers).Value());
    // With no sprite for the type, the previous picture stays and the error is logged.
    if (const engine::SpriteFrame* icon = IconOf(shown))
        _lootboxButtonIconImage->SetSprite(icon);
    else
        engine::log::Error("The small box icon of {} has no picture of {}", GetNode().Path(),
                           boost::describe::enum_to_string(shown, "?"));
}

}  // namespace veloria
