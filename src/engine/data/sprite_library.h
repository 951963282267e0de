#pragma once

#include "engine/core/work_ahead.h"
#include "engine/render/atlas.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextureStore;

/// The baked sheets of the content folder, loaded when first asked for. Sprites are named "sheet:name".
class SpriteLibrary {
public:
    SpriteLibrary(TextureStore& textures, std::string artFolder)
        : _textures(textures), _folder(std::move(artFolder)) {}

    /// The sprite, or null (and one logged error per missing sheet) when there is no such sheet or name.
    [[nodiscard]] const SpriteFrame* Find(std::string_view qualifiedName);
    /// The whole sheet, or null.
    [[nodiscard]] const Atlas* Sheet(std::string_view sheet);
    /// Starts reading and decoding these sheets on background threads, in this order, so that asking for
    /// one later only uploads its pictures. A sheet not prefetched is read when first asked for, and its
    /// pictures are decoded and uploaded only when a frame first draws them.
    void Prefetch(std::span<const std::string_view> sheets);
    /// Uploads one prefetched sheet whose decoding has finished, so that the frame that first draws it need
    /// not. Returns false when none was ready.
    bool UploadOneReady();
    /// How large the screen is against the 1080x1920 the sheets are baked for (the larger of its two
    /// ratios): sheets loaded from then on are kept at the largest of their mipmap levels that the screen
    /// shows no larger than baked, so a half-size screen keeps a quarter of their pixels and draws them as
    /// sharp.
    void SetScreenScale(float scale);
    /// Sheets laid out larger than they are baked (a backdrop's tiles scaled up, say) would lose detail
    /// drawn from a smaller level: these keep their baked size whatever the screen's.
    void KeepAtBakedSize(std::vector<std::string> sheets) { _keptAtBakedSize = std::move(sheets); }
    /// Drops every loaded sheet (their textures go with them), for a renderer that changed.
    void Clear() {
        _sheets.clear();
        _ahead.clear();
    }

private:
    TextureStore& _textures;
    std::string _folder;
    /// A sheet's text parsed and its pictures decoded, or why not.
    struct Decoded {
        std::optional<Atlas> atlas;
        std::map<std::string, Bitmap, std::less<>> images;
        std::string error;
    };
    [[nodiscard]] static Decoded Decode(const std::string& path, int levelsDropped);
    /// A sheet not prefetched: its text now, its pictures made only when first drawn.
    [[nodiscard]] std::unique_ptr<Atlas> LoadWhenDrawn(std::string_view sheet, std::string& error) const;
    /// How many mipmap levels the sheets' pictures drop at load, but for those kept at their baked size.
    int _levelsDropped = 0;
    std::vector<std::string> _keptAtBakedSize;
    [[nodiscard]] int LevelsDropped(std::string_view sheet) const;

    std::map<std::string, std::unique_ptr<Atlas>, std::less<>> _sheets;  // null: tried and failed
    std::map<std::string, WorkAhead<Decoded>, std::less<>> _ahead;       // prefetched, not yet asked for
};

}  // namespace engine

#include "engine/text/sprite_sheet.h"

namespace engine {

/// A baked sheet used for the pictures inside text: <sprite=3> is the sprite named "3", <sprite name="coin">
/// the one named "coin".
class AtlasSpriteSheet : public SpriteSheet {
public:
    explicit AtlasSpriteSheet(const Atlas& atlas) : _atlas(atlas) {}
    [[nodiscard]] std::optional<InlineSprite> Find(int index) const override {
        return Find(std::to_string(index));
    }
    [[nodiscard]] std::optional<InlineSprite> Find(std::string_view name) const override {
        const SpriteFrame* frame = _atlas.Frame(name);
        if (!frame) return std::nullopt;
        return InlineSprite{frame->texture, frame->uv, frame->size};
    }

private:
    const Atlas& _atlas;
};

}  // namespace engine
