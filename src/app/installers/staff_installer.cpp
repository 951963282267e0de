#include "app/installers/staff_installer.h"

#include "app/game_options.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/data/json_describe.h"
#include "engine/scene/scene.h"
#include "game/hud/sound/sound_manager.h"
#include "game/simulation/day_night/day_night_service.h"
#include "game/simulation/employees/employee.h"
#include "game/simulation/employees/salon_rest_seats.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/persistence/i_runtime_manager.h"
#include "game/startup/persistence/i_saved_part.h"
#include "game/startup/persistence/progress_serializer.h"
#include "game/startup/save/serialized_info.h"

#include <fstream>
#include <sstream>

namespace veloria {

namespace {

/// The day/night cycle's part of the save document.
class DayNightSavedPart final : public ISavedPart {
public:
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
    _staff = std::move(staff);
}

}  // namespace veloria
