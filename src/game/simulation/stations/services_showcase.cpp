/*
 * Furnishes a sandbox salon from a save built in memory, stands a customer and an employee at each
 * station whose view can be found, and lets them repeat the service while the camera looks at one
 * station. OnUpdate drives it in stages: furnish, then on a later update stand the figures and
 * focus, then update the figures from there on. The figures take the place of walking people: they
 * jump to their points and pass animation calls on to skeleton rigs. The services given to the
 * views live in the component itself, so OnDestroy withdraws them.
 */
#include "game/simulation/stations/services_showcase.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_instantiator.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/hud/sound/sound_manager.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/workplace_model.h"
#include "game/salon/model/salon_container.h"
#include "game/salon/views/salon_sandbox.h"
#include "game/simulation/employees/i_employee.h"
#include "game/simulation/stations/workplace_view.h"
#include "game/simulation/still_customer.h"
#include "game/startup/modifiers/modifiers_service.h"
#include "game/startup/save/serialized_salon.h"

#include <array>
#include <cctype>
#include <string>
#include <string_view>

namespace veloria {

VELORIA_COMPONENT(ServicesShowcase);

namespace {

/// One service station of the showcase, with who works there.
struct Station {
    std::string_view id;
    std::string_view area;
    int index;
    std::string_view employee;
};

// The position in this table is the index that Focus takes and the buttons step through. The
// employee is the name of a child in the people template, compared exactly in StandFigures, and
// area and index go into the save as the place of the equipment.
constexpr std::array<Station, 11> kStations{{
    {"ManicureTable", "MainArea", 2, "jane"},
    {"HairdressTable", "AdditionalZoneArea", 0, "gretta"},
    {"VisagisteTable", "AdditionalZoneArea", 2, "dita"},
    {"PedicureTable", "AdditionalZoneArea", 3, "kamilla"},
    {"DepilationChair", "AvatarRoomArea", 1, "rouse"},
    {"MassageTable", "OldCafeArea", 0, "alejandro"},
    {"Sauna", "OldCafeArea", 3, "matti"},
    {"HydromassageBath", "SecondFloorArea", 0, "katherine"},
    {"Solarium", "AvatarRoomArea", 0, "michel"},
    {"Pilling", "OldCafeArea", 2, "billy"},
    {"CouchForWraps", "OldCafeArea", 1, "courtney"},
}};

/// The rest of a first salon, so that its flags read as a working one.
constexpr std::array<Station, 2> kFrontDesk{
    {{"Reception", "MainArea", 0, ""}, {"CashRegister", "MainArea", 1, ""}}};

constexpr std::array<std::string_view, 8> kAreas{"MainArea",        "AdditionalZoneArea", "RestArea",
                                                 "ManagerArea",     "OldCafeArea",        "AvatarRoomArea",
                                                 "SecondFloorArea", "BalconyArea"};

constexpr const char* kPeopleTemplate = "salon/stations/showcase_people";
constexpr float kCloseUp = 8;
constexpr double kPauseBetween = 1.5;
// How far a staged figure's depth offset is moved; SetOrder applies it with a minus sign.
constexpr float kStagedNearer = 0.3f;
// The order that means "not staged". It is compared for equality, so every other number, higher or
// lower, counts as staged.
constexpr int kDefaultOrder = 9;

// Makes the text key of a station's caption from its id: "Sauna" becomes "SAUNA". The cast to
// unsigned char is needed because toupper is undefined for negative char values.
std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

/// Plays a looping animation when the skeleton has it; an unknown name plays nothing.
void Play(engine::SkeletonRenderer* rig, std::string_view animation) {
    // A figure without a rig, or whose rig has no animation state yet, is passed over, so callers
    // need not check.
    if (rig == nullptr || rig->GetAnimationState() == nullptr) return;
    if (rig->GetSkeleton()->Data().FindAnimation(animation) == nullptr) return;
    rig->GetAnimationState()->SetAnimation(0, animation, true);
}

// Replaces the whole set of skins. The setup pose is applied after the skins, so that the skeleton
// is reset with the new ones in place.
void SetSkins(engine::SkeletonRenderer* rig, const std::vector<std::string>& skins) {
    if (rig == nullptr) return;
    rig->GetSkeleton()->SetSkins(skins);
    rig->GetSkeleton()->SetToSetupPose();
}

/// A staged figure (any order but the walking one) is drawn on the furniture it uses: in front of its base,
/// behind its front parts.
void SetOrder(engine::SkeletonRenderer* rig, int order) {
    // Order 9 gives an offset of 0, while 8 and 12 both give -0.3: staged orders are not ranked
    // among themselves.
    if (rig != nullptr) rig->SetDepthOffset(order == kDefaultOrder ? 0.0f : -kStagedNearer);
}

}  // namespace

/// The customer of a showcase station: placed, never walked, dressed and posed for its service.
class ShowcaseCustomer final : public StillCustomer {
public:
    // The rig belongs to the scene and may be null; the customer then still keeps its state in
    // StillCustomer, but shows nothing.
    ShowcaseCustomer(engine::SkeletonRenderer* rig, WorkType workType) : StillCustomer(workType), _rig(rig) {}

