#pragma once

#include "engine/render/draw_types.h"
#include "engine/render/sprite_frame.h"
#include "engine/skeleton/animation.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Atlas;

/// A bone of the setup pose; `parent` is an index into the skeleton's bones (-1 for the root).
struct BoneData {
    std::string name;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

/// A slot of the setup pose: which bone its picture follows, what it shows (-1: nothing) and its tint.
struct SlotData {
    std::string name;
    int bone = -1;
    int attachment = -1;  ///< index into SkeletonData::attachmentNames
    Color color = Color::White();
};

/// One sprite placed in a bone's space. The four corners are precomputed in bone space, in the order the
/// sprite batcher expects (top left, top right, bottom right, bottom left of the picture).
struct RegionAttachment {
    std::string sprite;  ///< "sheet:name"
    SpriteFrame frame;
    std::array<Vec2, 4> corners{};
    bool drawable = false;  ///< false when the skeleton was read without its sprites
};

/// The attachments a skin gives each slot, by attachment name.
struct Skin {
    std::string name;
    /// Per slot: (attachment name index, attachment) pairs.
    std::vector<std::vector<std::pair<int, RegionAttachment>>> slots;

    [[nodiscard]] const RegionAttachment* Find(int slot, int attachment) const;
};

/// A declared event and its default payload.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

/// Finds the picture that a region attachment names: `sheet` is an atlas name, `sprite` a picture in it.
using SpriteLookup = std::function<const SpriteFrame*(std::string_view sheet, std::string_view sprite)>;

/// Sprites from atlases named after their sheets.
[[nodiscard]] SpriteLookup SpritesFromAtlases(std::vector<std::pair<std::string, const Atlas*>> atlases);

/// How a skeleton file is read.
struct SkeletonLoadOptions {
    /// Multiplies every length (bone and attachment positions, translations, picture sizes), for characters
    /// shown larger or smaller than they were drawn.
    float scale = 1;
};

/// A skeleton as its file describes it: setup pose, skins and animations, shared by every character that
/// shows it. Read from the text of a `.skel.json` file with the pictures of its atlases.
class SkeletonData {
public:
    static constexpr int kFormatVersion = 1;
    static constexpr std::size_t kMaxTextBytes = 16u << 20;
    static constexpr std::size_t kMaxBones = 512;
    static constexpr std::size_t kMaxSlots = 512;

    /// Reads skeleton text. A malformed file gives null and an error "file: json.path: reason" (or
    /// "file:line:column: reason" for broken JSON). Without `sprites`, attachments are read but not drawable.
    [[nodiscard]] static std::shared_ptr<const SkeletonData> Parse(std::string_view text,
                                                                   std::string_view fileName,
                                                                   const SpriteLookup& sprites,
                                                                   const SkeletonLoadOptions& options = {},
                                                                   std::string* error = nullptr);

    std::string name;
    std::vector<BoneData> bones;  ///< parents before children; the first is the root
    std::vector<SlotData> slots;  ///< in setup draw order, back first
    std::vector<std::string> attachmentNames;
    std::vector<Skin> skins;  ///< "default" first when the file has one
    std::vector<EventData> events;
    std::vector<Animation> animations;

    [[nodiscard]] int FindBone(std::string_view name) const;
    [[nodiscard]] int FindSlot(std::string_view name) const;
    [[nodiscard]] int FindAttachmentName(std::string_view name) const;
    [[nodiscard]] const Skin* FindSkin(std::string_view name) const;
    [[nodiscard]] const Skin* DefaultSkin() const { return FindSkin("default"); }
    [[nodiscard]] const Animation* FindAnimation(std::string_view name) const;
};

}  // namespace engine
