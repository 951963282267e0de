#pragma once

#include "engine/core/ref.h"
#include "engine/reactive/property.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

#include <vector>

namespace engine {

class ToggleGroup;

/// A switch that a tap turns on and off, showing one node while on and another while off. In a group only one
/// is on at a time, as radio buttons are.
class Toggle : public Component, public ClickHandler {
public:
    [[nodiscard]] const char* TypeName() const override { return "Toggle"; }

    [[nodiscard]] const ReadOnlyProperty<bool>& IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// Shown while on and while off; either may be null.
    void SetGraphics(Node* onGraphic, Node* offGraphic);
    void SetGroup(ToggleGroup* group);
    [[nodiscard]] ToggleGroup* Group() const { return _group.Get(); }

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Show();

    Property<bool> _isOn{false};
    bool _interactable = true;
    Ref<Node> _onGraphic;
    Ref<Node> _offGraphic;
    Ref<ToggleGroup> _group;
};

/// Keeps at most one of its toggles on; unless switching off is allowed, a tap on the one that is on keeps
/// it on.
class ToggleGroup : public Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "ToggleGroup"; }

    [[nodiscard]] bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }
    /// The toggle that is on, or null.
    [[nodiscard]] Toggle* Active() const;

private:
    friend class Toggle;
    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    void TurnedOn(Toggle& toggle);

    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine
