/*
 * Runs the counter of a cash register: a customer is registered, a per-frame countdown drains the
 * circle, and the end of it pays the customer and releases the employee. TryRegisterCustomer
 * starts the coroutine, FinishProcessing ends it normally, and ForceStopWork cuts it short. Both
 * endings go through PayOff, which works out the sum and announces it with OnCustomerPaidOff. The
 * current customer and the cancellation source are the shared state that keeps a customer from
 * being paid by both endings. The on-screen parts are optional and are checked before use.
 */
#include "game/simulation/payoff/cash_register_view.h"

#include "engine/core/log.h"
#include "engine/data/template_instantiator.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tasks/scheduler.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/simulation_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/hud/feedback/gain_animation.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/i_equipment_property.h"
#include "game/salon/equipment/workplace_model.h"
#include "game/simulation/employees/i_employee.h"
#include "game/simulation/i_customer.h"
#include "game/simulation/queues/payoff_queue.h"
#include "game/simulation/stations/service_figures.h"
#include "game/simulation/stations/station_services.h"
#include "game/startup/modifiers/modifiers_service.h"

#include <string>

namespace veloria {

namespace {

constexpr const char* kFeedbackTemplate = "salon/stations/cash_register";
// Upper limit on the numbered stand points looked up for the line.
constexpr std::size_t kMaxQueuePoints = 8;

// Stands in when the services offer no day property. The static lives until the program ends, so
// the reference handed to the queue stays valid.
const engine::ReadOnlyProperty<bool>& AlwaysDay() {
    static const engine::Property<bool> kDay{true};
    return kDay;
}

}  // namespace

CashRegisterView::CashRegisterView() = default;

CashRegisterView::~CashRegisterView() = default;

void CashRegisterView::Initialize(IEquipment& model) {
    // The queue doubles as the mark of an earlier call: once it exists, only the base class is
    // initialized again, and the subscriptions and feedback are not doubled.
    const bool first = _queue == nullptr;
    WorkplaceView::Initialize(model);
    if (!first) return;
    std::vector<StandPoint> points;
    for (std::size_t i = 0; i < kMaxQueuePoints; ++i) {
        // Points are numbered from 0 without gaps: if PayoffQueue0, PayoffQueue1 and PayoffQueue3
        // exist, the line gets two places, because the search stops at the missing 2.
        const auto point = Point("PayoffQueue" + std::to_string(i));
        if (!point) break;
        points.push_back({*point, 1});
    }
    auto* workplace = dynamic_cast<IWorkplace*>(&model);
    if (workplace != nullptr) {
        const auto* isDay = Services().isDay;
        _queue = std::make_unique<veloria::PayoffQueue>(std::move(points), isDay ? *isDay : AlwaysDay(),
                                                        *workplace,
                                                        [this](ICustomer& customer) { SettleUp(customer); });
        _queue->Initialize();
    }
    EventsHolder<OnCollectAllCoins>::Subscribe(*this, [this](const OnCollectAllCoins&) {
        if (_savedMoney.Value() > 0) TryCollectMoney({});
    });
    if (IApplicationStateMachine* states = Services().stateMachine)
        states->CurrentState().Subscribe(*this, [this](ApplicationState*) { OnChangeApplicationState(); });
    // A register placed at night has nobody to serve until morning.
    if (const auto* isDay = Services().isDay; isDay && !isDay->Value()) ForceStopWork();
    // Building fills the icon and circle references and activates the feedback node, so hiding has
    // to come after it.
    BuildFeedback();
    HideUI();
}

void CashRegisterView::BuildFeedback() {
    auto* instantiator = GetRuntime().Find<engine::ITemplateInstantiator>();
    engine::Node* built = instantiator ? instantiator->Instantiate(kFeedbackTemplate, GetNode()) : nullptr;
    // Without the template the references stay empty and the register serves and pays with no
    // visible feedback.
    if (built == nullptr) return;
    if (auto* canvas = built->GetComponent<engine::Canvas>()) canvas->SetSpace(engine::Canvas::Space::World);
    // The plan point wins; otherwise the feedback floats 3.2 units above the register's own
    // position.
    const engine::Vec2 anchor =
        Point("PayoffIcon").value_or(GetNode().WorldPosition() + engine::Vec2{0, 3.2f});
    built->SetWorldPosition(anchor);
    if (engine::Node* icon = built->FindDeep("PayoffIcon")) _icon = icon;
    if (engine::Node* circle = built->FindDeep("Circle")) _circle = circle->GetComponent<engine::Image>();
    _gainAnimation = built->GetComponentInChildren<GainAnimation>(true);
    built->SetActive(true);
}

ICustomerQueue* CashRegisterView::PayoffQueue() { return _queue.get(); }

const IEquipmentProperty* CashRegisterView::TipsProperty() const {
    const IEquipment* model = Model();
    return model ? model->GetProperty(EquipmentPropertyType::Tips) : nullptr;
}

bool CashRegisterView::IsAvailable() const {
    const IEquipment* model = Model();
    // A register whose model is no workplace never gets a queue, so it reports itself unavailable
    // even if the equipment is available.
    return model != nullptr && model->IsAvailable() && _queue != nullptr;
}

bool CashRegisterView::IsIconShown() const {
    const engine::Node* icon = _icon.Get();
    return icon != nullptr && icon->ActiveSelf();
}

void CashRegisterView::SetIsBusyCondition() { _isBusy.Set(Customer() != nullptr); }

void CashRegisterView::TryRegisterCustomer(ICustomer& customer) {
    // The old countdown is cancelled before its source is replaced, so its coroutine ends without
    // paying. The customer must be set before SetIsBusyCondition, which reads it, and before the
    // coroutine, whose ending compares against it.
    if (_countdown) _countdown->Cancel();
    _countdown.emplace();
    _currentCustomer.Set(&customer);
    SetIsBusyCondition();
    GetRuntime().GetScheduler().Start(*this, ProcessCustomerAsync(customer, _countdown->Token()));
}

engine::Task<> CashRegisterView::ProcessCustomerAsync(ICustomer& customer, engine::CancellationToken token) {
    const IWorkplace* workplace = Workplace();
    const ModifiersService* modifiers = Services().modifiers;
    // One second is the length used when the modifiers or the workplace are missing.
    double time = 1;
    if (modifiers != nullptr && workplace != nullptr)
        time = modifiers->CalculateWorkTime(WorkplaceFigures(*workplace));
    const float multiplier = customer.ServiceMultiplier();
    // A higher multiplier shortens the service: a time of 6 with a multiplier of 1.5 gives 4. Zero
    // or a negative value leaves the time unchanged, which also avoids dividing by zero.
    const double total = multiplier > 0 ? time / multiplier : time;
    double timer = total;
    ShowUI();
    bool speedChecked = false;
    while (timer > 0 && !token.IsCancellationRequested()) {
        // A pause holds the timer but not the loop, so the coroutine keeps waking each frame and
        // still notices a cancellation.
        if (!IsPaused()) timer -= GetRuntime().GetTime().Delta();
        // The circle shows the share left: 1 of 4 seconds gives 0.25. The last step can take the
        // timer below zero, hence the clamp.
        UpdateView(total > 0 ? static_cast<float>(std::max(0.0, timer) / total) : 0.0f);
        if (co_await engine::NextFrame(token).WithStatus() == engine::WaitStatus::Cancelled) break;
        // The speed buff is looked at once, after the first frame, and replaces whatever time is
        // left. The total stays as it was, so the circle jumps to the new share.
        if (!speedChecked) {
            speedChecked = true;
            if (Services().IsMoveSpeedBuffed()) timer = kExtraServiceSpeed;
        }
    }
    // A cancelled countdown belongs to a customer whom the forced stop has already paid.
    if (token.IsCancellationRequested()) co_return;
    FinishProcessing(customer);
}

void CashRegisterView::FinishProcessing(ICustomer& customer) {
    HideUI();
    PayOff(customer);
    // Paying raises an event; if the counter has another customer or none by now, the remaining
    // steps no longer concern this one.
    if (Customer() != &customer) return;
    // What the workplace's own end of service does for its employee and customer, done once here, as this
    // register's countdown stands in for that timer.
    if (IEmployee* employee = AssignedEmployee()) employee->OnDoneWork(customer);
    customer.Presentation().ShowHappy();
    // Checked again because the employee and customer calls above may have changed who is at the
    // counter, and a newcomer must not be wiped out.
    if (Customer() == &customer) _currentCustomer.Set(nullptr);
}

void CashRegisterView::ForceStopWork() {
    engine::log::Info("Stop WorkplaceView {}", TypeName());
    // Cancelling comes before paying: the coroutine checks its token before FinishProcessing, so
    // it cannot pay the same customer again.
    if (_countdown) _countdown->Cancel();
    _countdown.reset();
    if (ICustomer* customer = Customer()) {
        HideUI();
        PayOff(*customer);
    }
    _currentCustomer.Set(nullptr);
}

void CashRegisterView::SettleUp(ICustomer& customer) {
    // The customer at the counter has a running countdown that must be stopped along with the
    // payment. Anyone else has none here, so paying is enough and the current service goes on.
    if (Customer() == &customer) {
        ForceStopWork();
        return;
    }
    PayOff(customer);
}

void CashRegisterView::PayOff(ICustomer& customer) {
    const StationServices& services = Services();
    // The price comes from the workplace the customer wished for, not from the register.
    IWorkplace* wished = services.WishedWorkplace(customer.WishedWorkType());
    std::int64_t money = 0;
    double experience = 1;
    if (services.modifiers != nullptr && wished != nullptr) {
        const CustomerFigures payer(customer);
        const WorkplaceFigures place(*wished);
        money = services.modifiers->CalculatePay(payer, place);
        experience = services.modifiers->CalculateExp(payer, place);
    }
    // A sum of zero or less, including the zero left when modifiers or workplace are missing, is
    // reported with its original value and then raised to 1, so a customer always pays something.
    if (money <= 0) {
        const IEquipmentProperty* income =
            wished ? wished->GetProperty(EquipmentPropertyType::Income) : nullptr;
        OnAnalyticsEvent::Push("anomal_payoff", {{"count", money},
                                                 {"source", wished ? wished->ID() : std::string("unknown")},
                                                 {"result", income ? income->Value() : 0.0f}});
        money = 1;
    }
    // This only plays the gain animation; the amount itself travels in the event below.
    OnCollectMoney(money);
    EventsHolder<OnCustomerPaidOff>::Invoke(OnCustomerPaidOff{&customer, this, money, experience});
}

void CashRegisterView::OnCollectMoney(std::int64_t money) {
    if (auto* gain = _gainAnimation.Get()) gain->PlayAnimation(money);
}

void CashRegisterView::TryCollectMoney(std::function<void()> onCollected) {
    // An empty balance sends no reward and does not run the callback, so a caller's collecting
    // effect plays only for real money.
    if (_savedMoney.Value() <= 0) return;
    OnGetReward reward;
    reward.Rewards.emplace_back(RewardType::Soft, std::string(), std::string(), _savedMoney.Value(), 0.0,
                                std::string(), false);
    reward.Sender = TypeIdentity("Customer");
    EventsHolder<OnGetReward>::Invoke(reward);
    // Emptied after the reward has taken its amount and before the callback, which therefore sees
    // a balance of zero.
    _savedMoney.Set(0);
    if (onCollected) onCollected();
}

void CashRegisterView::ShowUI() {
    if (auto* circle = _circle.Get()) {
        circle->SetFillAmount(1);
        circle->SetEnabled(true);
    }
    // Kept apart from the image, so CircleFill answers even when the template has no circle.
    _fill = 1;
    if (auto* icon = _icon.Get()) icon->SetActive(true);
}

void CashRegisterView::HideUI() {
    _fill = 0;
    if (auto* icon = _icon.Get()) icon->SetActive(false);
}

void CashRegisterView::UpdateView(float amount) {
    _fill = amount;
    if (auto* circle = _circle.Get()) circle->SetFillAmount(amount);
}

void CashRegisterView::OnChangeApplicationState() {
    const IEquipment* model = Model();
    // With nobody at the counter there is nothing to show or hide.
    if (model == nullptr || !model->IsAvailable() || !IsBusy()) return;
    const IApplicationStateMachine* states = Services().stateMachine;
    if (states != nullptr && states->IsRunningMainState()) {
        if (auto* icon = _icon.Get()) icon->SetActive(true);
    } else {
        // The countdown is not stopped here. Hiding sets the fill to 0, and the next frame of a
        // running countdown writes the true share again.
        HideUI();
    }
}

}  // namespace veloria
