/*
 * Checks the save document from SerializedInfo to JSON text through WriteSave and back through
 * ReadSave. BusySave supplies a document with extreme and nested values, and most comparisons are
 * made on written text, so a difference in any written member shows up. Missing or null parts are
 * accepted and filled with defaults, while values of the wrong type and cut-off documents are
 * refused. WriteSave takes two flags, the first for indentation and the second for an explicit
 * form that writes absent parts as null.
 */
#include "game/startup/save/serialized_info.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

using veloria::ReadSave;
using veloria::SerializedInfo;
using veloria::WriteSave;

namespace {

// Compared with the written document position by position, so a member that is added, moved or
// renamed must be changed here too. The strings are the stored keys exactly as spelled, and a
// different spelling would be a different member to the reader.
const char* const kTopLevelKeys[] = {
    "IsPrioritizedOnServer",
    "LangCode",
    "Salt",
    "CreatedAt",
    "LatestNotificationAt",
    "ApplicationVersion",
    "MinApplicationVersion",
    "Platform",
    "Device",
    "TimeZone",
    "Player",
    "BoughtServices",
    "SalonData",
    "BaffsData",
    "TutorialData",
    "SoundSettings",
    "AnalyticsData",
    "MeanCoins",
    "MeanExp",
    "MaxIdle",
    "FCMIdentifier",
    "CurrentExp",
    "CurrentCoins",
    "MaxExp",
    "LatestReward",
    "ReawardsInARow",
    "DailyRewardsData",
    "DailyQuestsData",
    "ShopData",
    "ToDoManagerData",
    "CompanyData",
    "NotificationsData",
    "FortuneSpinData",
    "RewardGainedLevels",
    "GemSpawner",
    "DirtManager",
    "LootboxService",
    "OffersService",
    "FeaturesAvailabilityService",
    "TutorialLocation",
    "ConsumableManager",
    "DayNightServiceData",
    "MiniGames",
    "Influencers",
    "BigEvents",
    "IdleServiceData",
    "ChainedRewards",
};

// Player, SalonData and DailyQuestsData are absent in a new document and must be created before
// they are filled. FeaturesAvailabilityService and OffersService exist from the start, so they are
// used directly.
SerializedInfo BusySave() {
    SerializedInfo save;
    save.LangCode = "en";
    save.CreatedAt = 1798761600123;
    save.Salt = -123456789;
    save.CurrentCoins = std::numeric_limits<std::int64_t>::max();
    save.Player = veloria::SerializedPlayer{};
    save.Player->SoftMoney = 9007199254740993;  // 2^53 + 1: a double would lose the last digit
    save.Player->Experience = 1234.5;
    save.Player->HardMoney = std::numeric_limits<std::int32_t>::min();
    save.Player->ObtainedLocations = {0, 2};
    save.Player->BillInfo.softMultiplier = 2;
    save.Player->BillInfo.adTicketsCount = 4;
    veloria::SerializedEquipment chair;
    chair.ID = "HairdressTable";
    chair.AvailableSkins = {"base", "gold"};
    chair.Properties = {{1, 3}};
    save.SalonData = veloria::SerializedSalon{};
    save.SalonData->EquipmentList.push_back(chair);
    save.DailyQuestsData = veloria::SerializedDailyQuests{};
    save.DailyQuestsData->CurrentQuests.push_back({"serve", 1, 5, 6, "", veloria::RewardType::Hard});
    save.RewardGainedLevels = {1, 2, 3};
    save.FeaturesAvailabilityService->NotAvailableFeatures = std::vector<std::int32_t>{3, 9};
    // Offers are kept as parsed JSON, not as a typed record, so the round trip must preserve
    // members the save code has no field for.
    save.OffersService->Offers.push_back(*engine::ParseJson(R"({"Id":"starter","State":2,"Triggers":[]})"));
    save.SoundSettings.MusicVolume = 0.7f;
    return save;
}

TEST(SaveDocument, WritesAllMembersInOrder) {
    for (const bool pretty : {true, false}) {
        // Braces around pretty set only the first write option; the second, the explicit form,
        // keeps its default.
        const auto json = engine::ParseJson(WriteSave(SerializedInfo{}, {pretty}));
        ASSERT_TRUE(json);
        const auto& members = *json->AsObject();
        ASSERT_EQ(members.size(), std::size(kTopLevelKeys));
        for (std::size_t i = 0; i < members.size(); ++i) EXPECT_EQ(members[i].first, kTopLevelKeys[i]) << i;
        // The normal form writes an absent part as its defaults, so every reader finds an object.
        EXPECT_TRUE(json->Find("SalonData")->IsObject());
        EXPECT_TRUE(json->Find("ChainedRewards")->IsObject());
        EXPECT_TRUE(json->Find("RewardGainedLevels")->IsArray());
    }
}

TEST(SaveDocument, RoundTripKeepsEveryValue) {
    const SerializedInfo save = BusySave();
    for (const bool pretty : {true, false}) {
        const std::string text = WriteSave(save, {pretty});
        // Looks at the text itself, since a number damaged while writing could still read back
        // consistently.
        EXPECT_NE(text.find("9007199254740993"), std::string::npos);
        auto read = ReadSave(text);
        ASSERT_TRUE(read);
        // Written again, the read copy gives the same text: nothing was lost or changed on the way.
        EXPECT_EQ(WriteSave(*read, {pretty}), text);
        EXPECT_EQ(read->Player->SoftMoney, 9007199254740993);
        EXPECT_EQ(read->CurrentCoins, std::numeric_limits<std::int64_t>::max());
        EXPECT_EQ(read->SalonData->EquipmentList.at(0).Skins().AvailableSkins.at(1), "gold");
        EXPECT_EQ(read->DailyQuestsData->CurrentQuests.at(0).RewardType, veloria::RewardType::Hard);
        EXPECT_EQ(read->OffersService->Offers.at(0).Find("State")->AsInt64(), 2);
    }
    // Compact and indented forms read back to the same document.
    EXPECT_EQ(WriteSave(*ReadSave(WriteSave(save, {true})), {false}), WriteSave(save, {false}));
}

TEST(SaveDocument, SparseDocumentsReadWithDefaults) {
    auto read = ReadSave(R"({"Player":{"SoftMoney":5}})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Player->SoftMoney, 5);
    EXPECT_EQ(read->Player->HardMoney, 0);
    EXPECT_FALSE(read->SalonData.has_value());
    EXPECT_TRUE(read->ShopData.has_value()) << "a new document starts with an empty shop part";
    // The lambda is called on the spot to build the same document in code. Equal text means that
    // the parts missing from the input got the same defaults as a new document.
    EXPECT_EQ(WriteSave(*read), WriteSave([] {
                  SerializedInfo expected;
                  expected.Player = veloria::SerializedPlayer{};
                  expected.Player->SoftMoney = 5;
                  return expected;
              }()));

    // Null and missing parts read the same; unknown members such as an equipment's "Skins" are ignored.
    auto withNull = ReadSave(R"({"SalonData":null,"Extra":{"a":[1]}})");
    ASSERT_TRUE(withNull);
    EXPECT_FALSE(withNull->SalonData.has_value());
    // The nested "Skins" holds a different value on purpose: the equipment's own CurrentSkin "a"
    // must win over "zzz".
    auto withSkins = ReadSave(
        R"({"SalonData":{"EquipmentList":[{"ID":"Sauna","CurrentSkin":"a","Skins":{"CurrentSkin":"zzz"}}]}})");
    ASSERT_TRUE(withSkins);
    EXPECT_EQ(withSkins->SalonData->EquipmentList.at(0).CurrentSkin, "a");
}

TEST(SaveDocument, FeatureListKeepsAbsentApartFromEmpty) {
    // No list and an empty list are two states: without a value nothing has been stored yet, while
    // an empty list states that no feature is unavailable. Merging them would make a new player
    // look like a stored one.
    EXPECT_FALSE(ReadSave("{}")->FeaturesAvailabilityService->NotAvailableFeatures.has_value());
    EXPECT_FALSE(ReadSave(R"({"FeaturesAvailabilityService":{}})")
                     ->FeaturesAvailabilityService->NotAvailableFeatures.has_value());
    auto empty = ReadSave(R"({"FeaturesAvailabilityService":{"NotAvailableFeatures":[]}})");
    ASSERT_TRUE(empty->FeaturesAvailabilityService->NotAvailableFeatures.has_value());
    // A new player's document written and read again is still a new player's.
    EXPECT_FALSE(
        ReadSave(WriteSave(SerializedInfo{}))->FeaturesAvailabilityService->NotAvailableFeatures.has_value());
}

TEST(SaveDocument, ExplicitFormWritesAbsentPartsAsNull) {
    const auto json = engine::ParseJson(WriteSave(SerializedInfo{}, {false, true}));
    EXPECT_TRUE(json->Find("SalonData")->IsNull());
    // ShopData stays an object because a new document already contains it; the explicit form
    // writes null only for parts without a value.
    EXPECT_TRUE(json->Find("ShopData")->IsObject());
    auto read = ReadSave(WriteSave(SerializedInfo{}, {false, true}));
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->SalonData.has_value());
}

TEST(SaveDocument, ExplicitFormRepeatsEquipmentSkins) {
    const SerializedInfo save = BusySave();
    const auto json = engine::ParseJson(WriteSave(save, {false, true}));
    const auto& chair = json->Find("SalonData")->Find("EquipmentList")->AsArray()->at(0);
    ASSERT_NE(chair.Find("Skins"), nullptr);
    // The nested copy is for output only. Reading ignores it, so the explicit form gives back the
    // same document as the normal one.
    EXPECT_EQ(*chair.Find("Skins")->Find("AvailableSkins"), *chair.Find("AvailableSkins"));
    // Both forms read back to the same document.
    EXPECT_EQ(WriteSave(*ReadSave(WriteSave(save, {false, true}))), WriteSave(save));
}

TEST(SaveDocument, NonFiniteNumbersStillWriteAReadableDocument) {
    SerializedInfo save;
    // JSON has no notation for NaN or infinity. NaN is stored as 0, and an infinity as the largest
    // finite value of its own type and sign, so a float field gets the float limit and not the
    // double one.
    save.CurrentExp = std::numeric_limits<double>::quiet_NaN();
    save.SoundSettings.SoundVolume = -std::numeric_limits<float>::infinity();
    save.Player = veloria::SerializedPlayer{};
    save.Player->Experience = std::numeric_limits<double>::infinity();
    auto read = ReadSave(WriteSave(save));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->CurrentExp, 0);
    EXPECT_EQ(read->SoundSettings.SoundVolume, -std::numeric_limits<float>::max());
    EXPECT_EQ(read->Player->Experience, std::numeric_limits<double>::max());
}

