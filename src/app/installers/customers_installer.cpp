#include "app/installers/customers_installer.h"

#include "app/game_options.h"
#include "engine/app/application.h"
#include "engine/data/bounded_json.h"
#include "engine/data/template_builder.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/ui/canvas.h"
#include "game/framework/input/i_input_controller.h"
#include "game/framework/states/dynamic_modules.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/states/mode_states.h"
#include "game/hud/seams/i_day_night_service.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/workplace_model.h"
#include "game/salon/model/area.h"
#include "game/salon/model/salon_container.h"
#include "game/simulation/customers/common_game_config.h"
#include "game/simulation/customers/customer_ui.h"
#include "game/simulation/customers/customer_visualizer.h"
#include "game/simulation/customers/customers_fabric.h"
#include "game/simulation/navigation/paths_controller.h"
#include "game/simulation/queues/main_customers_queue.h"
#include "game/simulation/queues/payoff_queue.h"
#include "game/simulation/queues/workplace_queue.h"
#include "game/simulation/runtime/i_customers_fabric.h"
#include "game/simulation/runtime/runtime_manager.h"
#include "game/simulation/simulation_services.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/player/i_bills_data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace veloria {

namespace {

engine::Vec2 ReadPoint(const nlohmann::json& value) {
    if (!value.is_array() || value.size() != 2) return {0, 0};
    return {value[0].get<float>(), value[1].get<float>()};
}

std::vector<engine::Vec2> ReadPolygon(const nlohmann::json& value) {
    std::vector<engine::Vec2> points;
    if (value.is_array())
        for (const auto& point : value) points.push_back(ReadPoint(point));
    return points;
}

/// What the customers' part of the floor plan says: the street, the door, the floors, the lines.
struct CustomersPlan {
    engine::Vec2 west{0, 0}, east{0, 0}, entrance{-20.4f, -23.2f}, inSalon{10.5f, -18.4f};
    std::vector<engine::Vec2> pavement, door;
    std::map<std::string, std::vector<engine::Vec2>, std::less<>> areaFloors;
    struct Line {
        std::string area;
        int index = 0;
        std::vector<StandPoint> points;
    };
    std::map<std::string, Line, std::less<>> lines;
    std::string receptionSlot, registerSlot;
    std::vector<std::string> workplaceOrder;
    /// What stands in a slot blocks its footprint.
    struct Footprint {
        std::string area;
        int index = 0;
        std::string type;
        std::vector<engine::Vec2> polygon;
    };
    std::vector<Footprint> footprints;
    /// The solid stretches of the walls between rooms, as thin strips.
    std::vector<std::vector<engine::Vec2>> partitions;
};

/// A strip `width` wide along the segment from `a` to `b`.
std::vector<engine::Vec2> Strip(engine::Vec2 a, engine::Vec2 b, float width) {
    const float dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    if (length <= 0) return {};
    const float nx = -dy / length * width / 2, ny = dx / length * width / 2;
    return {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
}

/// A footprint of w x d floor tiles around a slot's position, on the 2:1 floor grid.
std::vector<engine::Vec2> TileFootprint(engine::Vec2 centre, float w, float d) {
    std::vector<engine::Vec2> corners;
    for (const auto [a, b] : {std::pair{-w / 2, -d / 2}, {w / 2, -d / 2}, {w / 2, d / 2}, {-w / 2, d / 2}})
        corners.push_back({centre.x + 1.6f * (a - b), centre.y - 0.8f * (a + b)});
    return corners;
}

std::optional<CustomersPlan> ReadPlan(const std::string& text) {
    const auto document = engine::ParseBoundedJson(text);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    CustomersPlan plan;
    try {
        const auto& street = document.at("street");
        plan.west = ReadPoint(street.at("west"));
        plan.east = ReadPoint(street.at("east"));
        plan.pavement = ReadPolygon(street.at("pavement"));
        if (document.contains("spawn_points")) {
            for (const auto& point : document.at("spawn_points")) {
                if (point.at("id") == "entrance") plan.entrance = ReadPoint(point.at("point"));
                if (point.at("id") == "in_salon") plan.inSalon = ReadPoint(point.at("point"));
            }
        }
        // The doorway, as a strip across the wall from the pavement to the lobby.
        const auto& door = document.at("door");
        const engine::Vec2 from = ReadPoint(door.at("from")), to = ReadPoint(door.at("to"));
        const engine::Vec2 inside = ReadPoint(door.at("inside")), outside = ReadPoint(door.at("outside"));
        const engine::Vec2 mid{(from.x + to.x) / 2, (from.y + to.y) / 2};
        const engine::Vec2 in{inside.x - mid.x, inside.y - mid.y}, out{outside.x - mid.x, outside.y - mid.y};
        plan.door = {{from.x + in.x, from.y + in.y},
                     {to.x + in.x, to.y + in.y},
                     {to.x + out.x, to.y + out.y},
                     {from.x + out.x, from.y + out.y}};
        for (const auto& area : document.at("areas"))
            plan.areaFloors[area.at("id").get<std::string>()] = ReadPolygon(area.at("floor"));
        for (const auto& slot : document.at("slots")) {
            if (slot.contains("footprint") && slot.at("footprint").size() == 2) {
                plan.footprints.push_back(
                    {slot.at("area").get<std::string>(), slot.at("index").get<int>(),
                     slot.value("type", std::string()),
                     TileFootprint(ReadPoint(slot.at("position")), slot.at("footprint")[0].get<float>(),
                                   slot.at("footprint")[1].get<float>())});
            }
            if (!slot.contains("queue")) continue;
            CustomersPlan::Line line;
            line.area = slot.at("area").get<std::string>();
            line.index = slot.at("index").get<int>();
            const float facing = slot.value("facing", 1.0f);
            for (const auto& point : slot.at("queue")) line.points.push_back({ReadPoint(point), facing});
            plan.lines[slot.at("id").get<std::string>()] = std::move(line);
        }
        for (const auto& wall : document.at("walls")) {
            if (wall.value("type", std::string()) != "partition") continue;
            const engine::Vec2 from = ReadPoint(wall.at("from")), to = ReadPoint(wall.at("to"));
            const float length = std::hypot(to.x - from.x, to.y - from.y);
            if (length <= 0) continue;
            // The run from one opening to the next is solid.
            std::vector<std::pair<float, float>> gaps;
            for (const auto& opening : wall.value("openings", nlohmann::json::array())) {
                const auto along = [&](engine::Vec2 p) {
                    return ((p.x - from.x) * (to.x - from.x) + (p.y - from.y) * (to.y - from.y)) / length;
                };
                float a = along(ReadPoint(opening.at("from"))), b = along(ReadPoint(opening.at("to")));
                gaps.emplace_back(std::min(a, b), std::max(a, b));
            }
            std::sort(gaps.begin(), gaps.end());
            float at = 0;
            const auto point = [&](float t) {
                return engine::Vec2{from.x + (to.x - from.x) * t / length,
                                    from.y + (to.y - from.y) * t / length};
            };
            for (const auto& [start, end] : gaps) {
                if (start > at) plan.partitions.push_back(Strip(point(at), point(start), 0.4f));
                at = std::max(at, end);
            }
            if (at < length) plan.partitions.push_back(Strip(point(at), point(length), 0.4f));
        }
        plan.receptionSlot = document.at("reception_queue").at("slot").get<std::string>();
        for (const auto& id : document.at("reception_queue").at("workplace_queues"))
            plan.workplaceOrder.push_back(id.get<std::string>());
        plan.registerSlot = document.at("cash_register_queue").at("slot").get<std::string>();
    } catch (const nlohmann::json::exception& error) {
        engine::log::Error("The floor plan's customer data cannot be read: {}", error.what());
        return std::nullopt;
    }
    return plan;
}

/// The salon as the customers' states ask about it.
class SalonFloor final : public ISalonFloor {
public:
    explicit SalonFloor(SalonContainer& salon) : _salon(salon) {}
    [[nodiscard]] bool HasPlacedEquipment(std::span<const std::string> ids) const override {
        return _salon.HasPlacedEquipment(ids);
    }
    [[nodiscard]] const engine::ReactiveCollection<IEquipment*>& PlacedWorkPlaces() const override {
        return _salon.PlacedWorkPlaces();
    }
    [[nodiscard]] bool IsAreaOpened(std::string_view areaId) const override {
        return _salon.FindArea(areaId, true) != nullptr;
    }

private:
    SalonContainer& _salon;
};

}  // namespace

/// Everything the customers need, owned together so it goes together with the scene.
struct CustomersWorld final : public IDynamicLoadableModule, public ICustomersFabric {
    SalonContainer* salon = nullptr;
    engine::Node* customersRoot = nullptr;
    engine::Runtime* runtime = nullptr;
    std::filesystem::path contentDir;
    engine::BuildContext* context = nullptr;
    std::string templateName;
    int poolSize = 16;
    const engine::Container* container = nullptr;
    IApplicationStateMachine* stateMachine = nullptr;
    IInputController* input = nullptr;
    IFormulasService* formulas = nullptr;
    const IBillsData* bills = nullptr;
    engine::Camera* camera = nullptr;
    engine::Application* application = nullptr;
    const engine::ReadOnlyProperty<bool>* isDay = nullptr;
    const engine::ReadOnlyProperty<bool>* scandalsSwitch = nullptr;

