#pragma once

#include "game/events/bigevents/i_big_event_config.h"
#include "game/framework/balance/i_json_serializable.h"
#include "game/framework/rewards/rarity.h"
#include "game/framework/rewards/reward_type.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

/// One row of the big events' balance table: an event row names the event; a checkpoint row (its id holds
/// "Checkpoint") starts a checkpoint with its stars, slots and first reward; a row without an id adds a
/// further reward to the checkpoint above it.
struct BigEventParsedDataWrapper {
    std::string Id;
    std::int32_t StarsNum = 0;
    std::int32_t SlotsNum = 0;
    veloria::RewardType RewardType = veloria::RewardType::None;
    std::string NumFormula;
    veloria::Rarity Rarity = veloria::Rarity::None;
};

/// One event of the design data.
class BigEventConfig final : public IBigEventConfig {
public:
    explicit BigEventConfig(std::string id, std::vector<CheckpointConfig> checkpoints = {})
        : _id(std::move(id)), _checkpoints(std::move(checkpoints)) {}

    [[nodiscard]] const std::string& Id() const override { return _id; }
    [[nodiscard]] const std::vector<CheckpointConfig>& Checkpoints() const override { return _checkpoints; }
    void ApplyData(std::vector<CheckpointConfig> checkpoints) { _checkpoints = std::move(checkpoints); }
    /// Rebuilds the checkpoints from the table rows of this event.
    void ApplyData(std::span<const BigEventParsedDataWrapper> rows);
    void ClearAll() { _checkpoints.clear(); }

private:
    std::string _id;
    std::vector<CheckpointConfig> _checkpoints;
};

/// Every big event's design: its checkpoints and their reward pools, from content/design. Balance snapshots
/// replace the checkpoints through the JSON form; the balance table through `ApplyParsedBalance`.
class BigEventConfigsHolder final : public IJsonSerializable {
public:
    static constexpr std::string_view TypeName = "BigEventConfigsHolder";

    BigEventConfigsHolder() = default;
    ~BigEventConfigsHolder() override;
    /// Reads the design data and checks every event; on a mistake fills `error` and keeps what it had.
    bool Load(std::string_view json, std::string* error);

    /// The event of that id, ignoring case, or none.
    [[nodiscard]] const IBigEventConfig* GetConfig(std::string_view id) const;
    [[nodiscard]] std::span<const std::unique_ptr<BigEventConfig>> Configs() const { return _bigEvents; }

    [[nodiscard]] std::string ToJson() const override;
    void FromJson(std::string_view json) override;
    void ClearConfigs();
    void ApplyParsedBalance(std::span<const BigEventParsedDataWrapper> rows);

private:
    [[nodiscard]] BigEventConfig* Find(std::string_view id) const;

    std::vector<std::unique_ptr<BigEventConfig>> _bigEvents;
};

}  // namespace veloria
