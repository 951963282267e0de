/*
 * Checks that labels in a scene show the text for their token and change with the language.
 * AutoLocalized is handed the service through Inject and fills its label at once, while ToLocalize
 * is set up with a token and a label and first fills it when a frame runs. After that, both react
 * to SetLanguage without another frame.
 */
#include "engine/core/process_state.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "game/framework/localization/auto_localized.h"
#include "game/framework/localization/localization.h"
#include "game/framework/localization/to_localize.h"
#include "memory_preferences.h"

#include <gtest/gtest.h>

namespace {

using namespace veloria;
using L = LocalizationLanguage;

LocalizationContainer ShopTexts() {
    LocalizationContainer container;
    LocalizationToken title("SHOP_TITLE", "shop");
    title.AddTranslation(L::English, "{b}Shop{/b}");
    title.AddTranslation(L::French, "Boutique");
    container.GetTokens(TextScope::General).push_back(title);
    return container;
}

class LocalizedLabelsTest : public ::testing::Test {
protected:
    LocalizedLabelsTest() : _localization(ShopTexts(), _preferences, "en") {}
    ~LocalizedLabelsTest() override { engine::ProcessState::ResetAll(); }
    void Frame() { _runtime.Step(engine::Seconds(1.0 / 60)); }

    // The order of these members matters: the service is built from the preferences, and _scene
    // refers into _runtime. Members are destroyed in reverse, so the runtime goes before the
    // service its components listen to.
    veloria::testing::MemoryPreferences _preferences;
    Localization _localization;
    engine::Runtime _runtime;
    engine::Scene& _scene = _runtime.GetScenes().Persistent();
};

}  // namespace

TEST_F(LocalizedLabelsTest, AutoLocalizedFollowsTheLanguage) {
    auto& node = _scene.CreateRoot("title");
    auto& label = node.AddComponent<engine::Label>();
    auto& localized = node.AddComponent<AutoLocalized>();
    // The token is in lower case on purpose; the lookup upper-cases it.
    localized.SetToken("shop_title");
    localized.Inject(_localization);
    EXPECT_EQ(label.Markup(), "<b>Shop</b>");
    _localization.SetLanguage(static_cast<int>(L::French));
    EXPECT_EQ(label.Markup(), "Boutique");
}

TEST_F(LocalizedLabelsTest, AutoLocalizedWithoutTokenOrLabelLeavesTheNodeAlone) {
    auto& bare = _scene.CreateRoot("bare");
    auto& noLabel = bare.AddComponent<AutoLocalized>();
    noLabel.SetToken("SHOP_TITLE");
    noLabel.Inject(_localization);  // logged, nothing else

    auto& node = _scene.CreateRoot("untitled");
    auto& label = node.AddComponent<engine::Label>();
    label.SetMarkup("as placed");
    // No token is set, so neither the injection nor the switch to French may overwrite the placed
    // text.
    node.AddComponent<AutoLocalized>().Inject(_localization);
    _localization.SetLanguage(static_cast<int>(L::French));
    EXPECT_EQ(label.Markup(), "as placed");
}

TEST_F(LocalizedLabelsTest, ToLocalizeRefreshesOnStartAndOnEverySwitchUntilDestroyed) {
    auto& node = _scene.CreateRoot("price");
    auto& label = node.AddComponent<engine::Label>();
    auto& localize = node.AddComponent<ToLocalize>();
    localize.Setup("SHOP_TITLE", &label);
    Frame();
    EXPECT_EQ(label.Markup(), "<b>Shop</b>");
    _localization.SetLanguage(static_cast<int>(L::French));
    EXPECT_EQ(label.Markup(), "Boutique");

    localize.Destroy();
    // The frame lets the destruction take effect before the label is changed by hand. A
    // subscription still alive would replace "kept" with the English title.
    Frame();
    label.SetMarkup("kept");
    _localization.SetLanguage(static_cast<int>(L::English));
    EXPECT_EQ(label.Markup(), "kept");
}
