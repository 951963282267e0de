/*
 * Checks that the text popup's OK button runs the callback given to Init once and that the popup
 * is destroyed by the next frame.
 */
#include "game/hud/popups/small/text_popup.h"
#include "../framework_windows/windows_fixture.h"
#include "engine/core/ref.h"
#include "engine/ui/label.h"

namespace {

class TextPopupTest : public veloria::testing::WindowsTest {};

TEST_F(TextPopupTest, OkRunsTheActionOnceAndTheMessageGoes) {
    engine::Node& node = Build("ui/popups/text_popup");
    auto* popup = node.GetComponent<veloria::PopUp>();
    int closed = 0;
    popup->Init("The salon is saved.", [&closed] { ++closed; });
    EXPECT_EQ(node.FindDeep("Message")->GetComponent<engine::Label>()->PlainText(), "The salon is saved.");
    // The reference turns false once the popup is destroyed, which the raw pointer could not show.
    engine::Ref<veloria::PopUp> alive(popup);
    Tap(*node.FindDeep("OkButton"));
    EXPECT_EQ(closed, 1);
    Frame();
    EXPECT_FALSE(alive);
}

}  // namespace
