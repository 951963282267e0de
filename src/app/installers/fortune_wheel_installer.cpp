/*
 * Binds the wheel's sectors, service, window and save record into the scene's container. The
 * objects live together in one heap struct: the container gets references to them, and the
 * installer keeps the struct from the end of binding until its own destruction. On saving, the
 * saved part copies the service's serialized state into the document; on loading, it hands the
 * record back, or null if the record is blank. The service itself is stopped earlier, in
 * OnDestroy.
 */
#include "app/installers/fortune_wheel_installer.h"

#include "app/game_options.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "game/boosts/i_lootbox_service.h"
#include "game/events/wheel/fortune_spinner.h"
#include "game/events/wheel/fortune_spinner_service.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/design/design_asset_file.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/persistence/i_saved_part.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/save/serialized_info.h"

namespace veloria {

namespace {

/// The wheel's part of the save document.
class FortuneSpinSavedPart final : public ISavedPart {
public:
    explicit FortuneSpinSavedPart(FortuneSpinnerService& service) : _service(service) {}
    [[nodiscard]] std::string_view Member() const override { return "FortuneSpinData"; }
    void WriteTo(SerializedInfo& save) const override { save.FortuneSpinData = _service.Serialize(); }
    void ReadFrom(const SerializedInfo& save) override {
        // A document without the wheel's record holds it with every field at zero.
        const bool held =
            save.FortuneSpinData.CounterStamp != 0 || save.FortuneSpinData.CollectedRewards != 0 ||
            save.FortuneSpinData.UnobtainedLootBoxesNum != 0 || !save.FortuneSpinData.RewardSectorId.empty();
        // A record whose only filled field is CollectedRewards at 2 counts as held and goes in by
        // address; three zeros and an empty sector id go in as null.
        _service.Deserialize(held ? &save.FortuneSpinData : nullptr);
    }

private:
    FortuneSpinnerService& _service;
};

}  // namespace

struct FortuneWheelServices {
    FortuneWheelServices(engine::Scheduler& scheduler, engine::Random& random) : service(scheduler, random) {}
    FortuneSpinnerSectorsHolder sectors;
    FortuneSpinnerService service;
    // Must stay declared after the service it refers to, since members are constructed in
    // declaration order.
    FortuneSpinSavedPart savedPart{service};
};

FortuneWheelInstaller::FortuneWheelInstaller() = default;

// Defined here, where FortuneWheelServices is complete; the header only declares it, and
// unique_ptr needs the full type to delete it.
FortuneWheelInstaller::~FortuneWheelInstaller() = default;

void FortuneWheelInstaller::InstallBindings(engine::Container& container) {
    auto* options = container.TryResolve<GameOptions>();
    if (!options) {
        engine::log::Error("The fortune wheel cannot be set up: the game's options are missing");
        return;
    }
    engine::Runtime& runtime = GetRuntime();
    auto services = std::make_unique<FortuneWheelServices>(runtime.GetScheduler(), runtime.GetRandom());
    const auto design = options->contentDir / "design";
    std::string error;
    // The text is tested before Load dereferences it. Either failure is only logged, and the
    // bindings below are still made.
    if (const auto text = ReadDesignFile(design / "FortuneSpinnerSectorsHolder.json", &error);
        !text || !services->sectors.Load(*text, &error))
        engine::log::Error("design/FortuneSpinnerSectorsHolder.json: the wheel's sectors cannot be read: {}",
                           error);

    container.Bind<FortuneSpinnerSectorsHolder>().FromInstance(services->sectors).WithoutInjection();
    container.Bind<FortuneSpinnerService>().FromInstance(services->service).As<IFortuneSpinnerService>();
    container.Bind<FortuneSpinSavedPart>()
        .FromInstance(services->savedPart)
        .WithoutInjection()
        .NotAsSelf()
        .As<ISavedPart>();
    BindInstance<FortuneSpinner>(container, _fortuneSpinner);
    // Moving the unique_ptr leaves the struct at its address, so the references just bound stay
    // valid.
    _services = std::move(services);
}

void FortuneWheelInstaller::OnDestroy() {
    // The free spin's countdown stops with the scene.
    if (_services) _services->service.Dispose();
}

}  // namespace veloria
