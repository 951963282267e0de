// veloria-atlas SHEET LIST OUTPUT_FOLDER [--trim]: packs one sheet's rasterised pictures into atlas pages;
// --trim cuts each picture's transparent margins.
#include "sheet_packer.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    const bool trim = argc == 5 && std::string(argv[4]) == "--trim";
    if (argc != 4 && !trim) {
        std::fprintf(stderr, "usage: veloria-atlas SHEET LIST OUTPUT_FOLDER [--trim]\n");
        return 2;
    }
    bake::SheetPacker packer(argv[1], argv[3], trim);
    std::string error;
    if (!packer.ReadList(argv[2], error) || !packer.Pack(error)) {
        std::fprintf(stderr, "veloria-atlas: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
