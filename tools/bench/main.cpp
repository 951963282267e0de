// Measures a full salon in the headless game: processor time per frame while it plays (saves included), the
// draw calls of a frame with the HUD, the longest frame while windows open, the time one game hour takes
// without drawing, and resident memory over eight game hours. Prints one "figure: value" line each.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/core/live_counts.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/i_equipment_property.h"
#include "game/salon/model/area.h"
#include "game/salon/model/salon_container.h"
#include "game/simulation/customers/customers_fabric.h"
#include "game/startup/player/player_data.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <malloc.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(std::min<double>(values.size() - 1, p * values.size()));
    return values[index];
}

double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

/// Resident memory beside what the allocator holds, so that growth of the heap can be told from memory
/// that the allocator keeps free but cannot give back, and the engine's living objects, so that a leak of
/// them shows.
std::string MemoryLine() {
    std::string line = fmt::format("{:.1f} MiB resident", ResidentMiB());
#ifdef __GLIBC__
    constexpr double kMiB = 1024.0 * 1024.0;
    const struct mallinfo2 heap = mallinfo2();
    line += fmt::format("; heap {:.1f} MiB in use, {:.1f} MiB free, {:.1f} MiB in large blocks",
                        static_cast<double>(heap.uordblks) / kMiB, static_cast<double>(heap.fordblks) / kMiB,
                        static_cast<double>(heap.hblkhd) / kMiB);
#endif
    using engine::LiveCounts;
    return line + fmt::format("; {} nodes, {} tasks, {} tweens, {} subscriptions", LiveCounts::nodes,
                              LiveCounts::tasks, LiveCounts::tweens, LiveCounts::subscriptions);
}

void Print(const std::string& figure, const std::string& value) {
    std::printf("%s: %s\n", figure.c_str(), value.c_str());
}

