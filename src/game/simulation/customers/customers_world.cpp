/*
 * Assembles the customers' side of the salon from its floor plan and then passes the runtime's
 * calls on to the fabric. InitializeSystem reads the plan, sets the walkable floor, builds the
 * queues and last the fabric, which needs the main queue. When the plan, the paths or the
 * reception is missing, it logs the reason and leaves `fabric` null, and the forwarding methods
 * then do nothing. Later changes to furniture, areas or the application state arrive through
 * `subscriptions`, which Dispose clears before it takes the rest down.
 */
#include "game/simulation/customers/customers_world.h"

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/data/template_builder.h"
#include "engine/graphics/camera.h"
#include "engine/inject/container.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/ui/canvas.h"
#include "game/framework/input/i_input_controller.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/states/mode_states.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/workplace_model.h"
#include "game/salon/model/area.h"
#include "game/simulation/customers/customer_ui.h"
#include "game/simulation/customers/customer_visualizer.h"
#include "game/simulation/customers/customers_fabric.h"
#include "game/simulation/runtime/runtime_manager.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/player/i_bills_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace veloria {

// Builds both polygon lists afresh from the plan and the salon's present state, so a sold piece
// simply no longer appears among the obstacles. Pavement and door are always walkable, an area's
// floor only while the area is in the available list.
void CustomersWorld::RebuildFloor() {
    if (!plan) return;
    std::vector<std::vector<engine::Vec2>> walkable{plan->pavement, plan->door};
    for (BaseArea* area : salon->AvailableAreaList().Items()) {
        if (auto it = plan->areaFloors.find(area->ID()); it != plan->areaFloors.end())
            walkable.push_back(it->second);
    }
    std::vector<std::vector<engine::Vec2>> blocked = plan->partitions;
    for (const auto& footprint : plan->footprints) {
        // The filter has to come before FindSlot, which would treat any other type name as
        // functional equipment.
        if (footprint.type != "Workplace" && footprint.type != "FunctionalEquipment") continue;
        const EquipmentSlot* slot = FindSlot(footprint.area, footprint.type, footprint.index);
        // Only a filled slot blocks the way; customers can walk across the footprint of an empty
        // one.
        if (slot != nullptr && slot->CurrentEquipment() != nullptr) blocked.push_back(footprint.polygon);
    }
    paths.SetFloor(std::move(walkable), std::move(blocked));
}

// Anything but "Workplace" is looked up as functional equipment, so callers check the type first.
// They also check the result for null.
EquipmentSlot* CustomersWorld::FindSlot(const std::string& area, const std::string& type, int index) const {
    const EquipmentType kind =
        type == "Workplace" ? EquipmentType::Workplace : EquipmentType::FunctionalEquipment;
    return salon->GetEquipmentSlot(area, kind, index);
}

