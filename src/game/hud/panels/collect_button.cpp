/*
 * Slides the button in or out as tips come and go, and raises OnCollectAllCoins when it is
 * pressed. Tip changes, a placed unlocker and level changes lead to Refresh, which does nothing
 * until IsEnabled holds; Show and Hide then check _shown and hand the movement to Slide.
 */
#include "game/hud/panels/collect_button.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/simulation_events.h"
#include "game/framework/seams/i_salon_tips.h"
#include "game/startup/player/player_data.h"

namespace veloria {

VELORIA_COMPONENT(CollectButton);

namespace {
constexpr engine::Seconds kSlideTime{0.3};
}

bool CollectButton::IsEnabled() const {
    const bool hasUnlocker = _salon->HasGainedEquipment(UNLOCKER_ID);
    return hasUnlocker || PlayerData::CurrentLevel() >= THRESHOLD_LEVEL;
}

void CollectButton::OnStart() {
    if (_collectButton)
        _collectButton->Clicked.Subscribe(*this, [] { EventsHolder<OnCollectAllCoins>::Invoke({}); });
    _salon->HasTipsToCollect().Subscribe(*this, [this](bool hasTips) { Refresh(hasTips); });
    // Placing the unlocker can make IsEnabled true while tips are already waiting, so the current
    // value is read here instead of waiting for the next tip change.
    _salon->OnWorkplacePlaced().Subscribe(*this, [this](const std::string& id) {
        if (id == UNLOCKER_ID) Refresh(_salon->HasTipsToCollect().Value());
    });
    PlayerData::OnLevelUpdate().Subscribe(*this, [this](std::int32_t, std::int32_t) {
        if (PlayerData::CurrentLevel() <= THRESHOLD_LEVEL) Refresh(_salon->HasTipsToCollect().Value());
    });
    // _shown starts true, so this first Hide is not skipped and really moves the button out.
    if (!IsEnabled() || !_salon->HasTipsToCollect().Value()) Hide();
}

void CollectButton::Refresh(bool hasTips) {
    if (!IsEnabled()) return;
    if (hasTips)
        Show();
    else
        Hide();
}

// The state, not the position, says whether the button is in: a show that follows a hide within one slide
// would otherwise see the rest position and be lost while the hide carries on.
void CollectButton::Show() {
    if (!_rectTransform || _shown) return;
    _shown = true;
    // Zero is the shown position and the declared width the hidden one: a button 120 wide goes
    // from x 120 to 0, and Hide runs the other way.
    Slide(_rectTransform->DeclaredSize().x, 0);
}

void CollectButton::Hide() {
    if (!_rectTransform || !_shown) return;
    _shown = false;
    Slide(0, _rectTransform->DeclaredSize().x);
}

void CollectButton::Slide(float from, float to) {
    auto& tweens = GetRuntime().GetTweens();
    // A slide still running would go on writing the position against the new one, so it is stopped
    // before the jump to `from`.
    tweens.KillTarget(_rectTransform);
    const float y = _rectTransform->AnchoredPosition().y;
    _rectTransform->SetAnchoredPosition({from, y});
    engine::tween::MoveAnchored(tweens, *_rectTransform, {to, y}, kSlideTime);
}

}  // namespace veloria