TEST(SaveDocument, UnreadableDocumentsAreRefused) {
    // The top level must be an object, so "null" is refused here although a null part is accepted.
    // The other cases hold a wrong type or a number that does not fit: 3000000000 exceeds int32,
    // and 1.5 is no integer. These fail the whole read and are not replaced by defaults.
    const char* const cases[] = {
        "",
        "null",
        "[]",
        "\"save\"",
        R"({"Player":{"SoftMoney":"5"}})",
        R"({"Player":{"HardMoney":3000000000}})",
        R"({"CreatedAt":1.5})",
        R"({"SalonData":{"AreaList":[{"ID":7}]}})",
        R"({"RewardGainedLevels":{}})",
        R"({"IsPrioritizedOnServer":"true"})",
    };
    for (const char* text : cases) {
        // Declared inside the loop, so a message left from an earlier case cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(ReadSave(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(SaveDocument, TruncatedDocumentsNeverRead) {
    // Uses the compact form, whose last character is the brace that closes the document, so a
    // prefix just one character short is already incomplete. The loop starts at length 0 and stops
    // before the full text.
    const std::string text = WriteSave(BusySave(), {false});
    for (std::size_t length = 0; length < text.size(); ++length) {
        ASSERT_FALSE(ReadSave(std::string_view(text).substr(0, length))) << length;
    }
}

// A sample of the inputs that fuzzing the reader reached: each either fails to read or writes a document that
// reads again.
TEST(SaveDocument, FuzzedInputsReadOrFailCleanly) {
    const std::filesystem::path folder = std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/data/save_fuzz";
    // Skips before the iterator is created, since directory_iterator throws when the folder does
    // not exist.
    if (!std::filesystem::exists(folder)) GTEST_SKIP() << "no corpus";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Binary mode keeps the bytes as they are on disk, with no translation of line endings.
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        if (auto read = ReadSave(bytes.str())) EXPECT_TRUE(ReadSave(WriteSave(*read))) << entry.path();
        ++count;
    }
    // Without this an empty folder would pass with nothing read.
    EXPECT_GT(count, 0);
}

}  // namespace
