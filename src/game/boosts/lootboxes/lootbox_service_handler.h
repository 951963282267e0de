#pragma once

#include "game/boosts/lootboxes/lootbox_config.h"
#include "game/framework/balance/i_json_serializable.h"

#include <boost/describe/class.hpp>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

/// What every kind of lootbox contains, as the designers wrote it.
class ILootboxServiceHandler {
public:
    virtual ~ILootboxServiceHandler() = default;
    [[nodiscard]] virtual std::span<const LootboxConfig> Lootboxes() const = 0;
    /// The configuration of the kind that stands in for `type`; the shared empty one (logged) when the
    /// designers wrote none. Never null.
    [[nodiscard]] virtual const LootboxConfig& GetConfig(LootBoxType type,
                                                         bool isCollectingEnabled) const = 0;
};

/// The lootbox contents asset (content/design/LootboxServiceHandler.json); a balance snapshot may replace
/// the lines of the kinds it names.
class LootboxServiceHandler final : public ILootboxServiceHandler, public IJsonSerializable {
public:
    LootboxServiceHandler() = default;
    explicit LootboxServiceHandler(std::vector<LootboxConfig> lootboxes) : _lootboxes(std::move(lootboxes)) {}

    [[nodiscard]] std::span<const LootboxConfig> Lootboxes() const override { return _lootboxes; }
    [[nodiscard]] const LootboxConfig& GetConfig(LootBoxType type, bool isCollectingEnabled) const override;

    [[nodiscard]] std::string ToJson() const override;
    void FromJson(std::string_view json) override;

    /// The asset's file form.
    struct Serialized {
        std::vector<LootboxConfig> LootBoxConfigs;
    };

private:
    std::vector<LootboxConfig> _lootboxes;
    BOOST_DESCRIBE_CLASS(LootboxServiceHandler, (), (), (), (_lootboxes))
};
BOOST_DESCRIBE_STRUCT(LootboxServiceHandler::Serialized, (), (LootBoxConfigs))

}  // namespace veloria
