#pragma once

#include "engine/reactive/property.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"

#include <functional>

namespace veloria {

/// One tab of a window's tab group over the enumeration `T`: shows itself selected or not, a lock marker and
/// a badge, and asks its controller to select it when pressed. Subclasses name their tab and decide badges.
template <class T>
class Tab : public engine::Component {
public:
    [[nodiscard]] virtual T Type() const = 0;
    virtual void ShowNotificator(bool isAvailable) = 0;

    /// Takes the tab's own button over and hides the lock; called once the scene data is in place.
    virtual void Construct() {
        _button = GetNode().template GetComponent<engine::Button>();
        if (_button) {
            _buttonClicks.Dispose();
            _buttonClicks = _button->Clicked.Subscribe(*this, [this] { OnPressed(); });
        }
        if (_locked) _locked->SetActive(false);
    }

    void Setup(const engine::ReadOnlyProperty<T>& currentTab, std::function<void(T)> onTabSelected) {
        _onTabSelected = std::move(onTabSelected);
        currentTab.Subscribe(*this, [this](const T& type) { HandleCurrentTab(type); });
    }

    virtual void OnPressed() {
        if (_onTabSelected) _onTabSelected(Type());
    }

    [[nodiscard]] bool Is(T type) const { return Type() == type; }
    void SetAvailability(bool isAvailable) { GetNode().SetActive(isAvailable); }
    void SetLockState(bool isLocked) {
        if (_locked) _locked->SetActive(isLocked);
    }
    [[nodiscard]] bool IsAvailable() const { return GetNode().ActiveSelf(); }
    [[nodiscard]] bool IsLocked() const { return _locked && _locked->ActiveSelf(); }
    [[nodiscard]] engine::Button* GetButton() const { return _button; }

protected:
    void SetParts(engine::Node* selected, engine::Node* unselected, engine::Node* locked,
                  engine::Node* notificator) {
        _selected = selected;
        _unselected = unselected;
        _locked = locked;
        _notificator = notificator;
    }
    [[nodiscard]] engine::Node* Notificator() const { return _notificator; }

    void HandleCurrentTab(T type) {
        const bool selected = Is(type);
        if (_button) _button->SetInteractable(!selected);
        if (_selected) _selected->SetActive(selected);
        if (_unselected) _unselected->SetActive(!selected);
        if (selected && _notificator) _notificator->SetActive(false);
    }

private:
    engine::Node* _selected = nullptr;
    engine::Node* _unselected = nullptr;
    engine::Node* _locked = nullptr;
    engine::Node* _notificator = nullptr;
    engine::Button* _button = nullptr;
    engine::Subscription _buttonClicks;
    std::function<void(T)> _onTabSelected;
};

}  // namespace veloria
