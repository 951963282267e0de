/*
 * Follows a formula from the designer's text to its number, then the container that looks formulas
 * up, loads them and saves them. PrepareFormula rewrites powers and variable names, and Formula
 * evaluates the text, keeping variables and results between calls. The container finds formulas by
 * id and exchanges them as JSON through the clipboard, preferences or a plain document. Clipboard
 * and preferences need Inject first. Two rules recur: a failed load leaves the formulas in place,
 * and a successful one changes a known formula without replacing the object.
 */
#include "game/startup/formulas/formula.h"
#include "engine/core/dispatcher.h"
#include "game/framework/memory_preferences.h"
#include "game/startup/formulas/formula_text.h"
#include "game/startup/formulas/formulas_container.h"
#include "platform/desktop_device.h"
#include "platform/file_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

using veloria::Formula;
using veloria::FormulaVariable;
using veloria::PrepareFormula;

namespace {

TEST(FormulaText, Preparation) {
    struct Case {
        const char* designer;
        const char* prepared;
    };
    // Brackets around a caret become a Pow call, and each word is put in brackets as a variable.
    // 1e9 starts with a digit and stays a number, while x1 is a word. Function names get no
    // exception, so sin becomes a variable. An unclosed bracket is left as it stands: in "[b^2"
    // only the b is wrapped, which gives "[[b]^2".
    const Case cases[] = {
        {"b*[1.05^lvl]", "[b]*Pow(1.05, [lvl])"},
        {"[2^3]", "Pow(2, 3)"},
        {"1e9 + x1 - _y", "1e9 + [x1] - [_y]"},
        {"Cf*0.3", "[Cf]*0.3"},
        {"[a^b] + [c^2]", "Pow([a], [b]) + Pow([c], 2)"},
        {"sin(2)", "[sin](2)"},
        {"[b^2", "[[b]^2"},
        {"2 < 3", "2 [ 3"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PrepareFormula(c.designer), c.prepared) << c.designer;
}

TEST(FormulaText, LongHostileTextDoesNotOverflowTheStack) {
    // Only the innermost bracket has a caret and a closing partner. The other 199,999 stay as they
    // are, and a reader that recursed for each of them would need as many stack frames.
    std::string text(200000, '[');
    text += "^";
    text += std::string(200000, 'a');
    text += "]";
    // Two braces around the word, and "Pow(", ", ", ")" in place of "[", "^", "]".
    EXPECT_EQ(PrepareFormula(text).size(), text.size() + 2 + 4);
}

TEST(Formula, Evaluations) {
    struct Case {
        const char* expression;
        std::vector<FormulaVariable> variables;
        double result;
        std::int64_t longResult;
    };
    // LongResult is filled only for a whole number too large for the usual path: 1000000000 leaves
    // it at 0, 12345678901 does not. 9007199254740993 is 2^53 + 1, which a double rounds down to
    // ...992, so only LongResult keeps it exact. Division is not integer division: 1/2 gives 0.5.
    const Case cases[] = {
        {"2.5", {}, 2.5, 0},
        {" -4 ", {}, -4, 0},
        {"1000000000", {}, 1e9, 0},
        {"12345678901", {}, 12345678901.0, 12345678901},
        {"9007199254740993", {}, 9007199254740992.0, 9007199254740993},
        {"[2^3]", {}, 8, 0},
        {"1/2", {}, 0.5, 0},
        {"b*[1.05^lvl]", {{"b", 100}, {"lvl", 2}}, 100 * std::pow(1.05f, 2.0f), 0},
        {"(w + y) * 2 - i / 4", {{"w", 1}, {"y", 2}, {"i", 8}}, 4, 0},
        {"Ts * 0.1", {{"Ts", 0.1f}}, static_cast<double>(0.1f) * 0.1, 0},
    };
    for (const auto& c : cases) {
        Formula formula("Id", "Name", c.expression);
        const auto result = formula.Evaluate(c.variables);
        EXPECT_TRUE(result.Succeeded()) << c.expression << ": " << result.Exception;
        // The tolerance is relative, about 1000 for 1e9 and 0.000004 for 4, because variables are
        // floats. fabs keeps it positive for the -4 case.
        EXPECT_NEAR(result.Result, c.result, std::fabs(c.result) * 1e-6) << c.expression;
        EXPECT_EQ(result.LongResult, c.longResult) << c.expression;
        EXPECT_EQ(result.EvaluatedFormula, c.expression);
    }
}

TEST(Formula, FailuresComeBackAsCleanMessages) {
    // sin(1) fails because preparation turns the name into a variable, and "2 < 3" because its
    // sign becomes a bracket. A power inside a power is refused as well. 0/0 counts as a failure,
    // so no NaN reaches the caller.
    const char* const cases[] = {"b * 2", "2 +", "sin(1)", "_pi", "2 < 3", "(1", "0/0", "[[2^3]^2]"};
    for (const char* expression : cases) {
        Formula formula("Id", "Name", expression);
        const auto result = formula.Evaluate({});
        EXPECT_FALSE(result.Succeeded()) << expression << " = " << result.Result;
        // A caller that ignores the failure gets 0, not a partial value.
        EXPECT_EQ(result.Result, 0) << expression;
        EXPECT_EQ(result.Exception.find('\n'), std::string::npos);
        EXPECT_EQ(result.ToString(), std::string(expression) + " failed: " + result.Exception);
    }
}

TEST(Formula, UnsetVariableIsNamed) {
    Formula formula("Id", "Name", "b * 2");
    EXPECT_EQ(formula.Evaluate({}).Exception, "the variable b has no value");
}

TEST(Formula, VariablesKeepTheirLastValue) {
    Formula formula("Id", "Name", "b*2 + t");
    const FormulaVariable both[] = {{"b", 3}, {"t", 1}};
    EXPECT_EQ(formula.Evaluate(both).Result, 7);
    const FormulaVariable onlyB[] = {{"b", 5}};
    // 5*2 + 1 = 11. A variable left out of a call is an error only if it was never set, so a
    // caller has to pass every value it wants fresh.
    EXPECT_EQ(formula.Evaluate(onlyB).Result, 11) << "t keeps 1 from the call before";
}

TEST(Formula, SetAndRefreshDropTheCaches) {
    Formula formula("Id", "Name", "5");
    // Evaluating first matters: it fills the cache that Set then has to drop.
    EXPECT_EQ(formula.Evaluate({}).Result, 5);
    formula.Set("b*2");
    const FormulaVariable b[] = {{"b", 3}};
    EXPECT_EQ(formula.Evaluate(b).Result, 6);

    Formula big("Big", "", "12345678901");
    EXPECT_EQ(big.Evaluate({}).LongResult, 12345678901);
    Formula replacement("Big", "renamed", "b + 1");
    // CopyFrom takes over the name and expression of a formula with the same id but leaves the
    // cached number alone. Whoever copies has to call Refresh, after which b + 1 gives 4.
    big.CopyFrom(replacement);
    EXPECT_EQ(big.Name(), "renamed");
    EXPECT_EQ(big.Evaluate(b).LongResult, 12345678901) << "the cache stays until a refresh";
    big.Refresh();
    EXPECT_EQ(big.Evaluate(b).Result, 4);
    EXPECT_EQ(big.Evaluate(b).LongResult, 0);

    Formula other("Other", "other", "99");
    big.CopyFrom(other);
    EXPECT_EQ(big.StringExpression(), "b + 1") << "another id is ignored";
}

TEST(Formula, ResultText) {
    Formula formula("Id", "", "1/2");
    EXPECT_EQ(formula.Evaluate({}).ToString(), "1/2 = 0.5");
}

/// The desktop device without a window keeps its clipboard within the game, which is all the editor needs.
class FormulasContainerTest : public ::testing::Test {
protected:
    // Each service is handed to the ones after it, so this order has to stay: members are built
    // from top to bottom and destroyed in reverse.
    engine::Dispatcher dispatcher;
    platform::FileWriter writer{dispatcher};
    platform::DesktopDevice device{dispatcher, writer, {std::filesystem::temp_directory_path(), {}}};
    veloria::testing::MemoryPreferences preferences;
};

TEST(FormulasContainer, LooksUpByExactIdInListOrder) {
    // Ids are case-sensitive, and of two equal ids the earlier wins. The later one still counts
    // among the existing formulas.
    veloria::FormulasContainer container({{"A", "first", "1"}, {"a", "lower", "2"}, {"A", "second", "3"}});
    ASSERT_NE(container.Get("A"), nullptr);
    EXPECT_EQ(container.Get("A")->Name(), "first");
    EXPECT_EQ(container.Get("a")->Name(), "lower");
    EXPECT_EQ(container.Get("B"), nullptr);
    EXPECT_EQ(container.ExistingFormulas().size(), 3u);
}

TEST_F(FormulasContainerTest, DocumentAndClipboardRoundTrip) {
    veloria::FormulasContainer container({{"BaseIncome", "Base", "10"}, {"Tips", "T", "b*0.1"}});
    container.Inject(device, preferences);
    container.CopyTableToClipboard();
    // One row per formula with id, name and expression parted by tabs. The last row ends in a
    // newline too, and an empty container gives no text at all.
    EXPECT_EQ(device.Clipboard(), "BaseIncome\tBase\t10\nTips\tT\tb*0.1\n");

    container.CopyJsonToClipboard();
    EXPECT_NE(device.Clipboard().find("\"_formulas\""), std::string::npos);
    EXPECT_NE(device.Clipboard().find('\n'), std::string::npos) << "indented";

    // Starts without formulas and takes all that the clipboard holds. A container that already has
    // some skips ids it does not know, as a later test shows.
    veloria::FormulasContainer other;
    other.Inject(device, preferences);
    other.LoadJsonFromClipboard();
    ASSERT_NE(other.Get("Tips"), nullptr);
    EXPECT_EQ(other.Get("Tips")->StringExpression(), "b*0.1");

    device.SetClipboard("");
    other.LoadJsonFromClipboard();
    EXPECT_NE(other.Get("Tips"), nullptr) << "an empty clipboard changes nothing";

    veloria::FormulasContainer empty;
    empty.Inject(device, preferences);
    empty.CopyTableToClipboard();
    EXPECT_EQ(device.Clipboard(), "");
}

TEST_F(FormulasContainerTest, KeptInAPreference) {
    veloria::FormulasContainer edited({{"BaseIncome", "Base", "b + 1"}});
    edited.Inject(device, preferences);
    edited.SaveJsonToPreferences();
    ASSERT_TRUE(preferences.HasKey("formulas"));

    veloria::FormulasContainer packaged({{"BaseIncome", "Base", "10"}});
    packaged.Inject(device, preferences);
    packaged.LoadJsonFromPreferences();
    EXPECT_EQ(packaged.Get("BaseIncome")->StringExpression(), "b + 1");

    // These preferences lack the key, so loading has nothing to read and must keep the packaged
    // expression.
    veloria::testing::MemoryPreferences none;
    veloria::FormulasContainer untouched({{"BaseIncome", "Base", "10"}});
    untouched.Inject(device, none);
    untouched.LoadJsonFromPreferences();
    EXPECT_EQ(untouched.Get("BaseIncome")->StringExpression(), "10");
}

TEST_F(FormulasContainerTest, LoadingKeepsTheFormulasThatRowsHoldAndSkipsUnknownIds) {
    veloria::FormulasContainer container({{"BaseIncome", "Base", "10"}});
    container.Inject(device, preferences);
    // Callers may keep this pointer across a load, so the load has to change the formula in place.
    // Replacing the object would leave them with a dangling pointer.
    veloria::IFormula* held = container.Get("BaseIncome");
    ASSERT_TRUE(
        container.LoadDocument(R"({"_formulas":[{"_id":"Other","_name":"O","_stringExpression":"3"},)"
                               R"({"_id":"BaseIncome","_name":"Base","_stringExpression":"b * 2"}]})"));
    EXPECT_EQ(container.Get("BaseIncome"), held) << "the same formula, changed in place";
    EXPECT_EQ(held->StringExpression(), "b * 2");
    EXPECT_EQ(container.Get("Other"), nullptr);
    const FormulaVariable b[] = {{"b", 4}};
    EXPECT_DOUBLE_EQ(held->Evaluate(b).Result, 8) << "prepared afresh";
}

TEST_F(FormulasContainerTest, RestoringTheDesignKeepsTheServicesAndTheFormulas) {
    veloria::FormulasContainer container({{"BaseIncome", "Base", "10"}});
    container.Inject(device, preferences);
    const veloria::FormulasContainer pristine({{"BaseIncome", "Base", "12"}});
    veloria::IFormula* held = container.Get("BaseIncome");
    // Assignment copies the design only. The source never had Inject called, so copying its
    // services as well would take away the ones this container has.
    container = pristine;
    EXPECT_EQ(container.Get("BaseIncome"), held);
    EXPECT_EQ(held->StringExpression(), "12");
    container.SaveJsonToPreferences();  // its device and preferences are still its own
    EXPECT_TRUE(preferences.HasKey("formulas"));
}

TEST(FormulasContainer, MistypedDocumentChangesNothing) {
    veloria::FormulasContainer container({{"BaseIncome", "Base", "10"}});
    // A wrong type for an id, an object in place of the list, text that breaks off, and a root
    // that is not an object.
    const char* const bad[] = {R"({"_formulas":[{"_id":5}]})", R"({"_formulas":{}})", "{", "[]"};
    for (const char* text : bad) {
        EXPECT_FALSE(container.LoadDocument(text)) << text;
        ASSERT_NE(container.Get("BaseIncome"), nullptr) << text;
    }
    EXPECT_TRUE(container.LoadDocument(R"({"_dailyRewards":"Other"})"));
    EXPECT_NE(container.Get("BaseIncome"), nullptr) << "keys absent from the document keep their values";
}

TEST(FormulasContainer, TruncatedDocumentsNeverLoad) {
    const veloria::FormulasContainer source({{"BaseIncome", "Base", "10"}, {"Tips", "T", "[b^2] * 0.1"}});
    const std::string text = source.ToDocument(false);
    // Tries every proper prefix, the empty one included. This relies on the text ending with its
    // closing brace: after a trailing newline the longest prefix would be a complete document and
    // would load.
    for (std::size_t length = 0; length < text.size(); ++length) {
        // A fresh container for each length, so that no attempt can hide behind an earlier one.
        veloria::FormulasContainer container({{"Kept", "", "1"}});
        ASSERT_FALSE(container.LoadDocument(std::string_view(text).substr(0, length))) << length;
        ASSERT_NE(container.Get("Kept"), nullptr) << length;
    }
}

// A sample of the inputs that fuzzing the formula reader reached, as documents or as single expressions.
TEST(FormulasContainer, FuzzedInputsLoadOrFailCleanly) {
    const std::filesystem::path folder =
        std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/data/formula_fuzz";
    const veloria::FormulaVariable variables[] = {{"b", 100}, {"lvl", 5}, {"i", 3}};
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Binary mode hands the bytes over unchanged, without newline translation.
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        veloria::FormulasContainer container({{"Kept", "", "1"}});
        if (container.LoadDocument(text)) {
            // The results do not matter here. What counts is that any formula a document brings in
            // can be evaluated without a crash.
            for (veloria::IFormula* formula : container.ExistingFormulas())
                (void)formula->Evaluate(variables);
        } else {
            EXPECT_NE(container.Get("Kept"), nullptr) << entry.path();
        }
        // The same bytes are tried again as one expression, whether or not they loaded as a
        // document.
        Formula expression("fuzz", "", text);
        const auto result = expression.Evaluate(variables);
        EXPECT_TRUE(result.Succeeded() || result.Result == 0) << entry.path();
        ++count;
    }
    // Without this the test would pass on an empty folder, having tried nothing.
    EXPECT_GT(count, 0);
}

TEST(FormulasContainer, BalanceAppliedRebuildsCaches) {
    veloria::FormulasContainer container({{"Big", "", "12345678901"}});
    // Fills the cache with the large number, so that the checks at the end can tell a rebuilt
    // cache from a stale one.
    EXPECT_EQ(container.Get("Big")->Evaluate({}).LongResult, 12345678901);
    ASSERT_TRUE(
        container.LoadDocument(R"({"_formulas":[{"_id":"Big","_name":"","_stringExpression":"7"}]})"));
    // Loading changes the expression, and this call is what a balance change uses to have the
    // caches rebuilt. Afterwards 7 takes the usual path and LongResult is back to 0.
    container.OnBalanceApplied();
    EXPECT_EQ(container.Get("Big")->Evaluate({}).Result, 7);
    EXPECT_EQ(container.Get("Big")->Evaluate({}).LongResult, 0);
}

}  // namespace
