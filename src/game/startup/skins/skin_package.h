#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace veloria {

/// One remotely loaded character skin: its texture as an image file, the skeleton and atlas texts, and the
/// stamp that tells whether a stored copy is current.
struct SkinPackage {
    /// Null and empty differ: a package may carry no texture at all.
    std::optional<std::vector<std::uint8_t>> TextureData;
    std::optional<std::string> SkeletonData;
    std::optional<std::string> SkeletonAtlas;
    std::int32_t Hash = 0;

    bool operator==(const SkinPackage&) const = default;
};

/// Reads and writes the ".ss" package file: a GZip stream around the binary record of one `SkinPackage`.
/// Reading accepts that one record and nothing else, checks every length against what is left and bounds
/// the unpacked size, so a truncated, oversized or hostile file is refused rather than trusted.
class FilesCompressor {
public:
    /// The largest unpacked record accepted.
    static constexpr std::size_t kMaxRecordBytes = 64u << 20;

    /// The GZip-unpacked bytes; nothing (and why) when they are not one whole GZip stream or unpack to more
    /// than `limit`.
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> Decompress(
        std::span<const std::uint8_t> packed, std::size_t limit = kMaxRecordBytes,
        std::string* error = nullptr);
    /// GZip at the fastest level.
    [[nodiscard]] static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes);

    /// The binary record of a package. `library` is the module name written in its header.
    [[nodiscard]] static std::vector<std::uint8_t> ObjectToRawData(const SkinPackage& package,
                                                                   const std::string& library = "Veloria");
    /// The package in a binary record; nothing (and why) for anything but exactly one well-formed record.
    [[nodiscard]] static std::optional<SkinPackage> RawDataToObject(std::span<const std::uint8_t> record,
                                                                    std::string* error = nullptr);

    /// A whole package file: unpacks (bounded) and reads the record.
    [[nodiscard]] static std::optional<SkinPackage> ReadPackage(std::span<const std::uint8_t> file,
                                                                std::string* error = nullptr);
    [[nodiscard]] static std::vector<std::uint8_t> WritePackage(const SkinPackage& package);
};

}  // namespace veloria
