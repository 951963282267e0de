// The salon's staff and its day and night in the real game: the first salon's furniture takes its employees,
// the clock runs the day out, the salon darkens and closes for the night, and the morning opens it again.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/simulation/day_night/night_tint.h"
#include "game/simulation/employees/employee.h"
#include "level_up_script.h"
#include "salon_script.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Gathers the components of one type over every loaded scene, scene after scene. The pointers are
// borrowed from the scenes, so they hold only as long as the components live.
template <class T>
std::vector<T*> Find(veloria::Playtest& playtest) {
    std::vector<T*> found;
    for (auto* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded()) {
        auto more = scene->FindComponents<T>(true);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

}  // namespace

TEST(StaffScenario, TheFirstSalonTakesItsEmployeesAndTheNightDarkensAndEmptiesIt) {
    veloria::Playtest playtest(scenario::Options("staff"));
    // Read once the game is built, so the closing check compares against what the counter already
    // held instead of expecting zero.
    const auto errorsBefore = engine::log::ErrorCount();
    ASSERT_EQ(scenario::Play(playtest, scenario::FirstSalonScript() + "wait 1\n"), "");

    std::vector<std::string> assigned;
    for (veloria::Employee* employee : Find<veloria::Employee>(playtest)) {
        // An employee counts only when the assigned workplace is available as well; an assignment
        // alone is not enough.
        if (employee->AssignedWorkplace() && employee->AssignedWorkplace()->IsAvailable())
            assigned.emplace_back(static_cast<const veloria::IEmployee&>(*employee).Name());
    }
    // The order in which the scenes yield the employees is no part of the promise, so the names
    // are sorted to match the alphabetical list below.
    std::sort(assigned.begin(), assigned.end());
    EXPECT_EQ(assigned, (std::vector<std::string>{"Jane", "Monica", "Tamara"}))
        << "the reception, the register and the manicure table each have their employee";

    // One lookup serves the whole day and night: the size is asserted because the later checks all
    // read `tints[0]`.
    const auto tints = Find<veloria::NightTint>(playtest);
    ASSERT_EQ(tints.size(), 1u);
    EXPECT_TRUE(veloria::IDayNightService::IsDayNow());
    EXPECT_EQ(tints[0]->Amount(), 0);

    // A day is 8 * 60 = 480, and the 2 on top let the tint arrive at exactly 1 before it is
    // compared.
    ASSERT_EQ(scenario::Play(playtest, "wait 482"), "");
    EXPECT_FALSE(veloria::IDayNightService::IsDayNow()) << "eight minutes make a day";
    EXPECT_EQ(tints[0]->Amount(), 1) << "the salon is dark";
    for (veloria::Employee* employee : Find<veloria::Employee>(playtest))
        EXPECT_EQ(employee->CurrentStateType(), veloria::UnitStateType::Idle)
            << static_cast<const veloria::IEmployee&>(*employee).Name();

    // 481 passes the end of a night of 480. The day is checked at once, the tint only after 2
    // more, when it must be back at exactly 0.
    ASSERT_EQ(scenario::Play(playtest, "wait 481"), "");
    EXPECT_TRUE(veloria::IDayNightService::IsDayNow()) << "and eight minutes a night";
    ASSERT_EQ(scenario::Play(playtest, "wait 2"), "");
    EXPECT_EQ(tints[0]->Amount(), 0);
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}

TEST(StaffScenario, AtNightTheClockOffersTheMorningForAnAdvert) {
    veloria::Playtest playtest(scenario::Options("night-skip"));
    const auto errorsBefore = engine::log::ErrorCount();
    ASSERT_EQ(scenario::Play(playtest, scenario::FirstSalonScript() + "wait 1\nwait 482"), "");
    ASSERT_FALSE(veloria::IDayNightService::IsDayNow());
    ASSERT_EQ(scenario::TakeLevelRewards(playtest), "");
    ASSERT_EQ(scenario::Play(playtest,
                             "tap clockButton\nwait 1\nuntil DayNightPopup/Window/Buttons/AdvertButton\n"
                             "tap DayNightPopup/Window/Buttons/AdvertButton\nwait 1\nuntil CloseAdvert"),
              "");
    // The closing button is already on screen here, but the advert is given 5 to run before it is
    // tapped.
    ASSERT_EQ(scenario::Play(playtest, "wait 5\ntap CloseAdvert\nwait 2"), "");
    // Apart from the `until` steps, the waits since the night was checked add up to 1 + 1 + 5 + 2
    // = 9, far short of the 480 a night lasts, so the clock alone does not explain the day.
    EXPECT_TRUE(veloria::IDayNightService::IsDayNow()) << "the watched advert brought the morning";
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}
