#pragma once

#include <string>
#include <string_view>

namespace engine {
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

/// Reads the "onIcon" and "offIcon" attributes of the settings widgets. Returns false with an empty `error`
/// for any other attribute, so that the widget's own fields are tried.
bool ReadIconAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                       const engine::SpriteFrame*& onIcon, const engine::SpriteFrame*& offIcon,
                       std::string& error);

}  // namespace veloria
