/*
 * Checks that freshly created event records start out blank and that their static helpers reach
 * subscribers. The first test builds each listed record on memory filled with a byte pattern,
 * walks its described fields through Boost.Describe and asks IsEmptyValue about each one. The
 * other tests subscribe through EventsHolder, call Push or Invoke and look at what was heard
 * straight after, with no scheduler in between. A record is covered by the blank check only if it
 * stands in SimpleRecords, and only its described public fields are looked at.
 */
#include "engine/core/lifetime.h"
#include "engine/core/process_state.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/boost_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/goal_events.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/events/simulation_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/rewards/reward_config.h"

#include <gtest/gtest.h>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <any>
#include <chrono>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace veloria;

// Picks the meaning of empty by type at compile time, and the first matching branch wins.
// Described records come first and are searched field by field, so a nested record is empty only
// if all its described public fields are. A type that fits no branch must convert to bool, or the
// test does not compile.
template <class T>
bool IsEmptyValue(const T& value) {
    if constexpr (boost::describe::has_describe_members<T>::value) {  // a record inside a record
        bool empty = true;
        boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
            [&](auto member) { empty = empty && IsEmptyValue(value.*member.pointer); });
        return empty;
    } else if constexpr (std::is_pointer_v<T>) {
        return value == nullptr;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        // Compares with the value-initialised T: zero for numbers, false for flags, and the zero
        // value for enums even if no enumerator has it.
        return value == T{};
    } else if constexpr (std::is_same_v<T, std::any>) {
        // std::any needs a branch of its own, as it has neither empty() nor a conversion to bool.
        return !value.has_value();
    } else if constexpr (requires { value.count(); }) {
        // Matches durations, whose count() takes no argument. A std::map has a count too, but that
        // one needs a key, so maps fall through to empty().
        return value.count() == 0;
    } else if constexpr (requires { value.Empty(); }) {
        return value.Empty();
    } else if constexpr (requires { value.empty(); }) {
        return value.empty();
    } else {
        return !static_cast<bool>(value);  // callbacks
    }
}

// A record created on memory that held garbage still reads empty: no field is left to chance.
template <class Record>
void ExpectFreshRecordIsEmpty(const char* name) {
    // Placement new requires storage aligned for the type, which a plain byte array does not
    // promise.
    alignas(Record) unsigned char storage[sizeof(Record)];
    std::memset(storage, 0xA5, sizeof(storage));
    // Written without parentheses or braces on purpose: those could zero a plain field that lacks
    // an initialiser and hide the omission. This way such an int keeps the pattern 0xA5A5A5A5 and
    // fails the check.
    auto* record = new (storage) Record;
    boost::mp11::mp_for_each<boost::describe::describe_members<Record, boost::describe::mod_public>>(
        [&](auto member) {
            EXPECT_TRUE(IsEmptyValue(record->*member.pointer)) << name << "::" << member.name;
        });
    // An object made by placement new is not destroyed by itself, so strings and containers inside
    // it are released only by this call.
    record->~Record();
}

using SimpleRecords = boost::mp11::mp_list<
    OnAddArea, OnAnalyticsEvent, OnAvailableCleanArea, OnBeginCustomerProccessing, OnBuyBuyable,
    OnChangeEquipmentSkin, OnCleanModeChanged, OnCleanProcess, OnCloseButtonPressed, OnCloseLocalPopup,
    OnClosePopupWindow, OnCloseWindow, OnCollectAllCoins, OnCollectBaff, OnCollectBaffThroughView,
    OnCollectTodoEntityReward, OnCompleteQuest, OnCustomerDequeued, OnCustomerEnquired, OnCustomerLeft,
    OnCustomerPaidOff, OnDialogueSkipClicked, OnDialogueStart, OnDiceResult, OnDirtDebaff, OnDoneRest,
    OnEquipmentDeconstructed, OnEquipmentGained, OnEquipmentPlaced, OnFailAddCustomerToQueue, OnFailedCORS,
    OnFailedPurchase, OnFeatureAvailabilityChanged, OnGemLootCollected, OnGetReward, OnGetRewardThroughPopup,
    OnGetRewardThroughGenericWindow, OnGoTo, OnHandOutBusinessCard, OnLoadingFinished, OnLootboxAdded,
    OnManyGemLootCollected, OnMigrationRewarded, OnMiniGameFinished, OnMiniGameStarted, OnNeedsToSave,
    OnOfferBaffs, OnOfferPurchased, OnOfferStateChanged, OnOpenLocalPopup, OnOpenPopupWindow, OnOpenWindow,
    OnPressBuyButton, OnPressCloseFullScreenWindow, OnPurchaseService, OnRandomEventDropped,
    OnRandomEventHappened, OnRateUsResult, OnRequestFortuneSpinner, OnReserveEmployee,
    OnResourceAnalyticsEvent, OnRewardedAdSuccess, OnScandalHappened, OnScandalStarted,
    OnScandalistCalmedDown, OnScandalistIgnored, OnSelectEquipment, OnSendTutorialFloatValue, OnSentToRest,
    OnSocialCompanyDone, OnSocialCompanyIncrease, OnSocialCompanyStarted, OnSpawnCustomer, OnTipsCollected,
    OnTipsObtained, OnToDoEntityCompleted, OnToDoListCompleted, OnToDoListTaken, OnTutorialFinished,
    OnTutorialStart, OnUnreserveEmployee, OnUpgradeEmployeeSkill, OnUpgradeEquipmentProperty,
    OnUpgradeService, OnWorkPlaceDoneWork>;

