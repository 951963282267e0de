/*
 * Keeps a toggle's state, its two graphics and its group in step. A toggle belongs to its group's
 * list only while enabled, and one that turns on reports to `TurnedOn`, which switches the others
 * off.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/node.h"

#include <algorithm>

namespace engine {

void Toggle::SetIsOn(bool on) {
    // `Active` finds listed toggles only, so a disabled toggle can still be turned off.
    if (!on && _isOn.Value() && _group && !_group->AllowSwitchOff() && _group->Active() == this) {
        // The group's last one on stays on; only another toggle of the group can take over.
        return;
    }
    _isOn = on;
    Show();
    if (on && _group) _group->TurnedOn(*this);
}

void Toggle::SetGraphics(Node* onGraphic, Node* offGraphic) {
    _onGraphic = onGraphic;
    _offGraphic = offGraphic;
    Show();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group.Get() == group) return;
    if (_group) _group->Remove(*this);
    _group = group;
    // A toggle that is not active yet joins later, in `OnEnable`.
    if (group && IsActiveAndEnabled()) group->Add(*this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!_interactable) return;
    SetIsOn(!_isOn.Value());
}

void Toggle::OnEnable() {
    if (_group) _group->Add(*this);
    Show();
}

void Toggle::OnDisable() {
    if (_group) _group->Remove(*this);
}

void Toggle::Show() {
    if (_onGraphic) _onGraphic->SetActive(_isOn.Value());
    if (_offGraphic) _offGraphic->SetActive(!_isOn.Value());
}

Toggle* ToggleGroup::Active() const {
    for (const auto& toggle : _toggles) {
        if (toggle && toggle->IsOn().Value()) return toggle.Get();
    }
    return nullptr;
}

void ToggleGroup::Add(Toggle& toggle) {
    // Dropping dead references here and in `Remove` keeps the list from growing as toggles are
    // destroyed.
    std::erase_if(_toggles, [](const Ref<Toggle>& t) { return !t; });
    if (std::find(_toggles.begin(), _toggles.end(), Ref<Toggle>(toggle)) == _toggles.end())
        _toggles.emplace_back(toggle);
    // A newcomer that is already on wins over the one that was on before.
    if (toggle.IsOn().Value()) TurnedOn(toggle);
}

void ToggleGroup::Remove(Toggle& toggle) {
    std::erase_if(_toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
    // Copied: a listener of a toggle turning off may change the group.
    const auto toggles = _toggles;
    for (const auto& other : toggles) {
        if (!other || other.Get() == &toggle || !other->IsOn().Value()) continue;
        // Written directly because `SetIsOn` could refuse to turn off the group's active toggle.
        other->_isOn = false;
        other->Show();
    }
}

}  // namespace engine
