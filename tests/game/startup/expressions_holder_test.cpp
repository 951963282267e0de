/*
 * Exercises the static table through which scripts call game functions by name. A registration
 * belongs to a Lifetime and ends with it, by name, or when the whole table is cleared. The table
 * outlives a single test, so TearDown resets it.
 */
#include "game/framework/expressions/expressions_holder.h"
#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"

#include <gtest/gtest.h>

#include <stdexcept>

using veloria::ExpressionsHolder;
using veloria::ScriptValue;

namespace {

class ExpressionsHolderTest : public ::testing::Test {
protected:
    void TearDown() override { engine::ProcessState::ResetAll(); }
};

TEST_F(ExpressionsHolderTest, FirstRegistrationWinsUntilRemoved) {
    // Both owners live until the test ends, so only the explicit removal can free the name.
    engine::Lifetime first, second;
    ExpressionsHolder::RegisterFunction("PauseTheGame", first,
                                        [](const auto&) { return ScriptValue(std::int64_t{1}); });
    // This registration is dropped, not queued: after the removal below the function has to be
    // registered again before it answers 2.
    ExpressionsHolder::RegisterFunction("PauseTheGame", second,
                                        [](const auto&) { return ScriptValue(std::int64_t{2}); });
    EXPECT_EQ(ExpressionsHolder::InvokeFunction("PauseTheGame"), ScriptValue(std::int64_t{1}));
    ExpressionsHolder::UnregisterFunction("PauseTheGame");
    ExpressionsHolder::RegisterFunction("PauseTheGame", second,
                                        [](const auto&) { return ScriptValue(std::int64_t{2}); });
    EXPECT_EQ(ExpressionsHolder::InvokeFunction("PauseTheGame"), ScriptValue(std::int64_t{2}));
}

TEST_F(ExpressionsHolderTest, UnknownNamesAndDeadOwnersGiveNothing) {
    const auto errors = engine::log::ErrorCount();
    EXPECT_EQ(ExpressionsHolder::InvokeFunction("ForceQuestComplete", {}), ScriptValue());
    int calls = 0;
    {
        // Leaving this block ends the owner and with it the registration. The function holds a
        // reference to calls, which is therefore declared outside the block.
        engine::Lifetime owner;
        ExpressionsHolder::RegisterFunction("WaitForVisitors", owner, [&](const auto&) {
            ++calls;
            return ScriptValue(true);
        });
        EXPECT_EQ(ExpressionsHolder::InvokeFunction("WaitForVisitors", {}), ScriptValue(true));
    }
    EXPECT_EQ(ExpressionsHolder::InvokeFunction("WaitForVisitors", {}), ScriptValue());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ExpressionsHolder::IsRegistered("WaitForVisitors"));
    // A missing function is an ordinary outcome: it gives an empty value and logs no error.
    EXPECT_EQ(engine::log::ErrorCount(), errors);
}

TEST_F(ExpressionsHolderTest, FailuresAreLoggedWithArgumentsOrPropagate) {
    engine::Lifetime owner;
    ExpressionsHolder::RegisterFunction("AwaitSeconds", owner,
                                        [](const veloria::ScriptArguments& args) -> ScriptValue {
                                            if (args.empty()) throw std::runtime_error("needs seconds");
                                            // On a string, std::get throws
                                            // std::bad_variant_access. The holder logs that and
                                            // returns an empty value, while the runtime_error
                                            // above passes through to the caller.
                                            return std::get<double>(args[0]) > 1.0;
                                        });
    const auto errors = engine::log::ErrorCount();
    EXPECT_EQ(ExpressionsHolder::InvokeFunction("AwaitSeconds", {ScriptValue(2.0)}), ScriptValue(true));
    EXPECT_EQ(ExpressionsHolder::InvokeFunction("AwaitSeconds", {ScriptValue(std::string("two"))}),
              ScriptValue());
    EXPECT_EQ(engine::log::ErrorCount(), errors + 2) << "one line per argument, one for the error";
    EXPECT_THROW(ExpressionsHolder::InvokeFunction("AwaitSeconds"), std::runtime_error);
}

TEST_F(ExpressionsHolderTest, FunctionsMayUnregisterThemselves) {
    engine::Lifetime owner;
    ExpressionsHolder::RegisterFunction("ShowEpisodeEnd", owner, [](const auto&) {
        // Removes the entry of the very function that is running. Its return value must still
        // reach the caller, so the call cannot depend on the table keeping the entry.
        ExpressionsHolder::ClearAllFunctions();
        return ScriptValue(std::string("done"));
    });
    EXPECT_EQ(ExpressionsHolder::InvokeFunction("ShowEpisodeEnd", {}), ScriptValue(std::string("done")));
    EXPECT_FALSE(ExpressionsHolder::IsRegistered("ShowEpisodeEnd"));
}

}  // namespace
