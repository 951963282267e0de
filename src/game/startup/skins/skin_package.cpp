/*
 * Turns a `SkinPackage` into the bytes of a package file and back. Writing lays the record out
 * with `Writer` and then wraps it in GZip; reading unpacks it under a size limit and then walks
 * the record with `Reader` in the order the writer used. Nothing is found by offset or lookup, so
 * a field moved in one half must move in the other. Failures come back as an empty optional, with
 * the reason placed in `error` when the caller passes one.
 */
#include "game/startup/skins/skin_package.h"

#include <zlib.h>

#include <array>
#include <cstring>
#include <limits>
#include <string_view>

namespace veloria {
namespace {

constexpr std::string_view kClassName = "EmployerRigData+SerializedData";
// The order is part of the format: it matches the list of kinds and the values in both
// `ObjectToRawData` and `RawDataToObject`, so a new member needs a change in all of them.
constexpr std::array<std::string_view, 4> kMemberNames{"TextureData", "SkeletonData", "SkeletonAtlas",
                                                       "Hash"};

// Record type bytes of the binary format.
enum Record : std::uint8_t {
    kHeader = 0,
    kClassWithMembersAndTypes = 5,
    kStringObject = 6,
    kMemberReference = 9,
    kNullObject = 10,
    kMessageEnd = 11,
    kLibrary = 12,
    kPrimitiveArray = 15,
};
// Member kinds and primitive kinds.
constexpr std::uint8_t kKindPrimitive = 0, kKindString = 1, kKindPrimitiveArray = 7;
constexpr std::uint8_t kPrimitiveByte = 2, kPrimitiveInt32 = 8;

// Ids the writer gives to the objects of one record; they must differ, since a reference names its
// object by number. The reader takes ids from the record instead, so one numbered otherwise is
// still accepted.
constexpr std::int32_t kRootId = 1, kLibraryId = 2, kTextureId = 3, kSkeletonId = 4, kAtlasId = 5;

/// Reads from a byte span; every read checks what is left and a failed read sticks.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    std::optional<std::uint8_t> Byte() {
        if (!Need(1)) return std::nullopt;
        return _bytes[_at++];
    }
    std::optional<std::int32_t> Int32() {
        if (!Need(4)) return std::nullopt;
        std::uint32_t value = 0;
        // Lowest byte first, whatever the machine's own order: 02 01 00 00 gives 2 + 256 = 258.
        for (int i = 0; i < 4; ++i) value |= std::uint32_t{_bytes[_at + i]} << (8 * i);
        _at += 4;
        return static_cast<std::int32_t>(value);
    }
    /// A length-prefixed UTF-8 string; the length is a 7-bit variable-length integer of 1 to 5 bytes.
    std::optional<std::string> String() {
        std::uint32_t length = 0;
        for (int i = 0;; ++i) {
            auto part = Byte();
            if (!part) return std::nullopt;
            // The fifth byte lands at bit 28, so it may fill just bits 28 to 30; a larger value or
            // a further continuation bit is refused. That ends the loop after five bytes at most
            // and keeps the length below 2^31.
            if (i == 4 && (*part & 0xF8u) != 0) return Fail("string length too large");
            // Low groups come first: AC 02 gives 44, then 2 << 7 = 256, together 300.
            length |= std::uint32_t{*part & 0x7Fu} << (7 * i);
            if ((*part & 0x80u) == 0) break;
        }
        if (length > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()) || !Need(length))
            return Fail("string runs past the end");
        std::string text(reinterpret_cast<const char*>(_bytes.data() + _at), length);
        _at += length;
        return text;
    }
    std::optional<std::vector<std::uint8_t>> Bytes(std::int32_t count) {
        // Checked before the vector is made, so a short record claiming two billion bytes
        // allocates nothing. Zero is valid and gives an empty vector.
        if (count < 0 || !Need(static_cast<std::size_t>(count))) {
            Fail("array runs past the end");
            return std::nullopt;
        }
        std::vector<std::uint8_t> out(_bytes.begin() + static_cast<std::ptrdiff_t>(_at),
                                      _bytes.begin() + static_cast<std::ptrdiff_t>(_at + count));
        _at += static_cast<std::size_t>(count);
        return out;
    }
    bool Expect(std::uint8_t wanted, const char* what) {
        auto got = Byte();
        if (got && *got == wanted) return true;
        Fail(what);
        return false;
    }
    bool ExpectInt(std::int32_t wanted, const char* what) {
        auto got = Int32();
        if (got && *got == wanted) return true;
        Fail(what);
        return false;
    }

    [[nodiscard]] bool AtEnd() const { return _at == _bytes.size(); }
    std::nullopt_t Fail(const char* why) {
        // The first reason wins. When `Expect` runs out of bytes, `Need` has already noted the
        // truncation and the text passed by `Expect` is dropped.
        if (_error.empty()) _error = why;
        return std::nullopt;
    }
    [[nodiscard]] const std::string& Error() const { return _error; }

