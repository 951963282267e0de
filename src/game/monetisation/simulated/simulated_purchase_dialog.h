#pragma once

#include "game/framework/windows/popup_window.h"
#include "platform/purchase_dialog.h"

#include <boost/describe/class.hpp>

#include <functional>

namespace engine {
class Label;
}

namespace veloria {

/// The desktop store's buy-or-cancel card: the product, its price and kind, and a plain note that the store
/// is simulated and moves no money. Closing it in any way other than Buy is a cancel.
class SimulatedPurchaseDialog : public PopupWindow, public platform::IPurchaseDialog {
public:
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Others; }
    [[nodiscard]] const char* TypeName() const override { return "SimulatedPurchaseDialog"; }

    void Open(const platform::Product& product, std::function<void(bool buy)> answer) override;
    void Close() override;
    void Hide() override;
    using PopupWindow::Open;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Answer(bool buy);

    std::function<void(bool)> _answer;
    engine::Label* _productText = nullptr;
    engine::Label* _priceText = nullptr;
    engine::RectTransform* _consumableKind = nullptr;
    engine::RectTransform* _permanentKind = nullptr;
    engine::RectTransform* _subscriptionKind = nullptr;
    engine::Label* _daysText = nullptr;
    engine::Button* _buyButton = nullptr;
    engine::Button* _cancelButton = nullptr;

    BOOST_DESCRIBE_CLASS(SimulatedPurchaseDialog, (PopupWindow), (), (),
                         (_productText, _priceText, _consumableKind, _permanentKind, _subscriptionKind,
                          _daysText, _buyButton, _cancelButton))
};

}  // namespace veloria
