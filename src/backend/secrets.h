#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace backend {

/// A fresh random secret of `bytes` random bytes, as lower-case hex. Used for tokens, codes and device codes.
[[nodiscard]] std::string NewSecret(std::size_t bytes = 32);

/// The SHA-256 of a secret as lower-case hex. Secrets are stored only in this form.
[[nodiscard]] std::string HashSecret(std::string_view secret);

/// A fresh user id: 28 random letters and digits.
[[nodiscard]] std::string NewUserId();

/// Whether `text` could be a secret made by `NewSecret`: hex only, 32 to 128 characters.
[[nodiscard]] bool LooksLikeSecret(std::string_view text);

}  // namespace backend
