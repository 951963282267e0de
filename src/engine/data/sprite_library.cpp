#include "engine/data/sprite_library.h"

#include "engine/core/log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

void SpriteLibrary::SetScreenScale(float scale) {
    // A level is half the one above: drop one for each halving of the screen, with a little slack for a
    // screen a few pixels short of a half.
    constexpr float kSlack = 1.02f;
    _levelsDropped = 0;
    for (float shown = scale; shown <= 0.5f * kSlack && _levelsDropped < 4; shown *= 2) ++_levelsDropped;
}

int SpriteLibrary::LevelsDropped(std::string_view sheet) const {
    return std::find(_keptAtBakedSize.begin(), _keptAtBakedSize.end(), sheet) == _keptAtBakedSize.end()
               ? _levelsDropped
               : 0;
}

SpriteLibrary::Decoded SpriteLibrary::Decode(const std::string& path, int levelsDropped) {
    Decoded decoded;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        decoded.error = path + ": cannot open";
        return decoded;
    }
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    decoded.atlas = Atlas::Parse(text, path, &decoded.error);
    if (!decoded.atlas) return decoded;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    for (const std::string& name : decoded.atlas->ImageFiles()) {
        auto image = LoadImageFile((folder / name).string(), Alpha::Premultiplied, &decoded.error);
        if (!image) {
            decoded.atlas.reset();
            return decoded;
        }
        // Sheets are drawn smaller than they are baked; their mipmaps are made here, off the game thread.
        MakeMipmapLevels(*image);
        DropMipmapLevels(*image, levelsDropped);
        decoded.images.emplace(name, std::move(*image));
    }
    return decoded;
}

void SpriteLibrary::Prefetch(std::span<const std::string_view> sheets) {
    for (std::string_view sheet : sheets) {
        if (_sheets.contains(sheet) || _ahead.contains(sheet)) continue;
        _ahead.emplace(std::string(sheet),
                       WorkAhead<Decoded>([path = _folder + "/" + std::string(sheet) + ".atlas",
                                           levels = LevelsDropped(sheet)] { return Decode(path, levels); }));
    }
}

const Atlas* SpriteLibrary::Sheet(std::string_view sheet) {
    if (auto it = _sheets.find(sheet); it != _sheets.end()) return it->second.get();
    std::string error;
    std::optional<Atlas> atlas;
    Decoded decoded;
    if (auto ahead = _ahead.find(sheet); ahead != _ahead.end()) {
        decoded = ahead->second.Take();
        _ahead.erase(ahead);
    } else {
        decoded = Decode(_folder + "/" + std::string(sheet) + ".atlas", LevelsDropped(sheet));
    }
    error = std::move(decoded.error);
    const auto images = [&](const std::string& file) -> const Bitmap* {
        auto found = decoded.images.find(file);
        return found != decoded.images.end() ? &found->second : nullptr;
    };
    if (decoded.atlas && decoded.atlas->Upload(_textures, images, &error)) atlas = std::move(decoded.atlas);
    // The pictures are on the texture store now: their copies here go before the frame goes on.
    decoded.images.clear();
    auto& slot = _sheets[std::string(sheet)];
    if (atlas) {
        slot = std::make_unique<Atlas>(std::move(*atlas));
    } else {
        log::Error("Sprite sheet {} cannot be loaded: {}", sheet, error);
    }
    return slot.get();
}

bool SpriteLibrary::UploadOneReady() {
    const auto ready =
        std::find_if(_ahead.begin(), _ahead.end(), [](const auto& entry) { return entry.second.Ready(); });
    if (ready == _ahead.end()) return false;
    (void)Sheet(std::string(ready->first));
    return true;
}

const SpriteFrame* SpriteLibrary::Find(std::string_view name) {
    const auto colon = name.find(':');
    if (colon == std::string_view::npos) return nullptr;
    const Atlas* sheet = Sheet(name.substr(0, colon));
    return sheet ? sheet->Frame(name.substr(colon + 1)) : nullptr;
}

}  // namespace engine
