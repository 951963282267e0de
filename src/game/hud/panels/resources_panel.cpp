/*
 * Fills the coin, gem and level labels and keeps them current from the player data's update
 * events, and runs a menu strip that folds out and back. Presses of the menu button and of the
 * entries all go through Toggle, which flips the open state and replaces the last sequence with
 * one towards the new targets. Labels and menu parts that are not set are skipped.
 */
#include "game/hud/panels/resources_panel.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/startup/player/player_data.h"

#include <string>

namespace veloria {

VELORIA_COMPONENT(ResourcesPanel);
VELORIA_COMPONENT(ButtonsMenu);

void ResourcesPanel::OnStart() {
    // The labels are filled from the current data first, so they are right before any update
    // arrives.
    if (_softMoneyText) _softMoneyText->SetText(GetShortNumber(PlayerData::SoftMoney()));
    if (_hardMoneyText)
        _hardMoneyText->SetText(GetShortNumber(static_cast<std::int64_t>(PlayerData::HardMoney())));
    ShowLevel();
    PlayerData::OnHardMoneyUpdate().Subscribe(*this, [this](std::int32_t gems) {
        if (_hardMoneyText) _hardMoneyText->SetText(GetShortNumber(static_cast<std::int64_t>(gems)));
    });
    PlayerData::OnSoftMoneyUpdate().Subscribe(*this, [this](std::int64_t coins) {
        if (_softMoneyText) _softMoneyText->SetText(GetShortNumber(coins));
    });
    // The event's two numbers are ignored: ShowLevel reads the level from the player data again.
    PlayerData::OnLevelUpdate().Subscribe(*this, [this](std::int32_t, std::int32_t) { ShowLevel(); });
}

void ResourcesPanel::ShowLevel() {
    // The stored level counts from zero, so level 0 reads "lvl 1".
    if (_expLvlText) _expLvlText->SetText("lvl " + std::to_string(PlayerData::CurrentLevel() + 1));
}

namespace {
constexpr engine::Seconds kFoldTime{0.4};
constexpr float kOpenX = -40;
}  // namespace

void ButtonsMenu::OnStart() {
    // Must be read before Toggle first moves the strip, since this is the place it folds back to.
    if (_RT) _defaultPosX = _RT->AnchoredPosition().x;
    _buttons = GetNode().GetComponentsInChildren<engine::Button>(true);
    // Left in the list, the menu button would toggle twice a press and end where it began.
    std::erase(_buttons, _menuButton);
    for (engine::Button* button : _buttons) button->Clicked.Subscribe(*this, [this] { Toggle(); });
    if (_menuButton) _menuButton->Clicked.Subscribe(*this, [this] { Toggle(); });
}

void ButtonsMenu::Toggle() {
    if (!_isOpen) {
        _btnCount = 0;
        for (engine::Button* button : _buttons) _btnCount += button->GetNode().ActiveSelf() ? 1 : 0;
        if (_btnCount > 1 && _content) _content->MarkDirty();
    }
    _isOpen = !_isOpen;
    auto& tweens = GetRuntime().GetTweens();
    _sequence.Kill();
    engine::Sequence sequence = tweens.NewSequence(*this);
    bool first = true;
    // The first part that is present is appended and the others join it, so they move together
    // over the same 0.4 seconds whichever of them is missing.
    auto add = [&](engine::Tween tween) {
        if (first)
            sequence.Append(tween);
        else
            sequence.Join(tween);
        first = false;
    };
    if (_menuButtonImage)
        add(engine::tween::Rotate(tweens, _menuButtonImage->GetNode(), _isOpen ? 180.0f : 0.0f, kFoldTime));
    if (_questSceneButtonsBlockRT) {
        const float scale = _isOpen ? 0.0f : 1.0f;
        add(engine::tween::Scale(tweens, _questSceneButtonsBlockRT->GetNode(), {scale, scale}, kFoldTime));
    }
    if (_RT) {
        const float y = _RT->AnchoredPosition().y;
        add(engine::tween::MoveAnchored(tweens, *_RT, {_isOpen ? kOpenX : _defaultPosX, y}, kFoldTime));
    }
    sequence.OnComplete([this] { AnimationFinished.Raise(); });
    _sequence = sequence;
}

}  // namespace veloria
