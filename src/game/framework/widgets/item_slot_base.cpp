/*
 * Wires a row's two purchase buttons to the virtual press hooks and keeps its slider, badge,
 * culling and sound state. OnStart must run before presses reach the hooks. During a hold,
 * PlaySound turns levels into cues for the sink and raises the pitch, and the button's stop signal
 * brings StopSound, which resets both for the next hold. Graphics to cull are looked up by name
 * once, on start or at the first ChangeCulling, whichever comes first.
 */
#include "game/framework/widgets/item_slot_base.h"

#include "engine/data/component_registry.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/widgets/long_press_button.h"

#include <fmt/format.h>

#include <algorithm>

namespace veloria {

void ItemSlotBase::OnStart() {
    // A second run would subscribe StopSound to each button again.
    if (_wired) return;
    _wired = true;
    if (!_rt) _rt = GetNode().GetComponent<engine::RectTransform>();
    // Until this runs, ChangeIndicatorVisibility has no effect and NotificationEnabled reads
    // false.
    if (_indicatorRect) _indicator = &_indicatorRect->GetNode();
    ResolveCulling();
    WireButton(_purchaseBySoftButton, false);
    WireButton(_purchaseByHardButton, true);
}

void ItemSlotBase::WireButton(LongPressButton* button, bool isHard) {
    if (!button) return;
    _stopSubscriptions.push_back(button->OnStopPressing.Subscribe(*this, [this] { StopSound(); }));
    // OnClick and OnRelease overwrite by default, so these replace actions set on the button
    // earlier. Capturing isHard lets both buttons share one pair of hooks.
    button->OnClick([this, isHard] { OnStartPressing(isHard); });
    button->OnRelease([this, isHard] { OnEndPressing(isHard); });
}

void ItemSlotBase::OnEnable() {
    // Running tweens on the node are killed first, so they cannot overwrite what an OnEndScaleSlot
    // override sets.
    GetRuntime().GetTweens().KillTarget(&GetNode());
    OnEndScaleSlot();
}

void ItemSlotBase::OnDisable() { GetRuntime().GetTweens().KillTarget(&GetNode()); }

void ItemSlotBase::OnDestroy() {
    for (auto& subscription : _stopSubscriptions) subscription.Dispose();
    _stopSubscriptions.clear();
    // The button actions capture this row, so they are emptied before it goes.
    for (LongPressButton* button : {_purchaseBySoftButton, _purchaseByHardButton}) {
        if (!button) continue;
        button->RemoveAllOnClick();
        button->RemoveAllOnRelease();
    }
    GetRuntime().GetTweens().KillTarget(&GetNode());
}

void ItemSlotBase::ChangeIndicatorVisibility(bool isVisible) {
    if (_hasIndicator && _indicator) _indicator->SetActive(isVisible);
}

void ItemSlotBase::ResolveCulling() {
    if (_culledResolved) return;
    // Set before the search: names that match nothing, or are added later, are not looked up
    // again.
    _culledResolved = true;
    for (const auto& name : _graphicNames) {
        if (engine::Node* node = GetNode().FindDeep(name)) {
            if (auto* graphic = node->GetComponent<engine::Graphic>()) _graphicToCull.push_back(graphic);
        }
    }
}

void ItemSlotBase::ChangeCulling(bool isCulling) {
    ResolveCulling();
    for (engine::Component* graphic : _graphicToCull) graphic->SetEnabled(!isCulling);
}

bool ItemSlotBase::IsCulled() const {
    // Also true when the list is empty, as none_of is for an empty range.
    return std::ranges::none_of(_graphicToCull, [](const engine::Component* g) { return g->Enabled(); });
}

void ItemSlotBase::Play(const SoundCue& cue) {
    if (_soundSink) _soundSink(cue);
}

void ItemSlotBase::PlaySound(int level) {
    // The flag lets the loop start once per hold. Level 999 can start it, level 1000 cannot.
    if (level < kLoopingSoundLevelLimit && !_isPlayingSound) {
        Play({_pressSoundName, false, true, true});
        _isPlayingSound = true;
    }
    // Level 200 plays the edge sound (200 % 100 = 0), level 250 does not.
    if (level % kLvlInterval == 0) Play({_edgeNumSound, true, false, false});
    _longTapPitch = std::min(kMaxPitch, _longTapPitch + kPitchStep);
}

void ItemSlotBase::StopSound() {
    // No cue is sent here; the change shows through IsPlayingSound and LongTapPitch.
    _isPlayingSound = false;
    _longTapPitch = 1;
}

void ItemSlotBase::SetSliderValue(int currentLvl) {
    // Level 250 fills 50 / 100 = 0.5 of the bar; the cast avoids integer division, which would
    // give 0.
    if (_slider) _slider->SetFillAmount(static_cast<float>(currentLvl % kLvlInterval) / kLvlInterval);
    if (_particleSystem) {
        _particleSystem->Stop(true);
        _particleSystem->Play();
    }
    // Integer division finds the block: 250 gives 2 * 100 + 100 = 300. Level 300 already opens the
    // next block, showing 400 with an empty bar.
    const int blockEnd = currentLvl / kLvlInterval * kLvlInterval + kLvlInterval;
    if (_maxLvlText) _maxLvlText->SetText(fmt::format("{} lvl", blockEnd));
    if (_lvlText) _lvlText->SetText(fmt::format("lvl {}", currentLvl));
}

void ItemSlotBase::AdjustSlotSize(bool isBlocked) {
    if (!_rt) return;
    _rt->SetSizeDelta({_rt->SizeDelta().x, isBlocked ? kSlotNotPurchasedHeight : kSlotPurchasedHeight});
}

std::string ItemSlotBase::Title() const { return _title ? _title->PlainText() : std::string(); }

bool ItemSlotBase::NotificationEnabled() const { return _indicator && _indicator->ActiveSelf(); }

engine::RectTransform* ItemSlotBase::SoftButtonRT() const {
    return _purchaseBySoftButton ? _purchaseBySoftButton->GetNode().GetComponent<engine::RectTransform>()
                                 : nullptr;
}

bool ItemSlotBase::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext&,
                                std::string&) {
    if (key != "cull") return false;
    // Child names, comma separated: the graphics switched off while the row is scrolled out of view.
    std::string_view rest = value;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        // Without a comma substr takes the whole rest. Spaces are not trimmed, so "a, b" yields
        // "a" and " b".
        _graphicNames.emplace_back(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return true;
}

VELORIA_COMPONENT(ItemSlotBase);

}  // namespace veloria