private:
    bool Need(std::size_t count) {
        // `_at` never passes the size, so the subtraction cannot wrap, whereas `_at + count` could
        // for a huge count.
        if (_bytes.size() - _at >= count) return true;
        Fail("record is truncated");
        return false;
    }

    std::span<const std::uint8_t> _bytes;
    std::size_t _at = 0;
    std::string _error;
};

class Writer {
public:
    void Byte(std::uint8_t value) { _out.push_back(value); }
    void Int32(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) _out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    void String(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        // The body runs at least once, so empty text still writes a single zero length byte. For
        // 300 it writes 44 with the high bit set (AC), then 2.
        do {
            const auto part = static_cast<std::uint8_t>(length & 0x7Fu);
            length >>= 7;
            Byte(length ? part | 0x80u : part);
        } while (length);
        _out.insert(_out.end(), text.begin(), text.end());
    }
    void Bytes(std::span<const std::uint8_t> bytes) { _out.insert(_out.end(), bytes.begin(), bytes.end()); }
    std::vector<std::uint8_t> Take() { return std::move(_out); }

private:
    std::vector<std::uint8_t> _out;
};

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

/// A string member: a string object with its id, or null.
std::optional<std::optional<std::string>> ReadStringMember(Reader& in) {
    // Two layers of optional: an empty outer one is a read failure, an engaged outer one around an
    // empty inner one is a member written as null. Callers test the outer before unwrapping.
    auto kind = in.Byte();
    if (!kind) return std::nullopt;
    if (*kind == kNullObject) return std::optional<std::string>{};
    if (*kind != kStringObject) return in.Fail("string member is neither a string nor null");
    if (!in.Int32()) return std::nullopt;
    auto text = in.String();
    if (!text) return std::nullopt;
    return std::optional<std::string>{std::move(*text)};
}

void WriteStringMember(Writer& out, const std::optional<std::string>& text, std::int32_t id) {
    if (!text) return out.Byte(kNullObject);
    out.Byte(kStringObject);
    out.Int32(id);
    out.String(*text);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> FilesCompressor::Decompress(std::span<const std::uint8_t> packed,
                                                                     std::size_t limit, std::string* error) {
    z_stream stream{};
    // Adding 16 to the window bits makes zlib expect a GZip header and trailer, so raw or
    // zlib-wrapped data fails and the trailer's checksum is verified.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
        SetError(error, "cannot start the GZip reader");
        return std::nullopt;
    }
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in =
        static_cast<uInt>(std::min<std::size_t>(packed.size(), std::numeric_limits<uInt>::max()));
    std::vector<std::uint8_t> out;
    std::array<std::uint8_t, 1u << 15> chunk{};
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        const std::size_t produced = chunk.size() - stream.avail_out;
        // Tested before the piece is appended, so `out` never grows past `limit`, however far a
        // small file would expand; exactly `limit` bytes still pass. This early return must
        // release the stream itself.
        if (out.size() + produced > limit) {
            inflateEnd(&stream);
            SetError(error, "unpacks to more than the limit");
            return std::nullopt;
        }
        out.insert(out.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(produced));
        if (status == Z_OK && produced == 0 && stream.avail_in == 0) status = Z_BUF_ERROR;
    }
    // Reaching the end mark is not enough: all input must have been consumed too. A second GZip
    // stream appended to the first counts as extra bytes and is refused.
    const bool whole = status == Z_STREAM_END && stream.total_in == packed.size();
    inflateEnd(&stream);
    if (!whole) {
        SetError(error, status == Z_STREAM_END ? "bytes follow the GZip stream" : "not a whole GZip stream");
        return std::nullopt;
    }
    return out;
}

std::vector<std::uint8_t> FilesCompressor::Compress(std::span<const std::uint8_t> bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // `deflateBound` needs the initialised stream, as the bound depends on its settings. With that
    // much room the single `Z_FINISH` call below can complete without a loop, and `total_out` then
    // gives the real length.
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32);
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::vector<std::uint8_t> FilesCompressor::ObjectToRawData(const SkinPackage& package,
                                                           const std::string& library) {
    Writer out;
    out.Byte(kHeader);
    out.Int32(kRootId);
    out.Int32(-1);
    out.Int32(1);
    out.Int32(0);
    out.Byte(kLibrary);
    out.Int32(kLibraryId);
    out.String(library);
    out.Byte(kClassWithMembersAndTypes);
    out.Int32(kRootId);
    out.String(kClassName);
    out.Int32(static_cast<std::int32_t>(kMemberNames.size()));
    for (auto name : kMemberNames) out.String(name);
    for (auto kind : {kKindPrimitiveArray, kKindString, kKindString, kKindPrimitive}) out.Byte(kind);
    // Extra type bytes follow just for the members whose kind leaves the type open: the array's
    // elements, then `Hash`. The two strings add none.
    out.Byte(kPrimitiveByte);
    out.Byte(kPrimitiveInt32);
    out.Int32(kLibraryId);
    // The class holds only a reference; the bytes come in their own record after `Hash`, under the
    // same id. A null texture writes neither reference nor array, while an empty one writes both,
    // with length 0, so the difference survives a round trip.
    if (package.TextureData) {
        out.Byte(kMemberReference);
        out.Int32(kTextureId);
    } else {
        out.Byte(kNullObject);
    }
    WriteStringMember(out, package.SkeletonData, kSkeletonId);
    WriteStringMember(out, package.SkeletonAtlas, kAtlasId);
    out.Int32(package.Hash);
    if (package.TextureData) {
        out.Byte(kPrimitiveArray);
        out.Int32(kTextureId);
        out.Int32(static_cast<std::int32_t>(package.TextureData->size()));
        out.Byte(kPrimitiveByte);
        out.Bytes(*package.TextureData);
    }
    out.Byte(kMessageEnd);
    return out.Take();
}

