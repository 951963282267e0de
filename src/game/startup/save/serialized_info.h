#pragma once

#include "engine/data/json_describe.h"
#include "game/startup/save/serialized_boosts.h"
#include "game/startup/save/serialized_goals.h"
#include "game/startup/save/serialized_player.h"
#include "game/startup/save/serialized_salon.h"
#include "game/startup/save/serialized_settings.h"
#include "game/startup/save/serialized_shop.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace veloria {

/// The whole progress of a player: one JSON document, stored unchanged in the local file and in the cloud.
/// Members are written in this order with these names; parts that a service may find missing are
/// `OptionalRecord`s, which read a missing or null member as none.
struct SerializedInfo {
    bool IsPrioritizedOnServer = false;
    std::string LangCode;
    std::int32_t Salt = 0;
    /// Unix milliseconds (UTC) of writing.
    std::int64_t CreatedAt = 0;
    std::int64_t LatestNotificationAt = 0;
    std::string ApplicationVersion;
    std::string MinApplicationVersion;
    std::string Platform;
    std::string Device;
    std::string TimeZone;
    engine::OptionalRecord<SerializedPlayer> Player;
    std::vector<SerializedServiceData> BoughtServices;
    engine::OptionalRecord<SerializedSalon> SalonData;
    engine::OptionalRecord<SerializedBaffsData> BaffsData;
    engine::OptionalRecord<SerializedTutorialData> TutorialData;
    SerializedSettings SoundSettings;
    veloria::AnalyticsData AnalyticsData;
    std::int64_t MeanCoins = 0;
    std::int32_t MeanExp = 0;
    std::int32_t MaxIdle = 0;
    std::string FCMIdentifier;
    double CurrentExp = 0;
    std::int64_t CurrentCoins = 0;
    std::int32_t MaxExp = 0;
    std::int64_t LatestReward = 0;
    std::int32_t ReawardsInARow = 0;
    veloria::DailyRewardsData DailyRewardsData;
    engine::OptionalRecord<SerializedDailyQuests> DailyQuestsData;
    engine::OptionalRecord<SerializableShopData> ShopData = SerializableShopData{};
    engine::OptionalRecord<SerializedToDoManager> ToDoManagerData;
    SerializedSocialCampaignData CompanyData;
    engine::OptionalRecord<SerializedNotificationsData> NotificationsData;
    SerializedSpinData FortuneSpinData;
    std::vector<std::int32_t> RewardGainedLevels;
    engine::OptionalRecord<SerializedGemSpawner> GemSpawner;
    engine::OptionalRecord<SerializedDirtManager> DirtManager = SerializedDirtManager{};
    engine::OptionalRecord<SerializedLootboxService> LootboxService = SerializedLootboxService{};
    engine::OptionalRecord<SerializedOffers> OffersService = SerializedOffers{};
    engine::OptionalRecord<SerializedFeatures> FeaturesAvailabilityService = SerializedFeatures{};
    engine::OptionalRecord<SerializableTutorialLocation> TutorialLocation;
    engine::OptionalRecord<SerializedConsumableManager> ConsumableManager = SerializedConsumableManager{};
    SerializedDayNight DayNightServiceData;
    engine::OptionalRecord<SerializedMiniGames> MiniGames;
    engine::OptionalRecord<SerializedInfluencers> Influencers;
    engine::OptionalRecord<SerializedBigEvents> BigEvents;
    SerializedIdleServiceData IdleServiceData;
    engine::OptionalRecord<SerializedChainedRewards> ChainedRewards;
};
BOOST_DESCRIBE_STRUCT(SerializedInfo, (),
                      (IsPrioritizedOnServer, LangCode, Salt, CreatedAt, LatestNotificationAt,
                       ApplicationVersion, MinApplicationVersion, Platform, Device, TimeZone, Player,
                       BoughtServices, SalonData, BaffsData, TutorialData, SoundSettings, AnalyticsData,
                       MeanCoins, MeanExp, MaxIdle, FCMIdentifier, CurrentExp, CurrentCoins, MaxExp,
                       LatestReward, ReawardsInARow, DailyRewardsData, DailyQuestsData, ShopData,
                       ToDoManagerData, CompanyData, NotificationsData, FortuneSpinData, RewardGainedLevels,
                       GemSpawner, DirtManager, LootboxService, OffersService, FeaturesAvailabilityService,
                       TutorialLocation, ConsumableManager, DayNightServiceData, MiniGames, Influencers,
                       BigEvents, IdleServiceData, ChainedRewards))

/// How a save is written: indented for people (the shipped default) or compact, and whether absent parts are
/// written as null (the form used when a local copy is uploaded at start-up).
struct SaveWriteOptions {
    bool prettyPrint = true;
    bool absentAsNull = false;
};

/// Writes the document as JSON text; never fails, and the text always reads back.
std::string WriteSave(const SerializedInfo& save, SaveWriteOptions options = {});

/// Reads a save. Unknown members are ignored and missing ones keep their defaults; text that is not JSON, is
/// not an object, or has a member of the wrong type gives nothing, with the reason in `error`.
std::optional<SerializedInfo> ReadSave(std::string_view text, std::string* error = nullptr);

}  // namespace veloria