    void SetPosition(engine::Vec2 point) override {
        // The base is told as well as the rig, because ShowcaseFigures::Update reads the position
        // back to turn the employee.
        StillCustomer::SetPosition(point);
        if (_rig) _rig->GetNode().SetWorldPosition(point);
    }

    void PlayAnimation(std::string_view name, int facing, float speed) override {
        StillCustomer::PlayAnimation(name, facing, speed);
        // Facing and speed reach the base alone; the rig gets the name and loops it.
        Play(_rig, name);
    }
    void ChangeSorting(int order) override { SetOrder(_rig, order); }
    void SetVisible(bool visible) override {
        if (_rig) _rig->GetNode().SetActive(visible);
    }
    /// Between rounds the customer steps out of sight: left in the service pose in her street look, she would
    /// sit in the bath with her hair down.
    void UpdateSkinAfterService(WorkType) override {
        // The street looks that Dress stored go back on here, and the next Dress makes the
        // customer visible again.
        SetSkins(_rig, _looks);
        SetVisible(false);
    }
    void SetSkeletonScaleX(float scaleX) override {
        // Only the sign counts: -1 and -0.5 both flip the rig, and neither changes its size.
        if (_rig) _rig->SetFlipX(scaleX < 0);
    }
    void SetSkeletonTimeScale(float scale) override {
        if (_rig && _rig->GetAnimationState()) _rig->GetAnimationState()->SetTimeScale(scale);
    }

    /// Dressed for the service and in its pose.
    void Dress(std::vector<std::string> looks, std::vector<std::string> serviceLooks, std::string_view pose) {
        // The street looks are kept for UpdateSkinAfterService, while the rig puts on the service
        // looks. The lines after that undo what the last round may have left, such as a flip or a
        // staged order. Showing the customer comes last, so she appears already dressed and posed.
        _looks = std::move(looks);
        SetSkins(_rig, serviceLooks);
        SetSkeletonScaleX(1);
        SetOrder(_rig, kDefaultOrder);
        PlayAnimation(pose, 1, 0);
        SetVisible(true);
    }

private:
    engine::SkeletonRenderer* _rig;
    std::vector<std::string> _looks;
};

/// The employee of a showcase station: works while a customer is served, stands idle between them.
class ShowcaseEmployee final : public IEmployee {
public:
    // The view must outlive the employee, as it is used for the assigned workplace and for the
    // clock.
    ShowcaseEmployee(WorkplaceView& view, engine::SkeletonRenderer* rig) : _view(view), _rig(rig) {}

