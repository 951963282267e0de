/*
 * Builds the confirmation popup and the toast banner from their layouts and checks them by
 * tapping, waiting and reading labels. A popup request carries its own actions, texts and options,
 * and none of them may carry over into the next request. The toast keeps one message on screen and
 * a queue behind it. Both are animated, so the tests play time to let the popup grow or shrink and
 * the banner slide. Text keys appear in the labels as they are, so the tests compare against the
 * keys.
 */
#include "engine/ui/label.h"
#include "game/framework/windows/confirmation_popup.h"
#include "game/framework/windows/in_game_toast_message.h"
#include "windows_fixture.h"

using veloria::ConfirmationPopup;
using veloria::InGameToastMessage;
using Type = InGameToastMessage::MessageType;

namespace {

class ConfirmationTest : public veloria::testing::WindowsTest {
protected:
    ConfirmationTest() : popup(*Build("ui/confirmation_popup").GetComponent<ConfirmationPopup>()) {}

    std::string Message() { return Label("messageText").Markup(); }
    std::string ConfirmCaption() {
        return popup.ConfirmButton()->GetNode().GetComponentInChildren<engine::Label>()->Markup();
    }
    engine::Label& Label(const char* name) {
        return *popup.GetNode().FindDeep(name)->GetComponent<engine::Label>();
    }
    // The wait before the tap lets the popup reach full size; the one after lets it shrink away,
    // so callers can check what hiding puts back.
    void Answer(engine::Button* button) {
        Play(0.3f);
        Tap(button->GetNode());
        Play(0.3f);
    }

    ConfirmationPopup& popup;
};

}  // namespace

TEST_F(ConfirmationTest, EachAnswerRunsOnlyItsOwnRequestsAction) {
    int bought = 0, deleted = 0, cancelled = 0;
    popup.RequestConfirm({.onConfirm = [&] { ++bought; }, .textKey = "CONFIRM_BUY_TEXT"});
    EXPECT_FALSE(popup.IsHidden());
    EXPECT_EQ(Message(), "CONFIRM_BUY_TEXT");
    Answer(popup.ConfirmButton());
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(popup.IsHidden());
    EXPECT_FALSE(popup.GetCanvas()->Enabled());

    popup.RequestConfirm({.onConfirm = [&] { ++deleted; }, .onCancel = [&] { ++cancelled; }});
    Answer(popup.CancelButton());
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(deleted, 0);

    // A request without an action must not confirm the purchase or deletion asked before it.
    popup.RequestConfirm({.textKey = "FAILED_PURCHASE_DESCRIPTION_SHORT", .oneButton = true});
    Answer(popup.ConfirmButton());
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(deleted, 0);
    EXPECT_TRUE(popup.IsHidden());
}

TEST_F(ConfirmationTest, ASecondTapWhileThePopupShrinksAwayAnswersNothing) {
    int bought = 0;
    popup.RequestConfirm({.onConfirm = [&] { ++bought; }, .textKey = "CONFIRM_BUY_TEXT"});
    Play(0.3f);
    // Taken while the popup is at full size. The second tap comes before it has shrunk away and
    // must find the answer already given.
    const engine::Vec2 at = Centre(popup.ConfirmButton()->GetNode());
    TapAt(at);
    TapAt(at);
    Play(0.3f);
    EXPECT_EQ(bought, 1) << "a quick double tap pays once";

    popup.RequestConfirm({.onConfirm = [&] { ++bought; }, .textKey = "CONFIRM_BUY_TEXT"});
    Play(0.3f);
    // The click would complete on release, and the popup is hidden before that, so the count must
    // stay at the 1 from the double tap.
    input.PointerDown(0, at);
    Frame();
    popup.Hide();
    input.PointerUp(0, at);
    Frame();
    EXPECT_EQ(bought, 1) << "a press held while the popup was closed answers nothing";
}

