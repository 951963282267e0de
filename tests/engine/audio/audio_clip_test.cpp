/*
 * Checks that a whole decoded clip and a stream give the same sound from the same Ogg Vorbis
 * bytes, and that bad bytes are refused. Fixture files are decoded and judged by length, by pitch
 * from zero crossings and by loudness from RMS, so the checks do not hang on exact lossy samples.
 * The straight decode then serves as the reference for the ahead-of-time decode and for the
 * stream. Streams are read through ReadStream, which retries because a read may return nothing
 * while decoding catches up.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_stream.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/audio/test_sounds.h"

namespace {

using engine::AudioClip;
using engine::AudioStream;

// Counts rising zero crossings of one channel: a sine's frequency, whatever the codec did to its shape.
int RisingCrossings(std::span<const std::int16_t> samples, int channels, int channel) {
    int count = 0;
    // Starts at the channel's second frame, so there is always an earlier sample to look back at:
    // for channel 1 of stereo, i begins at 3 and is compared with index 1.
    for (std::size_t i = static_cast<std::size_t>(channels + channel); i < samples.size(); i += channels) {
        // Zero counts as risen, so a wave passing through -5, 0, 5 is counted once and not twice.
        if (samples[i - static_cast<std::size_t>(channels)] < 0 && samples[i] >= 0) ++count;
    }
    return count;
}

// Root mean square of one interleaved channel, a measure of loudness. It needs at least one frame,
// since an empty span would divide zero by zero.
double Rms(std::span<const std::int16_t> samples, int channels, int channel) {
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t i = static_cast<std::size_t>(channel); i < samples.size(); i += channels, ++count) {
        sum += double(samples[i]) * samples[i];
    }
    return std::sqrt(sum / double(count));
}

TEST(AudioClip, DecodesMonoWithExactLengthAndPitch) {
    const auto bytes = test_sounds::ReadFixture("mono_441hz.ogg");
    const auto clip = AudioClip::Decode("mono", bytes);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "mono");
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->SampleRate(), 22050);
    // A quarter second at 22050 Hz is 5512.5 frames, rounded up to a whole one.
    EXPECT_EQ(clip->FrameCount(), 5513);
    EXPECT_NEAR(clip->Length().count(), 0.25, 0.001);
    EXPECT_NEAR(RisingCrossings(clip->Samples(), 1, 0), 110, 2);  // 441 Hz for a quarter second
}

TEST(AudioClip, KeepsStereoChannelsApart) {
    const auto bytes = test_sounds::ReadFixture("stereo_left_882hz.ogg");
    const auto clip = AudioClip::Decode("stereo", bytes);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Channels(), 2);
    // Frames count both channels together, so Samples() holds 44100 values here. At 882 Hz, 441
    // crossings make half a second.
    EXPECT_EQ(clip->FrameCount(), 22050);
    EXPECT_NEAR(RisingCrossings(clip->Samples(), 2, 0), 441, 2);
    EXPECT_GT(Rms(clip->Samples(), 2, 0), 5000);  // -6 dBFS sine
    EXPECT_LT(Rms(clip->Samples(), 2, 1), 50);    // silent right channel
}

TEST(AudioClip, RejectsWhatIsNotOggVorbis) {
    const auto good = test_sounds::ReadFixture("mono_441hz.ogg");
    // Both ways of opening must refuse every case up front. The last one has complete headers, so
    // reading the headers alone is not enough to accept a file.
    const std::vector<std::vector<std::byte>> cases = {
        {},
        std::vector<std::byte>(4096, std::byte{0x5a}),
        std::vector<std::byte>(good.begin(), good.begin() + 40),  // cut inside the first header
        // cut inside its only audio page, after about 4 kB of headers
        std::vector<std::byte>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() * 4 / 5)),
    };
    for (const auto& bytes : cases) {
        EXPECT_FALSE(AudioClip::Decode("bad", bytes)) << bytes.size() << " bytes";
        EXPECT_FALSE(AudioStream::Open("bad", bytes)) << bytes.size() << " bytes";
    }
}

TEST(AudioClip, DecodedAheadHoldsTheSameSoundAndADamagedOnePlaysAsNothing) {
    const auto good = test_sounds::ReadFixture("stereo_left_882hz.ogg");
    const auto now = AudioClip::Decode("now", good);
    ASSERT_TRUE(now);
    const auto ahead = AudioClip::DecodeAhead("ahead", good);
    ASSERT_TRUE(ahead);
    // Asked at once, with no wait in the test, so the getters must already answer with the
    // finished decode.
    EXPECT_EQ(ahead->Channels(), now->Channels());
    EXPECT_EQ(ahead->SampleRate(), now->SampleRate());
    EXPECT_TRUE(std::ranges::equal(ahead->Samples(), now->Samples()));

    const auto damaged = AudioClip::DecodeAhead(
        "damaged",
        std::vector<std::byte>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)));
    // Unlike Decode, DecodeAhead hands back a clip even for damaged data. The failure shows as a
    // clip of zero frames, from which Read gives nothing.
    ASSERT_TRUE(damaged);
    std::vector<std::int16_t> out(64);
    EXPECT_EQ(damaged->FrameCount(), 0);
    EXPECT_EQ(damaged->Read(0, out), 0u);
    EXPECT_EQ(AudioClip::DecodeAhead("empty", {})->FrameCount(), 0);
}

TEST(AudioClip, ReadStopsAtTheEnds) {
    // In a ramp each sample's value is its frame number, so the values read tell where they came
    // from.
    const auto clip = test_sounds::Ramp(10);
    std::vector<std::int16_t> out(8, -1);
    // Room for 8 frames but only 6, 7, 8 and 9 are left, so 4 come back. The -1 filled in
    // beforehand shows that the rest of the buffer is untouched.
    EXPECT_EQ(clip->Read(6, out), 4u);
    EXPECT_EQ(out[0], 6);
    EXPECT_EQ(out[3], 9);
    EXPECT_EQ(out[4], -1);
    EXPECT_EQ(clip->Read(10, out), 0u);
    EXPECT_EQ(clip->Read(-3, out), 0u);
}

// Reads a stream like a looping source does, retrying while the decoder catches up.
std::vector<std::int16_t> ReadStream(AudioStream& stream, std::int64_t from, std::size_t frames) {
    std::vector<std::int16_t> out;
    std::vector<std::int16_t> piece(1000 * static_cast<std::size_t>(stream.Channels()));
    std::int64_t frame = from;
    // Keeps a stuck decoder from hanging the test. What has been read by then is returned short,
    // and callers check the size.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (out.size() < frames * static_cast<std::size_t>(stream.Channels()) &&
           std::chrono::steady_clock::now() < deadline) {
        const std::size_t got = stream.Read(frame, piece);
        if (got == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        // Read counts in frames while the vectors count in samples, hence the factor of
        // Channels().
        out.insert(out.end(), piece.begin(),
                   piece.begin() + static_cast<std::ptrdiff_t>(got * stream.Channels()));
        // The last piece may go past what was asked: 300 mono frames wanted and 1000 read leaves
        // 300.
        out.resize(std::min(out.size(), frames * static_cast<std::size_t>(stream.Channels())));
        // Wraps to the start as a loop does. With 5513 frames, 513 read from frame 5000 lead back
        // to frame 0. The stream must have at least one frame, or the remainder is undefined.
        frame = (frame + static_cast<std::int64_t>(got)) % stream.FrameCount();
    }
    return out;
}

TEST(AudioStream, DecodesTheSameSamplesAsAClipAndRunsOnFromTheEndToTheStart) {
    const auto bytes = test_sounds::ReadFixture("stereo_left_882hz.ogg");
    const auto clip = AudioClip::Decode("whole", bytes);
    const auto stream = AudioStream::Open("streamed", bytes);
    ASSERT_TRUE(clip && stream);
    EXPECT_EQ(stream->FrameCount(), clip->FrameCount());
    const auto frames = static_cast<std::size_t>(clip->FrameCount());
    const auto read = ReadStream(*stream, 0, frames + frames / 2);
    ASSERT_EQ(read.size(), (frames + frames / 2) * 2);
    const auto expected = clip->Samples();
    // One and a half passes are 33075 frames, or 66150 samples. The first 44100 must equal the
    // whole clip, and the 22050 after them its first half again.
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), read.begin()));
    EXPECT_TRUE(std::equal(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(frames),
                           read.begin() + static_cast<std::ptrdiff_t>(frames * 2)));
}

TEST(AudioStream, SeeksWhenReadElsewhere) {
    const auto bytes = test_sounds::ReadFixture("mono_441hz.ogg");
    const auto clip = AudioClip::Decode("whole", bytes);
    const auto stream = AudioStream::Open("streamed", bytes);
    ASSERT_TRUE(clip && stream);
    // Moves the stream away from its start, so the next read at frame 4000 neither begins nor
    // continues a straight run. That read ends at frame 5000 of 5513 and does not wrap.
    ReadStream(*stream, 0, 300);
    const auto read = ReadStream(*stream, 4000, 1000);
    ASSERT_EQ(read.size(), 1000u);
    // Vorbis is lossy around a seek point only by rounding: the samples match the straight decode.
    for (std::size_t i = 0; i < read.size(); ++i) ASSERT_NEAR(read[i], clip->Samples()[4000 + i], 2) << i;
}

}  // namespace