class EventRecordsTest : public ::testing::Test {
protected:
    // Runs while _owner still exists, because a fixture's members are destroyed only after
    // TearDown.
    void TearDown() override { engine::ProcessState::ResetAll(); }
    engine::Owner _owner;
};

}  // namespace

TEST_F(EventRecordsTest, FreshRecordsHaveEveryFieldEmptyZeroOrFalse) {
    // mp_for_each creates a value of each listed type to pass on. Wrapping the types in
    // type_identity makes that an empty tag, so the record itself is built only on the prepared
    // memory. The name printed on failure is that of the wrapper, with the record's name inside.
    boost::mp11::mp_for_each<boost::mp11::mp_transform<std::type_identity, SimpleRecords>>(
        [](auto type) { ExpectFreshRecordIsEmpty<typename decltype(type)::type>(typeid(type).name()); });
}

TEST_F(EventRecordsTest, PushRaisesOneEventWithTheNamedValues) {
    std::vector<OnAnalyticsEvent> heard;
    EventsHolder<OnAnalyticsEvent>::Subscribe(_owner, [&](const OnAnalyticsEvent& e) { heard.push_back(e); });

    EXPECT_TRUE(OnAnalyticsEvent::Push("loading_done"));
    EXPECT_TRUE(OnAnalyticsEvent::Push("level_up",
                                       {{"level", 3}, {"tutorial", true}, {"source", "shop"}, {"x", 0.5}}));
    // An assertion that stops the test, since the lines below index both entries.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].id, "loading_done");
    EXPECT_TRUE(heard[0].values.empty());
    EXPECT_EQ(heard[1].id, "level_up");
    // Each literal keeps its kind: a number is not taken for a flag, nor a text for a flag.
    EXPECT_EQ(heard[1].values.at("level").Get(), AnalyticsValue::Variant(std::int64_t{3}));
    EXPECT_EQ(heard[1].values.at("tutorial").Get(), AnalyticsValue::Variant(true));
    // C++ prefers turning a text literal into bool over building a std::string from it, so without
    // special care "shop" would arrive as true. Comparing variants checks the held kind as well as
    // the value.
    EXPECT_EQ(heard[1].values.at("source").Get(), AnalyticsValue::Variant(std::string("shop")));
    EXPECT_EQ(heard[1].values.at("x").Get(), AnalyticsValue::Variant(0.5));
}

TEST_F(EventRecordsTest, PushWithARepeatedNameRaisesNothingAndSaysSo) {
    int heard = 0;
    EventsHolder<OnAnalyticsEvent>::Subscribe(_owner, [&](const OnAnalyticsEvent&) { ++heard; });
    // Neither the first nor the last value wins: a repeated name rejects the whole event, and the
    // caller learns of it only through the returned false.
    EXPECT_FALSE(OnAnalyticsEvent::Push("fake_choice", {{"value", 1}, {"value", 2}}));
    EXPECT_EQ(heard, 0);
}

TEST_F(EventRecordsTest, NeedsToSaveInvokeRaisesTheRecord) {
    int heard = 0;
    EventsHolder<OnNeedsToSave>::Subscribe(_owner, [&](const OnNeedsToSave&) { ++heard; });
    OnNeedsToSave::Invoke();
    OnNeedsToSave::Invoke();
    // Each call raises its own event; two requests in a row are not merged into one.
    EXPECT_EQ(heard, 2);
}