    void StartWork() override {}
    IRestable* AsRestable() override { return nullptr; }
    [[nodiscard]] std::string_view Name() const override { return "Showcase"; }
    [[nodiscard]] IWorkplace* AssignedWorkplace() const override { return _view.Workplace(); }
    [[nodiscard]] bool IsResting() const override { return false; }
    // Arrives at once: onArrival runs before MoveTo returns, so a caller must have its own state
    // ready before calling.
    void MoveTo(engine::Vec2 point, std::function<void()> onArrival) override {
        SetPosition(point);
        if (onArrival) onArrival();
    }
    void Stop() override {}
    void SetPosition(engine::Vec2 point) override {
        // Kept apart from the rig, so that Position answers even when there is no rig to move.
        _position = point;
        if (_rig) _rig->GetNode().SetWorldPosition(point);
    }
    [[nodiscard]] float MoveDuration() const override { return 1; }
    // Reads the flip back from the rig; without a rig the employee counts as not flipped.
    [[nodiscard]] float SkeletonScaleX() const override { return _rig && _rig->FlipX() ? -1.0f : 1.0f; }
    void SetSkeletonScaleX(float scaleX) override {
        if (_rig) _rig->SetFlipX(scaleX < 0);
    }
    void SetAnimation(std::string_view name, float) override { Play(_rig, name); }
    void PlayTeleportFX(bool) override {}
    void ChangeSorting(int order) override { SetOrder(_rig, order); }
    void ResetSorting() override { SetOrder(_rig, kDefaultOrder); }
    void ShowWorkUI(bool) override {}
    void UpdateFillWork(float) override {}
    [[nodiscard]] engine::Vec2 Position() const override { return _position; }
    [[nodiscard]] float BoostMultiplier() const override { return 1; }
    // Ends a round. The time noted here starts the pause that ShowcaseFigures::Update waits out
    // before it seats the next customer.
    void OnDoneWork(ICustomer&) override {
        Play(_rig, "sw_spec_idle");
        doneAt = _view.GetRuntime().GetTime().Now();
    }
    void NoPlacesForRestTween() override {}
    void ForceSetFlow(float) override {}

    // Starts one pause in the past, so the first customer need not wait: at time 0 the check is 0
    // < -1.5 + 1.5, which is false.
    double doneAt = -kPauseBetween;

private:
    WorkplaceView& _view;
    engine::SkeletonRenderer* _rig;
    engine::Vec2 _position{0, 0};
};

/// A customer and an employee of the showcase at one station, serving round after round.
class ShowcaseFigures {
public:
    // The workplace is given the address of the _employee member and the view a reference to
    // _customer, so this object must not move once built. That is why the showcase holds each one
    // through a unique_ptr.
    ShowcaseFigures(WorkplaceView& view, engine::SkeletonRenderer* customer,
                    engine::SkeletonRenderer* employee, WorkType workType, std::vector<std::string> looks,
                    engine::Random& random)
        : _view(view),
          _customer(customer, workType),
          _employee(view, employee),
          _workType(workType),
          _looks(std::move(looks)),
          _random(random),
          _employeeRig(employee) {
        if (auto* workplace = view.Workplace()) workplace->AssignEmployee(&_employee);
        _employee.SetPosition(view.EmployeePoint());
        Play(employee, "sw_spec_idle");
        // Uses the member, since the parameter looks has been moved from by now.
        SetSkins(customer, _looks);
    }
    ~ShowcaseFigures() {
        // Takes back its own employee alone; one that something else has assigned since stays.
        // Without this the workplace would keep a pointer to a destroyed employee.
        if (auto* workplace = _view.Workplace();
            workplace && workplace->AssignedEmployee().Value() == &_employee)
            workplace->AssignEmployee(nullptr);
    }

