/*
 * Holds plain records that the save turns into JSON and back. The macro after each struct lists
 * its members, which gives their names and order in the text. A field left out of that list is
 * neither saved nor restored, and a renamed one loses its old value, because reading ignores
 * unknown names and leaves the default. The larger records are members of SerializedInfo and own
 * the smaller ones by value or in vectors.
 */
#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace veloria {

// Saved parts of the boosts and collectibles: buffs, gems on the floor, dirt, consumables, lootboxes,
// influencers, social campaigns and idle income.

struct SerializedBaff {
    std::int64_t ExpireDate = 0;
    // Saved as a bare number, so a kind must keep its number for older saves to mean the same.
    std::int32_t BaffType = 0;
};
BOOST_DESCRIBE_STRUCT(SerializedBaff, (), (ExpireDate, BaffType))

struct SerializedBaffsData {
    std::int32_t CurrentRerollCount = 0;
    std::vector<std::int64_t> Stamps;
    std::vector<SerializedBaff> Baffs;
};
BOOST_DESCRIBE_STRUCT(SerializedBaffsData, (), (CurrentRerollCount, Stamps, Baffs))

struct SerializedGemLoot {
    std::string GemId;
    std::string SpawnId;
    std::int32_t WatchedAdCount = 0;
};
BOOST_DESCRIBE_STRUCT(SerializedGemLoot, (), (GemId, SpawnId, WatchedAdCount))

struct SerializedGemSpawner {
    std::vector<SerializedGemLoot> Gems;
    std::int64_t GemsTimerExpiresAt = 0;
    std::int64_t ManyGemsTimerExpiresAt = 0;
    std::int32_t CollectedGems = 0;
    std::int32_t CollectedManyGems = 0;
};
BOOST_DESCRIBE_STRUCT(SerializedGemSpawner, (),
                      (Gems, GemsTimerExpiresAt, ManyGemsTimerExpiresAt, CollectedGems, CollectedManyGems))

struct SerializedDirtManager {
    std::vector<std::string> ActiveDirtAreaId;
    std::int64_t TimerExpiresAt = 0;
};
BOOST_DESCRIBE_STRUCT(SerializedDirtManager, (), (ActiveDirtAreaId, TimerExpiresAt))

struct SerializedDiscountBundleData {
    std::string Id;
    bool IsUsed = false;
};
BOOST_DESCRIBE_STRUCT(SerializedDiscountBundleData, (), (Id, IsUsed))

struct SerializedConsumableManager {
    // Both counts start at 0, and a new SerializedInfo already holds such a record rather than
    // none.
    std::int32_t UpgradeServiceTickets = 0;
    std::int32_t BuyServiceTickets = 0;
    std::vector<SerializedDiscountBundleData> Bundles;
};
BOOST_DESCRIBE_STRUCT(SerializedConsumableManager, (), (UpgradeServiceTickets, BuyServiceTickets, Bundles))

/// Unopened lootboxes, one type name per box.
struct SerializedLootboxService {
    // Two boxes of one type are two equal names, so removing duplicates would lose a box.
    std::vector<std::string> LootboxesQueue;
};
BOOST_DESCRIBE_STRUCT(SerializedLootboxService, (), (LootboxesQueue))

struct SerializedEquipmentSlot {
    std::string EquipmentId;
    std::int32_t SlotIndex = 0;
};
BOOST_DESCRIBE_STRUCT(SerializedEquipmentSlot, (), (EquipmentId, SlotIndex))

struct SerializedInfluencer {
    std::string Id;
    std::int32_t Level = 0;
    std::int32_t Count = 0;
    // Held by value, so a slot is written for each influencer; its default index 0 looks the same
    // as a stored 0.
    SerializedEquipmentSlot AssignedSlot;
};
BOOST_DESCRIBE_STRUCT(SerializedInfluencer, (), (Id, Level, Count, AssignedSlot))

struct SerializedInfluencers {
    // True by default, so a save without this member reads as true, unlike the other flags here.
    bool AskAboutInfluencerSwap = true;
    std::vector<SerializedInfluencer> Influencers;
};
BOOST_DESCRIBE_STRUCT(SerializedInfluencers, (), (AskAboutInfluencerSwap, Influencers))

struct SerializedSocialCampaignData {
    // SerializedInfo holds this record by value, not as an optional one, so zeros stand where no
    // campaign was saved.
    std::int64_t ExpiresAt = 0;
    std::int64_t BeganAt = 0;
    std::int32_t PercentAmount = 0;
};
BOOST_DESCRIBE_STRUCT(SerializedSocialCampaignData, (), (ExpiresAt, BeganAt, PercentAmount))

struct SerializedIdleServiceData {
    std::int64_t LastActionStamp = 0;
    bool HasWelcomeReward = false;
};
BOOST_DESCRIBE_STRUCT(SerializedIdleServiceData, (), (LastActionStamp, HasWelcomeReward))

}  // namespace veloria
