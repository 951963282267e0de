// The buff records and their configuration: lookups by kind and way of obtaining, balance overwrites, and
// the shipped design file.
#include "game/boosts/buffs/baffs_handler.h"
#include "engine/data/json_describe.h"
#include "game/boosts/buffs/baff_color_pallet_holder.h"
#include "game/buffs/buffs_fixture.h"
#include "game/startup/design/design_asset_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace veloria::testing {
namespace {

// Two entries name Ads, {10, 7} and {99, 1}. Lookups stop at the first, so the duration is 10 and
// the value 7; if the last one won they would be 99 and 1. A way that isn't listed gives 0 instead
// of failing, so a caller that must tell zero minutes from absence has to ask HasCollectType.
TEST(BaffRecord, WaysOfObtainingAnswerByTheirFirstEntryAndZeroWhenNotListed) {
    BaffData data =
        Timed(BaffType::MultiplyCoins, 20, {{BaffCollectType::Ads, 10, 7}, {BaffCollectType::Ads, 99, 1}});
    const auto baff = MakeBaff(data);
    EXPECT_TRUE(baff->HasCollectType(BaffCollectType::Ads));
    EXPECT_EQ(baff->GetDurationMinutesByCollectType(BaffCollectType::Ads), 10);
    EXPECT_EQ(baff->GetLongValue(BaffCollectType::Ads), 7);
    EXPECT_FALSE(baff->HasCollectType(BaffCollectType::Gems));
    EXPECT_EQ(baff->GetDurationMinutesByCollectType(BaffCollectType::Gems), 0);
    EXPECT_EQ(baff->GetIntValue(BaffCollectType::Gems), 0);

    // The list itself can be absent, which is a different state from an empty list. HasCollectType
    // has to answer false here without reading any entries.
    data.AvailableCollectTypes.reset();
    EXPECT_FALSE(MakeBaff(data)->HasCollectType(BaffCollectType::Ads)) << "no list at all";
}

// The incoming data names MultiplyExp, yet the record stays MultiplyCoins: the kind is the key
// that lookups find a record by, so an overwrite must not move it to another kind.
TEST(BaffRecord, ABalanceOverwriteChangesEverySettingButTheKind) {
    const auto baff = MakeBaff(Timed(BaffType::MultiplyCoins, 20, {Way(BaffCollectType::Ads, 10)}));
    baff->ApplyBaffData(
        Timed(BaffType::MultiplyExp, 45, {Way(BaffCollectType::Gems, 3)}, BaffType::InstantCoins, 4));
    EXPECT_EQ(baff->GetBaffType(), BaffType::MultiplyCoins);
    EXPECT_EQ(baff->MaxDuration(), 45);
    EXPECT_EQ(baff->LevelRequired(), 4);
    EXPECT_EQ(baff->NextBaffToOffer(), BaffType::InstantCoins);
    EXPECT_EQ(baff->GetDurationMinutesByCollectType(BaffCollectType::Gems), 3);
    // The list of ways is replaced whole, not merged: Gems now gives 3 minutes and the earlier Ads
    // entry is gone.
    EXPECT_FALSE(baff->HasCollectType(BaffCollectType::Ads));
}

TEST(BaffsHandler, TheFirstBuffOfAKindAnswersAndEveryCopyIsNew) {
    BaffsHandler handler(
        {Timed(BaffType::MultiplyCoins, 20, {Way(BaffCollectType::Ads, 10)}, BaffType::MultiplyExp, 2),
         Timed(BaffType::MultiplyCoins, 90, {Way(BaffCollectType::Gems, 5)}),
         Timed(BaffType::MultiplyExp, 60, {Way(BaffCollectType::Ads, 90)})});
    // The two MultiplyCoins records have caps of 20 and 90. Lookups by kind read the first one
    // only, so the cap is 20 and Gems, listed just by the second record, counts as not available.
    EXPECT_EQ(handler.GetBaffMaxDuration(BaffType::MultiplyCoins), 20);
    EXPECT_FALSE(handler.DoesBaffHasCollectType(BaffType::MultiplyCoins, BaffCollectType::Gems));
    EXPECT_EQ(handler.GetNextBaffToOffer(BaffType::MultiplyCoins), BaffType::MultiplyExp);
    EXPECT_EQ(handler.GetBaffsLevelRequired(BaffType::MultiplyCoins), 2);
    // This list isn't reduced to distinct kinds: it has one item per record, in configured order,
    // so MultiplyCoins comes twice. Timed turns both HUD flags on, which is why all three records
    // qualify.
    EXPECT_EQ(handler.GetAllHUDBaffs(),
              (std::vector{BaffType::MultiplyCoins, BaffType::MultiplyCoins, BaffType::MultiplyExp}));

    const auto first = handler.GetBaffByType(BaffType::MultiplyCoins);
    const auto second = handler.GetBaffByType(BaffType::MultiplyCoins);
    // Both objects are held at once, so different addresses really mean different objects. The
    // check is fatal because first is dereferenced below.
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->MaxDuration(), 20);

