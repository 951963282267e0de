// Camera positions per constructable: lookups, designer edits, and the stored list on the device and the
// clipboard, whose malformed texts never cost the list in use.
#include "../framework/memory_preferences.h"
#include "engine/core/log.h"
#include "game/salon/camera/camera_positions_editor_popup.h"
#include "game/salon/camera/constructables_camera_positions.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace veloria {
namespace {

using Type = CameraPositionType;

// Purpose 1 is found as Construction and 2 as Info. Reception has an entry for both and MainArea
// only for construction, so dropping Reception takes the list from three entries to one.
std::vector<CameraPosition> Design() {
    return {{"Reception", 1, {1, 2, 0}, 14}, {"Reception", 2, {0, -1, 0}, 9}, {"MainArea", 1, {3, 3, 0}, 20}};
}

TEST(CameraPositionsTest, LookupsMatchIdAndPurposeAndReadTheDeviceOnce) {
    testing::MemoryPreferences preferences;
    // The text must be on the device before the first Get, which is when it is read. Its _type of
    // 2 is what the lookup below finds as Info.
    preferences.SetString(
        ConstructablesCameraPositions::kPrefsKey,
        R"({"_positions":[{"_constructableId":"Sauna","_type":2,"_offset":{"x":1,"y":0,"z":0},)"
        R"("_cameraZoom":7.5}]})");
    ConstructablesCameraPositions positions(Design(), &preferences);
    const CameraPosition* sauna = positions.Get("Sauna", Type::Info);
    ASSERT_NE(sauna, nullptr);
    EXPECT_EQ(sauna->CameraZoom(), 7.5f);
    EXPECT_EQ(positions.Get("Reception", Type::Construction), nullptr)
        << "the stored list replaces the design";

    // The new text is well formed but empty, so a second read would lose the sauna. Finding it
    // again shows that the answer came from memory.
    preferences.SetString(ConstructablesCameraPositions::kPrefsKey, R"({"_positions":[]})");
    EXPECT_NE(positions.Get("Sauna", Type::Info), nullptr) << "the device is read on the first lookup only";
}

TEST(CameraPositionsTest, SetReplacesOnePurposeAndStoresResetForgetsBoth) {
    testing::MemoryPreferences preferences;
    ConstructablesCameraPositions positions(Design(), &preferences);
    // The pair of id and purpose is already listed, so its entry is overwritten: the count stays
    // at 3 and the Info zoom of 9 is untouched.
    positions.Set("Reception", Type::Construction, {5, 6, 0}, 12);
    ASSERT_EQ(positions.Positions().size(), 3u);
    EXPECT_EQ(positions.Get("Reception", Type::Construction)->Offset(), (CameraOffset{5, 6, 0}));
    EXPECT_EQ(positions.Get("Reception", Type::Info)->CameraZoom(), 9);

    // This list starts without a design, so the zoom of 12 can come only from what Set wrote to
    // the preferences.
    ConstructablesCameraPositions reread({}, &preferences);
    EXPECT_EQ(reread.Get("Reception", Type::Construction)->CameraZoom(), 12) << "written to the device";

    positions.ResetPositions("Reception");
    EXPECT_EQ(positions.Get("Reception", Type::Info), nullptr);
    EXPECT_EQ(positions.Positions().size(), 1u);
    EXPECT_NE(preferences.GetString(ConstructablesCameraPositions::kPrefsKey, "").find("Reception"),
              std::string::npos)
        << "a reset is not stored by itself";
}

TEST(CameraPositionsTest, TheClipboardCarriesTheIndentedList) {
    std::string clipboard;
    // Both functions capture the local string by reference, so the source's copy is what the
    // target reads. With null preferences the device plays no part in the exchange.
    ConstructablesCameraPositions::Clipboard access{[&] { return clipboard; },
                                                    [&](const std::string& text) { clipboard = text; }};
    ConstructablesCameraPositions source(Design(), nullptr, access);
    source.CopyToClipboard();
    EXPECT_NE(clipboard.find('\n'), std::string::npos);
    ConstructablesCameraPositions target({}, nullptr, access);
    target.LoadFromClipboard();
    ASSERT_EQ(target.Positions().size(), 3u);
    EXPECT_EQ(target.Get("MainArea", Type::Construction)->Offset(), (CameraOffset{3, 3, 0}));
}

TEST(CameraPositionsTest, MalformedTextIsReportedAndTheListInUseStaysWhole) {
    // The first two texts are not valid JSON, the third is valid but holds a string in place of
    // the list, and the fourth breaks off at its second entry.
    const char* broken[] = {
        "{",
        "not json",
        R"({"_positions":"Reception"})",
        // The first entry reads; the second does not, so nothing of it may be taken.
        R"({"_positions":[{"_constructableId":"A","_type":1},{"_constructableId":5}]})",
    };
    for (const char* text : broken) {
        std::string clipboard = text;
        ConstructablesCameraPositions positions(Design(), nullptr, {[&] { return clipboard; }, {}});
        // The count runs on across the cases, so each one is measured as a difference of exactly
        // one.
        const auto errors = engine::log::ErrorCount();
        positions.LoadFromClipboard();
        EXPECT_EQ(engine::log::ErrorCount(), errors + 1) << text;
        // Taking over the part of the fourth text that reads would leave the single entry A here
        // instead of the three designed ones.
        EXPECT_EQ(positions.Positions().size(), 3u) << text;
        EXPECT_NE(positions.Get("Reception", Type::Info), nullptr) << text;
    }
    ConstructablesCameraPositions positions(Design(), nullptr, {[] { return std::string(); }, {}});
    positions.LoadFromClipboard();
    EXPECT_EQ(positions.Positions().size(), 3u) << "an empty clipboard changes nothing";
}

TEST(CameraPositionsTest, TheEditorZoomsInWholeSteps) {
    // size, delta, stepped size: an odd size lands on the nearest step
    const std::vector<std::tuple<float, float, float>> cases = {
        {24.8f, -0.2f, 24.6f}, {25, 0.2f, 25.2f}, {24.93f, 0.2f, 25.2f}, {12.31f, 0.2f, 12.6f}};
    // Multiples of 0.2 have no exact float form, hence the tolerance.
    for (const auto& [size, delta, stepped] : cases)
        EXPECT_NEAR(ConstructablesCameraPositionsEditorPopup::SteppedZoom(size, delta), stepped, 1e-4)
            << size << " " << delta;
}

}  // namespace
}  // namespace veloria
