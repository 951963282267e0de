#pragma once

#include "game/framework/rewards/reward_type.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

/// The icon of each reward kind, as a template writes it: `"Soft,icons:coin; Hard,icons:gem"`.
using RewardIcons = std::vector<std::pair<RewardType, const engine::SpriteFrame*>>;

/// Reads the icon list; false with `error` set for an unknown kind or sprite.
bool ReadRewardIcons(std::string_view value, engine::BuildContext& context, RewardIcons& icons,
                     std::string& error);
/// The first icon of that kind, or null.
[[nodiscard]] const engine::SpriteFrame* IconOf(const RewardIcons& icons, RewardType type);

}  // namespace veloria
