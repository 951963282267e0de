// The characters' skins in the real game: downloaded from the backend's storage before play, kept in the data
// folder and read from there at the next start, fetched again when the kept copy is damaged, and a skins list
// in storage that does not read tells the player and lets them try again.
#include "app/playtest/playtest.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/simulation/characters/employee_visualizer.h"
#include "game/simulation/characters/skin_skeleton.h"
#include "game/simulation/employees/employee.h"
#include "salon_items.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kBuiltContent = fs::path(VELORIA_BINARY_DIR) / "content";

/// Every employee placed in the salon wears the skeleton built from its downloaded skin.
int EmployeesInDownloadedSkins(veloria::Playtest& playtest) {
    int dressed = 0;
    for (auto* employee : scenario::FindAll<veloria::Employee>(playtest)) {
        if (!employee->GetNode().ActiveInHierarchy()) continue;
        auto* figure = employee->GetNode().GetComponentInChildren<veloria::EmployeeVisualizer>(true);
        if (!figure || !figure->Skeleton()) continue;
        const auto downloaded =
            veloria::FindSharedSkinSkeleton(figure->RigData().Name, figure->RigData().RigScale);
        EXPECT_NE(downloaded, nullptr) << figure->RigData().Name << " was not downloaded";
        const engine::Skeleton* worn = figure->Skeleton()->GetSkeleton();
        if (downloaded && worn && worn->SharedData() == downloaded) ++dressed;
    }
    return dressed;
}

std::map<std::string, fs::file_time_type> StoredPackages(const fs::path& data) {
    std::map<std::string, fs::file_time_type> stored;
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().extension() == ".ss")
            stored[entry.path().filename().string()] = entry.last_write_time();
    return stored;
}

/// A content folder that is the built one but for its backend's skins list, which `meta` replaces.
fs::path ContentWithSkinsMeta(const std::string& name, const std::string& meta) {
    const fs::path root = fs::temp_directory_path() / ("veloria-skins-content-" + name);
    fs::remove_all(root);
    fs::create_directories(root / "backend" / "storage" / "Android");
    for (const auto& entry : fs::directory_iterator(kBuiltContent))
        if (entry.path().filename() != "backend")
            fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(kBuiltContent / "backend"))
        if (entry.path().filename() != "storage")
            fs::create_symlink(entry.path(), root / "backend" / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(kBuiltContent / "backend" / "storage" / "Android"))
        if (entry.path().filename() != "SkinsMeta")
            fs::create_symlink(entry.path(),
                               root / "backend" / "storage" / "Android" / entry.path().filename());
    std::ofstream(root / "backend" / "storage" / "Android" / "SkinsMeta") << meta;
    return root;
}

bool Playing() {
    auto* machine = veloria::StaticDependenciesResolver::Resolve<veloria::IApplicationStateMachine>();
    return machine && machine->IsRunningMainState();
}

}  // namespace

TEST(SkinsScenario, TheStaffWearSkinsDownloadedOnceAndReadFromTheDataFolderAtTheNextStart) {
    veloria::Playtest playtest(scenario::Options("skins"));
    const auto errorsBefore = engine::log::ErrorCount();
    const fs::path data = playtest.Settings().dataDir;
    ASSERT_EQ(scenario::Play(playtest, scenario::FirstSalonScript() + "wait 2"), "");
    EXPECT_TRUE(fs::exists(data / "SkinsMeta"));
    const auto stored = StoredPackages(data);
    EXPECT_EQ(stored.size(), 15u) << "thirteen employees and the two customers' figures";
    EXPECT_GE(EmployeesInDownloadedSkins(playtest), 2) << "the reception's and the manicure table's";

    ASSERT_EQ(scenario::Play(playtest, "restart\nuntil Marker_MainArea_3/Box/Sticker 30\nwait 2"), "");
    EXPECT_EQ(StoredPackages(data), stored) << "the kept packages were read, not downloaded again";
    EXPECT_GE(EmployeesInDownloadedSkins(playtest), 2);

    // A kept package cut short while the game was away is fetched again, and the player sees nothing of it.
    const fs::path jane = data / "employee_jane.ss";
    fs::resize_file(jane, fs::file_size(jane) / 3);
    ASSERT_EQ(scenario::Play(playtest, "restart\nuntil Marker_MainArea_3/Box/Sticker 30\nwait 2"), "");
    EXPECT_EQ(fs::file_size(jane), fs::file_size(kBuiltContent / "backend/storage/Android/employee_jane.ss"));
    EXPECT_GE(EmployeesInDownloadedSkins(playtest), 2);
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}

TEST(SkinsScenario, ASkinsListInStorageThatDoesNotReadTellsThePlayerAndARetryStartsOnceItIsMended) {
    auto options = scenario::Options("skins-garbage");
    const fs::path content = ContentWithSkinsMeta("garbage", "{\"IncludedMeta\": [ garbage");
    options.game.contentDir = content;
    veloria::Playtest playtest(options);
    ASSERT_EQ(
        scenario::Play(playtest, scenario::kOpening +
                                     "until \"New styles could not be downloaded. Check your connection "
                                     "and try again.\" 30\nwait 1\nshot " +
                                     (fs::temp_directory_path() / "veloria-skins-garbage.png").string()),
        "");
    EXPECT_FALSE(Playing()) << "the salon waits behind the notice";

    // Mended in storage, the notice's button tries again and the salon opens.
    fs::remove(content / "backend/storage/Android/SkinsMeta");
    fs::copy_file(kBuiltContent / "backend/storage/Android/SkinsMeta",
                  content / "backend/storage/Android/SkinsMeta");
    ASSERT_EQ(scenario::Play(playtest, "tap \"OK\"\nwait 5"), "");
    EXPECT_TRUE(Playing());
    EXPECT_GE(StoredPackages(playtest.Settings().dataDir).size(), 15u);
    fs::remove_all(content);
}
