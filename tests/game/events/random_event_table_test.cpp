// The event table: which events and outcomes a level reaches, the weighted pick, the dice faces, the gem
// bonus once a run, and the design data the game ships.
#include "events_fixture.h"

#include "engine/data/json_describe.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace veloria::testing {
namespace {

using Table = EventsTest;

// FindResults returns a pointer into the list it is given, or null. The tests therefore compare
// addresses, and the list has to outlive the result.
TEST_F(Table, AnAnswerWithOneOutcomeAlwaysGivesItAndSeveralGiveOnlyThoseTheLevelReaches) {
    // The lone outcome asks for level 9 and weighs 0.1, yet a level 0 player gets it in one draw:
    // a single entry skips both checks.
    const std::vector<ResultEvents> single{Outcome(ResultType::Positive, 0.1f, "ONLY", 9)};
    EXPECT_EQ(RandomEventData::FindResults(0, single, random), &single[0])
        << "its level and weight do not matter";

    // At level 2 the first outcome, which needs 5, drops out. The one left is then given in all 50
    // draws, although its weight is just 0.2.
    const std::vector<ResultEvents> several{Outcome(ResultType::Positive, 0.5f, "HIGH", 5),
                                            Outcome(ResultType::Neutral, 0.2f, "LOW", 0)};
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(RandomEventData::FindResults(2, several, random), &several[1])
            << "the only one the level allows comes whatever its weight";

    // At level 9 both outcomes are open and weights are not scaled up to 1: 0.5 + 0.2 leaves 0.3
    // of the draws without a result, about 60 of 200. The bound of 120 leaves room for chance.
    int none = 0;
    for (int i = 0; i < 200; ++i) none += RandomEventData::FindResults(9, several, random) == nullptr;
    EXPECT_GT(none, 0) << "weights adding up to 0.7 leave the rest of the draws empty";
    EXPECT_LT(none, 120);
    EXPECT_EQ(RandomEventData::FindResults(9, std::vector<ResultEvents>{}, random), nullptr);
}

TEST_F(Table, OutcomesComeInProportionToTheirWeights) {
    const std::vector<ResultEvents> results{Outcome(ResultType::Positive, 0.3f, "A"),
                                            Outcome(ResultType::Negative, 0.7f, "B")};
    int first = 0;
    constexpr int kDraws = 4000;
    // About 1200 of the 4000 draws should give the first outcome, and the tolerance of 0.03 allows
    // 120 either way. The fixture's fixed seed makes the draws the same on each run.
    for (int i = 0; i < kDraws; ++i) first += RandomEventData::FindResults(0, results, random) == &results[0];
    EXPECT_NEAR(first / double(kDraws), 0.3, 0.03);
}

// Each kind of outcome owns two neighbouring faces: 1 and 2 negative, 3 and 4 neutral, 5 and 6
// positive. The face follows from the outcome and does not choose it.
TEST_F(Table, TheDiceShowsHowGoodTheOutcomeIsAndTheAnswerComesFromItsVariant) {
    const RandomEventData event = Event("party");
    std::map<std::string, int> seen;
    for (int i = 0; i < 600; ++i) {
        const auto rolled = event.RollTheDice(0, random);
        ASSERT_TRUE(rolled);
        const ResultEvents& result = rolled->result;
        ++seen[result.Description];
        // The fixture's description keys carry the variant in their name, which tells the test
        // which answer text the roll should have filled in.
        const bool first = result.Description.find("V1") != std::string::npos;
        EXPECT_EQ(result.Answer, first ? "E_ANSWER_1" : "E_ANSWER_2") << result.Description;
        // The gem bonus can take the place of an ordinary outcome, so its face is not held to the
        // pairs below.
        if (result.Description == RandomEventData::kHardEventKey) continue;
        const int low = result.ResultType == ResultType::Negative  ? 1
                        : result.ResultType == ResultType::Neutral ? 3
                                                                   : 5;
        EXPECT_TRUE(rolled->dice == low || rolled->dice == low + 1)
            << result.Description << " " << rolled->dice;
    }
    // About 300 of 600 rolls should take the second answer; 0.08 allows 48 either way.
    EXPECT_NEAR(seen["E_V2_BAD"] / 600.0, 0.5, 0.08) << "either answer with even odds";
    EXPECT_GT(seen["E_V1_GOOD"], 0);
    EXPECT_GT(seen["E_V1_MEH"], 0);
    EXPECT_EQ(event.FirstVariant[0].Answer, "") << "rolling never writes into the design data";
}

// The bonus is remembered for the whole process, not per event, as HardBonusReceived is asked of
// the class. The fixture's reset after each test is what starts a new run.
TEST_F(Table, TheGemBonusComesAtMostOnceARun) {
    const RandomEventData event = Event("party");
    int bonuses = 0;
    // At 5% a roll, 400 rolls without any bonus have a chance of about one in a billion, so
    // exactly one can be expected.
    for (int i = 0; i < 400; ++i) {
        const auto rolled = event.RollTheDice(0, random);
        if (rolled->result.Description != RandomEventData::kHardEventKey) continue;
        ++bonuses;
        EXPECT_EQ(rolled->result.ResultType, ResultType::Positive);
        ASSERT_EQ(rolled->result.Events.size(), 1u);
        EXPECT_EQ(rolled->result.Events[0].EventResultType, EventType::AddHardMoney);
        EXPECT_FALSE(rolled->result.Answer.empty());
    }
    EXPECT_EQ(bonuses, 1) << "a 5% chance over 400 rolls, then never again";
    EXPECT_TRUE(RandomEventData::HardBonusReceived());
}

TEST_F(Table, AnEventWithoutAnOutcomeForTheLevelRollsNothing) {
    RandomEventData event = Event("late");
    // Two outcomes are needed here: a single one would be given whatever its level. Both ask for
    // level 5 against the player's 0, and the other answer has no outcomes, so neither side can
    // produce a result.
    event.FirstVariant = {Outcome(ResultType::Positive, 0.5f, "A_V1", 5),
                          Outcome(ResultType::Neutral, 0.5f, "B_V1", 5)};
    event.SecondVariant.clear();
    EXPECT_FALSE(event.RollTheDice(0, random));
}

TEST_F(Table, AnEventIsPickedAmongThoseTheLevelAndTheSalonAllow) {
    RandomEventsHandler handler;
    EXPECT_EQ(handler.GetRandomEvent(5, nullptr, random), nullptr) << "an empty table";
    // At level 3 the second event is out of reach, and the third needs a manicure service that a
    // null salon cannot offer.
    handler.SetEvents({Event("any"), Event("later", 4), Event("nails", 0, WorkType::Manicure)});
    std::map<std::string, int> picked;
    for (int i = 0; i < 300; ++i) ++picked[handler.GetRandomEvent(3, nullptr, random)->TechName];
    EXPECT_EQ(picked.size(), 1u) << "the level and the services leave one";
    EXPECT_EQ(picked["any"], 300);
    // Level 5 opens the second event as well, but the one that needs a service stays out.
    EXPECT_EQ(handler.GetRandomEvent(5, nullptr, random)->WorktypeNeeded, WorkType::None);
}

// A file that cannot be opened gives an empty string and no error here; for the texts, the JSON
// parser then throws.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reads the shipped content from the source tree, so an edit to the design or the English texts
// can fail this test without any change in code.
TEST(RandomEventsDesign, EveryEventHasTwoAnswersWithWeightedOutcomesAndEnglishTexts) {
    const std::filesystem::path content = std::filesystem::path(VELORIA_SOURCE_DIR) / "content";
    RandomEventsHandler handler;
    std::string error;
    ASSERT_TRUE(handler.Load(ReadFile(content / "design/RandomEventsHandler.json"), &error)) << error;
    const auto english = nlohmann::json::parse(ReadFile(content / "text/en/events.json"));
    EXPECT_GE(handler.Events().size(), 10u);
    bool anyForEveryone = false;
    std::map<ResultType, int> kinds;
    for (const RandomEventData& event : handler.Events()) {
        // One event with no level and no service requirement is enough; without it a new player
        // could have nothing to draw.
        anyForEveryone |= event.LevelRequired == 0 && event.WorktypeNeeded == WorkType::None;
        for (const auto* key : {&event.Description, &event.FirstVariantAnswer, &event.SecondVariantAnswer})
            EXPECT_TRUE(english.contains(*key)) << *key;
        for (const auto* variant : {&event.FirstVariant, &event.SecondVariant}) {
            ASSERT_FALSE(variant->empty()) << event.TechName;
            float sum = 0;
            for (const ResultEvents& result : *variant) {
                sum += result.Chance;
                ++kinds[result.ResultType];
                EXPECT_TRUE(english.contains(result.Description)) << result.Description;
                // The V1 mark must appear in the first answer's keys and be absent from the
                // second's. The variant is recognised by its address.
                EXPECT_EQ(result.Description.find("V1") != std::string::npos, variant == &event.FirstVariant)
                    << result.Description;
                for (const EventData& effect : result.Events) {
                    // Nobody carries these out, and the wallet ignores taken coins.
                    EXPECT_NE(effect.EventResultType, EventType::RandomBaff) << event.TechName;
                    EXPECT_NE(effect.EventResultType, EventType::ClientsWaitingTime) << event.TechName;
                    EXPECT_FALSE(effect.IsDebaff && effect.EventResultType != EventType::AddSpecialistEnergy)
                        << event.TechName;
                }
            }
            // Weights short of 1 would leave some draws without an outcome. The tolerance covers
            // float rounding, for example when adding tenths.
            EXPECT_NEAR(sum, 1.0f, 1e-4f) << event.TechName;
        }
    }
    EXPECT_TRUE(anyForEveryone);
    EXPECT_GT(kinds[ResultType::Positive], 0);
    EXPECT_GT(kinds[ResultType::Neutral], 0);
    EXPECT_GT(kinds[ResultType::Negative], 0);
}

}  // namespace
}  // namespace veloria::testing