    engine::Property<bool> alwaysDay{true};
    engine::Property<bool> scandalistsEnabled{true};
    ScandalService scandals;
    CommonGameConfig commonConfig;
    PathsController paths;
    std::unique_ptr<SalonFloor> floor;
    std::vector<std::unique_ptr<WorkPlaceQueue>> workplaceQueues;
    std::unique_ptr<MainCustomersQueue> mainQueue;
    std::unique_ptr<PayoffQueue> payoffQueue;
    CustomersFabric* fabric = nullptr;
    std::optional<CustomersPlan> plan;
    int builtCount = 0;
    SubscriptionSet subscriptions;

    [[nodiscard]] std::int32_t PriorityOrder() const override { return 1; }
    [[nodiscard]] std::string_view ModuleName() const override { return "Customers"; }

    void RebuildFloor() {
        std::vector<std::vector<engine::Vec2>> walkable{plan->pavement, plan->door};
        for (BaseArea* area : salon->AvailableAreaList().Items()) {
            if (auto it = plan->areaFloors.find(area->ID()); it != plan->areaFloors.end())
                walkable.push_back(it->second);
        }
        std::vector<std::vector<engine::Vec2>> blocked = plan->partitions;
        for (const auto& footprint : plan->footprints) {
            if (footprint.type != "Workplace" && footprint.type != "FunctionalEquipment") continue;
            const EquipmentSlot* slot = FindSlot(footprint.area, footprint.type, footprint.index);
            if (slot != nullptr && slot->CurrentEquipment() != nullptr) blocked.push_back(footprint.polygon);
        }
        paths.SetFloor(std::move(walkable), std::move(blocked));
    }

