/*
 * Starts a working salon model from design files and lets plain buttons drive it. OnStart loads
 * the design, wires the clock, formulas, factory and salon together, attaches the scene's view and
 * markers, and then reads an empty save. The build buttons find the sandbox through the scene and
 * get no salon until all of that is done, so after a failed load they show only a name. Each
 * button reads its target's state on every update for its caption, and again when clicked to
 * choose the action.
 */
#include "game/salon/views/salon_sandbox.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/framework/helpers/time_texts.h"
#include "game/framework/localization/localization.h"
#include "game/salon/slots/salon_markers.h"
#include "game/salon/views/salon_view.h"
#include "game/startup/design/design_asset_file.h"
#include "game/startup/player/player_data.h"

#include <charconv>
#include <filesystem>

namespace veloria {

namespace {

std::string Upper(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

SalonSandbox::SalonSandbox() = default;

SalonSandbox::~SalonSandbox() {
    // The salon's models end before the factory that owns them.
    _salon.reset();
}

bool SalonSandbox::SetAttribute(std::string_view, std::string_view, engine::BuildContext& context,
                                std::string&) {
    // Every attribute is a plain field; the scene's content folder and texts are what this hook keeps.
    _root = context.library ? context.library->Root() : std::string(".");
    _translate = context.lookup.translate;
    return false;
}

// The running localization wins; without it the translator kept from the scene's build is used,
// and failing that the key itself is shown.
std::string SalonSandbox::Text(std::string_view key) const {
    if (const Localization* localization = Localization::Instance()) return localization->GetText(key);
    return _translate ? _translate(key) : std::string(key);
}

void SalonSandbox::ShowPurse(std::int64_t coins) {
    if (_purse) _purse->SetText(Text("COINS") + ": " + std::to_string(coins));
}

void SalonSandbox::OnStart() {
    const std::filesystem::path design = std::filesystem::path(_root) / _design;
    std::string error;
    // A failed load of the equipment or the layout returns early with _ready still false, so
    // Salon() stays null for everyone who asks.
    if (!_equipment.Load(design, &error)) {
        engine::log::Error("The salon's equipment design cannot be read: {}", error);
        return;
    }
    _layout = SalonLayout::Load(design / "SalonAreas.json", std::filesystem::path(_root) / _plan, &error);
    if (!_layout) {
        engine::log::Error("The salon's layout cannot be read: {}", error);
        return;
    }
    // Unlike the two loads above, a failure here is only logged and the salon still starts.
    if (!LoadDesignAsset(design / "FormulasContainer.json", _formulas, &error))
        engine::log::Error("The salon's formulas cannot be read: {}", error);

    auto& runtime = GetRuntime();
    _time = std::make_unique<ClockTimeService>(runtime.GetClock());
    // The wiring is circular: the formulas service and the factory take a reference to the salon,
    // and the salon takes both of them. So the empty container is made first, and its own Inject
    // comes after theirs.
    _salon = std::make_unique<SalonContainer>();
    _formulasService.Inject(_formulas, *_salon);
    _factory.Inject(_equipment.Configs, _equipment.Construction, _equipment.Prefabs, *_salon, *_time, {},
                    _formulasService, {}, {});
    _salon->Inject(_equipment.Configs, _factory, *_layout, runtime.GetScheduler(), *_time,
                   &_equipment.Construction, &_equipment.Prefabs, nullptr, &_formulasService, {},
                   &runtime.GetRandom());
    _salon->InitializeSystem();
    // The view is attached before Deserialize, so its presenters are in place for whatever reading
    // the save changes. Without a view the salon still runs and the buttons still work.
    if (auto* view = GetScene().FindComponent<SalonView>()) {
        view->Show(*_salon);
        // The world's markers are made for every slot before the save is read.
        if (auto* markers = GetScene().FindComponent<SalonMarkers>(); markers && view->Plan())
            markers->Show(*_salon, *view->Plan());
    } else {
        engine::log::Error("The salon sandbox on {} finds no salon view", GetNode().Path());
    }
    // An empty save: a new player's salon, and the welcome coins.
    _salon->Deserialize(nullptr);
    PlayerData::OnSoftMoneyUpdate().Subscribe(*this, [this](const std::int64_t& coins) { ShowPurse(coins); });
    // Tops the purse up but never lowers it: with coins at 1000, a player holding 300 gets 1000,
    // while one holding 2500 keeps them.
    if (PlayerData::SoftMoney() < _coins) PlayerData::SetSoft(_coins);
    // Shown once by hand, because a purse that needed no topping up is not set above.
    ShowPurse(PlayerData::SoftMoney());
    // Set last, so Salon() hands out the model only once it is fully started.
    _ready = true;
}

void SalonSandbox::OnDestroy() {
    // Cleared before Dispose, so a button that asks meanwhile gets null and not a salon being
    // taken down. The object itself lives on until the destructor.
    _ready = false;
    if (_salon) _salon->Dispose();
}

// ---- the build buttons
// --------------------------------------------------------------------------------------

void SalonBuildButton::OnCreate() {
    if (auto* button = GetNode().GetComponent<engine::Button>()) {
        button->Clicked.Subscribe(*this, [this] { Press(); });
    } else {
        engine::log::Error("SalonBuildButton on {} is not on a button", GetNode().Path());
    }
}

// Looked up afresh on each call and never stored, so a button created before the salon has started
// finds its target later.
IConstructable* SalonBuildButton::Target() const {
    SalonContainer* salon = Sandbox() ? Sandbox()->Salon() : nullptr;
    return salon ? salon->GetConstructable(_target) : nullptr;
}

const SalonSandbox* SalonBuildButton::Sandbox() const { return GetScene().FindComponent<SalonSandbox>(); }

std::string SalonBuildButton::Text(std::string_view key) const {
    return Sandbox() ? Sandbox()->Text(key) : std::string(key);
}

bool SalonBuildButton::CanBuy(IConstructable& target) const {
    SalonContainer* salon = Sandbox() ? Sandbox()->Salon() : nullptr;
    if (!salon) return false;
    // As in the world: an area is sold once the player may open it, an item only where it can stand.
    if (auto* area = dynamic_cast<BaseArea*>(&target)) return area->CanBePurchased();
    return salon->GetSlotForEquipment(target.ID()) != nullptr;
}

// Acts only in the two states where the player has something to do: None buys and Complete
// confirms. The state is read again at the click, so a caption from the last update cannot start
// the wrong step.
void SalonBuildButton::Press() {
    IConstructable* target = Target();
    if (!target) return;
    switch (target->State().Value()) {
        case ConstructableState::None:
            if (CanBuy(*target)) static_cast<void>(target->TryBuy(nullptr));
            break;
        case ConstructableState::Complete:
            target->OnCompletedPressed();
            break;
        case ConstructableState::Construction:
        case ConstructableState::Available:
            break;
    }
}

void SalonBuildButton::OnUpdate() {
    if (!_caption) return;
    IConstructable* target = Target();
    if (!target) {
        // Without a target the button shows its translated name, and whether it can be pressed is
        // left as it was.
        _caption->SetText(Text(Upper(_target)));
        return;
    }
    const std::string name = Text(Upper(_target));
    std::string caption;
    switch (target->State().Value()) {
        case ConstructableState::None:
            caption = Text("BUILD") + " " + name + " · " + std::to_string(target->Cost());
            break;
        case ConstructableState::Construction:
            // The remaining time is held at zero or above, so a timer that has run past its end
            // does not show a negative time.
            caption = name + " · " + SecondsToFormattedTime(std::max(0, target->StateLeftTime().Value()));
            break;
        case ConstructableState::Complete:
            caption = Text("COMPLETE") + " · " + name;
            break;
        case ConstructableState::Available:
            caption = name + " ✓";
            break;
    }
    _caption->SetText(caption);
    if (auto* button = GetNode().GetComponent<engine::Button>()) {
        const ConstructableState state = target->State().Value();
        // Mirrors the cases in which Press does something; the two must be changed together.
        button->SetInteractable(state == ConstructableState::Complete ||
                                (state == ConstructableState::None && CanBuy(*target)));
    }
}

VELORIA_COMPONENT(SalonSandbox);
VELORIA_COMPONENT(SalonBuildButton);

}  // namespace veloria
