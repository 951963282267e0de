#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// One picture to pack, as the baker lists it.
struct SpriteInput {
    std::string name;
    std::filesystem::path png;
    int width = 0, height = 0;  // reference pixels
    float pivotX = 0.5f, pivotY = 0.5f;
    bool hasBorder = false;
    int border[4] = {};
};

/// Packs one sheet's pictures onto pages of at most 2048x2048 with extruded padding, and writes the pages,
/// the standalone tiles ("tile/..." pictures, which repeat and so cannot share a page) and the `.atlas` text.
class SheetPacker {
public:
    static constexpr int kPageSize = 2048;
    static constexpr int kPadding = 2;
    /// Page sides are multiples of this, so the first mip levels halve them exactly.
    static constexpr int kPageStep = 16;

    /// With `trim`, pictures lose their transparent margins and keep their pivots' places: for pictures
    /// placed by their pivot, never for those laid out in a rectangle.
    SheetPacker(std::string sheet, std::filesystem::path outputFolder, bool trim = false);

    /// Reads the baker's list: one `sprite NAME PNG WIDTH HEIGHT PIVOT_X PIVOT_Y [L T R B]` a line.
    bool ReadList(const std::filesystem::path& list, std::string& error);
    bool Pack(std::string& error);

private:
    struct Placed {
        std::size_t input;
        int page, x, y, width, height;
    };
    bool WritePage(int page, const std::vector<Placed>& placed, std::string& error);
    bool WriteTile(const SpriteInput& sprite, std::string& atlasText, std::string& error);

    std::string _sheet;
    std::filesystem::path _output;
    std::vector<SpriteInput> _sprites;
    bool _trim = false;
};

}  // namespace bake