    // Not configured: every answer is the empty one.
    EXPECT_EQ(handler.GetBaffByType(BaffType::StartNewDay), nullptr);
    EXPECT_FALSE(handler.DoesBaffExist(BaffType::StartNewDay));
    EXPECT_EQ(handler.GetNextBaffToOffer(BaffType::StartNewDay), BaffType::None);
    EXPECT_EQ(handler.GetBaffsLevelRequired(BaffType::StartNewDay), 0);
    EXPECT_EQ(handler.GetBaffValueAsString(BaffType::StartNewDay), "");
    EXPECT_TRUE(handler.GetAllCollectTypesOfBaff(BaffType::StartNewDay).empty());

    // Timer texts keep the minutes of the hour only.
    EXPECT_EQ(handler.GetDurationByCollectTypeAsTimerFormat(BaffType::MultiplyCoins, BaffCollectType::Ads),
              "10:00");
    // 90 minutes is 1:30:00; the hour is dropped and 30:00 remains.
    EXPECT_EQ(handler.GetDurationByCollectTypeAsTimerFormat(BaffType::MultiplyExp, BaffCollectType::Ads),
              "30:00");
    // MultiplyExp has no Gems way, so its duration counts as 0 and the text is 00:00 rather than
    // empty.
    EXPECT_EQ(handler.GetDurationByCollectTypeAsTimerFormat(BaffType::MultiplyExp, BaffCollectType::Gems),
              "00:00");
}

TEST(BaffsHandler, ABalanceOverwriteSetsTheFirstBuffOfEachNamedKindOnly) {
    BaffsHandler handler({Timed(BaffType::MultiplyCoins, 20, {Way(BaffCollectType::Ads, 10)}),
                          Timed(BaffType::MultiplyExp, 60, {Way(BaffCollectType::Ads, 10)})});
    // The text is written, read back and written again. The two can match only if reading neither
    // loses a written setting nor adds or reorders records.
    const std::string before = handler.ToJson();
    handler.FromJson(before);
    EXPECT_EQ(handler.ToJson(), before) << "its own text changes nothing";

    // Entries are matched to records by kind. Kind 1 is MultiplyCoins, whose cap goes from 20 to
    // 45. Kind 12 is neither of the two configured here, so its entry is skipped and no record is
    // added for it. MultiplyExp isn't named and keeps its 60.
    handler.FromJson(
        R"({"SerializedBaffs":[{"BaffType":1,"MaxDuration":45},{"BaffType":12,"MaxDuration":9}]})");
    EXPECT_EQ(handler.GetBaffMaxDuration(BaffType::MultiplyCoins), 45);
    EXPECT_EQ(handler.GetBaffMaxDuration(BaffType::MultiplyExp), 60);
    EXPECT_FALSE(handler.DoesBaffExist(BaffType::StartNewDay));
    // Text without the list is no reset: the 45 set by the previous overwrite stays.
    handler.FromJson("{}");
    EXPECT_EQ(handler.GetBaffMaxDuration(BaffType::MultiplyCoins), 45);
}

