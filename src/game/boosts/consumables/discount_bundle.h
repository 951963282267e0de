#pragma once

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

/// One swap of a bundle: a full-price store product and its discounted one.
struct DiscountTransformation {
    std::string _originalId;
    std::string _transformedId;
    [[nodiscard]] const std::string& OriginalProductId() const { return _originalId; }
    [[nodiscard]] const std::string& DiscountedProductId() const { return _transformedId; }
};
BOOST_DESCRIBE_STRUCT(DiscountTransformation, (), (_originalId, _transformedId))

/// A designer's set of product swaps that a reward can grant. Every id comparison is exact.
class DiscountBundleConfig {
public:
    DiscountBundleConfig() = default;
    DiscountBundleConfig(std::string id, std::vector<DiscountTransformation> swaps, bool reusable = false)
        : _id(std::move(id)), _isReusable(reusable), _transformations(std::move(swaps)) {}

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] bool IsReusable() const { return _isReusable; }
    [[nodiscard]] const DiscountTransformation* TryGetDiscountByOriginalId(std::string_view originalId) const;
    /// The discounted id of the swap for `originalId`, or `originalId` itself without one.
    [[nodiscard]] std::string GetTransformedIdByOriginalId(std::string_view originalId) const;
    [[nodiscard]] bool HasOriginalProductId(std::string_view id) const;
    [[nodiscard]] bool HasDiscountProductId(std::string_view id) const;
    /// The discounted id for a full-price one; nothing when there is no swap or its id is empty.
    [[nodiscard]] std::optional<std::string> TryGetTransformation(std::string_view productId) const;

private:
    std::string _id;
    bool _isReusable = false;
    std::vector<DiscountTransformation> _transformations;
    BOOST_DESCRIBE_CLASS(DiscountBundleConfig, (), (), (), (_id, _isReusable, _transformations))
};

/// Where the bundle definitions come from.
class IDiscountBundleHolder {
public:
    virtual ~IDiscountBundleHolder() = default;
    [[nodiscard]] virtual std::vector<std::string> AllBundleIds() const = 0;
    [[nodiscard]] virtual const DiscountBundleConfig* GetBundle(std::string_view id) const = 0;
};

/// The bundle definitions of the design data.
class DiscountBundleHolder final : public IDiscountBundleHolder {
public:
    void SetConfigs(std::vector<DiscountBundleConfig> configs) { _configs = std::move(configs); }
    [[nodiscard]] std::vector<std::string> AllBundleIds() const override;
    [[nodiscard]] const DiscountBundleConfig* GetBundle(std::string_view id) const override;

private:
    std::vector<DiscountBundleConfig> _configs;
    BOOST_DESCRIBE_CLASS(DiscountBundleHolder, (), (), (), (_configs))
};

/// A bundle the player holds.
class DiscountBundle {
public:
    explicit DiscountBundle(DiscountBundleConfig config) : _config(std::move(config)) {}
    [[nodiscard]] bool IsUsed() const { return _isUsed; }
    [[nodiscard]] const DiscountBundleConfig& Config() const { return _config; }
    void SetUsed(bool used) { _isUsed = used; }
    void Refresh() { _isUsed = false; }

private:
    // A copy, so a held bundle stays whole whatever becomes of the scene's design data.
    DiscountBundleConfig _config;
    bool _isUsed = false;
};

}  // namespace veloria
