#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SkeletonData;
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

// Reading the HUD's scene attributes: art by name, and lists of names.

/// The sprite named in a scene file; null with a reason in `error` when there is none.
const engine::SpriteFrame* FindSprite(engine::BuildContext& context, std::string_view name,
                                      std::string& error);
/// The skeleton named in a scene file; null with a reason in `error` when there is none.
std::shared_ptr<const engine::SkeletonData> FindSkeleton(engine::BuildContext& context, std::string_view name,
                                                         std::string& error);
/// "a,b,c" as its non-empty names.
std::vector<std::string_view> SplitNames(std::string_view names);
/// "a; b ;c" split at `separator`, each field without its surrounding spaces (empty fields kept).
std::vector<std::string_view> SplitFields(std::string_view text, char separator);

}  // namespace veloria
