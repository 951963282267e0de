#pragma once

#include "game/framework/events/event_subjects.h"
#include "game/framework/events/type_identity.h"
#include "game/framework/rewards/loot_box_type.h"

#include <boost/describe/class.hpp>

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace veloria {

// Records of grants, purchases and the shop. Including this header with `RewardConfig` complete is what lets
// code create an `OnGetReward`.

/// A grant of rewards; every reward handler applies the kinds it owns. An empty list grants nothing.
struct OnGetReward {
    std::vector<RewardConfig> Rewards;
    /// Coins and experience at their face amounts, without entitlement multipliers and buffs.
    bool IgnoreMultipliers = false;
    /// The granting type; its plain name is the analytics source, and no sender means "default_Income".
    TypeIdentity Sender;
    /// No resource analytics event for this grant.
    bool QuiteForAnalytics = false;
    std::string SubSource;
};
BOOST_DESCRIBE_STRUCT(OnGetReward, (), (Rewards, IgnoreMultipliers, Sender, QuiteForAnalytics, SubSource))

/// A claim that the generic reward popup shows before the receiver applies it.
struct OnGetRewardThroughGenericWindow {
    TypeIdentity Sender;
    ICustomCollectableService* Receiver = nullptr;
    ICustomRewardObject* TargetObject = nullptr;
    std::function<void()> Callback;
    BaseWindow* PreviousWindow = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnGetRewardThroughGenericWindow, (),
                      (Sender, Receiver, TargetObject, Callback, PreviousWindow))

/// A grant shown in the custom reward window with its own title and description.
struct OnGetRewardThroughPopup {
    std::any Sender;
    std::string TitleLocalizationTag;
    std::string DescriptionLocalizationTag;
    OnGetReward RewardData;
    std::function<void()> CollectCallback;
};
BOOST_DESCRIBE_STRUCT(OnGetRewardThroughPopup, (),
                      (Sender, TitleLocalizationTag, DescriptionLocalizationTag, RewardData, CollectCallback))

/// The coins and gems carried over from an earlier install, shown at the end of the intro.
struct OnMigrationRewarded {
    std::int64_t Soft = 0;
    std::int64_t Hard = 0;
    std::function<void()> CollectCallback;
};
BOOST_DESCRIBE_STRUCT(OnMigrationRewarded, (), (Soft, Hard, CollectCallback))

/// A purchase could not be paid: the lower panel offers the missing currency.
struct OnFailedPurchase {
    veloria::CurrencyType CurrencyType{};
    IReturnableWindow* PreviousWindow = nullptr;
    std::any AdditionalArgument;
};
BOOST_DESCRIBE_STRUCT(OnFailedPurchase, (), (CurrencyType, PreviousWindow, AdditionalArgument))

struct OnRewardedAdSuccess {};
BOOST_DESCRIBE_STRUCT(OnRewardedAdSuccess, (), ())

struct OnPressBuyButton {
    std::string Product;
    std::string Source;
    std::string Subsource;
};
BOOST_DESCRIBE_STRUCT(OnPressBuyButton, (), (Product, Source, Subsource))

struct OnOfferPurchased {
    IOfferModel* Offer = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnOfferPurchased, (), (Offer))

struct OnOfferStateChanged {
    IOfferModel* Offer = nullptr;
    OfferState PreviousState{};
};
BOOST_DESCRIBE_STRUCT(OnOfferStateChanged, (), (Offer, PreviousState))

struct OnLootboxAdded {
    LootBoxType Type = LootBoxType::None;
    std::string Source;
};
BOOST_DESCRIBE_STRUCT(OnLootboxAdded, (), (Type, Source))

struct OnGemLootCollected {
    std::int32_t Reward = 0;
    std::string SpawnPointId;
};
BOOST_DESCRIBE_STRUCT(OnGemLootCollected, (), (Reward, SpawnPointId))

struct OnManyGemLootCollected {
    std::int32_t Reward = 0;
    std::string SpawnPointId;
};
BOOST_DESCRIBE_STRUCT(OnManyGemLootCollected, (), (Reward, SpawnPointId))

struct OnRequestFortuneSpinner {
    std::string AnalyticsSource;
};
BOOST_DESCRIBE_STRUCT(OnRequestFortuneSpinner, (), (AnalyticsSource))

}  // namespace veloria
