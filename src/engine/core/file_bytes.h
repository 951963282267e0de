#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace engine {

/// A whole file's bytes, read in one go (a character at a time costs as much as decoding a large picture), or
/// nothing when it cannot be opened or read.
template <class Byte = std::uint8_t>
[[nodiscard]] std::optional<std::vector<Byte>> ReadFileBytes(const std::filesystem::path& path) {
    static_assert(sizeof(Byte) == 1);
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    std::vector<Byte> bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in) return std::nullopt;
    return bytes;
}

}  // namespace engine