/// Every room opened, every workplace and seat bought and every figure raised as far as it goes (the
/// reception's flow the busiest it can be), through the salon's own buying and upgrading calls.
bool BuildFullSalon(veloria::Playtest& playtest) {
    auto* salon = veloria::StaticDependenciesResolver::Resolve<veloria::SalonContainer>();
    if (!salon) return false;
    veloria::PlayerData::SetSoft(1'000'000'000);
    veloria::PlayerData::SetHard(100'000);
    for (veloria::BaseArea* area : salon->AreaList())
        if (salon->FindArea(area->ID(), true) == nullptr) salon->Buy(static_cast<veloria::IBuyable*>(area));
    playtest.Play(1);
    for (veloria::IConstructable* constructable : salon->GetAllConstructables()) {
        auto* equipment = dynamic_cast<veloria::IEquipment*>(constructable);
        if (!equipment || equipment->IsAvailable() || equipment->Config().IsDecor()) continue;
        if (salon->GetSlotForEquipment(equipment->ID()) != nullptr) salon->BuyEquipment(*equipment, true);
    }
    playtest.Play(5);
    int upgrades = 0;
    for (veloria::IConstructable* constructable : salon->GetAllConstructables()) {
        auto* equipment = dynamic_cast<veloria::IEquipment*>(constructable);
        if (!equipment || !equipment->IsAvailable()) continue;
        for (veloria::IEquipmentProperty* property : equipment->Properties())
            for (int level = 0; level < 1000 && property->TryUpgrade(); ++level) ++upgrades;
    }
    playtest.Play(2);
    std::size_t open = salon->AvailableAreaList().Count(), placed = 0;
    for (veloria::IConstructable* constructable : salon->GetAllConstructables()) {
        auto* equipment = dynamic_cast<veloria::IEquipment*>(constructable);
        placed += equipment && equipment->IsAvailable() ? 1 : 0;
    }
    const veloria::IEquipment* reception = salon->GetEquipment("Reception");
    const auto* flow =
        reception ? reception->GetProperty(veloria::EquipmentPropertyType::CustomersFlow) : nullptr;
    Print("full salon",
          fmt::format("{} of {} rooms open, {} items placed, {} upgrades, reception flow {:.1f} a minute",
                      open, salon->AreaList().size(), placed, upgrades, flow ? flow->Value() : 0.0f));
    return salon->HasPlaces();
}

std::size_t CustomersInSalon(veloria::Playtest& playtest) {
    std::size_t count = 0;
    for (auto* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        for (auto* fabric : scene->FindComponents<veloria::CustomersFabric>(true))
            count += fabric->ActiveCustomers().size();
    return count;
}

bool ShowsBuild(veloria::Playtest& playtest) {
    for (const auto& item : playtest.Screen())
        if (item.path == "LowerPanel/Bar/Buttons/Build" && !item.covered && !item.clipped) return true;
    return false;
}

std::string_view Name(engine::Material material) {
    switch (material) {
        case engine::Material::Sprite:
            return "sprite";
        case engine::Material::DistanceText:
            return "text";
        case engine::Material::Mask:
            return "mask";
    }
    return "?";
}

std::string_view Name(engine::DrawList::BatchEnd end) {
    using End = engine::DrawList::BatchEnd;
    switch (end) {
        case End::PassEnd:
            return "camera done";
        case End::Material:
            return "material";
        case End::Stencil:
            return "stencil";
        case End::TextureSlots:
            return "texture slots full";
    }
    return "?";
}

/// One line a draw call: its camera, material, stencil, textures (id and size), draws merged into it and
/// why it ended.
void PrintDrawList(const engine::DrawList& list, const engine::TextureStore& textures) {
    int call = 0;
    for (std::size_t p = 0; p < list.Passes().size(); ++p) {
        const auto& pass = list.Passes()[p];
        for (const auto& batch : list.Batches().subspan(pass.firstBatch, pass.batchCount)) {
            std::string bound;
            for (int slot = 0; slot < batch.textureCount; ++slot) {
                const engine::TextureId id = batch.textures[static_cast<std::size_t>(slot)];
                const engine::Vec2 size = textures.Size(id);
                bound += fmt::format(" {}({}x{})", id, size.x, size.y);
            }
            std::printf(
                "draw %2d: camera %zu (depth %d) %-6s stencil %+d  %3u draws, %5u triangles; ended by %s;"
                " textures%s\n",
                ++call, p, pass.camera.depth, std::string(Name(batch.material)).c_str(), batch.stencilRef,
                batch.commandCount, batch.indexCount / 3, std::string(Name(batch.end)).c_str(),
                bound.c_str());
        }
    }
}

/// Plays on, noting the most customers seen at once.
void PlayWatching(veloria::Playtest& playtest, double seconds, std::size_t& most) {
    for (double t = 0; t < seconds; t += 10) {
        playtest.Play(std::min(10.0, seconds - t));
        most = std::max(most, CustomersInSalon(playtest));
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string data;
    int hours = 8;
    double drawnSeconds = 20;
    bool drawList = false;
    CLI::App cli{"Measures a full salon of Veloria without a window."};
    cli.add_option("--data", data, "data folder (default: a fresh temporary one)");
    cli.add_option("--hours", hours, "game hours to play for the memory figures (at least 1)");
    cli.add_option("--drawn", drawnSeconds, "game seconds to play drawn, for the drawn frame figures");
    cli.add_flag("--draw-list", drawList,
                 "print the draw calls of the measured frame, each and why it ended");
    CLI11_PARSE(cli, argc, argv);
    hours = std::max(hours, 1);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as soon as it is measured
    if (data.empty()) {
        char pattern[] = "/tmp/veloria-bench-XXXXXX";
        if (const char* made = mkdtemp(pattern)) data = made;
    }
    veloria::Playtest::Options options;
    options.game.dataDir = data;
    options.game.contentDir = veloria::DefaultContentDir();
    options.game.locale = "en";
    options.game.seed = 1;
    options.game.tutorial = false;
    veloria::Playtest playtest(options);
    std::string error;
    if (!playtest.PassOpening(error)) {
        std::fprintf(stderr, "veloria-bench: %s\n", error.c_str());
        return 1;
    }
    if (!BuildFullSalon(playtest)) {
        std::fprintf(stderr, "veloria-bench: the full salon could not be built\n");
        return 1;
    }
    std::size_t most = 0;
    PlayWatching(playtest, 60, most);  // the line fills up
    (void)playtest.TakeFrameMilliseconds();

    const auto started = std::chrono::steady_clock::now();
    PlayWatching(playtest, 3600, most);
    const double hourSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The hour's frame times go before the memory is read: the measuring's own megabytes are no growth.
    double median = 0, worst = 0;
    {
        const auto frames = playtest.TakeFrameMilliseconds();
        median = Percentile(frames, 0.5);
        worst = Percentile(frames, 0.99);
    }
    const double rssHour1 = ResidentMiB();
    Print("full salon, CPU per frame before the GL calls, median (one game hour, not drawn)",
          fmt::format("{:.3f} ms", median));
    Print("full salon, CPU per frame, 99th percentile, saves included (one game hour, not drawn)",
          fmt::format("{:.3f} ms", worst));
    Print("full salon, most customers in the salon at once", std::to_string(most));
    Print("one game hour of a full salon without drawing", fmt::format("{:.1f} s", hourSeconds));
    Print("resident memory without drawing, after game hour 1", fmt::format("{:.1f} MiB", rssHour1));
    Print("memory after game hour 1", MemoryLine());
    // The frame times kept for the figures are let go every hour, so that they do not count as growth.
    for (int hour = 2; hour <= hours; ++hour) {
        playtest.Play(3600);
        (void)playtest.TakeFrameMilliseconds();
        Print(fmt::format("memory after game hour {}", hour), MemoryLine());
    }
    const double rssLast = ResidentMiB();
    Print(fmt::format("resident memory growth between game hours 1 and {}", hours),
          fmt::format("{:.1f} MiB -> {:.1f} MiB, {:+.1f} %", rssHour1, rssLast,
                      (rssLast / rssHour1 - 1) * 100));

    // Drawing needs a context: the game starts again with one and loads the salon it saved.
    if (!playtest.Run("shot " + data + "/bench_loading.png", error) || !playtest.PassOpening(error)) {
        std::fprintf(stderr, "veloria-bench: drawing: %s\n", error.c_str());
        return 1;
    }
    // The drawn figures are taken by day, with the salon busy, a minute after the morning at the latest.
    for (int wait = 0; wait < 200 && !veloria::IDayNightService::IsDayNow(); ++wait) playtest.Play(10);
    for (int wait = 0; wait < 12 && CustomersInSalon(playtest) < most / 2; ++wait) playtest.Play(5);
    Print("customers in the salon while drawn", std::to_string(CustomersInSalon(playtest)));
    playtest.Play(5, true);
    if (!playtest.Run("shot " + data + "/bench_full_salon.png", error))
        std::fprintf(stderr, "veloria-bench: %s\n", error.c_str());
    (void)playtest.TakeFrameMilliseconds();
    playtest.Play(drawnSeconds, true);
    const auto drawn = playtest.TakeFrameMilliseconds();
    Print("draw calls, full salon with HUD",
          std::to_string(playtest.GetApplication().GetRenderer().DrawCallsLastFrame()));
    if (drawList) {
        auto& renderer = playtest.GetApplication().GetRenderer();
        renderer.ObserveFrames([&playtest](const engine::DrawList& list) {
            PrintDrawList(list, playtest.GetApplication().GetTextures());
        });
        playtest.Play(1.0 / 60, true);  // one more frame, listed as it is drawn
        renderer.ObserveFrames({});
    }
    Print(fmt::format("full salon, CPU per drawn frame before the GL calls, median ({:.0f} s drawn)",
                      drawnSeconds),
          fmt::format("{:.3f} ms", Percentile(drawn, 0.5)));
    Print(fmt::format("full salon, CPU per drawn frame, 99th percentile ({:.0f} s drawn)", drawnSeconds),
          fmt::format("{:.3f} ms", Percentile(drawn, 0.99)));

    // Each window is opened by its button, its first second watched, then closed again.
    struct Window {
        const char* name;
        const char* open;
    };
    const Window windows[] = {{"construction mode", "tap Build"},
                              {"market", "tap Market"},
                              {"settings", "tap HUD/TopPanel/Settings"}};
    double longest = 0;
    std::string which;
    for (const Window& window : windows) {
        (void)playtest.TakeFrameMilliseconds();
        if (!playtest.Run(window.open, error)) {
            std::string shown;
            for (const auto& item : playtest.Screen())
                if (item.tappable && !item.covered) shown += " " + item.path;
            std::fprintf(stderr, "tappable:%s\n", shown.c_str());
            Print(fmt::format("opening {}", window.name), "not measured (" + error + ")");
            continue;
        }
        playtest.Play(1, true);
        const auto opening = playtest.TakeFrameMilliseconds();
        const double worst = opening.empty() ? 0 : *std::max_element(opening.begin(), opening.end());
        Print(fmt::format("opening {}, longest frame (drawn)", window.name), fmt::format("{:.3f} ms", worst));
        if (worst > longest) longest = worst, which = window.name;
        // Back to the salon, a page at a time, as a player leaves a chosen slot's page and then the window.
        for (int step = 0; step < 4 && !ShowsBuild(playtest); ++step) {
            for (const char* back : {"tap Back", "tap Close", "tap CloseButton"}) {
                std::string ignored;
                if (playtest.Run(back, ignored)) break;
            }
            playtest.Play(1, true);
        }
    }
    Print("opening any window, longest frame", fmt::format("{:.3f} ms ({})", longest, which));
    return 0;
}
