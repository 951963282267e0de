#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Label;
class Node;
class RectTransform;
}  // namespace engine

namespace veloria {

class IBillsData;
class IRestSeats;

/// The small popup over a tired employee that sends it to rest for a few gems.
class EmployeeRestWindow : public engine::Component {
public:
    static constexpr int kPayerCost = 3;
    static constexpr int kCost = 2;
    static constexpr int kDescriptions = 8;
    /// The overhead canvas's order while the window is open: above the salon's markers.
    static constexpr int kOpenSortingOrder = 30;

    [[nodiscard]] const char* TypeName() const override { return "EmployeeRestWindow"; }
    void Inject(IBillsData& bills) { _bills = &bills; }
    /// Whether a seat for an employee is free; without one, nothing is charged and the bubble says so.
    void SetSeatCheck(std::function<bool()> hasFreeSeat) { _hasFreeSeat = std::move(hasFreeSeat); }
    /// What is shown when the sofa is full: the employee's no-places bubble.
    void SetNoSeatAction(std::function<void()> action) { _noSeat = std::move(action); }

    /// The gems a rest costs: a payer pays a little more.
    [[nodiscard]] int GetCost() const;
    /// Shows the window over the employee, hiding `toHide` while it is open; paying runs `onClick`.
    void Open(std::function<void()> onClick, std::vector<engine::Node*> toHide);
    void OnClick();
    void Hide();
    [[nodiscard]] bool IsShown() const;
    void ChangeScale(float cameraSize);
    [[nodiscard]] engine::Button* BuyButton() const { return _buyButton; }
    [[nodiscard]] std::string PriceText() const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    IBillsData* _bills = nullptr;
    std::function<bool()> _hasFreeSeat;
    std::function<void()> _noSeat;
    std::function<void()> _onClick;
    engine::RectTransform* _contentRT = nullptr;
    engine::Button* _buyButton = nullptr;
    engine::Label* _price = nullptr;
    engine::Label* _description = nullptr;
    std::vector<engine::Node*> _objToHide;
    std::optional<int> _raisedFrom;
    BOOST_DESCRIBE_CLASS(EmployeeRestWindow, (), (), (), (_contentRT, _buyButton, _price, _description))
};

}  // namespace veloria
