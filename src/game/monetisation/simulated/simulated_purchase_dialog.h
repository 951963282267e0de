#pragma once

#include "game/monetisation/simulated/one_answer_popup.h"
#include "platform/purchase_dialog.h"

#include <boost/describe/class.hpp>

namespace engine {
class Label;
}

namespace veloria {

/// The desktop store's buy-or-cancel card: the product, its price and kind, and a plain note that the store
/// is simulated and moves no money. Anything but Buy is a cancel.
class SimulatedPurchaseDialog : public OneAnswerPopup<bool>, public platform::IPurchaseDialog {
public:
    [[nodiscard]] const char* TypeName() const override { return "SimulatedPurchaseDialog"; }
    void Open(const platform::Product& product, std::function<void(bool buy)> answer) override;
    void Close() override { Withdraw(); }
    using PopupWindow::Open;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Label* _productText = nullptr;
    engine::Label* _priceText = nullptr;
    engine::RectTransform* _consumableKind = nullptr;
    engine::RectTransform* _permanentKind = nullptr;
    engine::RectTransform* _subscriptionKind = nullptr;
    engine::Label* _daysText = nullptr;
    engine::Button* _buyButton = nullptr;
    engine::Button* _cancelButton = nullptr;

    BOOST_DESCRIBE_CLASS(SimulatedPurchaseDialog, (OneAnswerPopup<bool>), (), (),
                         (_productText, _priceText, _consumableKind, _permanentKind, _subscriptionKind,
                          _daysText, _buyButton, _cancelButton))
};

}  // namespace veloria