// Returns true even when no customers can be set up, so a broken plan costs the salon its
// customers but is not reported as a failed module.
bool CustomersWorld::InitializeSystem() {
    std::ifstream in(contentDir / "scenes" / "salon_plan.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    plan = ReadCustomersPlan(text.str());
    std::string error;
    // The same text is read twice, once for the plan and once for the paths. If the plan itself
    // fails, LoadPaths is not run and `error` stays empty in the log.
    if (!plan || !paths.LoadPaths(text.str(), &error)) {
        engine::log::Error("The salon has no customers: its floor plan lacks their paths ({})", error);
        return true;
    }
    RebuildFloor();
    // Furniture bought, moved or sold changes where walkers can go.
    for (const auto& footprint : plan->footprints) {
        if (footprint.type != "Workplace" && footprint.type != "FunctionalEquipment") continue;
        if (EquipmentSlot* slot = FindSlot(footprint.area, footprint.type, footprint.index))
            slot->CurrentEquipmentProperty().SubscribeChanges(subscriptions,
                                                              [this](IEquipment*) { RebuildFloor(); });
    }
    // Opening an area adds its floor to the walkable part, so a change in the number of areas
    // rebuilds it as well.
    salon->AvailableAreaList().CountChanged.AsObservable().Subscribe(subscriptions,
                                                                     [this](std::size_t) { RebuildFloor(); });
    // Has to precede BuildQueues, which dereferences `isDay` for each queue it makes.
    if (!isDay) isDay = &alwaysDay;
    BuildQueues();
    // Without a reception there is no main queue, and BuildFabric would dereference it.
    if (!mainQueue) return true;
    BuildFabric();
    return true;
}

void CustomersWorld::BuildQueues() {
    if (!plan) return;
    // The register's payoff is bound by the stations after this installer ran: it is asked for now.
    IPayoffService* payoff = container ? container->TryResolve<IPayoffService>() : nullptr;
    // The plan's order becomes the order of the queues handed to the main queue. Ids without a
    // line or a slot are skipped, so indices can shift: with A, B and C where B has no line, C's
    // queue is at index 1.
    for (const std::string& id : plan->workplaceOrder) {
        auto line = plan->lines.find(id);
        if (line == plan->lines.end()) continue;
        EquipmentSlot* slot =
            salon->GetEquipmentSlot(line->second.area, EquipmentType::Workplace, line->second.index);
        if (slot == nullptr) continue;
        workplaceQueues.push_back(std::make_unique<WorkPlaceQueue>(line->second.points, *isDay, *slot,
                                                                   slot->CurrentEquipmentProperty(), payoff));
    }
    // The cast gives null both for a missing reception and for one that is no workplace, so a
    // single check covers the two cases.
    auto* reception = dynamic_cast<IWorkplace*>(salon->GetEquipment("Reception"));
    auto receptionLine = plan->lines.find(plan->receptionSlot);
    if (reception == nullptr || receptionLine == plan->lines.end()) {
        engine::log::Error("The salon has no customers: it has no reception to queue at");
        return;
    }
    // The main queue gets plain pointers; `workplaceQueues` keeps the ownership.
    std::vector<WorkPlaceQueue*> order;
    order.reserve(workplaceQueues.size());
    for (const auto& queue : workplaceQueues) order.push_back(queue.get());
    mainQueue = std::make_unique<MainCustomersQueue>(receptionLine->second.points, *isDay, *reception,
                                                     std::move(order), tutorial, nullptr);
    // The register is optional: without it, or without its line in the plan, `payoffQueue` stays
    // null and customers still come.
    auto* cashRegister = dynamic_cast<IWorkplace*>(salon->GetEquipment("CashRegister"));
    auto registerLine = plan->lines.find(plan->registerSlot);
    if (cashRegister != nullptr && registerLine != plan->lines.end())
        payoffQueue = std::make_unique<PayoffQueue>(registerLine->second.points, *isDay, *cashRegister);
}

// Goes from world to screen through the camera, then from screen to the first canvas named
// "MainCanvas" in the loaded scenes. The canvas is looked up on each call, so no pointer to it
// outlives its scene. The result is empty without a camera, an application or such a canvas.
std::optional<engine::Vec2> CustomersWorld::WorldToInterface(engine::Vec2 world) const {
    if (!camera || !application) return std::nullopt;
    const engine::Vec2 framebuffer = application->FramebufferSize();
    const engine::Vec2 screen = camera->WorldToScreen(world, framebuffer);
    for (engine::Scene* scene : runtime->GetScenes().Loaded()) {
        for (engine::Canvas* canvas : scene->FindComponents<engine::Canvas>())
            if (canvas->GetNode().Name() == "MainCanvas") return canvas->ToCanvas(screen);
    }
    return std::nullopt;
}

// The factory the fabric calls for each new customer. It returns null when the template is unknown
// or holds no Customer, and the fabric logs that.
Customer* CustomersWorld::BuildCustomer(engine::Node& parent, bool isMale) {
    const engine::MarkupElement* element = context->library->Get(templateName, *context, {});
    if (element == nullptr) return nullptr;
    engine::Node& built = engine::TemplateBuilder::Build(parent, *element, *context);
    for (const auto& problem : context->errors) engine::log::Error("{}", problem);
    // The context is shared by all builds: errors left in it would be logged again with the next
    // customer. They do not stop this build by themselves.
    context->errors.clear();
    auto* customer = built.GetComponent<Customer>();
    if (customer == nullptr) {
        // The node already hangs under the parent, so a build without a Customer has to be removed
        // from there.
        built.Destroy();
        return nullptr;
    }
    // Each customer has a name of its own, so that a tap finds its bubble.
    built.SetName(fmt::format("{}{}", isMale ? "CustomerMale" : "CustomerFemale", ++builtCount));
    // Both sexes come from one template; a male only swaps the rig name and keeps the scale the
    // template gave.
    if (isMale) {
        if (auto* figure = built.GetComponentInChildren<CustomerVisualizer>(true))
            figure->SetRigData({"customer_male", figure->RigData().RigScale});
    }
    if (CustomerUI* ui = built.GetComponentInChildren<CustomerUI>(true)) {
        ui->SetInput(input);
        ui->SetWorldToInterface([this](engine::Vec2 world) { return WorldToInterface(world); });
    }
    return customer;
}

// Call it after BuildQueues and only with a main queue, since that is dereferenced at the end.
void CustomersWorld::BuildFabric() {
    if (!plan) return;
    engine::Node& node = customersRoot->CreateChild("CustomersFabric");
    fabric = &node.AddComponent<CustomersFabric>();
    CustomersFabric::Settings settings;
    settings.poolSize = poolSize;
    settings.pointToStart = plan->west;
    settings.altExit = plan->east;
    settings.entrancePosition = plan->entrance;
    settings.salonPosition = plan->inSalon;
    // At a busy reception one customer is already inside when the day begins.
    settings.spawnPoints.push_back({3, plan->inSalon, SpawnPoint::Salon});
    // Made before the state services, which take a plain pointer to it.
    floor = std::make_unique<SalonFloor>(*salon);
    const engine::ReadOnlyProperty<bool>& scandalsOn = scandalsSwitch ? *scandalsSwitch : scandalistsEnabled;
    scandals.SetupFeatureAvailability(scandalsOn);
    CustomerStateServices states{
        runtime->GetScheduler(), runtime->GetRandom(), scandals, scandalsOn, floor.get(), tutorial};
    CustomerServices services{
        states, runtime->GetTweens(), paths, mainQueue.get(), salon, formulas, bills, {}, {}};
    // Asks at each call, so customers see a pause that begins after this setup.
    services.isSimulationPaused = [] { return RuntimeManager::IsPaused().Value(); };
    std::string error;
    const auto design = contentDir / "design";
    auto male = CustomerClothData::Load(design / "CustomerClothData_male.json", &error);
    // A catalogue that fails to load is logged and replaced by an empty one below, so the fabric
    // is set up all the same.
    if (!male) engine::log::Error("Male customers have no looks: {}", error);
    auto female = CustomerClothData::Load(design / "CustomerClothData_female.json", &error);
    if (!female) engine::log::Error("Female customers have no looks: {}", error);
    fabric->Setup(
        std::move(settings),
        [this](engine::Node& parent, bool isMale) { return BuildCustomer(parent, isMale); }, services,
        male.value_or(CustomerClothData{}), female.value_or(CustomerClothData{}), mainQueue.get());
    if (stateMachine) {
        stateMachine->CurrentState().Subscribe(subscriptions, [this](ApplicationState* state) {
            // A null state fails both casts and counts as not building, so the figures are drawn.
            const bool building = dynamic_cast<ConstructionApplicationState*>(state) != nullptr ||
                                  dynamic_cast<CleaningApplicationState*>(state) != nullptr;
            fabric->SetSkeletonsEnabled(!building);
        });
    }
    runtime->Provide<MainCustomersQueue>(*mainQueue);
    runtime->Provide<PathsController>(paths);
}

void CustomersWorld::Initialize() {
    if (fabric) fabric->Initialize();
}

void CustomersWorld::SpawnInitialCustomers() {
    auto* reception = salon ? salon->GetEquipment("Reception") : nullptr;
    // A missing reception or property counts as a flow of 0, which is below the 3 that the one
    // start-up point requires, so nobody is inside at the start.
    const IEquipmentProperty* flow =
        reception ? reception->GetProperty(EquipmentPropertyType::CustomersFlow) : nullptr;
    if (fabric) fabric->SpawnInitialCustomers(flow ? flow->Value() : 0);
}

void CustomersWorld::Get() {
    if (fabric) fabric->Get();
}

void CustomersWorld::GetNearReception() {
    if (fabric) fabric->GetNearReception();
}

void CustomersWorld::RemoveAllCustomers() {
    if (fabric) fabric->RemoveAllCustomers();
}

void CustomersWorld::SettleServedCustomers() {
    if (fabric) fabric->SettleServedCustomers();
}

void CustomersWorld::Dispose() {
    // Cleared first, so that nothing that happens during the removal can call back into
    // RebuildFloor or the fabric.
    subscriptions.Clear();
    // Customers are removed while the queues and paths they use still exist.
    if (fabric) fabric->RemoveAllCustomers();
    // Withdrawn only while the runtime still hands out this world's own object, so that a
    // registration made by someone else since then stays in place.
    if (runtime->Find<MainCustomersQueue>() == mainQueue.get()) runtime->Withdraw<MainCustomersQueue>();
    if (runtime->Find<PathsController>() == &paths) runtime->Withdraw<PathsController>();
}

}  // namespace veloria