    /// Seats the next customer when the station has been free a moment.
    void Update(double now) {
        // Two conditions hold the next round back: a customer still at the view, and the pause.
        // Work done at 10.0 lets the next customer in from 11.5.
        if (_view.CurrentCustomer().Value() != nullptr || now < _employee.doneAt + kPauseBetween) return;
        const auto stand = _view.CustomerServiceStand();
        // Without a service stand the customer is put at the plain customer point.
        _customer.SetPosition(stand ? stand->position : _view.CustomerPoint());
        // Must come before registering: PillingView, for one, chooses its kind of service from the
        // animation the customer is playing.
        _customer.Dress(_looks, ServiceLooks(), ServicePose());
        // The employee faces the customer.
        _employee.SetSkeletonScaleX(_customer.Position().x < _employee.Position().x ? -1.0f : 1.0f);
        _view.TryRegisterCustomer(_customer);
        // Asked after registering, because DepilationChairView draws its kind in OnStartService;
        // any earlier, the answer could only belong to the previous round.
        Play(_employeeRig,
             _view.IsDepilationChair() && !_view.IsDepilation() ? "sw_spec_working2" : "sw_spec_working");
    }

private:
    /// What the customer wears for the service: a towel for waxing, the lying figure for massage and wraps.
    [[nodiscard]] std::vector<std::string> ServiceLooks() const {
        // A copy, so that the street looks in _looks stay as they are for the end of the round.
        std::vector<std::string> looks = _looks;
        switch (_workType) {
            case WorkType::Depilation:
                // Entry 3 is the bottom in the lists of StandFigures, so the skirt gives way and
                // the body, face, top and hair stay. A shorter list is left unchanged.
                if (looks.size() > 3) looks[3] = "procedure/depil_euro";
                return looks;
            case WorkType::Massage:
                // Massage and wrapping replace the whole list with one skin, so nothing of the
                // street looks remains.
                return {"procedure/massage_euro"};
            case WorkType::Wrapping:
                return {"procedure/obertivaniye_euro"};
            case WorkType::Hydromassage:
                // Keeps the face, entry 1, and puts the towel in place of everything else.
                return {looks.size() > 1 ? looks[1] : std::string(), "hair_color/bath/towel"};
            default:
                return looks;
        }
    }

    // Massage and pilling draw a random number here, so two calls in one round could disagree.
    // Update calls it once and hands the result to Dress.
    [[nodiscard]] std::string_view ServicePose() {
        switch (_workType) {
            case WorkType::Manicure:
                return "ne_guest_manicure";
            case WorkType::Haircut:
            case WorkType::Makeup:
                return "sw_guest_haircutting";
            case WorkType::Pedicure:
                return "ne_guest_pedicure";
            case WorkType::Depilation:
                return "sw_guest_epil";
            case WorkType::Massage:
                return _random.Chance(0.5) ? "ne_guest_massage" : "ne_guest_massage_stone";
            case WorkType::Hydromassage:
                return "sw_guest_bath";
            case WorkType::Pilling:
                // This draw also settles what the pool does, as PillingView::Timer compares the
                // pose with its body pose.
                return _random.Chance(0.5) ? "sw_guest_fish_piling_body" : "sw_guest_fish_piling_legs";
            case WorkType::Wrapping:
                return "sw_guest_ober_folga";
            default:
                // Kinds without a pose of their own, such as the sauna, whose view hides the
                // customer during the service.
                return "sw_guest_idle";
        }
    }