TEST(BaffColorPalletHolder, AKindWithoutAPaletteGetsTheDefault) {
    BaffColorPalletHolder holder;
    // The palette keeps its colours as text, so the lookups below compare strings. Kind 1 has its
    // own entry and answers #FFC745; MultiplyExp has none and falls back to #9470DE.
    ASSERT_TRUE(engine::OverwriteFromJsonText(
        R"({"_palletes":[{"BaffType":1,"Main":"#FFC745"}],"_defaultPallete":{"Main":"#9470DE"}})", holder));
    EXPECT_EQ(holder.GetPalletByType(BaffType::MultiplyCoins).Main, "#FFC745");
    EXPECT_EQ(holder.GetPalletByType(BaffType::MultiplyExp).Main, "#9470DE");
    // Text that can't be read as a colour gives white instead of an error.
    EXPECT_EQ(BaffColorPalletHolder::ColorOf("not a colour"), engine::Color::White());
}

/// The shipped buffs: nine kinds, the instant ones marked, no way of obtaining longer than the cap, every
/// offered kind obtainable by advert, and every follow-up configured.
TEST(BaffsDesign, TheShippedBuffsAreWhatTheGameExpects) {
    const auto text =
        ReadDesignFile(std::filesystem::path(VELORIA_SOURCE_DIR) / "content/design/BaffsHandler.json");
    ASSERT_TRUE(text);
    BaffsHandler handler;
    std::string error;
    ASSERT_TRUE(handler.Load(*text, &error)) << error;
    // The comparison in the loop works both ways: a kind in this set must be instant and a kind
    // outside it must not be. A new instant kind therefore belongs in this set as well as in the
    // array below.
    const std::set<BaffType> instant{BaffType::InstantVisitors, BaffType::InstantCoins,
                                     BaffType::StartNewDay};
    const BaffType kinds[] = {BaffType::MultiplyCoins,        BaffType::IncreaseEmployersWorkSpeed,
                              BaffType::IncreaseAllMoveSpeed, BaffType::IncreaseClientsAmount,
                              BaffType::MultiplyExp,          BaffType::InstantVisitors,
                              BaffType::SpecialVIP,           BaffType::InstantCoins,
                              BaffType::StartNewDay};
    for (const BaffType kind : kinds) {
        const Baff* baff = handler.GetConfigured(kind);
        // GetConfigured answers null for a missing kind. The check is fatal because the pointer is
        // used right after, so the first missing kind ends the whole test, with its name in the
        // message.
        ASSERT_NE(baff, nullptr) << BaffTypeName(kind);
        EXPECT_EQ(baff->IsInstant(), instant.contains(kind)) << BaffTypeName(kind);
        if (baff->CanBeOfferedInHUD())
            EXPECT_TRUE(baff->HasCollectType(BaffCollectType::Ads)) << BaffTypeName(kind);
        // Only timed buffs are held to the cap. A 30-minute way on a buff capped at 20, for
        // example, would fail here.
        if (!baff->IsInstant())
            for (const auto& way : *baff->Data().AvailableCollectTypes)
                EXPECT_LE(way.DurationInMinutes, baff->MaxDuration()) << BaffTypeName(kind);
        // None ends a chain of follow-ups and needs no record of its own.
        if (baff->NextBaffToOffer() != BaffType::None)
            EXPECT_TRUE(handler.DoesBaffExist(baff->NextBaffToOffer()));
    }
    // Two durations are pinned to the shipped balance, so changing either in the design file means
    // changing it here too.
    EXPECT_EQ(handler.GetDurationInMinutesByCollectType(BaffType::MultiplyCoins, BaffCollectType::Ads), 10);
    EXPECT_EQ(handler.GetDurationInMinutesByCollectType(BaffType::MultiplyExp, BaffCollectType::RandomEvent),
              5);
}

}  // namespace
}  // namespace veloria::testing