std::optional<SkinPackage> FilesCompressor::RawDataToObject(std::span<const std::uint8_t> record,
                                                            std::string* error) {
    Reader in(record);
    auto fail = [&]() -> std::optional<SkinPackage> {
        SetError(error, in.Error().empty() ? "malformed record" : in.Error());
        return std::nullopt;
    };

    if (!in.Expect(kHeader, "no serialization header")) return fail();
    auto rootId = in.Int32();
    if (!rootId || !in.ExpectInt(-1, "bad header id") || !in.ExpectInt(1, "unknown major version") ||
        !in.ExpectInt(0, "unknown minor version"))
        return fail();

    if (!in.Expect(kLibrary, "no library record")) return fail();
    auto libraryId = in.Int32();
    // The library name is read to step over it and not compared, so any module name is accepted;
    // its id is kept for the check after the member types.
    if (!libraryId || !in.String()) return fail();

    if (!in.Expect(kClassWithMembersAndTypes, "no package class record")) return fail();
    if (!in.ExpectInt(*rootId, "class is not the root object")) return fail();
    auto className = in.String();
    if (!className) return fail();
    if (*className != kClassName) {
        in.Fail("not a skin package class");
        return fail();
    }
    if (!in.ExpectInt(static_cast<std::int32_t>(kMemberNames.size()), "wrong member count")) return fail();
    for (auto wanted : kMemberNames) {
        auto name = in.String();
        if (!name) return fail();
        if (*name != wanted) {
            in.Fail("unexpected member");
            return fail();
        }
    }
    for (auto kind : {kKindPrimitiveArray, kKindString, kKindString, kKindPrimitive})
        if (!in.Expect(kind, "unexpected member kind")) return fail();
    if (!in.Expect(kPrimitiveByte, "texture is not a byte array") ||
        !in.Expect(kPrimitiveInt32, "stamp is not a 32-bit integer") ||
        !in.ExpectInt(*libraryId, "class names an unknown library"))
        return fail();

    SkinPackage package;
    std::optional<std::int32_t> textureRef;
    auto textureKind = in.Byte();
    if (!textureKind) return fail();
    if (*textureKind == kMemberReference) {
        textureRef = in.Int32();
        if (!textureRef) return fail();
    } else if (*textureKind != kNullObject) {
        in.Fail("texture member is neither a reference nor null");
        return fail();
    }
    auto skeleton = ReadStringMember(in);
    if (!skeleton) return fail();
    auto atlas = ReadStringMember(in);
    if (!atlas) return fail();
    auto hash = in.Int32();
    if (!hash) return fail();
    package.SkeletonData = std::move(*skeleton);
    package.SkeletonAtlas = std::move(*atlas);
    package.Hash = *hash;

    if (textureRef) {
        // The array has to follow immediately and carry the id read earlier. With a null texture
        // this part is skipped, and an array record there fails the message-end check.
        if (!in.Expect(kPrimitiveArray, "referenced texture is missing") ||
            !in.ExpectInt(*textureRef, "array is not the referenced object"))
            return fail();
        auto length = in.Int32();
        if (!length || !in.Expect(kPrimitiveByte, "array is not of bytes")) return fail();
        auto bytes = in.Bytes(*length);
        if (!bytes) return fail();
        package.TextureData = std::move(*bytes);
    }
    if (!in.Expect(kMessageEnd, "no message end")) return fail();
    if (!in.AtEnd()) {
        in.Fail("bytes follow the message end");
        return fail();
    }
    return package;
}

std::optional<SkinPackage> FilesCompressor::ReadPackage(std::span<const std::uint8_t> file,
                                                        std::string* error) {
    // Both stages share `error`, so the caller sees the reason of the one that failed; a record
    // over 64 MiB never reaches the parser.
    auto record = Decompress(file, kMaxRecordBytes, error);
    if (!record) return std::nullopt;
    return RawDataToObject(*record, error);
}

std::vector<std::uint8_t> FilesCompressor::WritePackage(const SkinPackage& package) {
    return Compress(ObjectToRawData(package));
}

}  // namespace veloria
