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

namespace {

std::optional<Atlas> ParseFile(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot open";
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return Atlas::Parse(text, path, &error);
}

/// A sheet's picture as it is drawn: premultiplied, with its mipmap levels, the largest `levelsDropped` gone.
std::optional<Bitmap> DecodePicture(const std::string& path, int levelsDropped, std::string* error) {
    auto image = LoadImageFile(path, Alpha::Premultiplied, error);
    if (!image) return image;
    MakeMipmapLevels(*image);
    DropMipmapLevels(*image, levelsDropped);
    return image;
}

}  // namespace

SpriteLibrary::Decoded SpriteLibrary::Decode(const std::string& path, int levelsDropped) {
    Decoded decoded;
    decoded.atlas = ParseFile(path, decoded.error);
    if (!decoded.atlas) return decoded;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    for (const std::string& name : decoded.atlas->ImageFiles()) {
        // Sheets are drawn smaller than they are baked; their mipmaps are made here, off the game thread.
        auto image = DecodePicture((folder / name).string(), levelsDropped, &decoded.error);
        if (!image) {
            decoded.atlas.reset();
            return decoded;
        }
        decoded.images.emplace(name, std::move(*image));
    }
    return decoded;
}

std::unique_ptr<Atlas> SpriteLibrary::LoadWhenDrawn(std::string_view sheet, std::string& error) const {
    const std::string path = _folder + "/" + std::string(sheet) + ".atlas";
    std::optional<Atlas> atlas = ParseFile(path, error);
    if (!atlas) return nullptr;
    // A missing or broken picture is found now, by its header, and not first when the window opens.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    for (const std::string& name : atlas->ImageFiles())
        if (!IsImageFile((folder / name).string(), &error)) return nullptr;
    const auto make = [folder, levels = LevelsDropped(sheet)](const std::string& file) {
        std::string why;
        auto picture = DecodePicture((folder / file).string(), levels, &why);
        if (!picture) log::Error("A sprite sheet's picture cannot be drawn: {}", why);
        return picture;
    };
    if (!atlas->UploadWhenDrawn(_textures, make, &error)) return nullptr;
    return std::make_unique<Atlas>(std::move(*atlas));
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
    const auto ahead = _ahead.find(sheet);
    if (ahead == _ahead.end()) {
        // Not one the start draws: its pictures wait until something shows them.
        auto& slot = _sheets[std::string(sheet)];
        slot = LoadWhenDrawn(sheet, error);
        if (!slot) log::Error("Sprite sheet {} cannot be loaded: {}", sheet, error);
        return slot.get();
    }
    std::optional<Atlas> atlas;
    Decoded decoded = ahead->second.Take();
    _ahead.erase(ahead);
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
