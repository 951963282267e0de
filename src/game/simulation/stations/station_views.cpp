/*
 * Gives each kind of station its own staging around the common service run of WorkplaceView: who
 * is drawn in front, what is hidden, which rig plays and which sound is heard. The overrides of
 * OnStartService, OnEndService and ForceStopWork prepare or undo that staging and call the base.
 * What needs the customer at the end is mostly done before the base call, which may let the
 * customer go. An end with own false leaves the customer untouched. StationRigs holds the animated
 * equipment that the bath, the solarium and the pool share as a technique.
 */
#include "game/simulation/stations/station_views.h"

#include "engine/core/log.h"
#include "engine/data/template_instantiator.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tasks/scheduler.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/skin.h"
#include "game/salon/equipment/skins_controller.h"
#include "game/salon/views/equipment_visualizer.h"
#include "game/simulation/employees/i_employee.h"
#include "game/simulation/i_customer.h"
#include "game/simulation/payoff/reception_visualisator.h"
#include "game/simulation/stations/station_services.h"

#include <algorithm>

namespace veloria {

// ---- Reception ----

void ReceptionView::Initialize(IEquipment& model) {
    WorkplaceView::Initialize(model);
    // Initialize may run again on the same node; the check keeps it from adding a second
    // visualisator.
    if (GetNode().GetComponent<ReceptionVisualisator>() == nullptr)
        GetNode().AddComponent<ReceptionVisualisator>();
}

void ReceptionView::OnEndService(bool own) {
    // Done before the base call, while Customer() still gives the customer being served.
    if (own && Customer() != nullptr) Customer()->Presentation().ResetSkeletonPosition();
    WorkplaceView::OnEndService(own);
}

// ---- Pedicure and massage ----

void SeatedStationView::OnStartService() {
    // The order is set before the base begins the service, so the customer does not start it
    // behind the furniture's front.
    if (ICustomer* customer = Customer()) customer->Presentation().ChangeSorting(_serviceOrder);
    WorkplaceView::OnStartService();
}

void SeatedStationView::OnEndService(bool own) {
    // Rings whether or not the end is the station's own; only the customer's order depends on
    // that.
    RingDone();
    if (own && Customer() != nullptr) Customer()->Presentation().ChangeSorting(kSortDefault);
    WorkplaceView::OnEndService(own);
}

void SeatedStationView::ForceStopWork() {
    WorkplaceView::ForceStopWork();
    ResetEmployeeSorting();
    // Stops by the station's own kind of work, not by the customer's wish, since there may be no
    // customer left after the base call.
    StopSound(StationWorkType());
}

// ---- Depilation ----

void DepilationChairView::OnStartService() {
    if (IEmployee* employee = AssignedEmployee()) employee->ChangeSorting(kEmployeeServiceOrder);
    // Drawn anew for each service and before the base call, so that whatever the base starts sees
    // the new kind. A draw of 0.7 means depilation, 0.5 or less the other service, which
    // PlayServiceSound leaves silent.
    _isDepilation = RandomValue() > 0.5f;
    WorkplaceView::OnStartService();
}

void DepilationChairView::PlayServiceSound() {
    const ICustomer* customer = Customer();
    IServiceSounds* sounds = Services().sounds;
    if (!_isDepilation || customer == nullptr || sounds == nullptr) return;
    // This runs again on every serviced frame, so without the check the loop would be asked to
    // start over each time.
    if (!sounds->IsPlaying(customer->WishedWorkType()))
        sounds->Play(customer->WishedWorkType(), false, 0, true, true);
}

void DepilationChairView::OnNextFrameService() {
    WorkplaceView::OnNextFrameService();
    PlayServiceSound();  // a sound another source cut off comes back on the next frame
}

void DepilationChairView::OnEndService(bool own) {
    ResetEmployeeSorting();
    WorkplaceView::OnEndService(own);
}

void DepilationChairView::ForceStopWork() {
    WorkplaceView::ForceStopWork();
    // Stopped whichever kind was drawn, so the end does not depend on _isDepilation.
    StopSound(WorkType::Depilation);
    ResetEmployeeSorting();
}

// ---- Wraps ----

void CouchForWrapsView::TryRegisterCustomer(ICustomer& customer) {
    WorkplaceView::TryRegisterCustomer(customer);
    // The base may turn the customer away, so the hook is set only if this customer is now the
    // current one and an employee is there to serve.
    if (Customer() != &customer || AssignedEmployee() == nullptr) return;
    // The customer may outlive this couch (it is taken down): the hook asks first whether it still stands.
    customer.Presentation().OnAnimationCycle([this, &customer, life = engine::LifetimeOf(*this).Weak()] {
        // The lifetime is tested first, because the other conditions read members of this couch.
        // They then leave out cycles that come when the station is not ready or another customer
        // has taken the place.
        if (!life || !IsReadyToServe() || Customer() != &customer) return;
        // Not looped: each animation cycle asks for the sound once, which keeps the two in step.
        if (IServiceSounds* sounds = Services().sounds)
            sounds->Play(customer.WishedWorkType(), customer.IsMale(), 0, false, true);
    });
}

void CouchForWrapsView::OnStartService() {
    if (IEmployee* employee = AssignedEmployee()) employee->ChangeSorting(kSortTop);
    if (ICustomer* customer = Customer()) {
        customer->Presentation().ChangeSorting(kSortDefault);
        // Time has to run for the animation to complete its cycles, and the sound hook hangs on
        // those.
        customer->Presentation().SetSkeletonTimeScale(1);
    }
    WorkplaceView::OnStartService();
}

void CouchForWrapsView::OnEndService(bool own) {
    RingDone();
    // Sound and hook go before the base call, while the customer is still known here. With own
    // false neither is touched.
    if (ICustomer* customer = own ? Customer() : nullptr) {
        StopSound(customer->WishedWorkType());
        Unhook(*customer);
    }
    WorkplaceView::OnEndService(own);
}

void CouchForWrapsView::ForceStopWork() {
    // All of this needs the customer, so it comes before the base stop, here regardless of who
    // ends the service.
    if (ICustomer* customer = Customer()) {
        customer->SetPosition(CustomerPoint());
        Unhook(*customer);
        StopSound(customer->WishedWorkType());
    }
    WorkplaceView::ForceStopWork();
}

// An empty callback takes the place of the hook, so later cycles no longer reach this couch.
void CouchForWrapsView::Unhook(ICustomer& customer) { customer.Presentation().OnAnimationCycle(nullptr); }

// ---- Rigs ----

void StationRigs::Build(engine::Node& parent, std::string_view templateName) {
    // Cleared first, so a rebuild does not add to the old rigs, and a failed one leaves Count at
    // 0.
    _rigs.clear();
    auto* instantiator = parent.GetScene().GetRuntime().Find<engine::ITemplateInstantiator>();
    engine::Node* built = instantiator ? instantiator->Instantiate(templateName, parent) : nullptr;
    if (built == nullptr) {
        engine::log::Warning("{}: no animated equipment from {}", parent.Path(), templateName);
        return;
    }
    // The order of the template's children sets the indexes that ForSkin uses. A child without a
    // skeleton takes no index.
    for (const auto& child : built->Children())
        if (auto* rig = child->GetComponent<engine::SkeletonRenderer>()) _rigs.emplace_back(rig);
    built->SetActive(true);
    // The parent is active from here on, and each rig is hidden on its own, so ShowOnly alone
    // decides what is seen.
    ShowOnly(nullptr);
}

engine::SkeletonRenderer* StationRigs::Rig(std::size_t index) const {
    // An index past the end gives null, which lets ForSkin ask for rigs that a template may not
    // have.
    return index < _rigs.size() ? _rigs[index].Get() : nullptr;
}

void StationRigs::ShowOnly(engine::SkeletonRenderer* shown) {
    // Null matches no live rig and so hides them all.
    for (const auto& rig : _rigs)
        if (auto* renderer = rig.Get()) renderer->GetNode().SetActive(renderer == shown);
}

void StationRigs::SetTimeScale(float scale) {
    for (const auto& rig : _rigs) {
        if (auto* renderer = rig.Get(); renderer && renderer->GetAnimationState())
            renderer->GetAnimationState()->SetTimeScale(scale);
    }
}

// Rig 1 is for WhiteGold, rig 2 for Pomella and rig 0 for everything else, no skin included. A
// missing rig falls back as well: with two rigs built, Pomella gets rig 0. The result is null only
// if rig 0 is missing too.
engine::SkeletonRenderer* StationRigs::ForSkin(const ISkin* skin) const {
    const SkinType type = skin ? skin->Type() : SkinType::Default;
    if (type == SkinType::WhiteGold && Rig(1)) return Rig(1);
    if (type == SkinType::Pomella && Rig(2)) return Rig(2);
    return Rig(0);
}

bool StationRigs::Play(engine::SkeletonRenderer* rig, std::string_view animation) {
    if (rig == nullptr || rig->GetAnimationState() == nullptr || animation.empty()) return false;
    // An unknown name is logged and leaves the current animation running; the caller sees false.
    if (rig->GetSkeleton()->Data().FindAnimation(animation) == nullptr) {
        engine::log::Warning("{} has no animation {}", rig->GetNode().Path(), animation);
        return false;
    }
    rig->GetAnimationState()->SetAnimation(0, animation, true);
    return true;
}

namespace {

// Null while the view has no model, and also when the model has no current skin.
const ISkin* CurrentSkin(const EquipmentView& view) {
    const IEquipment* model = view.Model();
    return model ? model->Skins().CurrentSkin().Value() : nullptr;
}

}  // namespace

// ---- Hydromassage ----

void HydromassageBathView::Initialize(IEquipment& model) {
    // Read before anything is built: once rigs exist, a repeated Initialize calls the base and
    // neither builds nor subscribes again.
    const bool first = _rigs.Count() == 0;
    WorkplaceView::Initialize(model);
    if (!first) return;
    _rigs.Build(GetNode(), "salon/stations/hydromassage_bath");
    ShowBody(false);
    model.Skins().CurrentSkin().Subscribe(*this, [this](ISkin* skin) {
        // The one place where _current is set; the service animations go to whichever rig was
        // chosen here.
        _current = _rigs.ForSkin(skin);
        _rigs.ShowOnly(_current.Get());
        StationRigs::Play(_current.Get(), "idle");
    });
}

engine::Node* HydromassageBathView::Body() const { return GetNode().Find("BathRigs/Body"); }

void HydromassageBathView::ShowBody(bool show) {
    if (engine::Node* body = Body()) body->SetActive(show);
}

void HydromassageBathView::OnStartService() {
    // Scales the draw to an index and clamps it, in case the draw is 1. With four colours, say,
    // 0.6 would give 2, and 1.0 would give 4, cut to 3.
    const auto colour = kColors[std::min<std::size_t>(
        kColors.size() - 1, static_cast<std::size_t>(RandomValue() * kColors.size()))];
    // The colour is the first part of the animation's name, so each entry of kColors needs a
    // matching "_bubbles_idle" in every rig.
    StationRigs::Play(_current.Get(), std::string(colour) + "_bubbles_idle");
    ShowBody(true);
    WorkplaceView::OnStartService();
}

void HydromassageBathView::OnEndService(bool own) {
    // Puts the employee back at the working point, whoever ended the service.
    if (IEmployee* employee = AssignedEmployee()) employee->SetPosition(EmployeePoint());
    StationRigs::Play(_current.Get(), "idle");
    ShowBody(false);
    WorkplaceView::OnEndService(own);
}

void HydromassageBathView::ForceStopWork() {
    // The customer's own look is restored before the base stop, while the customer is still at
    // hand.
    if (ICustomer* customer = Customer()) customer->Presentation().UpdateSkinAfterService(StationWorkType());
    StationRigs::Play(_current.Get(), "idle");
    ShowBody(false);
    WorkplaceView::ForceStopWork();
    StopSound(WorkType::Hydromassage);
}

void HydromassageBathView::OnPause() {
    WorkplaceView::OnPause();
    // The rigs run on their own animation clocks, so they are frozen apart from the base's pause.
    _rigs.SetTimeScale(0);
}

void HydromassageBathView::OnResume() {
    WorkplaceView::OnResume();
    _rigs.SetTimeScale(1);
}

// ---- Sauna ----

void SaunaView::Initialize(IEquipment& model) {
    // If the template fails, _rigObjects stays empty and a later Initialize tries again. The
    // subscription comes after the failure check, so it is not made twice.
    const bool first = !_rigObjects;
    WorkplaceView::Initialize(model);
    if (!first) return;
    auto* instantiator = GetNode().GetScene().GetRuntime().Find<engine::ITemplateInstantiator>();
    engine::Node* built =
        instantiator ? instantiator->Instantiate("salon/stations/sauna", GetNode()) : nullptr;
    if (built == nullptr || built->Children().empty()) {
        engine::log::Warning("{}: the sauna has no skeletons to show during a service", GetNode().Path());
        return;
    }
    _rigObjects = engine::Ref<engine::Node>(built);
    // The wrappers are hidden before their parent is shown, so no steam appears outside a service.
    for (const auto& wrapper : built->Children()) wrapper->SetActive(false);
    built->SetActive(true);
    model.Skins().CurrentSkin().Subscribe(*this, [this](ISkin* skin) { OnSkinChanged(skin); });
}

engine::Node* SaunaView::FindSkinSkeletons(std::string_view skinId) const {
    engine::Node* root = _rigObjects.Get();
    if (root == nullptr || root->Children().empty()) return nullptr;
    for (const auto& wrapper : root->Children())
        if (wrapper->Name() == skinId) return wrapper.get();
    // A skin without a wrapper of its own uses the first one, so the template's first child is the
    // common fallback.
    return root->Children().front().get();
}

void SaunaView::ShowSkinSkeletons(bool show) {
    if (show) {
        const ISkin* skin = CurrentSkin(*this);
        // The wrapper is chosen on showing and remembered. Hiding then acts on the one that was
        // shown, even if the model's skin has changed meanwhile.
        _skin = engine::Ref<engine::Node>(FindSkinSkeletons(skin ? std::string_view(skin->Id()) : "default"));
    }
    if (engine::Node* wrapper = _skin.Get()) wrapper->SetActive(show);
}

void SaunaView::OnSkinChanged(const ISkin* skin) {
    // Between services nothing shows; during one the new look's steam takes over at once.
    engine::Node* shown = _skin.Get();
    // The wrapper's active flag tells whether a service is running, since ShowSkinSkeletons sets
    // it at the start and clears it at the end.
    if (shown == nullptr || !shown->ActiveSelf()) return;
    shown->SetActive(false);
    _skin = engine::Ref<engine::Node>(FindSkinSkeletons(skin ? std::string_view(skin->Id()) : "default"));
    if (engine::Node* wrapper = _skin.Get()) wrapper->SetActive(true);
}

void SaunaView::SetTimeScale(float scale) {
    engine::Node* root = _rigObjects.Get();
    if (root == nullptr) return;
    for (auto* rig : root->GetComponentsInChildren<engine::SkeletonRenderer>(true))
        if (rig->GetAnimationState()) rig->GetAnimationState()->SetTimeScale(scale);
}

void SaunaView::OnPause() {
    WorkplaceView::OnPause();
    SetTimeScale(0);
}

void SaunaView::OnResume() {
    WorkplaceView::OnResume();
    SetTimeScale(1);
}

// Looked up on each call and not stored, so it follows the look node the visualizer has at that
// moment. A look without a door is accepted and ShowDoor then does nothing.
engine::Node* SaunaView::Door() const {
    const EquipmentVisualizer* visualizer = Visualizer();
    engine::Node* look = visualizer ? visualizer->LookNode() : nullptr;
    return look ? look->Find("door") : nullptr;
}

void SaunaView::ShowDoor(bool show) {
    if (engine::Node* door = Door()) door->SetActive(show);
}

void SaunaView::OnStartService() {
    // The customer and the door disappear and the skeletons of the current skin take their place;
    // OnEndService reverses all three.
    if (ICustomer* customer = Customer()) customer->Presentation().SetVisible(false);
    ShowDoor(false);
    ShowSkinSkeletons(true);
    WorkplaceView::OnStartService();
}

void SaunaView::OnEndService(bool own) {
    // The customer is shown again before the base call, after which Customer() may be empty.
    if (ICustomer* customer = own ? Customer() : nullptr) customer->Presentation().SetVisible(true);
    ShowDoor(true);
    ShowSkinSkeletons(false);
    WorkplaceView::OnEndService(own);
}

void SaunaView::ForceStopWork() {
    // The customer inside comes out before the stop pays and releases it.
    if (ICustomer* customer = Customer()) customer->Presentation().SetVisible(true);
    WorkplaceView::ForceStopWork();
    ShowSkinSkeletons(false);
    ShowDoor(true);
    StopSound(WorkType::Sauna);
}

void SaunaView::PlayServiceSound() {
    const ICustomer* customer = Customer();
    // Looped and started after kSoundDelay, in the version for the customer's sex.
    if (IServiceSounds* sounds = Services().sounds; sounds && customer)
        sounds->Play(customer->WishedWorkType(), customer->IsMale(), kSoundDelay, true, true);
}

// ---- Solarium ----

void SolariumView::Initialize(IEquipment& model) {
    const bool first = _rigs.Count() == 0;
    WorkplaceView::Initialize(model);
    if (!first) return;
    _rigs.Build(GetNode(), "salon/stations/solarium");
    // Changes matter only in the midst of a service that already shows a rig; otherwise
    // PlayAnimation picks the rig when the next service starts.
    model.Skins().CurrentSkin().SubscribeChanges(*this, [this](ISkin*) {
        if (Customer() != nullptr && _current) PlayAnimation();
    });
}

// Builds the name of the rig's skin from the customer, the drawn position and the rig. A man lying
// in rig 1 gives "man_horizontal_premium", a woman standing in another rig "woman_vertical". It
// reads _current, so PlayAnimation sets that first.
std::string SolariumView::ServiceSkin() const {
    const ICustomer* customer = Customer();
    std::string skin = customer != nullptr && customer->IsMale() ? "man" : "woman";
    skin += _isHorizontal ? "_horizontal" : "_vertical";
    if (_current && _current.Get() == _rigs.Rig(1)) skin += "_premium";
    return skin;
}

void SolariumView::PlayAnimation() {
    if (Customer() == nullptr) return;
    _current = _rigs.ForSkin(CurrentSkin(*this));
    engine::SkeletonRenderer* rig = _current.Get();
    _rigs.ShowOnly(rig);
    if (rig != nullptr) {
        const std::string skin = ServiceSkin();
        // A rig without that skin keeps its present one and still plays the animation.
        if (rig->GetSkeleton()->Data().FindSkin(skin) != nullptr) {
            const std::string names[] = {skin};
            rig->GetSkeleton()->SetSkins(names);
            rig->GetSkeleton()->SetToSetupPose();
        } else {
            engine::log::Warning("{} has no skin {}", rig->GetNode().Path(), skin);
        }
        StationRigs::Play(rig, _isHorizontal ? "horizontal_solary" : "vertical_solary");
    }
    // Outside the rig check, so the work display appears even when no rig could be built.
    if (IEmployee* employee = AssignedEmployee()) employee->ShowWorkUI(true);
}

void SolariumView::ToDefaultView() {
    // Before the first service no rig has been chosen, and rig 0 stands in.
    engine::SkeletonRenderer* rig = _current ? _current.Get() : _rigs.Rig(0);
    if (rig == nullptr) return;
    const std::string names[] = {"default"};
    rig->GetSkeleton()->SetSkins(names);
    rig->GetSkeleton()->SetToSetupPose();
}

// The ordinary look of the equipment and the service rig take turns: the look is hidden at the
// start and shown again at the end.
void SolariumView::ShowMainView(bool show) {
    if (const EquipmentVisualizer* visualizer = Visualizer()) {
        if (engine::Node* look = visualizer->LookNode()) look->SetActive(show);
    }
}

engine::Task<> SolariumView::Timer(engine::CancellationToken token) {
    // If the wait ends without the station being ready, the service closes with own false, which
    // leaves the customer as it is.
    if (!co_await WaitUntilReady([this] { return IsCustomerNear(); }, token)) {
        OnEndService(false);
        co_return;
    }
    // Hidden only now that the customer is near, as the rig shows a figure of its own. The wait
    // may have changed who is here, so the customer is asked for again.
    if (ICustomer* customer = Customer()) customer->Presentation().SetVisible(false);
    co_await ServiceTimer(token);
}

void SolariumView::OnStartService() {
    ShowMainView(false);
    // Drawn before PlayAnimation, which needs it for both the skin and the animation: 0.3 is
    // lying, 0.5 standing.
    _isHorizontal = RandomValue() < 0.5f;
    _rigs.ShowOnly(nullptr);
    PlayAnimation();
    WorkplaceView::OnStartService();
}

void SolariumView::PlayServiceSound() {
    const ICustomer* customer = Customer();
    IServiceSounds* sounds = Services().sounds;
    // Lying adds one unlooped sound ahead of what the base plays; standing has the base's sound
    // alone.
    if (_isHorizontal && customer != nullptr && sounds != nullptr)
        sounds->Play(customer->WishedWorkType(), customer->IsMale(), 0, false, true);
    WorkplaceView::PlayServiceSound();
}

void SolariumView::OnEndService(bool own) {
    RingDone();
    if (IEmployee* employee = AssignedEmployee()) employee->SetPosition(EmployeePoint());
    if (ICustomer* customer = own ? Customer() : nullptr) customer->Presentation().SetVisible(true);
    ShowMainView(true);
    if (auto* rig = _current.Get()) rig->GetNode().SetActive(false);
    WorkplaceView::OnEndService(own);
    // Resets the skin last, on a rig that is already hidden, so the change is not seen.
    ToDefaultView();
}

void SolariumView::ForceStopWork() {
    // Comes before the base stop, so the customer is visible again when released.
    if (ICustomer* customer = Customer()) customer->Presentation().SetVisible(true);
    WorkplaceView::ForceStopWork();
    if (IEmployee* employee = AssignedEmployee()) employee->SetPosition(EmployeePoint());
    ShowMainView(true);
    _rigs.ShowOnly(nullptr);
    ToDefaultView();
}

// ---- Pilling ----

void PillingView::Initialize(IEquipment& model) {
    const bool first = _rigs.Count() == 0;
    WorkplaceView::Initialize(model);
    if (!first) return;
    _rigs.Build(GetNode(), "salon/stations/fish_pool");
    // Build hides every rig, but the pool is also seen between services, so it is shown and set
    // idling at once.
    _rigs.ShowOnly(Pool());
    StationRigs::Play(Pool(), kIdleAnimation);
}

// All three must hold: the place is taken, the customer is known and the employee is on duty.
bool PillingView::IsReadyToServe() const { return IsBusy() && Customer() != nullptr && IsEmployeeOnDuty(); }

// Waits for the customer to come near, reads the kind of service from the pose, sets the scene for
// it and then runs the service time. The staging stands here and not in OnStartService because it
// depends on the customer having arrived.
engine::Task<> PillingView::Timer(engine::CancellationToken token) {
    if (!co_await WaitUntilReady([this] { return IsCustomerNear(); }, token)) {
        OnEndService(false);
        co_return;
    }
    ICustomer* customer = Customer();
    // The customer may have left during the wait.
    if (customer == nullptr) co_return;
    auto& presentation = customer->Presentation();
    // Stored in a member because OnEndService needs it to know whether the body has to be hidden
    // again.
    _isBodyService = presentation.CurrentAnimation() == kBodyPose;
    StationRigs::Play(Pool(), _isBodyService ? "fish_piling_body" : "fish_piling_legs");
    const auto stand = CustomerServiceStand();
    const auto bath = OptionalPoint("BathPoint");
    // A body service prefers the bath point and falls back on the stand; a legs service goes to
    // the stand directly. With neither point the customer stays in place.
    if (_isBodyService && bath) {
        customer->SetPosition(*bath);
    } else if (stand) {
        customer->SetPosition(stand->position);
    }
    if (_isBodyService) {
        if (engine::Node* body = GetNode().Find(kBodyPath)) body->SetActive(true);
        presentation.SetSkeletonScaleX(-1);
    }
    presentation.ChangeSorting(kSortTop);
    co_await ServiceTimer(token);
}

void PillingView::OnEndService(bool own) {
    RingDone();
    // Undoes what Timer switched on for a body service.
    if (_isBodyService) {
        if (engine::Node* body = GetNode().Find(kBodyPath)) body->SetActive(false);
    }
    StationRigs::Play(Pool(), kIdleAnimation);
    if (ICustomer* customer = own ? Customer() : nullptr)
        customer->Presentation().ChangeSorting(kSortDefault);
    WorkplaceView::OnEndService(own);
}

void PillingView::OnPause() {
    WorkplaceView::OnPause();
    // Freezes the fish along with the service; OnResume sets them back to normal speed.
    _rigs.SetTimeScale(0);
}

void PillingView::OnResume() {
    WorkplaceView::OnResume();
    _rigs.SetTimeScale(1);
}

}  // namespace veloria
