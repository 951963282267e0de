// The coin line of an outcome card: one sign, then the short amount, whatever sign the formula gave.
#include "game/boosts/events/event_cards.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace veloria::testing {
namespace {

TEST(EffectLine, ACoinAmountCarriesTheEffectsSignOnce) {
    struct Case {
        std::int64_t coins;
        bool debuff;
        const char* shown;
    };
    for (const Case& c : {Case{120, false, "+120"}, Case{-35, true, "-35"}, Case{35, true, "-35"},
                          Case{-12'500, true, "-12.5K"}, Case{0, false, "+0"}}) {
        EXPECT_EQ(ResultCard::SignedCoins(c.coins, c.debuff), c.shown) << c.coins;
    }
    EXPECT_EQ(ResultCard::SignedCoins(std::numeric_limits<std::int64_t>::min(), true).substr(0, 2), "-9")
        << "the most negative amount does not overflow";
}

}  // namespace
}  // namespace veloria::testing
