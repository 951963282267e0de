/*
 * Measures animated skeletons at two levels: whole frames through the scene, world renderer and
 * batching, and the skeletons alone through their players. Both benchmarks get their data from
 * LoadCustomer, which parses the baked atlases first and then the skeleton, resolving its pictures
 * through a lookup into those atlases. If the content cannot be loaded, the benchmark is skipped
 * with the error. Atlases and sprite frames are kept in static storage, because the skeleton data
 * is given pointers to the frames and outlives the loading call.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_renderer.h"
#include "engine/render/atlas.h"
#include "engine/render/null_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/skeleton_player.h"
#include "engine/skeleton/skeleton_renderer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened gives an empty string rather than an error, so it is left to the
// parser to report it.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The baked customer skeleton, its pictures on one texture per sheet as the game loads them.
std::shared_ptr<const engine::SkeletonData> LoadCustomer(std::string* error) {
    // The content folder is found from the program's own path, so the working directory does not
    // matter: /work/build/bench leads to /work/content. The /proc link exists on Linux, and
    // read_symlink throws where it is absent.
    const auto content =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    // Deques, because push_back leaves the addresses of existing elements unchanged. A vector
    // could move its elements while growing and break the frame pointers already handed out.
    static std::deque<engine::Atlas> atlases;
    static std::deque<engine::SpriteFrame> frames;
    std::vector<std::string> sheets;
    for (const auto& file : std::filesystem::directory_iterator(content / "art")) {
        if (file.path().extension() != ".atlas") continue;
        auto atlas = engine::Atlas::Parse(ReadFile(file.path()), file.path().string(), error);
        if (!atlas) return nullptr;
        atlases.push_back(std::move(*atlas));
        sheets.push_back(file.path().stem().string());
    }
    // Finds a sprite by sheet and name, giving null when either is unknown. The frame is copied so
    // that its texture can be set without touching the atlas; the first sheet gets texture 1, the
    // second 2. The lambda refers to local variables, so it can be used only until this function
    // returns.
    auto lookup = [&](std::string_view sheet, std::string_view sprite) -> const engine::SpriteFrame* {
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            if (sheets[i] != sheet) continue;
            const engine::SpriteFrame* frame = atlases[i].Frame(sprite);
            if (!frame) return nullptr;
            frames.push_back(*frame);
            frames.back().texture = static_cast<engine::TextureId>(1 + i);
            return &frames.back();
        }
        return nullptr;
    };
    const auto file = content / "skeletons" / "customer_female.skel.json";
    return engine::SkeletonData::Parse(ReadFile(file), file.string(), lookup, {}, error);
}

// A frame of walking and idling customers, all in view, optionally among moving sprites: the scene's update
// (time, events, pose), the draw (vertices into the draw list) and the sort and batching, everything before
// the GL calls.
void AnimatedCharacters(benchmark::State& state) {
    std::string error;
    auto data = LoadCustomer(&error);
    if (!data) {
        state.SkipWithError(("bake the content first: " + error).c_str());
        return;
    }
    const int count = static_cast<int>(state.range(0));
    engine::Runtime runtime;
    engine::Scene& scene = runtime.GetScenes().Persistent();
    scene.CreateRoot("Camera").AddComponent<engine::Camera>().SetOrthographicSize(30);
    const std::vector<std::string> skins = {"body/female/euro", "face/female/euro", "top/female/jacket_sky",
                                            "bottom/female/jeans", "hair/female/haircut_bob_brown"};
    const char* animations[] = {"sw_general_walking", "ne_general_walking", "sw_guest_idle",
                                "sw_general_sad"};
    std::vector<engine::Node*> walkers;
    for (int i = 0; i < count; ++i) {
        engine::Node& node = scene.CreateRoot("Customer");
        // Ten customers to a row, 3 units apart, with 5 units between rows. Customer 37 is in
        // column 7 of row 3, at x = 21 - 15 = 6 and y = 15 - 25 = -10.
        const int column = i % 10, row = i / 10;
        node.SetLocalPosition({static_cast<float>(column * 3 - 15), static_cast<float>(row * 5 - 25)});
        auto& renderer = node.AddComponent<engine::SkeletonRenderer>();
        renderer.SetData(data);
        renderer.GetSkeleton()->SetSkins(skins);
        // Every second customer is mirrored, so both signs of the horizontal scale are part of the
        // measured work.
        renderer.GetSkeleton()->SetScaleX(i % 2 ? -1 : 1);
        // The four animations take turns, and each customer plays at its own speed: the first at
        // 0.8, the hundredth at 0.8 + 0.99 = 1.79. Their poses therefore drift apart instead of
        // repeating across the crowd.
        renderer.GetAnimationState()
            ->SetAnimation(0, animations[i % 4], true)
            ->SetTimeScale(0.8f + 0.01f * static_cast<float>(i));
        walkers.push_back(&node);
    }
    engine::SpriteFrame sprite;
    // The sprites' texture differs from the low numbers given to the sheets, so sprites drawn
    // between customers can break up batches.
    sprite.texture = 99;
    sprite.size = {48, 48};
    for (int i = 0; i < state.range(1); ++i) {
        engine::Node& node = scene.CreateRoot("Sprite");
        const int column = i % 50, row = i / 50;
        // Fifty sprites to a row, over the same area as the customers. Sprite 1,234 is in column
        // 34 of row 24, at x = (204 - 150) / 10 = 5.4 and y = (288 - 250) / 10 = 3.8.
        node.SetLocalPosition(
            {static_cast<float>(column * 6 - 150) / 10, static_cast<float>(row * 12 - 250) / 10});
        node.AddComponent<engine::SpriteRenderer>().SetSprite(&sprite);
        // Sprites join the same list as the customers, so the loop below moves them too.
        walkers.push_back(&node);
    }
    engine::NullRenderer renderer;
    engine::WorldRenderer world(runtime.GetScenes());
    const engine::Seconds frame(1.0 / 60);
    // One frame runs before timing starts, so the cost of first appearing is not counted.
    runtime.Step(frame);
    world.Draw(renderer, {1080, 1920});  // they come into view
    float time = 0;
    for (auto _ : state) {
        time += 1.0f / 60;
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            const engine::Vec2 p = walkers[i]->LocalPosition();
            const float phase = time + static_cast<float>(i);
            // The small offsets add up to a circle of radius about 0.02 × 60 = 1.2 units, so
            // nobody wanders away from their place during a long run.
            walkers[i]->SetLocalPosition(p + engine::Vec2(std::sin(phase), std::cos(phase)) * 0.02f);
        }
        runtime.Step(frame);
        world.Draw(renderer, {1080, 1920});
        renderer.Flush();
    }
    state.counters["draw_calls"] = renderer.DrawCallsLastFrame();
    state.counters["vertices"] = static_cast<double>(renderer.VerticesLastFrame());
    state.counters["visible"] = static_cast<double>(world.VisibleRenderables());
}
// The skeletons' own share of a frame: time, events, pose and quads in skeleton space, without the scene or
// the draw list.
void PosedSkeletons(benchmark::State& state) {
    std::string error;
    auto data = LoadCustomer(&error);
    if (!data) {
        state.SkipWithError(("bake the content first: " + error).c_str());
        return;
    }
    const std::vector<std::string> skins = {"body/female/euro", "face/female/euro", "top/female/jacket_sky",
                                            "bottom/female/jeans", "hair/female/haircut_bob_brown"};
    std::vector<std::unique_ptr<engine::SkeletonPlayer>> players;
    for (int i = 0; i < state.range(0); ++i) {
        auto& player = *players.emplace_back(std::make_unique<engine::SkeletonPlayer>(data));
        player.GetSkeleton().SetSkins(skins);
        // Odd players walk and even ones idle, so the 100 of the registered run split into 50 and
        // 50.
        player.GetAnimationState().SetAnimation(0, i % 2 ? "sw_general_walking" : "sw_guest_idle", true);
    }
    std::size_t vertices = 0;
    for (auto _ : state) {
        // Reset each frame, so the counter reports the vertices of one frame and not a running
        // total.
        vertices = 0;
        for (auto& player : players) {
            // The order matters: time moves on first, then the pose is brought up to date, and
            // only then are the vertices read.
            player->Update(1.0f / 60);
            player->PoseIfStale();
            vertices += player->Vertices().size();
        }
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(PosedSkeletons)->Arg(100)->Unit(benchmark::kMicrosecond);

// The first number is customers and the second is extra sprites, so the two runs show what 2,000
// sprites add to the same crowd.
BENCHMARK(AnimatedCharacters)->Args({100, 0})->Args({100, 2000})->Unit(benchmark::kMicrosecond);

}  // namespace
