#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace engine {

/// Folds plain values into a 64-bit hash, eight bytes at a time: what a frame draws, as one number.
class FrameHash {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        std::size_t at = 0;
        for (; at + 8 <= size; at += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + at, 8);
            Mix(word);
        }
        std::uint64_t tail = size;
        for (; at < size; ++at) tail = (tail << 8) | bytes[at];
        Mix(tail);
    }
    template <class T>
    void Value(const T& value) {
        static_assert(std::has_unique_object_representations_v<T> || std::is_floating_point_v<T>);
        Bytes(&value, sizeof value);
    }
    [[nodiscard]] std::uint64_t Result() const { return _hash; }

private:
    void Mix(std::uint64_t word) {
        _hash = (_hash ^ word) * 0x9E3779B97F4A7C15ull;
        _hash ^= _hash >> 29;
    }
    std::uint64_t _hash = 0xCBF29CE484222325ull;
};

}  // namespace engine
