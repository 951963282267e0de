#include "game/framework/localization/text_placeholders.h"

#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

namespace {

using veloria::FillQuestDescription;
using veloria::QuestDescriptionValues;
using veloria::ReplaceTextVariables;
using veloria::TextVariables;

const TextVariables kNames{.PlayerName = "Mia", .SalonName = "Lumen", .PetName = "Tofu"};

TEST(TextPlaceholdersTest, QuestMarksTakeTheTargetTheArgumentAndItsText) {
    struct Case {
        const char* text;
        QuestDescriptionValues values;
        const char* shown;
    };
    const Case cases[] = {
        {"Serve @ customers", {.Target = "2.5K"}, "Serve 2.5K customers"},
        {"Serve @ customers", {.Target = "1", .SingleTarget = true}, "Serve"},
        // The word before the mark may end in a character of several bytes.
        {"Servir\xC2\xA0@ clients", {.Target = "1", .SingleTarget = true}, "Servir"},
        // A mark at the very start cannot drop a word: the text stays whole.
        {"@ customers", {.Target = "1", .SingleTarget = true}, "1 customers"},
        {"Upgrade * to @", {.Target = "3", .AdditionalData = "Reception"}, "Upgrade Reception to 3"},
        {"Say hi to *", {.AdditionalData = "Player"}, "Say hi to Mia"},
        {"Clean the ! area",
         {.AdditionalData = "MainArea", .AdditionalDataText = "main hall"},
         "Clean the MAIN HALL area"},
        {"Wow!", {}, "Wow!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::StripTags(FillQuestDescription(c.text, c.values, kNames)), c.shown) << c.text;
}

TEST(TextPlaceholdersTest, VariablesAreFilledInOnePassAndNamesStayPlain) {
    EXPECT_EQ(engine::StripTags(ReplaceTextVariables("Hi [var name], welcome to [var salonname]", kNames)),
              "Hi Mia, welcome to Lumen");
    EXPECT_EQ(engine::StripTags(ReplaceTextVariables("[var  CatName ] naps. [var other]!", kNames)),
              "Tofu naps. !");
    // A placeholder without its end stays as written.
    EXPECT_EQ(ReplaceTextVariables("Hi [var name", kNames), "Hi [var name");

    // What a name brings in is never read again: a placeholder in it, an unclosed one, a mark or markup.
    const TextVariables tricky{.PlayerName = "[var name]<color=red>*@[var"};
    EXPECT_EQ(engine::StripTags(ReplaceTextVariables("Hi [var name]!", tricky)),
              "Hi [var name]<color=red>*@[var!");
    EXPECT_EQ(engine::StripTags(FillQuestDescription("Greet * @ times",
                                                     {.Target = "5", .AdditionalData = "Player"}, tricky)),
              "Greet [var name]<color=red>*@[var 5 times");
}

}  // namespace
