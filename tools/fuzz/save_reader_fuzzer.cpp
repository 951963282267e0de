// Feeds arbitrary bytes to the save reader. Whatever reads must write a document that reads again to the same
// text, so a save that loads can always be saved.
#include "game/startup/save/serialized_info.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto save = veloria::ReadSave(text);
    if (!save) return 0;
    const std::string written = veloria::WriteSave(*save, {false});
    auto again = veloria::ReadSave(written);
    if (!again || veloria::WriteSave(*again, {false}) != written) std::abort();
    return 0;
}
