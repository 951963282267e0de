/*
 * Shows either the locker or the details panel of a locked area: `Open` fills the panel and swaps
 * it in, `Hide` swaps the locker back. Both follow the camera zoom, whichever of them is visible,
 * so they keep the same scale across a swap.
 */
#include "game/hud/popups/small/area_block_window.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/window_events.h"
#include "game/framework/input/input_controller.h"
#include "game/framework/localization/localize.h"
#include "game/hud/popups/popup_texts.h"

#include <algorithm>

namespace veloria {

VELORIA_COMPONENT(AreaBlockWindow);

float AreaBlockWindow::ScaleForZoom(float cameraSize) {
    // A size of 20 gives 20 * 0.5 / 10 = 1.0 and 30 gives 1.5; below 20 the scale stays at 1.0,
    // and from 35 on at 1.75.
    return std::clamp(cameraSize * 0.5f / 10.0f, kSmallestScale, kLargestScale);
}

void AreaBlockWindow::OnCreate() {
    EventsHolder<OnCloseLocalPopup>::Subscribe(*this, &AreaBlockWindow::OnLocalPopupClosed);
}

void AreaBlockWindow::OnStart() {
    InputController::OnZoomChanged().Subscribe(*this, [this](float size) { ApplyZoom(size); });
    if (_contentRT) _contentRT->GetNode().SetActive(false);
}

void AreaBlockWindow::OnDestroy() {
    EventsHolder<OnCloseLocalPopup>::Unsubscribe(*this, &AreaBlockWindow::OnLocalPopupClosed);
}

void AreaBlockWindow::ApplyZoom(float cameraSize) {
    const float scale = ScaleForZoom(cameraSize);
    if (_contentRT) _contentRT->GetNode().SetLocalScale({scale, scale});
    if (_lockerRT) _lockerRT->GetNode().SetLocalScale({scale, scale});
}

void AreaBlockWindow::Open(const engine::SpriteFrame* areaSprite, const std::string& areaId,
                           int levelRequire) {
    if (_lockerRT) _lockerRT->GetNode().SetActive(false);
    if (_areaIcon) _areaIcon->SetSprite(areaSprite);
    if (_areaNameText) _areaNameText->SetText(Localize(areaId));
    // The asterisks are removed from the text because the level is written to a label of its own.
    if (_requiredText) _requiredText->SetText(ReplaceEvery(Localize("AREA_BLOCK_WINDOW"), "*", ""));
    // Players count levels from 1, so a stored 4 is shown as "5".
    if (_lvlText) _lvlText->SetText(std::to_string(levelRequire + 1));
    // Covers an opening before the first zoom change has been reported.
    ApplyZoom(InputController::CurrentZoom());
    if (_contentRT) _contentRT->GetNode().SetActive(true);
}

void AreaBlockWindow::Hide() {
    // The close event can also arrive while this object is inactive; nothing is switched then.
    if (!GetNode().ActiveInHierarchy()) return;
    if (_lockerRT) _lockerRT->GetNode().SetActive(true);
    if (_contentRT) _contentRT->GetNode().SetActive(false);
}

}  // namespace veloria
