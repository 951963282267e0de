/*
 * Turns catalogue JSON into a checked list of products, or into an error that says what is wrong.
 * LoadStoreCatalogue reads the file and passes its text to ParseStoreCatalogue, which checks the
 * entries in order and stops at the first bad one. Prices go through ParseDecimalPrice, which uses
 * integers throughout, so no rounding can creep in.
 */
#include "platform/store_catalogue.h"

#include <nlohmann/json.hpp>

#include <set>

#include "backend/bounded_json.h"
#include "platform/atomic_file.h"

namespace platform {
namespace {

using nlohmann::json;

constexpr std::int64_t kMicros = 1'000'000;
/// Far above any store price, and far from overflowing.
constexpr std::int64_t kHighestPrice = 1'000'000;

std::optional<ProductType> TypeNamed(const std::string& name) {
    if (name == "consumable") return ProductType::Consumable;
    if (name == "non_consumable") return ProductType::NonConsumable;
    if (name == "subscription") return ProductType::Subscription;
    return std::nullopt;
}

bool IsCurrencyCode(const std::string& code) {
    if (code.size() != 3) return false;
    for (char c : code) {
        if (c < 'A' || c > 'Z') return false;
    }
    return true;
}

// StoreCatalogue::Ok looks only at whether the error is empty, so the text passed here must not
// be. Products read so far are dropped.
StoreCatalogue Fail(std::string error) { return {{}, std::move(error)}; }

}  // namespace

// For "4.99", `units` becomes 4; the fraction adds 9 * 100,000 and 9 * 10,000, giving 4,000,000 +
// 990,000 = 4,990,000. "5" is accepted, while "5.", ".5" and "-5" are not.
std::optional<std::int64_t> ParseDecimalPrice(std::string_view text) {
    auto point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // Seven digits are just enough for the highest price, 1,000,000, and checking the length first
    // keeps `units` from overflowing in the loop. Six decimals are the limit because `scale`
    // reaches 1 at the sixth.
    if (whole.empty() || whole.size() > 7 || fraction.size() > 6) return std::nullopt;
    if (point != std::string_view::npos && fraction.empty()) return std::nullopt;
    std::int64_t units = 0;
    for (char c : whole) {
        if (c < '0' || c > '9') return std::nullopt;
        units = units * 10 + (c - '0');
    }
    if (units > kHighestPrice) return std::nullopt;
    std::int64_t micros = 0;
    std::int64_t scale = kMicros;
    // A second full stop ends up in `fraction` and is refused here as a non-digit, so "1.2.3" has
    // no price.
    for (char c : fraction) {
        if (c < '0' || c > '9') return std::nullopt;
        scale /= 10;
        micros += (c - '0') * scale;
    }
    return units * kMicros + micros;
}

StoreCatalogue ParseStoreCatalogue(std::string_view text) {
    json root = backend::ParseBoundedJson(text);
    if (!root.is_object() || !root.contains("products") || !root["products"].is_array())
        return Fail("the catalogue is not an object with a list of products");
    std::string defaultCurrency = root.value("currency", "");
    StoreCatalogue catalogue;
    std::set<std::string> ids;
    for (const auto& entry : root["products"]) {
        if (!entry.is_object()) return Fail("a product is not an object");
        Product product;
        if (!entry.contains("id") || !entry["id"].is_string() || entry["id"].get<std::string>().empty())
            return Fail("a product has no id");
        product.id = entry["id"].get<std::string>();
        // Ids must be unique because the store looks products up by id and takes the first match,
        // which would hide a second entry.
        if (!ids.insert(product.id).second) return Fail("product " + product.id + " is listed twice");
        auto type = TypeNamed(entry.value("type", ""));
        if (!type) return Fail("product " + product.id + " has no known type");
        product.type = *type;
        // Prices are text: a JSON number would be read as binary floating point and lose cents.
        if (!entry.contains("price") || !entry["price"].is_string())
            return Fail("product " + product.id + " has no price text");
        product.price = entry["price"].get<std::string>();
        auto micros = ParseDecimalPrice(product.price);
        if (!micros) return Fail("product " + product.id + " has the price " + product.price);
        product.priceMicros = *micros;
        // The product's own currency wins over the catalogue's. The default is checked only
        // through the products that use it, so a catalogue may omit it if each product names its
        // own.
        product.currency = entry.contains("currency") && entry["currency"].is_string()
                               ? entry["currency"].get<std::string>()
                               : defaultCurrency;
        if (!IsCurrencyCode(product.currency)) return Fail("product " + product.id + " has no currency code");
        // `days` is read for subscriptions only; other products keep a length of 0.
        if (product.type == ProductType::Subscription) {
            if (!entry.contains("days") || !entry["days"].is_number_integer() ||
                entry["days"].get<int>() <= 0)
                return Fail("subscription " + product.id + " has no length in days");
            product.subscriptionDays = entry["days"].get<int>();
        }
        catalogue.products.push_back(std::move(product));
    }
    return catalogue;
}

StoreCatalogue LoadStoreCatalogue(const std::filesystem::path& file) {
    auto text = ReadWholeFile(file);
    if (!text) return Fail("cannot read " + file.string());
    auto catalogue = ParseStoreCatalogue(*text);
    // The parser sees only text, so the file's name is put in front of its error here.
    if (!catalogue.Ok()) catalogue.error = file.filename().string() + ": " + catalogue.error;
    return catalogue;
}

}  // namespace platform
