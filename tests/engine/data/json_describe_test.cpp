/*
 * Fixes how described structs turn into JSON text and back, using Ledger, which mixes integers,
 * floats, an enumeration, nested structs, an optional and a map. ToJsonText writes, FromJsonText
 * returns a new value, and OverwriteFromJsonText changes an existing one and can report the path
 * of what went wrong. The later tests also call ParseJson and WriteJson directly, on values with
 * no described type behind them.
 */
#include "engine/data/json_describe.h"

#include <gtest/gtest.h>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cmath>
#include <limits>

namespace {

enum class Tier : std::int32_t { Bronze = 0, Silver = 1, Gold = 2 };
BOOST_DESCRIBE_ENUM(Tier, Bronze, Silver, Gold)

struct Seat {
    std::string Id;
    std::int32_t Level = 0;
};
BOOST_DESCRIBE_STRUCT(Seat, (), (Id, Level))

class Ledger {
public:
    std::int64_t Coins = 0;
    std::int32_t Gems = 0;
    double Experience = 0;
    float Multiplier = 1;
    bool Vip = false;
    Tier Rank = Tier::Bronze;
    std::string Name = "salon";
    std::vector<Seat> Seats;
    // In a fresh Ledger, a missing or null Locked leaves this without a value, while [] gives it
    // an empty list.
    std::optional<std::vector<std::string>> Locked;
    std::map<std::string, std::int32_t> Counters;

    [[nodiscard]] std::uint64_t Secret() const { return _secret; }
    void SetSecret(std::uint64_t value) { _secret = value; }

private:
    std::uint64_t _secret = 0;
    // Stands inside the class so that it can name the private _secret, which is then written and
    // read like the public members. The order of these lists is the order of the output, which the
    // first test compares character for character.
    BOOST_DESCRIBE_CLASS(Ledger, (),
                         (Coins, Gems, Experience, Multiplier, Vip, Rank, Name, Seats, Locked, Counters), (),
                         (_secret))
};

TEST(JsonDescribe, WritesMembersInDeclaredOrder) {
    Ledger ledger;
    ledger.Seats.push_back({"chair", 2});
    EXPECT_EQ(engine::ToJsonText(ledger),
              R"({"Coins":0,"Gems":0,"Experience":0,"Multiplier":1,"Vip":false,"Rank":0,"Name":"salon",)"
              R"("Seats":[{"Id":"chair","Level":2}],"Locked":null,"Counters":{},"_secret":0})");
}

TEST(JsonDescribe, RoundTripKeepsExtremeIntegersExactly) {
    Ledger ledger;
    // A double holds every integer only up to 2^53, so 2^63-1 here, or 2^64-1 in _secret, would
    // come back changed if numbers passed through one on the way.
    ledger.Coins = std::numeric_limits<std::int64_t>::max();
    ledger.Gems = std::numeric_limits<std::int32_t>::min();
    ledger.SetSecret(std::numeric_limits<std::uint64_t>::max());
    // As a double this sum is 0.30000000000000004, so a writer that cut the last digits would not
    // read back equal.
    ledger.Experience = 0.1 + 0.2;
    ledger.Multiplier = 1.1f;
    ledger.Counters["a"] = 7;
    for (const int indent : {0, 2}) {
        const std::string text = engine::ToJsonText(ledger, {indent});
        EXPECT_NE(text.find("9223372036854775807"), std::string::npos);
        // Widened to a double, 1.1f is about 1.10000002384. Finding 1.1 straight before the comma
        // shows that it was written as a float.
        EXPECT_NE(text.find("1.1,"), std::string::npos) << "floats are written in their shortest form";
        auto read = engine::FromJsonText<Ledger>(text);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->Coins, ledger.Coins);
        EXPECT_EQ(read->Gems, ledger.Gems);
        EXPECT_EQ(read->Secret(), ledger.Secret());
        EXPECT_EQ(read->Experience, ledger.Experience);
        EXPECT_EQ(read->Multiplier, ledger.Multiplier);
        EXPECT_EQ(read->Counters, ledger.Counters);
    }
}

TEST(JsonDescribe, MissingAndNullMembersKeepWhatTheyHeld) {
    Ledger ledger;
    ledger.Coins = 40;
    ledger.Name = "kept";
    // Three cases in one text: Coins is missing, Name is null and Unknown matches no member. The
    // read still succeeds and changes only Gems.
    ASSERT_TRUE(engine::OverwriteFromJsonText(R"({"Gems":3,"Name":null,"Unknown":[1,2]})", ledger));
    EXPECT_EQ(ledger.Coins, 40);
    EXPECT_EQ(ledger.Gems, 3);
    EXPECT_EQ(ledger.Name, "kept");
}

TEST(JsonDescribe, AbsentOptionalDiffersFromEmpty) {
    auto absent = engine::FromJsonText<Ledger>("{}");
    auto empty = engine::FromJsonText<Ledger>(R"({"Locked":[]})");
    ASSERT_TRUE(absent && empty);
    EXPECT_FALSE(absent->Locked.has_value());
    ASSERT_TRUE(empty->Locked.has_value());
    EXPECT_TRUE(empty->Locked->empty());
    // And the difference survives writing.
    EXPECT_FALSE(engine::FromJsonText<Ledger>(engine::ToJsonText(*absent))->Locked.has_value());
    EXPECT_TRUE(engine::FromJsonText<Ledger>(engine::ToJsonText(*empty))->Locked.has_value());
}