    WorkplaceView& _view;
    ShowcaseCustomer _customer;
    ShowcaseEmployee _employee;
    WorkType _workType;
    std::vector<std::string> _looks;
    engine::Random& _random;
    engine::SkeletonRenderer* _employeeRig;
};

void ServicesShowcase::FocusedSounds::Play(WorkType workType, bool isMale, float delaySeconds, bool loop,
                                           bool forceStart) {
    // A request from another station is dropped, not stored. After a change of focus a station is
    // heard once it asks again, as DepilationChairView does through OnNextFrameService. Stop and
    // IsPlaying are not filtered.
    if (workType == focused) _sounds.Play(workType, isMale, delaySeconds, loop, forceStart);
}

// Constructor and destructor are defined here because ShowcaseFigures is complete in this file but
// only declared in the header, and destroying the unique_ptr members needs the complete type.
ServicesShowcase::ServicesShowcase() = default;

ServicesShowcase::~ServicesShowcase() = default;

void ServicesShowcase::OnCreate() {
    // Wraps at the end: from 10 the next index is 11 % 11 = 0.
    if (_next)
        _next->Clicked.Subscribe(*this,
                                 [this] { Focus((_focused + 1) % static_cast<int>(kStations.size())); });
    if (_previous) {
        // The size is added before subtracting because % keeps the sign in C++: from 0 this gives
        // 10 % 11 = 10, while -1 % 11 would be -1.
        _previous->Clicked.Subscribe(*this, [this] {
            Focus((_focused + static_cast<int>(kStations.size()) - 1) % static_cast<int>(kStations.size()));
        });
    }
    // The fields not set here stay null or empty, so at these stations IsMoveSpeedBuffed is false
    // and WishedWorkplace gives null.
    _services.modifiers = GetScene().FindComponent<ModifiersService>(true);
    _services.sounds = &_sounds;
    _services.random = &GetRuntime().GetRandom();
    // The runtime hands out this very object, as the address check in OnDestroy shows, so it has
    // to be withdrawn before the component goes.
    GetRuntime().Provide(_services);
}

void ServicesShowcase::OnDestroy() {
    // The stations go with the scene; their figures first.
    _figures.clear();
    // Withdraws only what this component provided; if another StationServices has taken its place,
    // that one stays.
    if (GetRuntime().Find<StationServices>() == &_services) GetRuntime().Withdraw<StationServices>();
}

void ServicesShowcase::OnUpdate() {
    auto* sandbox = GetScene().FindComponent<SalonSandbox>();
    SalonContainer* salon = sandbox ? sandbox->Salon() : nullptr;
    // Until the sandbox has its salon the stage does not advance, and the next update tries again.
    if (salon == nullptr) return;
    switch (_stage) {
        case 0:
            Furnish(*sandbox);
            _stage = 1;
            // One stage per update: the equipment placed in this one is asked for its views in a
            // later one.
            return;
        case 1:
            StandFigures();
            // Uses the stored index, so a station chosen before the views were there is shown now.
            Focus(_focused);
            _stage = 2;
            return;
        default:
            break;
    }
    const double now = GetRuntime().GetTime().Now();
    // One clock reading serves all the figures of this update.
    for (const auto& figures : _figures) figures->Update(now);
}

// Builds a save with all the areas open and the equipment available at level 1, then has the salon
// load it, so that the stations come into being the way a saved salon does.
void ServicesShowcase::Furnish(SalonSandbox& sandbox) {
    SerializedSalon save;
    // The save holds states as plain integers, hence the cast.
    constexpr auto kAvailable = static_cast<std::int32_t>(ConstructableState::Available);
    for (std::string_view area : kAreas)
        save.AreaList.push_back({.State = kAvailable, .ID = std::string(area)});
    auto place = [&save](const Station& station) {
        SerializedEquipment item;
        item.ID = std::string(station.id);
        item.State = kAvailable;
        item.Level = 1;
        item.PlacedArea = std::string(station.area);
        item.PlacedIndex = station.index;
        save.EquipmentList.push_back(std::move(item));
    };
    for (const Station& station : kFrontDesk) place(station);
    for (const Station& station : kStations) place(station);
    sandbox.Salon()->Deserialize(&save);
}

// Relies on OnUpdate having found both the sandbox and its salon just before; neither is checked
// again here.
void ServicesShowcase::StandFigures() {
    auto* salon = GetScene().FindComponent<SalonSandbox>()->Salon();
    auto* instantiator = GetRuntime().Find<engine::ITemplateInstantiator>();
    engine::Random& random = GetRuntime().GetRandom();
    // The order inside each list matters, because ServiceLooks picks by position: 1 is the face
    // and 3 the bottom.
    static const std::array<std::vector<std::string>, 3> kLooks{{
        {"body/female/euro", "face/female/euro", "top/female/blouse_gold", "bottom/female/skirt_dots",
         "hair/female/haircut_african_black"},
        {"body/female/asian", "face/female/asian", "top/female/blouse_gold", "bottom/female/skirt_dots",
         "hair/female/haircut_african_black"},
        {"body/female/afro", "face/female/afro", "top/female/blouse_gold", "bottom/female/skirt_dots",
         "hair/female/haircut_african_black"},
    }};
    for (std::size_t i = 0; i < kStations.size(); ++i) {
        const Station& station = kStations[i];
        // Each lookup hands null on to the next, so a missing model, view, instantiator or
        // template all end at the one check below.
        auto* workplace = dynamic_cast<IWorkplace*>(salon->GetEquipment(station.id));
        auto* view = workplace ? dynamic_cast<WorkplaceView*>(workplace->WorkplaceView()) : nullptr;
        engine::Node* people =
            view && instantiator ? instantiator->Instantiate(kPeopleTemplate, view->GetNode()) : nullptr;
        if (people == nullptr) {
            engine::log::Error("The showcase cannot stand figures at {}", station.id);
            // The other stations still get their figures. After a skip _figures is shorter than
            // kStations, so its positions cannot be used as station indexes.
            continue;
        }
        engine::SkeletonRenderer* customer = nullptr;
        engine::SkeletonRenderer* employee = nullptr;
        // Each station has its own copy of the template with all the people in it. The customer
        // and this station's employee are kept and the others destroyed. A name that matches no
        // child leaves that rig null, which the figures accept.
        for (const auto& child : people->Children()) {
            auto* rig = child->GetComponent<engine::SkeletonRenderer>();
            if (child->Name() == "Customer") {
                customer = rig;
            } else if (child->Name() == station.employee) {
                employee = rig;
            } else {
                child->Destroy();
            }
        }
        // Switched on after the spare people have been told to go.
        people->SetActive(true);
        // The looks repeat every three stations: station 4 gets look 4 % 3 = 1.
        _figures.push_back(std::make_unique<ShowcaseFigures>(*view, customer, employee, workplace->WorkType(),
                                                             kLooks[i % kLooks.size()], random));
    }
}

void ServicesShowcase::Focus(int index) {
    // Stored before the lookups, so that the buttons move on from here even if this station turns
    // out to have no view. The index must lie within kStations, as it is not checked.
    _focused = index;
    const Station& station = kStations[static_cast<std::size_t>(index)];
    auto* sandbox = GetScene().FindComponent<SalonSandbox>();
    SalonContainer* salon = sandbox ? sandbox->Salon() : nullptr;
    IEquipment* model = salon ? salon->GetEquipment(station.id) : nullptr;
    auto* workplace = dynamic_cast<IWorkplace*>(model);
    auto* view = workplace && workplace->IsAvailable()
                     ? dynamic_cast<WorkplaceView*>(workplace->WorkplaceView())
                     : nullptr;
    // With no available view the camera, the caption and the sound stay with the station shown
    // before.
    if (view == nullptr) return;
    if (auto* camera = GetScene().FindComponent<engine::Camera>()) {
        // Aims two units above the station's origin.
        camera->GetNode().SetWorldPosition(view->GetNode().WorldPosition() + engine::Vec2{0, 2});
        camera->SetOrthographicSize(kCloseUp);
    }
    if (_caption) _caption->SetText(sandbox->Text(Upper(station.id)));
    // The filter in FocusedSounds holds back new requests but does not end a loop already running,
    // so the old sounds are stopped here. Focusing on the same kind of work again leaves its sound
    // alone.
    if (_sounds.focused != workplace->WorkType()) {
        SoundManager::StopAllWorkSoundSource();
        _sounds.focused = workplace->WorkType();
    }
}

}  // namespace veloria
