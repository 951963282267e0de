#include "engine/text/case_mapping.h"

#include <gtest/gtest.h>

namespace {

TEST(UpperCase, FollowsUnicodeAndLocaleRules) {
    const struct {
        const char* text;
        const char* locale;
        const char* upper;
    } cases[] = {
        {"shop_title_1", "", "SHOP_TITLE_1"},
        {"straße", "", "STRASSE"},  // grows by a character
        {"привет", "", "ПРИВЕТ"},
        {"สวัสดี", "", "สวัสดี"},  // no case in Thai or Chinese
        {"美容", "", "美容"},
        {"istanbul", "tr", "İSTANBUL"},
        {"istanbul", "", "ISTANBUL"},
        {"", "", ""},
        {"a\xFF"
         "b",
         "",
         "A\xEF\xBF\xBD"
         "B"},  // a stray byte becomes U+FFFD
    };
    for (const auto& c : cases) EXPECT_EQ(engine::UpperCase(c.text, c.locale), c.upper) << c.text;
}

}  // namespace