TEST(JsonDescribe, EnumerationsReadByNumberOrName) {
    EXPECT_EQ(engine::FromJsonText<Ledger>(R"({"Rank":2})")->Rank, Tier::Gold);
    EXPECT_EQ(engine::FromJsonText<Ledger>(R"({"Rank":"Silver"})")->Rank, Tier::Silver);
    EXPECT_FALSE(engine::FromJsonText<Ledger>(R"({"Rank":"Platinum"})"));
}

TEST(JsonDescribe, MistypedMembersFailWithTheirPath) {
    struct Case {
        const char* text;
        const char* path;
    };
    // 9223372036854775808 and 2147483648 are one more than the largest int64 and int32, 1e300 fits
    // a double but not a float, and -1 does not fit the unsigned _secret. Array elements count
    // from zero in a path, so a bad second seat is Seats[1]. The root's own path is empty.
    const Case cases[] = {
        {R"({"Coins":"12"})", "Coins"},
        {R"({"Coins":1.5})", "Coins"},
        {R"({"Coins":9223372036854775808})", "Coins"},
        {R"({"Gems":2147483648})", "Gems"},
        {R"({"Vip":1})", "Vip"},
        {R"({"Multiplier":1e300})", "Multiplier"},
        {R"({"Seats":{}})", "Seats"},
        {R"({"Seats":[{"Id":"a"},{"Id":5}]})", "Seats[1].Id"},
        {R"({"Counters":{"x":"y"}})", "Counters.x"},
        {R"({"_secret":-1})", "_secret"},
        {R"([])", ""},
    };
    for (const auto& c : cases) {
        std::string error;
        Ledger ledger;
        ledger.Coins = 77;
        EXPECT_FALSE(engine::OverwriteFromJsonText(c.text, ledger, &error)) << c.text;
        EXPECT_TRUE(error.starts_with(c.path)) << c.text << " -> " << error;
        EXPECT_EQ(ledger.Coins, 77) << "a failed read leaves the value as it was: " << c.text;
    }
}

TEST(JsonDescribe, WholeDecimalsFitIntegerMembers) {
    // A number counts as whole by its value and not its spelling: -3e2 is -300 and fits, while the
    // 1.5 of the cases above does not.
    auto read = engine::FromJsonText<Ledger>(R"({"Coins":5.0,"Gems":-3e2})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Coins, 5);
    EXPECT_EQ(read->Gems, -300);
}

TEST(JsonValue, WritesOnlyFiniteNumbers) {
    Ledger ledger;
    // JSON has no spelling for NaN or infinity. After the round trip NaN reads as 0, and an
    // infinity as the largest finite value of its own type with its sign kept: float here, double
    // below.
    ledger.Experience = std::nan("");
    ledger.Multiplier = std::numeric_limits<float>::infinity();
    const std::string text = engine::ToJsonText(ledger);
    auto read = engine::FromJsonText<Ledger>(text);
    ASSERT_TRUE(read) << text;
    EXPECT_EQ(read->Experience, 0);
    EXPECT_EQ(read->Multiplier, std::numeric_limits<float>::max());

    engine::JsonValue negative(-std::numeric_limits<double>::infinity());
    EXPECT_EQ(engine::ParseJson(engine::WriteJson(negative))->AsDouble(),
              -std::numeric_limits<double>::max());
}

TEST(JsonValue, StringsAlwaysWriteValidJson) {
    // The nul is added as a char because a std::string built from a literal stops at the first
    // nul.
    const std::string awkward =
        std::string("quote\" slash\\ tab\t nul") + '\0' + "\x01 bad\xff\xfe utf8 \xe2\x82\xac";
    const std::string text = engine::WriteJson(engine::JsonValue(awkward));
    auto read = engine::ParseJson(text);
    ASSERT_TRUE(read) << text;
    // The stray bytes FF and FE each become a replacement character, EF BF BD in UTF-8, while the
    // three valid bytes of the euro sign come back as they were.
    EXPECT_EQ(*read->AsString(), std::string("quote\" slash\\ tab\t nul") + '\0' +
                                     "\x01 bad\xef\xbf\xbd\xef\xbf\xbd utf8 \xe2\x82\xac");
}

TEST(JsonValue, HostileTextFailsWithoutThrowing) {
    // A parser that recursed once for each bracket, with no limit, could run out of stack on this.
    const std::string deep(100000, '[');
    const std::string cases[] = {"",           "{",           "{\"a\":}", "nul",  "[1,]",
                                 "{\"a\":1}}", "\"\\ud800\"", deep,       "1e999"};
    for (const auto& text : cases) {
        std::string error;
        EXPECT_FALSE(engine::ParseJson(text, &error)) << text.substr(0, 20);
        EXPECT_FALSE(error.empty());
    }
}

TEST(JsonValue, KeepsMemberOrderAndRepeats) {
    auto read = engine::ParseJson(R"({"z":1,"a":2,"z":3})");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->AsObject()->size(), 3u);
    EXPECT_EQ(read->Find("z")->AsInt64(), 1) << "the first of repeated keys is the one read";
    // Writing keeps both z entries, although Find sees only the first.
    EXPECT_EQ(engine::WriteJson(*read), R"({"z":1,"a":2,"z":3})");
}

}  // namespace
