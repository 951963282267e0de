// veloria-atlas SHEET LIST OUTPUT_FOLDER: packs one sheet's rasterised pictures into atlas pages.
#include "sheet_packer.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: veloria-atlas SHEET LIST OUTPUT_FOLDER\n");
        return 2;
    }
    bake::SheetPacker packer(argv[1], argv[3]);
    std::string error;
    if (!packer.ReadList(argv[2], error) || !packer.Pack(error)) {
        std::fprintf(stderr, "veloria-atlas: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
