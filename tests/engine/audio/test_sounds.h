#pragma once

#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace test_sounds {

/// A mono clip whose samples count frames, at 1000 frames a second, so a frame is a millisecond and any
/// sample shows where in the clip it came from.
inline std::shared_ptr<engine::AudioClip> Ramp(int frames, int sampleRate = 1000) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i);
    return std::make_shared<engine::AudioClip>("ramp", 1, sampleRate, std::move(samples));
}

inline std::vector<std::byte> ReadFixture(const std::string& name) {
    std::ifstream file(std::string(VELORIA_SOURCE_DIR) + "/tests/engine/audio/data/" + name,
                       std::ios::binary);
    std::vector<char> chars((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::byte> bytes(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) bytes[i] = static_cast<std::byte>(chars[i]);
    return bytes;
}

}  // namespace test_sounds
