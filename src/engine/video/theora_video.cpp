/*
 * Reads an Ogg file from memory and turns its Theora track into RGBA pictures. Open feeds pages to
 * libogg until the three headers are decoded, then creates the decoder and takes size and frame
 * time from the stream. NextFrame pulls packets through NextPacket, which asks for more pages when
 * the stream runs dry, and ConvertPicture turns the decoded planes into pixels. All library state
 * sits in State, and the first picture packet, met while reading headers, waits there for the
 * first NextFrame.
 */
#include "engine/video/theora_video.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>

namespace engine {

// Owns the file bytes and every libogg and libtheora object, so an early return from Open releases
// whatever was set up by then.
struct TheoraVideo::State {
    std::vector<std::byte> bytes;
    std::size_t fed = 0;  // bytes handed to the page reader so far
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    bool haveStream = false;
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    ogg_packet packet{};
    bool packetPending = false;  // the first picture packet, read while looking for the end of the headers
    bool decodedAny = false;

    State() {
        ogg_sync_init(&sync);
        th_info_init(&info);
        th_comment_init(&comment);
    }
    ~State() {
        if (decoder != nullptr) th_decode_free(decoder);
        if (setup != nullptr) th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        // The stream is initialised only once a Theora track is found, so it is cleared only under
        // that flag.
        if (haveStream) ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    }

