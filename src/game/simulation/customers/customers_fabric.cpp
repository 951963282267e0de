/*
 * Moves raw customer pointers between a closed list of resting objects and an open list of those
 * in play. Setup comes first, since both Get forms return null until the services exist;
 * Initialize then fills the closed list. A spawn runs Acquire, picks a point and ends in Finalize,
 * which lists the customer and has OnGet activate, dress and announce it. The way back is Pool,
 * reached through the onReturn callback, or RemoveAllCustomers for everyone at once. Loops such as
 * the one in OnPause walk a copy, because a return through Pool would change the list under them.
 */
#include "game/simulation/customers/customers_fabric.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/tween_manager.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/simulation_events.h"
#include "game/simulation/customers/customer_visualizer.h"
#include "game/simulation/navigation/customer_navigation.h"
#include "game/simulation/queues/i_customer_queue.h"
#include "game/simulation/queues/main_customers_queue.h"

#include <algorithm>

namespace veloria {

namespace {

bool Contains(const std::vector<Customer*>& list, const Customer* customer) {
    return std::find(list.begin(), list.end(), customer) != list.end();
}

// Keeps the order of the remaining entries, and does nothing when the customer is not listed.
void Erase(std::vector<Customer*>& list, const Customer* customer) {
    list.erase(std::remove(list.begin(), list.end(), customer), list.end());
}

}  // namespace

void CustomersFabric::OnCreate() {
    _skeletonsEnabled.Subscribe(*this, [this](bool enabled) { ApplySkeletons(enabled); });
    // Whoever takes a payment (the register, or a workplace whose service was cut short), the visit is paid.
    EventsHolder<OnCustomerPaidOff>::Subscribe(*this, [this](const OnCustomerPaidOff& paid) {
        // The payment names its customer by interface, so each entry is cast to ICustomer before
        // the pointers are compared. Only customers in the open list can be marked.
        for (Customer* customer : _openList)
            if (static_cast<ICustomer*>(customer) == paid.Customer) customer->MarkPaid();
    });
}

void CustomersFabric::Setup(Settings settings, Factory factory, const CustomerServices& services,
                            CustomerClothData male, CustomerClothData female, MainCustomersQueue* queue) {
    _settings = std::move(settings);
    _factory = std::move(factory);
    _services = std::make_unique<CustomerServices>(services);
    // The callback goes on the fabric's own copy of the services, so the caller's object keeps
    // whatever onReturn it had.
    _services->onReturn = [this](Customer& customer) { Pool(customer); };
    _clothDataMale = std::move(male);
    _clothDataFemale = std::move(female);
    _queue = queue;
}

// Returns an inactive customer that is in neither list yet; the caller has to list it. A missing
// factory or a null result is logged and is not counted in `_created`.
Customer* CustomersFabric::Create(bool isMale) {
    Customer* customer = _factory ? _factory(GetNode(), isMale) : nullptr;
    if (customer == nullptr) {
        engine::log::Error("The customer template makes no customer");
        return nullptr;
    }
    ++_created;
    customer->Setup(*_services, isMale);
    customer->GetNode().SetActive(false);
    return customer;
}

void CustomersFabric::Initialize() {
    // The pool is made once: a second day keeps both lists, so a customer already in the salon stays listed.
    if (_initialized) return;
    // Set before the loop, so a build that fails halfway is not tried again: the pool stays
    // shorter and Acquire makes up the difference on demand.
    _initialized = true;
    for (int i = 0; i < _settings.poolSize; ++i) {
        // Even indices are male: a pool of 12 holds six of each, alternating from the front.
        Customer* customer = Create(i % 2 == 0);
        if (customer == nullptr) return;
        SetSpawnPoint(*customer);
        _closedList.push_back(customer);
        _isAltSpawnOrExit = !_isAltSpawnOrExit;
    }
}

// Takes from the front while Pool appends at the back, so the customer that has rested longest
// goes out next. An empty pool does not refuse the spawn: it builds one more customer, which later
// joins the closed list and leaves it larger than `poolSize`.
Customer* CustomersFabric::Acquire() {
    if (_closedList.empty()) return Create(_services->states.random.Value() > 0.5f);
    Customer* customer = _closedList.front();
    _closedList.erase(_closedList.begin());
    return customer;
}

void CustomersFabric::SetSpawnPoint(Customer& customer) {
    // None stands for no forced point and draws a street side at random: 0.7 gives east, while 0.5
    // or less gives west. Other forced types without a case of their own keep their type but start
    // at `pointToStart`.
    switch (_prescriptedSpawn) {
        case SpawnPoint::None:
            if (_services->states.random.Value() > 0.5f) {
                customer.SetSpawnPoint(SpawnPoint::East, _settings.altExit);
            } else {
                customer.SetSpawnPoint(SpawnPoint::West, _settings.pointToStart);
            }
            break;
        case SpawnPoint::East:
            customer.SetSpawnPoint(SpawnPoint::East, _settings.altExit);
            break;
        case SpawnPoint::Entrance:
            customer.SetSpawnPoint(SpawnPoint::Entrance, _settings.entrancePosition);
            break;
        case SpawnPoint::Salon:
            customer.SetSpawnPoint(SpawnPoint::Salon, _settings.salonPosition);
            break;
        default:
            customer.SetSpawnPoint(_prescriptedSpawn, _settings.pointToStart);
            break;
    }
}

Customer* CustomersFabric::Finalize(Customer& customer) {
    // Listed before OnGet, so that whoever handles the spawn event already finds the customer
    // among ActiveCustomers.
    _openList.push_back(&customer);
    OnGet(customer);
    // ApplySkeletons skips inactive pooled customers, so one that rested through a switch gets the
    // current setting here.
    customer.Visualizer().SetSkeletonVisible(_skeletonsEnabled.Value());
    return &customer;
}

Customer* CustomersFabric::Get() {
    if (!_services) return nullptr;
    Customer* customer = Acquire();
    if (customer == nullptr) return nullptr;
    SetSpawnPoint(*customer);
    return Finalize(*customer);
}

Customer* CustomersFabric::Get(const StartSpawn& point) {
    if (!_services) return nullptr;
    Customer* customer = Acquire();
    if (customer == nullptr) return nullptr;
    customer->SetSpawnPoint(point.spawnType, point.position);
    return Finalize(*customer);
}

Customer* CustomersFabric::GetNearReception() {
    // The forced point holds for this one Get and is cleared afterwards even when no customer
    // could be made, so later spawns draw their side again.
    _prescriptedSpawn = SpawnPoint::Entrance;
    Customer* customer = Get();
    _prescriptedSpawn = SpawnPoint::None;
    return customer;
}

Customer* CustomersFabric::GetInSalon() {
    _prescriptedSpawn = SpawnPoint::Salon;
    Customer* customer = Get();
    _prescriptedSpawn = SpawnPoint::None;
    return customer;
}

void CustomersFabric::OnGet(Customer& customer) {
    const CustomerClothData& catalogue = customer.IsMale() ? _clothDataMale : _clothDataFemale;
    auto& random = _services->states.random;
    CustomerData data;
    data.SkinsToCombine = catalogue.GenerateRandomSkin(random, data.VisitorRace);
    data.Fabric = this;
    data.TimeToAwait = 5;
    data.SpecialSkins = catalogue.GenerateSpecialSkin(random, data.VisitorRace);
    // A pointer to the fabric's own member, not to a copy: it stays valid as long as the fabric
    // lives.
    data.ClothData = &catalogue;
    // The object is activated before the reset, so that its walk in and its bubble start on a live object.
    customer.GetNode().SetActive(true);
    customer.StartVisit();
    // OnPause reaches pooled customers too, so one paused while resting has to be resumed as it
    // goes out.
    customer.OnResume();
    customer.UpdateCustomerData(data);
    // Announced last, once the customer is active, resumed and dressed.
    EventsHolder<OnSpawnCustomer>::Invoke(OnSpawnCustomer{&customer, _settings.isNearReception, nullptr});
}

void CustomersFabric::Pool(Customer& customer) {
    GetRuntime().GetTweens().KillTarget(&customer.GetNode());
    // Makes a second return harmless: without it the customer would be listed twice and could be
    // handed out to two spawns.
    if (Contains(_closedList, &customer)) return;
    Erase(_openList, &customer);
    // The lists change before the states are stopped, so a nested Pool call for the same customer
    // ends at the check above.
    _closedList.push_back(&customer);
    // Each return flips the side PointExit gives, so exits alternate between the two street
    // points.
    _isAltSpawnOrExit = !_isAltSpawnOrExit;
    customer.ForceStopStates();
    if (auto* navigation = customer.NavigationObject()) navigation->Stop();
    // The queue that was serving it lets go, so that it never waits for a customer who went home.
    if (ICustomerQueue* queue = customer.CurrentQueue()) queue->ReleaseIfProcessing(customer);
    customer.GetNode().SetActive(false);
    customer.OnPool();
}

// Leaves both lists alone, since RemoveAllCustomers is walking copies of them and moves the
// customers itself afterwards. Unlike Pool, it announces that the customer left.
void CustomersFabric::RemoveCustomer(Customer& customer) {
    customer.ForceStopStates();
    if (auto* navigation = customer.NavigationObject()) navigation->Stop();
    if (ICustomerQueue* queue = customer.CurrentQueue()) queue->ReleaseIfProcessing(customer);
    customer.GetNode().SetActive(false);
    EventsHolder<OnCustomerLeft>::Invoke(OnCustomerLeft{&customer});
    customer.OnPool();
}

void CustomersFabric::SettleServedCustomers() {
    for (Customer* customer : std::vector<Customer*>(_openList)) {
        ICustomerQueue* queue = customer->CurrentQueue();
        // Customers in no queue have nothing to settle here, and those who have paid are skipped
        // so that they are not charged again.
        if (queue != nullptr && !customer->HasPaid()) queue->SettleBeforeLeaving(*customer);
    }
}

void CustomersFabric::RemoveAllCustomers() {
    if (_queue) _queue->CleanQueue();
    const auto open = _openList;
    const auto closed = _closedList;
    for (Customer* customer : open) RemoveCustomer(*customer);
    for (Customer* customer : closed) RemoveCustomer(*customer);
    // Reads the live lists again, not the copies: a customer that went through Pool meanwhile is
    // already in the closed list and must not be added twice. Three open and nine resting
    // customers end as twelve in the closed list.
    for (Customer* customer : _openList)
        if (!Contains(_closedList, customer)) _closedList.push_back(customer);
    _openList.clear();
}

// Hidden customers stay in the open list, which is how ShowVisitors finds them again. With a null
// `keep` all of them are hidden.
void CustomersFabric::HideAllVisitors(const Customer* keep) {
    for (Customer* customer : std::vector<Customer*>(_openList)) {
        if (customer == keep) continue;
        customer->OnPause();
        customer->GetNode().SetActive(false);
    }
}

void CustomersFabric::ShowVisitors() {
    for (Customer* customer : std::vector<Customer*>(_openList)) {
        // The reverse of hiding: the node is activated before the customer resumes, as in OnGet.
        customer->GetNode().SetActive(true);
        customer->OnResume();
    }
}

// The open list is in spawn order, so this is the earliest spawned customer still active; hidden
// ones are passed over, and null means there is none.
Customer* CustomersFabric::GetFirstVisitorOnScene() const {
    for (Customer* customer : _openList)
        if (customer->GetNode().ActiveSelf()) return customer;
    return nullptr;
}

// The limit is inclusive: a point that requires 3 is used at a flow of 3 but not at 2.9.
void CustomersFabric::SpawnInitialCustomers(float customersFlow) {
    for (const StartSpawn& point : _settings.spawnPoints)
        if (point.skillRequired <= customersFlow) Get(point);
}

void CustomersFabric::ApplySkeletons(bool enabled) {
    for (Customer* customer : _openList) customer->Visualizer().SetSkeletonVisible(enabled);
    // Inactive pooled customers are not drawn anyway and get the setting in Finalize.
    for (Customer* customer : _closedList)
        if (customer->GetNode().ActiveSelf()) customer->Visualizer().SetSkeletonVisible(enabled);
}

void CustomersFabric::OnTipsEvent() {
    for (Customer* customer : std::vector<Customer*>(_openList)) customer->OnTipsEvent(1, 50);
}

void CustomersFabric::OnPause() {
    for (Customer* customer : std::vector<Customer*>(_closedList)) customer->OnPause();
    for (Customer* customer : std::vector<Customer*>(_openList)) customer->OnPause();
}

void CustomersFabric::OnResume() {
    for (Customer* customer : std::vector<Customer*>(_closedList)) customer->OnResume();
    for (Customer* customer : std::vector<Customer*>(_openList)) customer->OnResume();
}

}  // namespace veloria