TEST_F(ConfirmationTest, EveryRequestSetsItsButtonsCaptionAndText) {
    // The layout's own texts, read before any request changes them, are what a request without
    // those keys must bring back.
    const std::string ownCaption = ConfirmCaption();
    const std::string ownTitle = Label("titleText").Markup();
    // The symbol replaces both @ in the text and the one in the title.
    popup.RequestConfirm({.textKey = "FAILED_@_@",
                          .oneButton = true,
                          .specialSymbol = "<sprite=1>",
                          .confirmKey = "CLOSE",
                          .titleKey = "SHORT_OF_@"});
    EXPECT_FALSE(popup.CancelButton()->GetNode().ActiveSelf());
    EXPECT_EQ(ConfirmCaption(), "CLOSE");
    EXPECT_EQ(Message(), "FAILED_<sprite=1>_<sprite=1>");
    EXPECT_EQ(Label("titleText").Markup(), "SHORT_OF_<sprite=1>");
    popup.Hide();

    popup.RequestConfirm({.textKey = "KEEP_@"});
    EXPECT_TRUE(popup.CancelButton()->GetNode().ActiveSelf());
    EXPECT_EQ(ConfirmCaption(), ownCaption) << "an earlier caption does not stick";
    EXPECT_EQ(Label("titleText").Markup(), ownTitle) << "nor an earlier heading";
    EXPECT_EQ(Message(), "KEEP_@") << "no symbol leaves the @ in place";
}

TEST_F(ConfirmationTest, HidingPutsTheSortingAndButtonOrderBack) {
    popup.RequestConfirm({.textKey = "CONFIRM_DELETE_ACCOUNT_TEXT", .sortingOrder = 1005});
    // On the right side the confirm button is first among its siblings, and closing puts it back
    // to second.
    popup.SetConfirmButtonToRightSide(true);
    EXPECT_EQ(popup.GetCanvas()->SortingOrder(), 1005);
    EXPECT_EQ(popup.ConfirmButton()->GetNode().SiblingIndex(), 0u);
    Answer(popup.CancelButton());
    EXPECT_EQ(popup.GetCanvas()->SortingOrder(), ConfirmationPopup::kHiddenSortingOrder);
    EXPECT_EQ(popup.ConfirmButton()->GetNode().SiblingIndex(), 1u);
}

namespace {

class ToastTest : public veloria::testing::WindowsTest {
protected:
    ToastTest() : toast(*Build("ui/toast_message").GetComponent<InGameToastMessage>()) {}
    std::string Text() {
        return toast.GetNode().FindDeep("message")->GetComponent<engine::Label>()->PlainText();
    }
    InGameToastMessage& toast;
};

}  // namespace

TEST_F(ToastTest, MessagesShowOneAtATimeAndNeverTwiceInARow) {
    toast.ShowMessage(Type::ConnectionLost, engine::Seconds{4});
    toast.ShowMessage(Type::ConnectionLost, engine::Seconds{4});
    toast.ShowMessage(Type::DiskIsFull, engine::Seconds{3});
    toast.ShowMessage(Type::DiskIsFull, engine::Seconds{3});
    EXPECT_EQ(toast.Showing(), Type::ConnectionLost);
    EXPECT_EQ(Text(), "CONNECTION_LOST");
    // Of the four calls, the second repeats the message showing and the fourth the one waiting, so
    // one shows and one waits.
    EXPECT_EQ(toast.WaitingCount(), 1u) << "a message showing or waiting is not queued again";

    // The 4 s asked for plus 0.7 s for sliding in and out; the next Play allows 3 s plus 0.8 s.
    Play(4.7f);
    EXPECT_EQ(toast.Showing(), Type::DiskIsFull) << "the next waits until the first has slid out";
    EXPECT_EQ(Text(), "NO_DISK_SPACE");
    Play(3.8f);
    EXPECT_FALSE(toast.IsShowing());
    EXPECT_FALSE(toast.GetNode().FindDeep("Toast")->ActiveSelf());

    // Much later the same news shows again, on a free banner.
    toast.ShowMessage(Type::DiskIsFull, engine::Seconds{3});
    EXPECT_EQ(toast.Showing(), Type::DiskIsFull);
}

TEST_F(ToastTest, TheBannerRisesFromBelowTheBottomEdge) {
    auto& banner = *toast.GetNode().FindDeep("Toast")->GetComponent<engine::RectTransform>();
    toast.ShowMessage(Type::LowMemory, engine::Seconds{2});
    // Y grows downwards and the banner rests at 0, so an offset of its own height puts it just out
    // of sight.
    EXPECT_FLOAT_EQ(banner.AnchoredPosition().y, banner.Size().y) << "starts just below the screen";
    // 0.35 s is enough for the slide to end exactly at rest.
    Play(0.35f);
    EXPECT_FLOAT_EQ(banner.AnchoredPosition().y, 0);
}