    /// Next page of the file; false at its end.
    bool NextPage(ogg_page& page) {
        constexpr std::size_t kChunk = 4096;
        // Any result but 1 means no whole page is ready, either for lack of data or because bytes
        // were skipped to regain sync, so more is fed. A 10000-byte file goes in as 4096, 4096 and
        // 1808 bytes.
        while (ogg_sync_pageout(&sync, &page) != 1) {
            if (fed >= bytes.size()) return false;
            const std::size_t size = std::min(kChunk, bytes.size() - fed);
            char* buffer = ogg_sync_buffer(&sync, static_cast<long>(size));
            std::memcpy(buffer, bytes.data() + fed, size);
            ogg_sync_wrote(&sync, static_cast<long>(size));
            fed += size;
        }
        return true;
    }
};

TheoraVideo::TheoraVideo(std::unique_ptr<State> state) : _state(std::move(state)) {}

TheoraVideo::~TheoraVideo() = default;

std::unique_ptr<TheoraVideo> TheoraVideo::Open(std::vector<std::byte> bytes, std::string& error) {
    auto state = std::make_unique<State>();
    state->bytes = std::move(bytes);
    ogg_page page;
    // The headers come first: find the stream whose first packet is a Theora header, then read all three.
    int headerResult = 1;
    while (headerResult > 0) {
        // Packets already in the stream are drained before another page is read, since one page
        // can carry several headers and a header can span pages.
        if (state->haveStream && ogg_stream_packetout(&state->stream, &state->packet) == 1) {
            // A positive result is a header, 0 the first picture packet, and a negative one an
            // error. The loop therefore ends only on 0 or through a return.
            headerResult = th_decode_headerin(&state->info, &state->comment, &state->setup, &state->packet);
            if (headerResult < 0) {
                error = "damaged Theora header";
                return nullptr;
            }
            continue;
        }
        if (!state->NextPage(page)) {
            error = state->haveStream ? "the Theora headers are incomplete" : "no Theora track";
            return nullptr;
        }
        // Each track opens with a beginning-of-stream page, so every such page is tried in a
        // temporary stream until one starts with a Theora header.
        if (!state->haveStream && ogg_page_bos(&page)) {
            ogg_stream_state candidate;
            ogg_stream_init(&candidate, ogg_page_serialno(&page));
            ogg_stream_pagein(&candidate, &page);
            ogg_packet first;
            if (ogg_stream_packetout(&candidate, &first) == 1 &&
                th_decode_headerin(&state->info, &state->comment, &state->setup, &first) > 0) {
                // The plain struct copy hands the stream's buffers over to State, so the candidate
                // must not be cleared on this branch.
                state->stream = candidate;
                state->haveStream = true;
            } else {
                ogg_stream_clear(&candidate);
            }
            continue;
        }
        // Pages of other tracks carry another serial number and are dropped here.
        if (state->haveStream && ogg_page_serialno(&page) == state->stream.serialno) {
            ogg_stream_pagein(&state->stream, &page);
        }
    }
    // A result of 0 means the packet just read is the first picture: keep it for NextFrame.
    state->packetPending = true;
    state->decoder = th_decode_alloc(&state->info, state->setup);
    // The frame rate's numerator becomes a divisor below, so 0 is refused together with an empty
    // picture.
    if (state->decoder == nullptr || state->info.pic_width == 0 || state->info.pic_height == 0 ||
        state->info.fps_numerator == 0) {
        error = "unsupported Theora stream";
        return nullptr;
    }
    std::unique_ptr<TheoraVideo> video(new TheoraVideo(std::move(state)));
    const auto& info = video->_state->info;
    video->_width = static_cast<int>(info.pic_width);
    video->_height = static_cast<int>(info.pic_height);
    // Seconds per frame are the inverse of the rate: 30000/1001 frames a second gives 1001/30000,
    // about 0.0334 s.
    video->_frameDuration = std::chrono::duration<double>(static_cast<double>(info.fps_denominator) /
                                                          static_cast<double>(info.fps_numerator));
    return video;
}

bool TheoraVideo::NextPacket() {
    // The kept packet points into the stream's own buffer, so it has to be used before anything
    // else is read from the stream.
    if (_state->packetPending) {
        _state->packetPending = false;
        return true;
    }
    ogg_page page;
    while (ogg_stream_packetout(&_state->stream, &_state->packet) != 1) {
        if (!_state->NextPage(page)) return false;
        if (ogg_page_serialno(&page) == _state->stream.serialno) ogg_stream_pagein(&_state->stream, &page);
    }
    return true;
}

bool TheoraVideo::NextFrame(std::vector<std::uint8_t>& rgba) {
    while (NextPacket()) {
        // The buffer is left untouched for a repeated frame, so the caller must pass the same one
        // each time to keep the picture.
        if (_state->packet.bytes == 0 && _state->decodedAny) {
            // An empty packet repeats the frame before it.
            ++_frameIndex;
            return true;
        }
        const int result = th_decode_packetin(_state->decoder, &_state->packet, nullptr);
        if (result == TH_DUPFRAME && _state->decodedAny) {
            ++_frameIndex;
            return true;
        }
        if (result != 0) continue;  // a damaged packet: the next key frame puts the picture right
        _state->decodedAny = true;
        ConvertPicture(rgba);
        ++_frameIndex;
        return true;
    }
    return false;
}

namespace {

std::uint8_t Clamp8(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

}  // namespace

// Must follow a successful decode, as it reads the decoder's current picture.
void TheoraVideo::ConvertPicture(std::vector<std::uint8_t>& rgba) const {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(_state->decoder, planes);
    const auto& info = _state->info;
    // Chroma is halved across for 4:2:2 and in both directions for 4:2:0. With 4:2:0, the pixel at
    // x 5, y 3 takes the chroma sample at 2, 1.
    const int xShift = info.pixel_fmt == TH_PF_444 ? 0 : 1;
    const int yShift = info.pixel_fmt == TH_PF_420 ? 1 : 0;
    rgba.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4);
    for (int row = 0; row < _height; ++row) {
        // The decoded frame can be larger than the visible picture, so rows and columns start at
        // the picture's offset.
        const int y = row + static_cast<int>(info.pic_y);
        const unsigned char* luma = planes[0].data + static_cast<std::ptrdiff_t>(y) * planes[0].stride;
        const unsigned char* cb =
            planes[1].data + static_cast<std::ptrdiff_t>(y >> yShift) * planes[1].stride;
        const unsigned char* cr =
            planes[2].data + static_cast<std::ptrdiff_t>(y >> yShift) * planes[2].stride;
        std::uint8_t* out =
            rgba.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(_width) * 4;
        for (int column = 0; column < _width; ++column) {
            const int x = column + static_cast<int>(info.pic_x);
            // Studio-range BT.601, in 16.16 fixed point.
            const int l = (luma[x] - 16) * 76309;
            const int u = cb[x >> xShift] - 128;
            const int v = cr[x >> xShift] - 128;
            out[0] = Clamp8((l + 104597 * v + 32768) >> 16);
            out[1] = Clamp8((l - 25675 * u - 53279 * v + 32768) >> 16);
            out[2] = Clamp8((l + 132201 * u + 32768) >> 16);
            out[3] = 255;
            out += 4;
        }
    }
}

}  // namespace engine
