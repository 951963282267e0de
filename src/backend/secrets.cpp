/*
 * Makes random secrets and user ids with OpenSSL, hashes secrets for storage, and checks whether a
 * text has a secret's shape.
 */
#include "backend/secrets.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace backend {
namespace {

std::vector<unsigned char> RandomBytes(std::size_t count) {
    std::vector<unsigned char> bytes(count);
    // Any result but 1 means the buffer holds no usable random bytes.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("the system's random source failed");
    }
    return bytes;
}

std::string ToHex(const unsigned char* data, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        // High half first: 0xA3 becomes "a3".
        out += kDigits[data[i] >> 4];
        out += kDigits[data[i] & 0xF];
    }
    return out;
}

}  // namespace

std::string NewSecret(std::size_t bytes) {
    auto random = RandomBytes(bytes);
    return ToHex(random.data(), random.size());
}

std::string HashSecret(std::string_view secret) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(secret.data(), secret.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("hashing failed");
    }
    return ToHex(digest, length);
}

std::string NewUserId() {
    static constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr std::size_t kLength = 28;
    std::string id;
    // Rejection sampling keeps every letter equally likely.
    while (id.size() < kLength) {
        for (unsigned char byte : RandomBytes(kLength)) {
            // 248 is 4 × 62, so the bytes below it spread evenly over the 62 letters; 248 to 255
            // would favour the first eight. The length test drops the surplus of a later batch.
            if (byte < 248 && id.size() < kLength) id += kAlphabet[byte % kAlphabet.size()];
        }
    }
    return id;
}

bool LooksLikeSecret(std::string_view text) {
    // `NewSecret` makes two characters a byte, 64 by default. Upper-case hex is refused, as it
    // would hash differently.
    if (text.size() < 32 || text.size() > 128) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace backend
