#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store.h"

namespace platform {

/// The products of a catalogue file, or why it could not be read.
struct StoreCatalogue {
    std::vector<Product> products;
    std::string error;

    [[nodiscard]] bool Ok() const { return error.empty(); }
};

/// Reads a catalogue: `{"currency": "USD", "products": [{"id", "type", "price", "currency"?, "days"?}]}`,
/// where `type` is consumable, non_consumable or subscription and `price` is decimal text such as "4.99".
/// Any bad entry fails the whole file, so that a typo never sells a product at the wrong price.
[[nodiscard]] StoreCatalogue ParseStoreCatalogue(std::string_view text);
[[nodiscard]] StoreCatalogue LoadStoreCatalogue(const std::filesystem::path& file);

/// "4.99" in millionths, or none for anything but digits with at most six decimals after a full stop.
[[nodiscard]] std::optional<std::int64_t> ParseDecimalPrice(std::string_view text);

}  // namespace platform
