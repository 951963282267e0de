/*
 * Sells a rest for gems through a popup that covers part of the employee's UI while it is open.
 * Open records and hides the nodes in its way, then raises the canvas. A tap on the buy button
 * checks for a seat, charges the gems, runs the stored action and closes. Hide undoes what Open
 * did, so the recorded nodes and the saved sorting order must stay untouched between the two.
 */
#include "game/simulation/employees/employee_rest_window.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/input/input_controller.h"
#include "game/framework/localization/localization.h"
#include "game/framework/rewards/reward_type.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"

#include <algorithm>
#include <string>
#include <utility>

namespace veloria {

void EmployeeRestWindow::OnCreate() {
    EventsHolder<OnCloseLocalPopup>::Subscribe(*this, [this](const OnCloseLocalPopup&) { Hide(); });
    if (_buyButton) _buyButton->Clicked.Subscribe(*this, [this] { OnClick(); });
}

std::string EmployeeRestWindow::PriceText() const { return _price ? _price->PlainText() : std::string(); }

void EmployeeRestWindow::OnStart() {
    InputController::OnZoomChanged().Subscribe(*this, [this](float size) { ChangeScale(size); });
    // Applied by hand so the popup has the right size before the zoom next changes.
    ChangeScale(InputController::CurrentZoom());
}

// `_bills` is read without a check, so Inject must come before a price is shown or charged.
int EmployeeRestWindow::GetCost() const { return _bills->IsPayer().Value() ? kPayerCost : kCost; }

bool EmployeeRestWindow::IsShown() const { return GetNode().ActiveSelf(); }

void EmployeeRestWindow::Open(std::function<void()> onClick, std::vector<engine::Node*> toHide) {
    // Only what shows now comes back on closing: a hidden flow bar stays hidden.
    _objToHide.clear();
    for (engine::Node* node : toHide)
        if (node && node->ActiveSelf()) _objToHide.push_back(node);
    _onClick = std::move(onClick);
    // The gem icon stands beside the price on the button.
    if (_price) _price->SetText(std::to_string(GetCost()));
    if (_description) {
        const int index = GetRuntime().GetRandom().Range(std::int64_t{1}, std::int64_t{kDescriptions});
        // An index of 3 gives the key EMPLOYEE_REST_WINDOW_3; without a localization the key
        // itself is shown.
        const std::string key = "EMPLOYEE_REST_WINDOW_" + std::to_string(index);
        const Localization* localization = Localization::Instance();
        _description->SetText(localization ? localization->GetText(key) : key);
    }
    for (engine::Node* node : _objToHide)
        if (node) node->SetActive(false);
    GetNode().SetActive(true);
    // Open, it draws and takes taps above the salon's other bubbles and markers.
    if (auto* canvas = GetNode().GetComponentInParent<engine::Canvas>()) {
        // Saved only when nothing is saved yet: opening twice would otherwise store the raised
        // order and Hide would leave the canvas on top.
        if (!_raisedFrom) _raisedFrom = canvas->SortingOrder();
        canvas->SetSortingOrder(kOpenSortingOrder);
    }
}

void EmployeeRestWindow::OnClick() {
    // A full sofa costs nothing: the player is told instead of paying for a rest that cannot happen.
    if (_hasFreeSeat && !_hasFreeSeat()) {
        Hide();
        if (_noSeat) _noSeat();
        return;
    }
    // A failed purchase leaves the window open and the action unrun, so the player can try again.
    if (!PlayerData::TryPurchaseByHard(GetCost(), "employee_rest", {}, false, false)) {
        EventsHolder<OnFailedPurchase>::Invoke({.CurrencyType = CurrencyType::Hard});
        return;
    }
    // Runs a copy, because the action may call Open again and replace `_onClick` while it is still
    // executing.
    auto action = _onClick;
    if (action) action();
    Hide();
}

void EmployeeRestWindow::Hide() {
    if (!IsShown()) return;
    GetNode().SetActive(false);
    // The exchange empties the saved order, so the next Open reads the canvas afresh.
    if (auto* canvas = GetNode().GetComponentInParent<engine::Canvas>(); canvas && _raisedFrom)
        canvas->SetSortingOrder(*std::exchange(_raisedFrom, std::nullopt));
    for (engine::Node* node : _objToHide)
        if (node) node->SetActive(true);
}

void EmployeeRestWindow::ChangeScale(float cameraSize) {
    if (!_contentRT) return;
    // A size of 30 gives scale 1; sizes below 24 stay at 0.8 and sizes above 42 at 1.4.
    const float a = std::clamp(cameraSize * 0.5f / 15, 0.8f, 1.4f);
    _contentRT->GetNode().SetLocalScale({a, a});
}

VELORIA_COMPONENT(EmployeeRestWindow);

}  // namespace veloria
