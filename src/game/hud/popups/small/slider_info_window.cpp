/*
 * Places a bubble and its tail next to a checkpoint, fills the bubble with the lootbox's rewards
 * or a collected message, and closes it on a press outside. Open does the measuring and filling
 * before it hands over to the base window's Open. From then on OnUpdate watches the pointers each
 * frame and calls Hide. The two share _openedThisFrame, which keeps the opening press from closing
 * the window.
 */
#include "game/hud/popups/small/slider_info_window.h"

#include "engine/app/application.h"
#include "engine/data/component_registry.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/localization/localize.h"
#include "game/hud/popups/popup_texts.h"

#include <algorithm>

namespace veloria {

VELORIA_COMPONENT(SliderInfoWindow);

namespace {

constexpr float kRightPivot = 0.75f;
constexpr float kLeftPivot = 0.25f;
constexpr float kCentrePivot = 0.5f;

}  // namespace

bool SliderInfoWindow::SetAttribute(std::string_view key, std::string_view value,
                                    engine::BuildContext& context, std::string& error) {
    if (key != "icons") return false;
    return ReadRewardIcons(value, context, _icons, error);
}

void SliderInfoWindow::OnCreate() {
    PopupWindow::OnCreate();
    // The runtime's own input comes first, then the application's. With neither, _input stays null
    // and OnUpdate never closes the bubble.
    _input = GetRuntime().Find<engine::Input>();
    if (!_input) {
        if (auto* application = GetRuntime().Find<engine::Application>()) _input = &application->GetInput();
    }
}

// Chooses which part of the bubble sits on the point, so that it leans away from a near edge. On a
// canvas 1080 wide with a bubble of 600, x = 900 would reach 1200, so the pivot is 0.75 and the
// bubble spans 450 to 1050; x = 200 would start at -100, so 0.25 gives 50 to 650. The right edge
// is tested first and wins when both overflow.
float SliderInfoWindow::PivotX(float x, float bubbleWidth, float canvasWidth) {
    if (x + bubbleWidth / 2 > canvasWidth) return kRightPivot;
    if (x - bubbleWidth / 2 < 0) return kLeftPivot;
    return kCentrePivot;
}

engine::RectTransform* SliderInfoWindow::CanvasRect() const {
    return GetNode().GetComponent<engine::RectTransform>();
}

// The direct children of the pool in their own order, which is the order rewards fill them; empty
// when there is no pool. The pointers are borrowed from the scene.
std::vector<engine::Node*> SliderInfoWindow::Slots() const {
    std::vector<engine::Node*> slots;
    if (_slotsPool)
        for (const auto& child : _slotsPool->GetNode().Children()) slots.push_back(child.get());
    return slots;
}

void SliderInfoWindow::Open(engine::RectTransform* checkpoint, LootBoxType type, int daysLeft,
                            bool collected) {
    if (!checkpoint) return;
    // Measured in the checkpoint's canvas, which is laid out now; this one, hidden until now, may not be yet.
    // Both are laid out on the same reference size.
    auto* canvas = checkpoint->GetNode().GetComponentInParent<engine::Canvas>();
    const engine::Rect area = canvas ? canvas->RootCanvas().LocalRect() : engine::Rect{0, 0, 1080, 1920};
    // Subtracting the area's origin turns the centre into a distance from the canvas corner, which
    // is what the {0, 0} anchors below expect. With an origin of (-540, -960), a centre at (0, 0)
    // becomes (545, 990) once the offset is added.
    const engine::Vec2 point =
        checkpoint->CanvasRect().Center() - engine::Vec2{area.x, area.y} + kPointOffset;
    // Over the upper half the bubble hangs below the checkpoint, over the lower half it stands above it.
    const bool above = point.y < area.height / 2;
    const float tailHeight = _tailRectTransform ? _tailRectTransform->DeclaredSize().y : 0.0f;
    if (_tailRectTransform) {
        _tailRectTransform->SetAnchors({0, 0}, {0, 0});
        _tailRectTransform->SetAnchoredPosition(point);
    }
    if (_bubble) {
        const float pivotX = PivotX(point.x, _bubble->DeclaredSize().x, area.width);
        _bubble->SetAnchors({0, 0}, {0, 0});
        _bubble->SetPivot({pivotX, above ? 0.0f : 1.0f});
        // Half the tail's height separates the bubble from the point. For y = 990 on a height of
        // 1920 and a tail of 40, the bubble hangs with its top edge at 970.
        _bubble->SetAnchoredPosition({point.x, above ? point.y + tailHeight / 2 : point.y - tailHeight / 2});
    }

    const auto slots = Slots();
    // All slots are switched off first, so rewards from an earlier opening cannot remain; the
    // collected case relies on this too.
    for (engine::Node* slot : slots) slot->SetActive(false);
    std::size_t used = 0;
    if (collected) {
        if (_text) _text->SetText(Localize("DAILY_REWARD_SCALE_COLLECTED"));
    } else {
        // This branch needs Inject to have run; the collected one does not read _contents.
        const auto contents = _contents->Contents(type);
        for (const auto& reward : contents) {
            // Rewards beyond the number of slots are not shown.
            if (used == slots.size()) break;
            engine::Node& slot = *slots[used++];
            slot.SetActive(true);
            if (auto* icon = slot.FindDeep("Icon")) {
                if (auto* image = icon->GetComponent<engine::Image>())
                    image->SetSprite(IconOf(_icons, reward.GetRewardType()));
            }
            if (auto* amount = slot.FindDeep("Amount")) {
                if (auto* label = amount->GetComponent<engine::Label>())
                    label->SetText("x" + GetShortNumber(reward.NumData(), 1000));
            }
        }
        if (_text)
            _text->SetText(
                ReplaceEvery(Localize("DAILY_REWARD_SCALE_UNCOLLECTED"), "*", std::to_string(daysLeft)));
    }
    if (_slotsPool) _slotsPool->GetNode().SetActive(used > 0);
    _openedThisFrame = true;
    PopupWindow::Open("");
}

void SliderInfoWindow::Hide() {
    if (IsHidden()) return;
    PopupWindow::Hide();
}

void SliderInfoWindow::OnUpdate() {
    if (IsHidden() || !_input || !_bubble) return;
    // Skips the first update after opening, then clears the flag so that later presses count.
    if (std::exchange(_openedThisFrame, false)) return;
    for (const auto& pointer : _input->Pointers()) {
        if (!pointer.pressed) continue;
        // The pointer is converted into this node's local space before the test. One press outside
        // is enough to close; presses inside leave the bubble open.
        if (!_bubble->Contains(GetNode().InverseTransformPoint(pointer.position))) {
            Hide();
            return;
        }
    }
}

}  // namespace veloria
