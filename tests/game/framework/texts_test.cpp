/*
 * Checks the texts a player reads, such as countdowns, reward titles and icon tags, together with
 * the small text helpers around them. Tests on the TextsTest fixture load the game's real English
 * texts from the source tree, so editing those texts can change their results. The other tests use
 * helpers that need no loaded texts and run without a fixture. Preferences are held in memory, and
 * process-wide state is reset after each fixture test so that one cannot influence the next.
 */
#include "engine/core/process_state.h"
#include "engine/text/case_mapping.h"
#include "game/framework/events/type_identity.h"
#include "game/framework/helpers/reward_kinds.h"
#include "game/framework/helpers/rich_text_tags.h"
#include "game/framework/helpers/text_helpers.h"
#include "game/framework/helpers/time_texts.h"
#include "game/framework/localization/localization.h"
#include "game/framework/rewards/reward_config.h"
#include "memory_preferences.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace veloria;
using namespace std::chrono_literals;

/// The game's own English texts, as the player reads them.
class TextsTest : public ::testing::Test {
protected:
    TextsTest()
        : _localization(LocalizationContainer::LoadFolder(VELORIA_SOURCE_DIR "/content/text"), _preferences,
                        "en") {}
    void TearDown() override { engine::ProcessState::ResetAll(); }

    // Declared before the localization, which receives it in its constructor and so needs it to
    // exist first.
    veloria::testing::MemoryPreferences _preferences;
    Localization _localization;
};

}  // namespace