    [[nodiscard]] EquipmentSlot* FindSlot(const std::string& area, const std::string& type, int index) const {
        const EquipmentType kind =
            type == "Workplace" ? EquipmentType::Workplace : EquipmentType::FunctionalEquipment;
        return salon->GetEquipmentSlot(area, kind, index);
    }

    bool InitializeSystem() override {
        std::ifstream in(contentDir / "scenes" / "salon_plan.json", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        plan = ReadPlan(text.str());
        std::string error;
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
        salon->AvailableAreaList().CountChanged.AsObservable().Subscribe(
            subscriptions, [this](std::size_t) { RebuildFloor(); });
        if (!isDay) isDay = &alwaysDay;
        BuildQueues();
        if (!mainQueue) return true;
        BuildFabric();
        return true;
    }

    void BuildQueues() {
        // The register's payoff is bound by the stations after this installer ran: it is asked for now.
        IPayoffService* payoff = container ? container->TryResolve<IPayoffService>() : nullptr;
        for (const std::string& id : plan->workplaceOrder) {
            auto line = plan->lines.find(id);
            if (line == plan->lines.end()) continue;
            EquipmentSlot* slot =
                salon->GetEquipmentSlot(line->second.area, EquipmentType::Workplace, line->second.index);
            if (slot == nullptr) continue;
            workplaceQueues.push_back(std::make_unique<WorkPlaceQueue>(
                line->second.points, *isDay, *slot, slot->CurrentEquipmentProperty(), payoff));
        }
        auto* reception = dynamic_cast<IWorkplace*>(salon->GetEquipment("Reception"));
        auto receptionLine = plan->lines.find(plan->receptionSlot);
        if (reception == nullptr || receptionLine == plan->lines.end()) {
            engine::log::Error("The salon has no customers: it has no reception to queue at");
            return;
        }
        std::vector<WorkPlaceQueue*> order;
        for (const auto& queue : workplaceQueues) order.push_back(queue.get());
        mainQueue = std::make_unique<MainCustomersQueue>(receptionLine->second.points, *isDay, *reception,
                                                         std::move(order), nullptr, nullptr);
        auto* cashRegister = dynamic_cast<IWorkplace*>(salon->GetEquipment("CashRegister"));
        auto registerLine = plan->lines.find(plan->registerSlot);
        if (cashRegister != nullptr && registerLine != plan->lines.end())
            payoffQueue = std::make_unique<PayoffQueue>(registerLine->second.points, *isDay, *cashRegister);
    }

    std::optional<engine::Vec2> WorldToInterface(engine::Vec2 world) const {
        if (!camera || !application) return std::nullopt;
        const engine::Vec2 framebuffer = application->FramebufferSize();
        const engine::Vec2 screen = camera->WorldToScreen(world, framebuffer);
        for (engine::Scene* scene : runtime->GetScenes().Loaded()) {
            for (engine::Canvas* canvas : scene->FindComponents<engine::Canvas>())
                if (canvas->GetNode().Name() == "MainCanvas") return canvas->ToCanvas(screen);
        }
        return std::nullopt;
    }

    Customer* BuildCustomer(engine::Node& parent, bool isMale) {
        const engine::MarkupElement* element = context->library->Get(templateName, *context, {});
        if (element == nullptr) return nullptr;
        engine::Node& built = engine::TemplateBuilder::Build(parent, *element, *context);
        for (const auto& problem : context->errors) engine::log::Error("{}", problem);
        context->errors.clear();
        auto* customer = built.GetComponent<Customer>();
        if (customer == nullptr) {
            built.Destroy();
            return nullptr;
        }
        // Each customer has a name of its own, so that a tap finds its bubble.
        built.SetName(fmt::format("{}{}", isMale ? "CustomerMale" : "CustomerFemale", ++builtCount));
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

    void BuildFabric() {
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
        floor = std::make_unique<SalonFloor>(*salon);
        const engine::ReadOnlyProperty<bool>& scandalsOn =
            scandalsSwitch ? *scandalsSwitch : scandalistsEnabled;
        scandals.SetupFeatureAvailability(scandalsOn);
        CustomerStateServices states{
            runtime->GetScheduler(), runtime->GetRandom(), scandals, scandalsOn, floor.get(), nullptr};
        CustomerServices services{
            states, runtime->GetTweens(), paths, mainQueue.get(), salon, formulas, bills, {}, {}};
        services.isSimulationPaused = [] { return RuntimeManager::IsPaused().Value(); };
        std::string error;
        const auto design = contentDir / "design";
        auto male = CustomerClothData::Load(design / "CustomerClothData_male.json", &error);
        if (!male) engine::log::Error("Male customers have no looks: {}", error);
        auto female = CustomerClothData::Load(design / "CustomerClothData_female.json", &error);
        if (!female) engine::log::Error("Female customers have no looks: {}", error);
        fabric->Setup(
            std::move(settings),
            [this](engine::Node& parent, bool isMale) { return BuildCustomer(parent, isMale); }, services,
            male.value_or(CustomerClothData{}), female.value_or(CustomerClothData{}), mainQueue.get());
        if (stateMachine) {
            stateMachine->CurrentState().Subscribe(subscriptions, [this](ApplicationState* state) {
                const bool building = dynamic_cast<ConstructionApplicationState*>(state) != nullptr ||
                                      dynamic_cast<CleaningApplicationState*>(state) != nullptr;
                fabric->SetSkeletonsEnabled(!building);
            });
        }
        runtime->Provide<MainCustomersQueue>(*mainQueue);
        runtime->Provide<PathsController>(paths);
    }

    // ICustomersFabric: the runtime manager paces the pool once it exists.
    void Initialize() override {
        if (fabric) fabric->Initialize();
    }
    void SpawnInitialCustomers() override {
        auto* reception = salon ? salon->GetEquipment("Reception") : nullptr;
        const IEquipmentProperty* flow =
            reception ? reception->GetProperty(EquipmentPropertyType::CustomersFlow) : nullptr;
        if (fabric) fabric->SpawnInitialCustomers(flow ? flow->Value() : 0);
    }
    void Get() override {
        if (fabric) fabric->Get();
    }
    void GetNearReception() override {
        if (fabric) fabric->GetNearReception();
    }
    void RemoveAllCustomers() override {
        if (fabric) fabric->RemoveAllCustomers();
    }
    void SettleServedCustomers() override {
        if (fabric) fabric->SettleServedCustomers();
    }

    void Dispose() override {
        subscriptions.Clear();
        if (fabric) fabric->RemoveAllCustomers();
        if (runtime->Find<MainCustomersQueue>() == mainQueue.get()) runtime->Withdraw<MainCustomersQueue>();
        if (runtime->Find<PathsController>() == &paths) runtime->Withdraw<PathsController>();
    }
};

CustomersInstaller::CustomersInstaller() = default;

CustomersInstaller::~CustomersInstaller() = default;

bool CustomersInstaller::SetAttribute(std::string_view key, std::string_view value,
                                      engine::BuildContext& context, std::string&) {
    _context = std::make_unique<engine::BuildContext>();
    _context->library = context.library;
    _context->lookup = context.lookup;
    if (key == "template") {
        _template = value;
        return true;
    }
    return false;
}

void CustomersInstaller::InstallBindings(engine::Container& container) {
    auto* options = container.TryResolve<GameOptions>();
    auto* salon = container.TryResolve<SalonContainer>();
    if (!options || !salon || !_context || !_context->library) {
        engine::log::Error("The salon has no customers: its options, its salon or its templates are missing");
        return;
    }
    engine::Node* root = nullptr;
    for (const auto& node : GetScene().Roots())
        if (node->Name() == "Customers") root = node.get();
    if (root == nullptr) root = &GetScene().CreateRoot("Customers");
    _world = std::make_unique<CustomersWorld>();
    _world->salon = salon;
    _world->customersRoot = root;
    _world->runtime = &GetRuntime();
    _world->contentDir = options->contentDir;
    _world->context = _context.get();
    _world->templateName = _template;
    _world->poolSize = _poolSize;
    _world->container = &container;
    std::string error;
    if (auto config =
            CommonGameConfig::Load(options->contentDir / "design" / "CommonGameConfig.json", &error)) {
        _world->commonConfig = *config;
    } else {
        engine::log::Error("The payoff shares keep their defaults: {}", error);
    }
    container.Bind<CommonGameConfig>().FromInstance(_world->commonConfig).WithoutInjection();
    _world->stateMachine = container.TryResolve<IApplicationStateMachine>();
    _world->input = container.TryResolve<IInputController>();
    _world->formulas = container.TryResolve<IFormulasService>();
    _world->bills = container.TryResolve<IBillsData>();
    _world->application = container.TryResolve<engine::Application>();
    if (auto* dayNight = container.TryResolve<IDayNightService>()) _world->isDay = &dayNight->IsDay();
    if (auto* features = container.TryResolve<IFeaturesAvailabilityService>())
        _world->scandalsSwitch = &features->IsAvailable(FeatureType::Scandalists);
    for (engine::Camera* camera : GetScene().FindComponents<engine::Camera>())
        if (camera->GetNode().Name() == "mainCam") _world->camera = camera;
    container.Bind<CustomersWorld>()
        .FromInstance(*_world)
        .NotAsSelf()
        .As<IBaseDynamicModule, IDynamicLoadableModule, ICustomersFabric>();
}

void CustomersInstaller::OnDestroy() {
    if (_world) _world->Dispose();
}

}  // namespace veloria
