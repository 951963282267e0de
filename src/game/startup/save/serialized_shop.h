#pragma once

#include "engine/data/json_value.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace veloria {

// Saved parts of the shop, offers, the piggy bank, the chained rewards sale and the timed events.

struct SerializedOfferData {
    std::string Id;
    std::int64_t expiresAt = 0;
    bool isUsed = false;
};
BOOST_DESCRIBE_STRUCT(SerializedOfferData, (), (Id, expiresAt, isUsed))

struct SerializablePiggieBank {
    std::int64_t ExpiresAt = 0;
    std::int32_t CurrentSecondsAmount = 0;
    bool WasEverPurchased = false;
    std::int32_t CurrentBankType = 0;
};
BOOST_DESCRIBE_STRUCT(SerializablePiggieBank, (),
                      (ExpiresAt, CurrentSecondsAmount, WasEverPurchased, CurrentBankType))

struct SerializableShopSlotData {
    std::string Product;
    std::int64_t AdCoolDownExpiresAt = 0;
};
BOOST_DESCRIBE_STRUCT(SerializableShopSlotData, (), (Product, AdCoolDownExpiresAt))

struct SerializableShopData {
    std::vector<SerializedOfferData> OfferData;
    SerializablePiggieBank PiggieBank;
    bool HasUsedTrial = false;
    std::int64_t AdCoolDownExpiresAt = 0;
    std::vector<SerializableShopSlotData> SerializedSlots;
    /// Store receipts whose purchases this save has granted; empty when absent.
    std::vector<std::string> GrantedReceipts;
};
BOOST_DESCRIBE_STRUCT(SerializableShopData, (),
                      (OfferData, PiggieBank, HasUsedTrial, AdCoolDownExpiresAt, SerializedSlots,
                       GrantedReceipts))

/// The offers service's part. Each offer's record (state, rewards, triggers) belongs to the offers service,
/// which reads it; until then it is carried unchanged.
struct SerializedOffers {
    std::vector<engine::JsonValue> Offers;
};
BOOST_DESCRIBE_STRUCT(SerializedOffers, (), (Offers))

struct SerializedChainedRewardSlot {
    std::int32_t Index = 0;
    std::int32_t State = 0;
    std::vector<std::int32_t> Rewards;
};
BOOST_DESCRIBE_STRUCT(SerializedChainedRewardSlot, (), (Index, State, Rewards))

struct SerializedChainedRewards {
    std::int32_t State = 0;
    std::int64_t StateEndTime = 0;
    std::vector<SerializedChainedRewardSlot> Slots;
};
BOOST_DESCRIBE_STRUCT(SerializedChainedRewards, (), (State, StateEndTime, Slots))

struct SerializedSpinData {
    std::int32_t CollectedRewards = 0;
    std::int32_t UnobtainedLootBoxesNum = 0;
    std::string PreviousSectorId;
    std::int64_t CounterStamp = 0;
    /// The sector of a spin whose reward was not taken yet, "" for none, and the amount it was priced at:
    /// a spin cut short by a closed game pays at the next start.
    std::string RewardSectorId;
    std::int64_t RewardValue = 0;
};
BOOST_DESCRIBE_STRUCT(SerializedSpinData, (),
                      (CollectedRewards, UnobtainedLootBoxesNum, PreviousSectorId, CounterStamp,
                       RewardSectorId, RewardValue))

struct SerializedMiniGameRuns {
    std::int32_t Type = 0;
    std::int32_t RunCount = 0;
};
BOOST_DESCRIBE_STRUCT(SerializedMiniGameRuns, (), (Type, RunCount))

struct SerializedMiniGames {
    std::vector<SerializedMiniGameRuns> MiniGames;
};
BOOST_DESCRIBE_STRUCT(SerializedMiniGames, (), (MiniGames))

struct SerializedCheckpoint {
    std::int32_t Status = 0;
    std::vector<std::int32_t> Rewards;
};
BOOST_DESCRIBE_STRUCT(SerializedCheckpoint, (), (Status, Rewards))

struct SerializedBigEvent {
    std::string Id;
    std::int64_t StateEndTime = 0;
    std::int64_t NextTicketTime = 0;
    std::int32_t Stars = 0;
    std::int32_t Tickets = 0;
    std::int32_t CompleteCount = 0;
    std::int32_t State = 0;
    std::vector<SerializedCheckpoint> Checkpoints;
};
BOOST_DESCRIBE_STRUCT(SerializedBigEvent, (),
                      (Id, StateEndTime, NextTicketTime, Stars, Tickets, CompleteCount, State, Checkpoints))

struct SerializedBigEvents {
    std::vector<SerializedBigEvent> SerializedEvents;
};
BOOST_DESCRIBE_STRUCT(SerializedBigEvents, (), (SerializedEvents))

}  // namespace veloria
