/*
 * Decodes music on a thread of its own into a bounded buffer, from whose front the game thread
 * reads. `_mutex` guards the buffer, its first frame, the seek request and the flags; the decoder
 * is used by the thread alone once `Open` has started it. `Read` does not wait for decoding: it
 * returns 0, and a frame other than the buffer's first becomes a seek request. At the end of the
 * file decoding goes on from the start.
 */
#include "engine/audio/audio_stream.h"

#include "engine/audio/ogg_decoder.h"
#include "engine/core/log.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace engine {
namespace {

// About a second and a half decoded ahead rides out a slow frame or a busy disk; a piece is about 90 ms.
constexpr std::size_t kFramesAhead = 65536;
constexpr std::size_t kPieceFrames = 4096;

}  // namespace

AudioStream::AudioStream(std::string name, std::vector<std::byte> ogg)
    : _name(std::move(name)), _bytes(std::move(ogg)) {}

std::shared_ptr<AudioStream> AudioStream::Open(std::string name, std::vector<std::byte> ogg) {
    std::shared_ptr<AudioStream> stream(new AudioStream(std::move(name), std::move(ogg)));
    std::string error;
    // The decoder is opened on the stream's own copy of the bytes, which stays for as long as the
    // stream does.
    stream->_decoder = OggDecoder::Open(stream->_bytes, error);
    if (!stream->_decoder) {
        log::Error("Music {} can't be decoded: {}", stream->_name, error);
        return nullptr;
    }
    stream->_channels = stream->_decoder->Channels();
    stream->_sampleRate = stream->_decoder->SampleRate();
    stream->_frameCount = stream->_decoder->FrameCount();
    // Started last, since the thread reads the fields above without a lock. It gets a raw pointer
    // because a shared one would keep the stream alive and its destructor, which ends the thread,
    // from running.
    stream->_thread = std::thread([raw = stream.get()] { raw->Decode(); });
    return stream;
}

AudioStream::~AudioStream() {
    {
        // Set under the lock so that the thread can't test the flag, miss the wake-up and then
        // sleep through the join.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

bool AudioStream::IsBroken() const {
    std::lock_guard lock(_mutex);
    return _failed;
}

std::size_t AudioStream::BufferedFrames() const {
    std::lock_guard lock(_mutex);
    return _buffer.size() / static_cast<std::size_t>(_channels);
}

std::size_t AudioStream::Read(std::int64_t frame, std::span<std::int16_t> out) {
    if (frame < 0 || frame >= _frameCount) return 0;
    std::unique_lock lock(_mutex);
    if (_failed) return 0;
    // With a request pending the buffer is about to be dropped, so even a matching frame is not
    // served from it.
    if (frame != _bufferFrame || _seekRequest) {
        // The source asks for the same frame again until it arrives; only the first time makes a
        // request, so the decoder is not sent back repeatedly.
        if (_seekRequest != frame) {
            _seekRequest = frame;
            lock.unlock();
            _wake.notify_all();
        }
        return 0;
    }
    const auto channels = static_cast<std::size_t>(_channels);
    // The last limit stops a read at the end of the file, as the buffer may go on with the start:
    // with 100 frames left and 4096 buffered, 100 are returned.
    const std::size_t frames = std::min(
        {out.size() / channels, _buffer.size() / channels, static_cast<std::size_t>(_frameCount - frame)});
    const auto end = _buffer.begin() + static_cast<std::ptrdiff_t>(frames * channels);
    std::copy(_buffer.begin(), end, out.begin());
    _buffer.erase(_buffer.begin(), end);
    _bufferFrame += static_cast<std::int64_t>(frames);
    if (_bufferFrame == _frameCount) _bufferFrame = 0;  // the decoder has already gone round to the start
    lock.unlock();
    _wake.notify_all();
    return frames;
}

void AudioStream::Decode() {
    const auto channels = static_cast<std::size_t>(_channels);
    std::vector<std::int16_t> piece(kPieceFrames * channels);
    std::int64_t decodeFrame = 0;
    std::string error;
    const auto fail = [&](std::string_view why) {
        log::Error("Music {} stops: {}", _name, why);
        std::lock_guard lock(_mutex);
        _failed = true;
    };
    while (true) {
        std::optional<std::int64_t> seekTo;
        {
            std::unique_lock lock(_mutex);
            // The size is tested before a piece is decoded, so the buffer can pass the limit by
            // just under one piece.
            _wake.wait(lock,
                       [&] { return _stopping || _seekRequest || _buffer.size() < kFramesAhead * channels; });
            if (_stopping) return;
            if (_seekRequest) {
                // Moved at once, so the next `Read` of this frame matches and just finds the
                // buffer empty. The seek itself runs later, without the lock.
                _bufferFrame = *_seekRequest;
                seekTo = std::exchange(_seekRequest, std::nullopt);
                _buffer.clear();
            }
        }
        if (seekTo) {
            if (!_decoder->Seek(*seekTo)) return fail("the decoder can't seek");
            decodeFrame = *seekTo;
        }
        const auto got = _decoder->Read(piece, error);
        if (!got) return fail(error);
        if (*got == 0) {
            // Going round to the start is what makes a loop seamless; a file that ends before the length
            // its header gives would put every later frame in the wrong place.
            if (decodeFrame != _frameCount) return fail("the file is shorter than its header says");
            if (!_decoder->Seek(0)) return fail("the decoder can't seek");
            decodeFrame = 0;
            continue;
        }
        decodeFrame += static_cast<std::int64_t>(*got);
        std::lock_guard lock(_mutex);
        // Appending it would put audio from the old place at the new frame; the next round does
        // the seek.
        if (_seekRequest) continue;  // the reader moved on while this piece was decoded
        _buffer.insert(_buffer.end(), piece.begin(),
                       piece.begin() + static_cast<std::ptrdiff_t>(*got * channels));
    }
}

}  // namespace engine
