#include "app/installers/staff_installer.h"

#include "app/game_options.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/hud/sound/sound_manager.h"
#include "game/salon/equipment/equipment_configs.h"
#include "game/salon/model/i_salon_container.h"
#include "game/simulation/day_night/day_night_service.h"
#include "game/simulation/employees/employee.h"
#include "game/simulation/employees/salon_rest_seats.h"
#include "game/simulation/navigation/paths_controller.h"
#include "game/simulation/simulation_services.h"
#include "game/startup/design/design_asset_file.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/persistence/i_runtime_manager.h"
#include "game/startup/persistence/i_saved_part.h"
#include "game/startup/persistence/progress_serializer.h"
#include "game/startup/save/serialized_info.h"

namespace veloria {

namespace {

/// The day/night cycle's part of the save document.
class DayNightSavedPart final : public ISavedPart {
public:
    [[nodiscard]] std::string_view Member() const override { return "DayNightServiceData"; }
    explicit DayNightSavedPart(DayNightService& dayNight) : _dayNight(dayNight) {}
    void WriteTo(SerializedInfo& save) const override { save.DayNightServiceData = _dayNight.Serialize(); }
    void ReadFrom(const SerializedInfo& save) override { _dayNight.Deserialize(save.DayNightServiceData); }

private:
    DayNightService& _dayNight;
};

}  // namespace

struct StaffServices {
    std::unique_ptr<DayNightService> dayNight;
    std::unique_ptr<DayNightSavedPart> dayNightPart;
    EmployeeProgressHandler skills;
};

StaffInstaller::StaffInstaller() = default;

StaffInstaller::~StaffInstaller() = default;

void StaffInstaller::InstallBindings(engine::Container& container) {
    auto staff = std::make_unique<StaffServices>();
    auto* application = container.TryResolve<engine::Application>();
    staff->dayNight = std::make_unique<DayNightService>(
        DayNightService::Services{.scheduler = GetRuntime().GetScheduler(),
                                  .now = [] { return GameClock::DateTimeNow(); },
                                  .focus = application ? &application->FocusChanged : nullptr,
                                  .saveReady = &ProgressSerializer::IsReady(),
                                  .stopServiceSounds = [] { SoundManager::StopAllWorkSoundSource(); }});
    staff->dayNightPart = std::make_unique<DayNightSavedPart>(*staff->dayNight);
    container.Bind<DayNightService>()
        .FromInstance(*staff->dayNight)
        .As<IDayNightService, INightSkip, ISwitchableFeature>();
    container.Bind<DayNightSavedPart>()
        .FromInstance(*staff->dayNightPart)
        .WithoutInjection()
        .As<ISavedPart>();

    // The employees' skills: one design table shared by every employee.
    if (auto* options = container.TryResolve<GameOptions>()) {
        std::string error;
        if (!LoadDesignAsset(options->contentDir / "design" / "EmployeeProgressHandler.json", staff->skills,
                             &error))
            engine::log::Error("The employees' skills cannot be read: {}", error);
    }
    container.Bind<EmployeeProgressHandler>().FromInstance(staff->skills).WithoutInjection();
    container.Bind<SalonRestSeats>().As<IRestSeats>();

    // The named employees stand in the scene, hidden until their workplaces are placed; the salon keeps them
    // in its records.
    for (Employee* employee : GetScene().FindComponents<Employee>(true)) {
        employee->SetClock([] { return GameClock::DeviceNow(); }, [] { return GameClock::TimeDifference(); });
        // The salon's ways across the floor, which the customers' installer provides once the salon stands.
        employee->SetPathFinder([&runtime = GetRuntime()](engine::Vec2 from, engine::Vec2 to) {
            const PathsController* paths = runtime.Find<PathsController>();
            return paths ? paths->CalculatePath(from, to) : std::nullopt;
        });
        const ISalonEmployee& entry = *employee;
        container.Bind<Employee>()
            .FromInstance(*employee)
            .WithoutInjection()
            .NotAsSelf()
            .WithId(entry.Name())
            .As<ISalonEmployee>();
    }
    _staff = std::move(staff);
}

void StaffInstaller::OnDestroy() {
    // The day's clock stops with the scene, before the services it asks are gone: the scene's container is
    // emptied in the same teardown, and the clock would tick once more before its parts are freed.
    if (_staff && _staff->dayNight) _staff->dayNight->Dispose();
}

}  // namespace veloria