// The two largest units are shown and the rest is cut, not rounded: 90'061 seconds is 1d 1h 1m 1s
// and reads 1d 1h. Below an hour the form is minutes and seconds, and 1500ms counts as one second.
// Zero or less gives an empty text, so nothing is shown once the time is up.
TEST_F(TextsTest, CountdownTexts) {
    const struct {
        TimeSpan span;
        const char* text;
    } cases[] = {
        {0s, ""},           {-5s, ""},         {59s, "00:59"},    {61s, "01:01"},
        {3599s, "59:59"},   {3600s, "1h 0m"},  {3660s, "1h 1m"},  {86'400s, "1d 0h"},
        {90'061s, "1d 1h"}, {400h, "16d 16h"}, {1500ms, "00:01"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeSpanToFormattedTime(c.span), c.text) << c.span.count();
    EXPECT_EQ(SecondsToFormattedTime(125), "02:05");
}

// The offset is (100 - size) / 10, rounded to a whole number with ties going to the even one. Size
// 115 gives -1.5 and size 125 gives -2.5, and both become -2, which is why these two sizes are in
// the table.
TEST_F(TextsTest, CountdownIconOffsetRoundsHalvesToEven) {
    const struct {
        int size;
        bool space;
        const char* text;
    } cases[] = {
        {100, false, "<size=100%><voffset=0><sprite=2></voffset></size>00:30"},
        {90, false, "<size=90%><voffset=1><sprite=2></voffset></size>00:30"},
        {115, false, "<size=115%><voffset=-2><sprite=2></voffset></size>00:30"},
        {125, true, "<size=125%><voffset=-2><sprite=2></voffset></size> 00:30"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeSpanToFormattedTime(30s, {.show = true, .sizePercent = c.size, .spaceAfter = c.space}),
                  c.text);
    }
}

// Unlike the countdown, hours keep growing past a day, so 26 hours reads 26:00:00. Zero is written
// as 00:00 and a negative span loses its sign.
TEST(TimerStrings, ShowTotalHours) {
    const struct {
        TimeSpan span;
        const char* text;
    } cases[] = {
        {0s, "00:00"},     {59min + 59s, "59:59"},   {1h, "01:00:00"},
        {26h, "26:00:00"}, {100h + 5s, "100:00:05"}, {-90s, "01:30"},
    };
    for (const auto& c : cases) EXPECT_EQ(GetSimpleTimerString(c.span), c.text) << c.span.count();
}

TEST(RichTextTags, ColoursIconsAndCurrencies) {
    // Each channel is scaled to 255 and rounded: 0.5 gives 127.5, then 128, which is 80 in
    // hexadecimal. Alpha is written as well. A colour given as text is used unchanged after the #.
    EXPECT_EQ(AddColorTag("Sale", engine::Color{1, 0.5f, 0, 1}), "<color=#FF8000FF>Sale</color>");
    EXPECT_EQ(AddColorTag("Sale", "12ab34"), "<color=#12ab34>Sale</color>");
    EXPECT_EQ(AddIcon("150", 1), "<size=90%><sprite=1></size> 150");
    const struct {
        CurrencyType currency;
        const char* tag;
    } cases[] = {
        {CurrencyType::Soft, "<sprite=1>"},          {CurrencyType::Hard, "<sprite=0>"},
        {CurrencyType::Exp, "<sprite=9>"},           {CurrencyType::AdTickets, "<sprite=13>"},
        {CurrencyType::LootBoxes, "<sprite=13>"},    {CurrencyType::LootBox_Epic, "<sprite=9>"},
        {CurrencyType::EventTickets, "<sprite=17>"}, {static_cast<CurrencyType>(42), "<sprite=9>"},
    };
    // The value 42, made by a cast, has to give a usable tag too; it shares the one for Exp.
    for (const auto& c : cases) EXPECT_EQ(ToCurrencyIcon(c.currency), c.tag);
}

TEST_F(TextsTest, RewardKinds) {
    // Shop lots are reduced to the plain kind they contain, while a kind that is already plain
    // comes back unchanged.
    EXPECT_EQ(SimplifyRewardType(RewardType::ShopSoftLot), RewardType::Soft);
    EXPECT_EQ(SimplifyRewardType(RewardType::ShopHardLot), RewardType::Hard);
    EXPECT_EQ(SimplifyRewardType(RewardType::ShopAdTicketsLot), RewardType::AdTickets);
    EXPECT_EQ(SimplifyRewardType(RewardType::Lootbox), RewardType::Lootbox);

    EXPECT_EQ(LocalizeAsTitle(RewardType::Soft), "Coins");
    EXPECT_EQ(LocalizeAsTitle(RewardType::AdTickets), "Ad tickets");
    EXPECT_EQ(LocalizeAsTitle(RewardType::SkinsPack), "Skin pack");  // by the upper-cased enumerator name
    // Every kind a player can be granted has a title of its own.
    for (int kind = 1; kind <= static_cast<int>(RewardType::EventTickets); ++kind) {
        const auto type = static_cast<RewardType>(kind);
        // A kind that simplifies to another one borrows that title, so only kinds that stand for
        // themselves are checked.
        if (SimplifyRewardType(type) != type) continue;
        // A title equal to the upper-cased enumerator name is what this check treats as missing
        // text. A kind numbered after EventTickets would not be reached unless the loop's limit is
        // moved.
        EXPECT_NE(LocalizeAsTitle(type), engine::UpperCase(RewardTypeName(type), "en"))
            << RewardTypeName(type);
    }

    EXPECT_EQ(ToCurrencyType(RewardType::Experience), CurrencyType::Exp);
    // Kinds without a currency of their own, such as a skin, the pink box or common rarity, fall
    // back to the regular loot box.
    EXPECT_EQ(ToCurrencyType(RewardType::Skin), CurrencyType::LootBox_Regular);
    EXPECT_EQ(ToCurrencyType(LootBoxType::Epic), CurrencyType::LootBox_Epic);
    EXPECT_EQ(ToCurrencyType(LootBoxType::PinkBox), CurrencyType::LootBox_Regular);
    EXPECT_EQ(ToCurrencyType(Rarity::Rare), CurrencyType::LootBox_Rare);
    EXPECT_EQ(ToCurrencyType(Rarity::Common), CurrencyType::LootBox_Regular);

    // With false, a type that has a replacement is exchanged for it; StarVault has none and stays.
    // With true the type is returned unchanged.
    EXPECT_EQ(GetReplacementType(LootBoxType::Rare, false), LootBoxType::PinkBox);
    EXPECT_EQ(GetReplacementType(LootBoxType::Epic, false), LootBoxType::AzureCase);
    EXPECT_EQ(GetReplacementType(LootBoxType::StarVault, false), LootBoxType::StarVault);
    EXPECT_EQ(GetReplacementType(LootBoxType::Rare, true), LootBoxType::Rare);
}

// The data may hold an enumerator's name, with matching case, or its number: "3" gives Epic. The
// whole text has to fit, so "3x" and an empty text are refused.
TEST(RewardKinds, LootBoxTypeFromData) {
    const struct {
        const char* data;
        bool found;
        LootBoxType type;
    } cases[] = {
        {"Epic", true, LootBoxType::Epic},
        {"epic", false, {}},
        {"3", true, LootBoxType::Epic},
        {"", false, {}},
        {"3x", false, {}},
        {"PearlChest", true, LootBoxType::PearlChest},
    };
    for (const auto& c : cases) {
        const RewardConfig reward(RewardType::Lootbox, c.data, std::nullopt, 1, 0, std::nullopt, false);
        LootBoxType type = LootBoxType::None;
        EXPECT_EQ(TryGetLootBoxTypeFromData(reward, type), c.found) << c.data;
        // The output is compared only on success, so the test makes no promise about its content
        // after a failed lookup.
        if (c.found) EXPECT_EQ(type, c.type) << c.data;
    }
}

TEST(TextHelpers, ComparisonsAndTypeNames) {
    // Both comparisons ignore case.
    EXPECT_TRUE(SafeEquals("Pedicure", "PEDICURE"));
    EXPECT_TRUE(SafeEquals("", ""));
    EXPECT_FALSE(SafeEquals("Pedicure", "Manicure"));
    EXPECT_TRUE(SafeContains("Hair_Salon_Chair", "salon"));
    EXPECT_FALSE(SafeContains("chair", "sofa"));

    // What follows the last separator is kept, whether that is :: or a dot. An identity without a
    // name reads "unknown".
    EXPECT_EQ(GetClearTypeNameString(TypeIdentity()), "unknown");
    EXPECT_EQ(GetClearTypeNameString(TypeIdentity("Boosts::LootboxService")), "LootboxService");
    EXPECT_EQ(GetClearTypeNameString(TypeIdentity("VT.EventWrappers.OnGetReward")), "OnGetReward");
    EXPECT_EQ(GetClearTypeNameString(TypeIdentity("PlayerData")), "PlayerData");
}

TEST(TextHelpers, CleansOutsideJson) {
    EXPECT_EQ(CleanExternalJsonData(""), "");
    // The input is quoted like a CSV cell: the outer quotes go and each doubled quote becomes one.
    // Real line breaks and a written-out backslash followed by n are both removed.
    EXPECT_EQ(CleanExternalJsonData("\"{\"\"a\"\":1,\\n\r\n\"\"b\"\":2}\""), "{\"a\":1,\"b\":2}");
    // A single quote cannot be both the opening and the closing one, so it is left alone.
    EXPECT_EQ(CleanExternalJsonData("\""), "\"");
}

// Parts are compared as numbers, so 1.10 is newer than 1.9. A part that is absent ranks below a
// zero, which makes 1.2.0 newer than 1.2 but not the other way round.
TEST(TextHelpers, VersionComparison) {
    const struct {
        const char* current;
        const char* other;
        bool newer;
    } cases[] = {
        {"1.2.0", "1.2", true}, {"1.2", "1.2.0", false},    {"1.10", "1.9", true},
        {"2.0", "2.0", false},  {"1.2.3.4", "1.2.3", true}, {"0.9", "1.0", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsVersionNewerThan(c.current, c.other), c.newer) << c.current;

    // Turns the outcome into text so that the message, with the argument it blames, can be
    // compared in one line. A call that does not throw gives "no error" and fails the comparison.
    auto message = [](const char* current, const char* other) {
        try {
            (void)IsVersionNewerThan(current, other);
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    // A text of only a space counts as empty.
    EXPECT_EQ(message(" ", "1.0"), "Version should not be empty. (currentVersion)");
    // Both arguments are checked for emptiness before either is parsed, so the empty second one is
    // reported although the first is malformed.
    EXPECT_EQ(message("1.x", ""), "Version should not be empty. (otherVersion)");
    // Two to four parts are accepted in these cases; one is too few and the five below are too
    // many.
    EXPECT_EQ(message("1", "1.0"), "Invalid version format. (currentVersion)");
    EXPECT_EQ(message("1.0", "1.2.3.4.5"), "Invalid version format. (otherVersion)");
    EXPECT_EQ(message("1.-2", "1.0"), "Invalid version format. (currentVersion)");
}
