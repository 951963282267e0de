/*
 * Holds the design of the big events and converts it between JSON, table rows and CheckpointConfig
 * objects. Load builds the list of events from the design JSON and replaces it as a whole.
 * FromJson and ApplyParsedBalance then swap the checkpoints of events already in that list, found
 * by id, and add no new ones. Both JSON forms share CheckpointRecord and differ in the names
 * around it.
 */
#include "game/events/bigevents/big_event_configs_holder.h"

#include "engine/core/log.h"
#include "engine/data/json_describe.h"
#include "game/framework/helpers/text_helpers.h"

#include <boost/describe/class.hpp>

#include <fmt/format.h>
#include <algorithm>

namespace veloria {

namespace {

// The described member names serve as the JSON keys, so renaming a member in these records changes
// the data format.
struct RewardRecord {
    RewardType Type = RewardType::None;
    std::string NumFormula;
    veloria::Rarity Rarity = veloria::Rarity::None;
};
BOOST_DESCRIBE_STRUCT(RewardRecord, (), (Type, NumFormula, Rarity))

struct CheckpointRecord {
    std::int32_t Stars = 0;
    std::int32_t SlotNum = 0;
    std::vector<RewardRecord> Rewards;
};
BOOST_DESCRIBE_STRUCT(CheckpointRecord, (), (Stars, SlotNum, Rewards))

struct EventRecord {
    std::string _id;
    std::vector<CheckpointRecord> _checkpoints;
};
BOOST_DESCRIBE_STRUCT(EventRecord, (), (_id, _checkpoints))

struct HolderRecord {
    std::vector<EventRecord> _bigEvents;
};
BOOST_DESCRIBE_STRUCT(HolderRecord, (), (_bigEvents))

/// The balance form: the same checkpoints under the names balance snapshots use.
struct SerializedEventRecord {
    std::string Id;
    std::vector<CheckpointRecord> Checkpoints;
};
BOOST_DESCRIBE_STRUCT(SerializedEventRecord, (), (Id, Checkpoints))

struct SerializedHolderRecord {
    std::vector<SerializedEventRecord> SerializedEvents;
};
BOOST_DESCRIBE_STRUCT(SerializedHolderRecord, (), (SerializedEvents))

std::vector<CheckpointConfig> MakeCheckpoints(const std::vector<CheckpointRecord>& records) {
    std::vector<CheckpointConfig> checkpoints;
    for (const CheckpointRecord& record : records) {
        // The reference holds only until the next emplace_back, so the record is filled completely
        // within its own pass.
        CheckpointConfig& checkpoint = checkpoints.emplace_back();
        checkpoint.Stars = record.Stars;
        checkpoint.SlotNum = record.SlotNum;
        for (const RewardRecord& reward : record.Rewards)
            checkpoint.Rewards.push_back(
                std::make_shared<CheckpointReward>(reward.Type, reward.NumFormula, reward.Rarity));
    }
    return checkpoints;
}

// The reverse of MakeCheckpoints, except that null rewards are left out.
std::vector<CheckpointRecord> RecordsOf(const std::vector<CheckpointConfig>& checkpoints) {
    std::vector<CheckpointRecord> records;
    for (const CheckpointConfig& checkpoint : checkpoints) {
        CheckpointRecord& record = records.emplace_back();
        record.Stars = checkpoint.Stars;
        record.SlotNum = checkpoint.SlotNum;
        for (const auto& reward : checkpoint.Rewards)
            if (reward) record.Rewards.push_back({reward->Type, reward->NumFormula, reward->Rarity});
    }
    return records;
}

/// What makes an event's design unplayable, or empty when it is sound.
std::string CheckEvent(const EventRecord& event) {
    // The first problem found is returned, and the later checks rely on the earlier ones, such as
    // the id used in their messages. Checkpoints are counted from 1 in the text.
    if (event._id.empty()) return "an event has no _id";
    if (event._checkpoints.empty()) return fmt::format("the event \"{}\" has no checkpoints", event._id);
    for (std::size_t i = 0; i < event._checkpoints.size(); ++i) {
        const CheckpointRecord& checkpoint = event._checkpoints[i];
        const auto where = fmt::format("checkpoint {} of the event \"{}\"", i + 1, event._id);
        if (checkpoint.Stars <= 0) return where + " needs no stars";
        if (checkpoint.SlotNum <= 0) return where + " draws no rewards";
        // Without the influencers, lootboxes and cards are left out; something else must stay to be won.
        const bool winnable = std::ranges::any_of(checkpoint.Rewards, [](const RewardRecord& reward) {
            return reward.Type != RewardType::Lootbox && reward.Type != RewardType::InfluencerCard;
        });
        // An empty pool ends here too, since any_of finds nothing in it. A lootbox beside one
        // reward of another type passes.
        if (!winnable) return where + " has no reward besides lootboxes and influencer cards";
    }
    return {};
}

}  // namespace

void BigEventConfig::ApplyData(std::span<const BigEventParsedDataWrapper> rows) {
    _checkpoints.clear();
    CheckpointConfig* current = nullptr;
    std::string previousId;
    for (const BigEventParsedDataWrapper& row : rows) {
        // A new id opens a checkpoint; a row with an empty id, or with the same id as the row just
        // above, adds to the current one. The ids "Checkpoint1", "", "Checkpoint2", "" give two
        // checkpoints with two rewards each.
        if (!row.Id.empty() && !SafeEquals(row.Id, previousId)) {
            current = &_checkpoints.emplace_back();
            current->Stars = row.StarsNum;
            current->SlotNum = row.SlotsNum;
        }
        previousId = row.Id;
        // Rows ahead of the first id have no checkpoint to join and are dropped.
        if (current)
            current->Rewards.push_back(
                std::make_shared<CheckpointReward>(row.RewardType, row.NumFormula, row.Rarity));
    }
}

// Rewards are shared pointers and may outlive this holder elsewhere, so they are disposed
// explicitly rather than left to their last owner.
BigEventConfigsHolder::~BigEventConfigsHolder() {
    // The pools' rewards stop following the income with the design data.
    for (const auto& config : _bigEvents)
        for (const CheckpointConfig& checkpoint : config->Checkpoints())
            for (const auto& reward : checkpoint.Rewards)
                if (reward) reward->Dispose();
}

bool BigEventConfigsHolder::Load(std::string_view json, std::string* error) {
    const auto record = engine::FromJsonText<HolderRecord>(json, error);
    if (!record) return false;
    // Built aside and moved in at the end, so one bad event rejects the whole load and leaves the
    // present list untouched. Success destroys the former configs, and with them the pointers
    // GetConfig gave out.
    std::vector<std::unique_ptr<BigEventConfig>> events;
    for (const EventRecord& event : record->_bigEvents) {
        if (auto problem = CheckEvent(event); !problem.empty()) {
            if (error) *error = std::move(problem);
            return false;
        }
        events.push_back(std::make_unique<BigEventConfig>(event._id, MakeCheckpoints(event._checkpoints)));
    }
    _bigEvents = std::move(events);
    return true;
}

// If two events share an id, the first one loaded is found.
BigEventConfig* BigEventConfigsHolder::Find(std::string_view id) const {
    for (const auto& config : _bigEvents)
        if (SafeEquals(config->Id(), id)) return config.get();
    return nullptr;
}

const IBigEventConfig* BigEventConfigsHolder::GetConfig(std::string_view id) const { return Find(id); }

std::string BigEventConfigsHolder::ToJson() const {
    SerializedHolderRecord record;
    for (const auto& config : _bigEvents)
        record.SerializedEvents.push_back({config->Id(), RecordsOf(config->Checkpoints())});
    return engine::ToJsonText(record);
}

void BigEventConfigsHolder::FromJson(std::string_view json) {
    std::string error;
    const auto record = engine::FromJsonText<SerializedHolderRecord>(json, &error);
    if (!record) {
        engine::log::Error("The big events' balance does not fit them: {}", error);
        return;
    }
    // Ids unknown here are skipped, and events the snapshot does not mention keep their
    // checkpoints. The configs are changed in place, so pointers to them stay valid.
    for (const SerializedEventRecord& event : record->SerializedEvents)
        if (BigEventConfig* config = Find(event.Id)) config->ApplyData(MakeCheckpoints(event.Checkpoints));
}

void BigEventConfigsHolder::ClearConfigs() {
    // Empties the checkpoints but keeps the events themselves, so a later balance can still find
    // them by id.
    for (const auto& config : _bigEvents) config->ClearAll();
}

void BigEventConfigsHolder::ApplyParsedBalance(std::span<const BigEventParsedDataWrapper> rows) {
    BigEventConfig* current = nullptr;
    std::vector<BigEventParsedDataWrapper> collected;
    // Hands the collected rows to the event they belong to. An event row with no rows after it
    // applies nothing, so that event keeps its present checkpoints.
    const auto apply = [&] {
        if (current && !collected.empty()) current->ApplyData(collected);
        collected.clear();
    };
    for (const BigEventParsedDataWrapper& row : rows) {
        engine::log::Info("Applying parse raw {} {} {} {}", row.Id, row.StarsNum, row.SlotsNum,
                          static_cast<int>(row.RewardType));
        const bool eventRow = !row.Id.empty() && !SafeContains(row.Id, "Checkpoint");
        if (eventRow) {
            apply();
            // If no event has this id, current stays null and the rows up to the next event row
            // are passed over.
            current = nullptr;
            for (const auto& config : _bigEvents)
                if (config->Id() == row.Id) current = config.get();
            continue;
        }
        if (current) collected.push_back(row);
    }
    // The last event has no event row after it to trigger this, so its rows are applied here.
    apply();
}

}  // namespace veloria
