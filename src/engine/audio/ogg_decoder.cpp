/*
 * Lets vorbisfile read Ogg data from memory through callbacks and hands out interleaved 16-bit
 * samples. Open settles the channel count, rate and length; Read and Seek then move one shared
 * position inside the library, so a Read goes on where the last call left off.
 */
#include "engine/audio/ogg_decoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

struct MemoryReader {
    std::span<const std::byte> bytes;
    std::size_t position = 0;
};

// Keeps to the contract of fread: it copies whole items and returns their number, not bytes. With
// 10 bytes left and items of 4, a request for 5 copies 2 items and leaves 2 bytes unread.
std::size_t ReadMemory(void* destination, std::size_t size, std::size_t count, void* source) {
    auto& reader = *static_cast<MemoryReader*>(source);
    if (size == 0) return 0;
    const std::size_t items = std::min(count, (reader.bytes.size() - reader.position) / size);
    if (items == 0) return 0;
    std::memcpy(destination, reader.bytes.data() + reader.position, items * size);
    reader.position += items * size;
    return items;
}

// Works like fseek. A target equal to the size is valid, as vorbisfile seeks to the end to learn
// the length; a refused seek leaves the position alone.
int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& reader = *static_cast<MemoryReader*>(source);
    const auto size = static_cast<ogg_int64_t>(reader.bytes.size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(reader.position);
    if (whence == SEEK_END) base = size;
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > size) return -1;
    reader.position = static_cast<std::size_t>(target);
    return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemoryReader*>(source)->position); }

const char* Describe(int code) {
    switch (code) {
        case OV_ENOTVORBIS:
            return "not Ogg Vorbis";
        case OV_EBADHEADER:
            return "damaged Vorbis header";
        case OV_EVERSION:
            return "unsupported Vorbis version";
        case OV_EREAD:
            return "read error";
        case OV_EFAULT:
            return "decoder fault";
        case OV_EBADLINK:
            return "damaged Ogg page";
        case OV_EINVAL:
            return "invalid stream";
        default:
            return "unreadable Ogg data";
    }
}

}  // namespace

// vorbisfile holds a pointer to `reader`, so the state must keep its address while the file is
// open. On the heap it does, even when its unique_ptr is moved.
struct OggDecoder::State {
    MemoryReader reader;
    OggVorbis_File file{};
    bool open = false;
    int link = 0;
};

OggDecoder::OggDecoder(std::unique_ptr<State> state) : _state(std::move(state)) {}

OggDecoder::~OggDecoder() {
    if (_state && _state->open) ov_clear(&_state->file);
}

std::unique_ptr<OggDecoder> OggDecoder::Open(std::span<const std::byte> bytes, std::string& error) {
    auto state = std::make_unique<State>();
    state->reader.bytes = bytes;
    // There is no close callback, because the bytes belong to the caller.
    const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    if (const int code = ov_open_callbacks(&state->reader, &state->file, nullptr, 0, callbacks); code != 0) {
        error = Describe(code);
        return nullptr;
    }
    // From here on the destructor clears the file, which covers the early returns below.
    state->open = true;
    std::unique_ptr<OggDecoder> decoder(new OggDecoder(std::move(state)));
    const vorbis_info* info = ov_info(&decoder->_state->file, -1);
    const ogg_int64_t frames = ov_pcm_total(&decoder->_state->file, -1);
    // ov_pcm_total reports failure as a negative number, so this test catches errors as well as
    // empty streams.
    if (info == nullptr || frames <= 0) {
        error = "no audio in the stream";
        return nullptr;
    }
    if (info->channels != 1 && info->channels != 2) {
        error = "only mono and stereo sounds are supported";
        return nullptr;
    }
    decoder->_channels = info->channels;
    decoder->_sampleRate = static_cast<int>(info->rate);
    decoder->_frameCount = frames;
    return decoder;
}

// ov_read may deliver less than it was asked for, so the loop repeats until `out` is full or the
// stream ends; a short count therefore means the end. After an error, the frames decoded earlier
// in the same call are not reported.
std::optional<std::size_t> OggDecoder::Read(std::span<std::int16_t> out, std::string& error) {
    const std::size_t wanted = out.size() / static_cast<std::size_t>(_channels);
    std::size_t frames = 0;
    while (frames < wanted) {
        auto* destination =
            reinterpret_cast<char*>(out.data() + frames * static_cast<std::size_t>(_channels));
        // The size is in bytes: 1000 missing stereo frames ask for 4000. The cap of 65536 keeps it
        // within an int, and the loop fetches the rest.
        const auto bytes = static_cast<int>(
            std::min<std::size_t>((wanted - frames) * static_cast<std::size_t>(_channels) * 2, 1 << 16));
        // The constants ask for little-endian, 16-bit, signed samples. `link` receives the index
        // of the logical stream they came from.
        const long got = ov_read(&_state->file, destination, bytes, 0, 2, 1, &_state->link);
        if (got == 0) break;
        if (got == OV_HOLE) continue;  // a lost page: the decoder resynchronises on the next one
        if (got < 0) {
            error = Describe(static_cast<int>(got));
            return std::nullopt;
        }
        const vorbis_info* info = ov_info(&_state->file, _state->link);
        // Each link of a chained file may have its own format, but callers rely on the one
        // reported by Open, and the frame arithmetic here depends on the channel count.
        if (info->channels != _channels || info->rate != _sampleRate) {
            error = "chained streams change their format";
            return std::nullopt;
        }
        frames += static_cast<std::size_t>(got) / (static_cast<std::size_t>(_channels) * 2);
    }
    return frames;
}

bool OggDecoder::Seek(std::int64_t frame) { return ov_pcm_seek(&_state->file, frame) == 0; }

}  // namespace engine
