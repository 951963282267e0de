#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace veloria {

/// Every kind of grant in the game. The numbers are stored in saves and design data, so they never change.
enum class RewardType : std::int32_t {
    None = 0,
    InfluencerCard = 1,
    Soft = 2,
    Hard = 3,
    Experience = 4,
    Skin = 5,
    Lootbox = 6,
    AdTickets = 7,
    Equipment = 8,
    FillArea = 9,
    SkinsPack = 10,
    UpdateService = 11,
    VIP = 12,
    SoftForTimePeriod = 13,
    ExperienceToNextLevel = 14,
    FillAreaWithDecor = 15,
    UpgradeServiceTickets = 16,
    BuyServiceTickets = 17,
    DiscountBundle = 18,
    Levels = 19,
    SoftForBuyablePrice = 20,
    ShopSoftLot = 21,
    ShopHardLot = 22,
    ShopAdTicketsLot = 23,
    EventStars = 24,
    EventTickets = 25,
};
BOOST_DESCRIBE_ENUM(RewardType, None, InfluencerCard, Soft, Hard, Experience, Skin, Lootbox, AdTickets,
                    Equipment, FillArea, SkinsPack, UpdateService, VIP, SoftForTimePeriod,
                    ExperienceToNextLevel, FillAreaWithDecor, UpgradeServiceTickets, BuyServiceTickets,
                    DiscountBundle, Levels, SoftForBuyablePrice, ShopSoftLot, ShopHardLot, ShopAdTicketsLot,
                    EventStars, EventTickets)

/// The currencies that the interface shows and animates, and that a failed purchase reports as missing.
enum class CurrencyType : std::int32_t {
    Soft = 0,
    Hard = 1,
    Exp = 2,
    AdTickets = 3,
    LootBoxes = 4,
    LootBox_Regular = 5,
    LootBox_Rare = 6,
    LootBox_Epic = 7,
    EventTickets = 8,
};
BOOST_DESCRIBE_ENUM(CurrencyType, Soft, Hard, Exp, AdTickets, LootBoxes, LootBox_Regular, LootBox_Rare,
                    LootBox_Epic, EventTickets)

/// The enumerator's name ("Soft"), or its number as text for a value outside the enumeration.
const char* RewardTypeName(RewardType type);

}  // namespace veloria
