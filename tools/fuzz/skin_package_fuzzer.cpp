// Feeds arbitrary bytes to the skin package reader, both as a whole package file and as the unpacked record,
// and checks that whatever it accepts writes back to a record that reads the same.
#include "game/startup/skins/skin_package.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    (void)veloria::FilesCompressor::ReadPackage(bytes);
    if (auto package = veloria::FilesCompressor::RawDataToObject(bytes)) {
        auto again =
            veloria::FilesCompressor::RawDataToObject(veloria::FilesCompressor::ObjectToRawData(*package));
        if (!again || !(*again == *package)) std::abort();
    }
    return 0;
}
