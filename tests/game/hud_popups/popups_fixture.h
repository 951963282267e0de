#pragma once

#include "../framework_windows/windows_fixture.h"

namespace popups_test {

/// The window fixture, with screens written in the test itself: a HUD or world canvas around a template.
class PopupsTest : public veloria::testing::WindowsTest {
protected:
    /// Builds a screen from markup as a root of the scene, fitted to the screen.
    engine::Node& BuildMarkup(std::string_view xml) {
        std::string error;
        auto parsed = engine::ParseMarkup(xml, "screen.xml", &error);
        EXPECT_TRUE(parsed) << error;
        documents.push_back(std::make_unique<engine::MarkupElement>(std::move(*parsed)));
        engine::Node& holder = scene().CreateRoot("");
        holder.SetActive(false);
        engine::Node& built = engine::TemplateBuilder::Build(holder, *documents.back(), context);
        built.SetParent(nullptr);
        holder.Destroy();
        EXPECT_TRUE(context.errors.empty()) << context.errors.front();
        if (auto* canvas = built.GetComponent<engine::Canvas>()) canvas->FitScreen({540, 960});
        Frame();
        return built;
    }
};

}  // namespace popups_test
