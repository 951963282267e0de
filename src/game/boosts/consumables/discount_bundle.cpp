/*
 * Answers lookups over product swaps and over the bundles that contain them. The searches by
 * full-price id all go through TryGetDiscountByOriginalId, so they agree on the match: the first
 * swap in list order wins when an id appears twice.
 */
#include "game/boosts/consumables/discount_bundle.h"

#include <algorithm>

namespace veloria {

// The pointer leads into this config's own list, so it must not outlive the config.
const DiscountTransformation* DiscountBundleConfig::TryGetDiscountByOriginalId(
    std::string_view originalId) const {
    const auto found =
        std::find_if(_transformations.begin(), _transformations.end(),
                     [&](const DiscountTransformation& t) { return t._originalId == originalId; });
    return found == _transformations.end() ? nullptr : &*found;
}

std::string DiscountBundleConfig::GetTransformedIdByOriginalId(std::string_view originalId) const {
    const auto* swap = TryGetDiscountByOriginalId(originalId);
    return swap ? swap->_transformedId : std::string(originalId);
}

bool DiscountBundleConfig::HasOriginalProductId(std::string_view id) const {
    return TryGetDiscountByOriginalId(id) != nullptr;
}

bool DiscountBundleConfig::HasDiscountProductId(std::string_view id) const {
    return std::any_of(_transformations.begin(), _transformations.end(),
                       [&](const DiscountTransformation& t) { return t._transformedId == id; });
}

// Stricter than GetTransformedIdByOriginalId, which hands back an empty discounted id as it is.
std::optional<std::string> DiscountBundleConfig::TryGetTransformation(std::string_view productId) const {
    const auto* swap = TryGetDiscountByOriginalId(productId);
    if (!swap || swap->_transformedId.empty()) return std::nullopt;
    return swap->_transformedId;
}

std::vector<std::string> DiscountBundleHolder::AllBundleIds() const {
    std::vector<std::string> ids;
    for (const auto& config : _configs) ids.push_back(config.Id());
    return ids;
}

// SetConfigs replaces the vector and leaves earlier pointers dangling; callers that keep a bundle
// copy the config.
const DiscountBundleConfig* DiscountBundleHolder::GetBundle(std::string_view id) const {
    const auto found = std::find_if(_configs.begin(), _configs.end(),
                                    [&](const DiscountBundleConfig& c) { return c.Id() == id; });
    return found == _configs.end() ? nullptr : &*found;
}

}  // namespace veloria
