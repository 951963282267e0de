// A full salon with its HUD is drawn in few calls on a graphics card: the renderer batches without a window
// exactly as it does with one, so the count of the kept full save's view is checked here, the whole screen
// drawn with the eight textures a call that a graphics card binds.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/renderer.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include <unistd.h>

TEST(DrawCalls, AFullSalonWithItsHudTakesFewCalls) {
    for (const auto& [width, height] : {std::pair{1080.0f, 1920.0f}, std::pair{360.0f, 640.0f}}) {
        auto options = scenario::Options("draw-calls");
        options.width = width;
        options.height = height;
        veloria::Playtest playtest(options);
        std::string error;
        ASSERT_TRUE(playtest.StartFromSave(
            std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/saves/full_salon.json", error))
            << error;
        // Drawing starts with the first picture; customers then come in and take their places at the
        // stations.
        const std::string shot = (std::filesystem::temp_directory_path() /
                                  ("veloria-draw-calls-" + std::to_string(::getpid()) + ".png"))
                                     .string();
        ASSERT_EQ(scenario::Play(playtest, "wait 5\nshot " + shot), "");
        auto* gl = dynamic_cast<engine::GlRenderer*>(&playtest.GetApplication().GetRenderer());
        ASSERT_NE(gl, nullptr);
        gl->SetTexturesPerCall(engine::DrawList::kMaxTexturesPerBatch);
        gl->SetDrawOnlyChanges(false);
        for (int moment = 1; moment <= 3; ++moment) {
            ASSERT_EQ(scenario::Play(playtest, "wait 20\nshot " + shot), "");
            const int calls = playtest.GetApplication().GetRenderer().DrawCallsLastFrame();
            std::cout << "[draw calls] " << width << "x" << height << " after " << moment * 20
                      << " s: " << calls << "\n";
            EXPECT_GT(calls, 0) << "the salon is drawn";
            // Drawn strictly in the sorted order, by the calls that sorting alone leaves, this view takes 34
            // or 35.
            EXPECT_LE(calls, 28) << width << "x" << height << " after " << moment * 20 << " s";
        }
        std::filesystem::remove(shot);
    }
}
