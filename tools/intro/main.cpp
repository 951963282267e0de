// veloria-intro: composes the intro clip from the baked pictures and writes it as Ogg Theora.
//   veloria-intro OUT.ogv BACKGROUND.png LOGO.png PORTRAIT.png...
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "intro_film.h"

#include <cstdio>
#include <filesystem>

namespace {

// Decodes one image file into `picture` as tightly packed RGBA. Asking stb for 4 channels makes it
// expand grey or RGB files, so `channels` only receives the file's own count and the size below
// uses 4.
bool Load(const char* path, intro::Picture& picture) {
    int channels = 0;
    stbi_uc* pixels = stbi_load(path, &picture.width, &picture.height, &channels, 4);
    if (!pixels) {
        std::fprintf(stderr, "veloria-intro: cannot read %s: %s\n", path, stbi_failure_reason());
        return false;
    }
    // The cast comes before the multiplication so that the product is computed in `size_t` rather
    // than `int`.
    picture.rgba.assign(pixels, pixels + static_cast<std::size_t>(picture.width) * picture.height * 4);
    stbi_image_free(pixels);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: veloria-intro OUT.ogv BACKGROUND.png LOGO.png PORTRAIT.png...\n");
        return 2;
    }
    intro::Cast cast;
    if (!Load(argv[2], cast.background) || !Load(argv[3], cast.logo)) return 1;
    for (int i = 4; i < argc; ++i) {
        cast.portraits.emplace_back();
        if (!Load(argv[i], cast.portraits.back())) return 1;
    }
    // Film holds a reference to `cast`, not a copy, so `cast` must outlive it.
    const intro::Film film(cast);
    const std::filesystem::path out = argv[1];
    // Encoding goes to a sibling file that is renamed only on success, so a failed encode leaves
    // an earlier clip at `out` as it was. Sharing the folder lets the rename stay within one file
    // system.
    const std::filesystem::path temporary = out.string() + ".tmp";
    std::string error;
    if (!intro::EncodeTheora(
            temporary.string(), intro::Film::FrameCount(), intro::Film::kFramesPerSecond,
            [&](int index, std::vector<float>& rgb) { film.Render(index, rgb); }, error)) {
        std::fprintf(stderr, "veloria-intro: %s\n", error.c_str());
        return 1;
    }
    std::error_code code;
    std::filesystem::rename(temporary, out, code);
    if (code) {
        std::fprintf(stderr, "veloria-intro: cannot replace %s: %s\n", out.c_str(), code.message().c_str());
        return 1;
    }
    return 0;
}
