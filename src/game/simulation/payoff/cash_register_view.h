#pragma once

#include "engine/core/ref.h"
#include "game/framework/seams/i_money_holders.h"
#include "game/simulation/payoff/i_cash_register.h"
#include "game/simulation/stations/workplace_view.h"

#include <cstdint>
#include <memory>

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace veloria {

class GainAnimation;
class PayoffQueue;

/// The cash register: it takes served customers from its line one at a time, counts a short service down on
/// its circle and pays each customer's service to the player, once.
class CashRegisterView final : public WorkplaceView, public ICashRegister, public ISavedCoinsHolder {
public:
    CashRegisterView();
    ~CashRegisterView() override;
    [[nodiscard]] const char* TypeName() const override { return "CashRegisterView"; }

    void Initialize(IEquipment& model) override;
    void TryRegisterCustomer(ICustomer& customer) override;
    /// Pays the customer at the counter now and frees the register.
    void ForceStopWork() override;
    /// Pays a customer whom the salon sends home on the way to, in the line of or at the counter.
    void SettleUp(ICustomer& customer);

    // ICashRegister
    [[nodiscard]] ICustomerQueue* PayoffQueue() override;
    [[nodiscard]] const IEquipmentProperty* TipsProperty() const override;
    [[nodiscard]] bool IsAvailable() const override;

    // ISavedCoinsHolder
    [[nodiscard]] const engine::ReadOnlyProperty<std::int32_t>& SavedCoins() const override {
        return _savedMoney;
    }
    void TryCollectMoney(std::function<void()> onCollected) override;

    /// The countdown of the customer at the counter, 1 to 0; 0 when nobody pays.
    [[nodiscard]] float CircleFill() const { return _fill; }
    [[nodiscard]] bool IsIconShown() const;

protected:
    void SetIsBusyCondition() override;
    /// The register's own countdown serves; the workplace timer does not run here.
    engine::Task<> Timer(engine::CancellationToken) override { co_return; }

private:
    engine::Task<> ProcessCustomerAsync(ICustomer& customer, engine::CancellationToken token);
    /// The countdown is over: the customer pays and the register is free again.
    void FinishProcessing(ICustomer& customer);
    void PayOff(ICustomer& customer);
    void OnCollectMoney(std::int64_t money);
    void ShowUI();
    void HideUI();
    void UpdateView(float amount);
    void OnChangeApplicationState();
    void BuildFeedback();

    std::unique_ptr<veloria::PayoffQueue> _queue;
    engine::Property<std::int32_t> _savedMoney{0};
    engine::Ref<engine::Node> _icon;
    engine::Ref<engine::Image> _circle;
    engine::Ref<GainAnimation> _gainAnimation;
    std::optional<engine::CancellationSource> _countdown;
    float _fill = 0;
};

}  // namespace veloria
