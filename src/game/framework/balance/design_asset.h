#pragma once

#include "engine/data/json_describe.h"
#include "game/framework/balance/i_applied_balance_handler.h"
#include "game/framework/balance/i_json_serializable.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace veloria {

/// A design-data asset as balance snapshots see it: a name, its stored fields as JSON, and the packaged state
/// to go back to, so that one snapshot's values never leak into the next.
class IDesignAsset {
public:
    virtual ~IDesignAsset() = default;
    [[nodiscard]] virtual const std::string& AssetName() const = 0;
    /// The stored fields as compact JSON, keyed by field name.
    [[nodiscard]] virtual std::string FieldJson() const = 0;
    /// Replaces the fields that the JSON names; false (and nothing changed) when it does not fit.
    virtual bool OverwriteFields(std::string_view json, std::string* error) = 0;
    /// Returns to the state the asset was loaded with.
    virtual void RestorePristine() = 0;
    [[nodiscard]] virtual IJsonSerializable* AsJsonSerializable() = 0;
    [[nodiscard]] virtual IAppliedBalanceHandler* AsBalanceHandler() = 0;
};

/// Makes any described, copyable design record a design asset.
template <class T>
class DescribedAsset final : public IDesignAsset {
public:
    DescribedAsset(std::string name, T& asset) : _name(std::move(name)), _asset(asset), _pristine(asset) {}

    [[nodiscard]] const std::string& AssetName() const override { return _name; }
    [[nodiscard]] std::string FieldJson() const override { return engine::ToJsonText(_asset); }
    bool OverwriteFields(std::string_view json, std::string* error) override {
        return engine::OverwriteFromJsonText(json, _asset, error);
    }
    void RestorePristine() override { _asset = _pristine; }
    [[nodiscard]] IJsonSerializable* AsJsonSerializable() override {
        if constexpr (std::is_base_of_v<IJsonSerializable, T>) return &_asset;
        return nullptr;
    }
    [[nodiscard]] IAppliedBalanceHandler* AsBalanceHandler() override {
        if constexpr (std::is_base_of_v<IAppliedBalanceHandler, T>) return &_asset;
        return nullptr;
    }
    /// Takes the current state as the packaged one (after loading the asset's file).
    void MarkPristine() { _pristine = _asset; }

private:
    std::string _name;
    T& _asset;
    T _pristine;
};

}  // namespace veloria
