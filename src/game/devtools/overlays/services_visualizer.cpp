/*
 * Draws the services overlay anew on every late update. ServicesVisualizer hands each block the
 * rectangle returned by the one before; the block derives its geometry from it, formats the
 * current state of its services and draws through the shared DebugGui. Inject decides which blocks
 * exist and in which order they stack. The blocks keep references to the injected services, which
 * must therefore outlive them.
 */
#include "game/devtools/overlays/services_visualizer.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "game/boosts/events/i_random_events_service.h"
#include "game/devtools/cheats/cheat_apply.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/simulation/runtime/runtime_manager.h"
#include "game/startup/features/i_features_availability_service.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>

namespace veloria {

VELORIA_COMPONENT(ServicesVisualizer);

namespace {

constexpr engine::Color kBoxColour{0, 0, 0, 0.5f};

/// Draws the box, the title and the message of a block; answers their bounding rectangle.
engine::Rect DrawBlock(DebugGui& gui, const DebugBlock& block, float dpi, int sections, int messageSections,
                       int messageSizeDrop, const std::string& title, const std::string& message) {
    const int titleSize = DebugGui::TitleFontSize(block.section, dpi);
    // The box spans all sections of the block, while the title takes the first and the message
    // starts at the second.
    const engine::Rect box{block.x, block.y, block.width, block.section * float(sections)};
    gui.Box(box, kBoxColour);
    gui.Label({block.x, block.y, block.width, block.section}, title, {.fontSize = float(titleSize)});
    // The message font is the title's less the given drop, but never below 1, however small the
    // section.
    gui.Label({block.x, block.y + block.section, block.width, block.section * float(messageSections)},
              message,
              {.fontSize = float(std::max(1, titleSize - messageSizeDrop)),
               .bold = true,
               .centredVertically = false});
    return box;  // the title and the message lie inside the box
}

}  // namespace

// On a 1080 by 1920 screen a section is 38.4 high and a block 432 wide, starting at x = 648. The
// first block has no predecessor and starts at y = 0; one below a block of five sections starts at
// 192.
DebugBlock DebugBlock::Below(engine::Vec2 screen, const engine::Rect* previousRect) {
    DebugBlock block;
    block.section = screen.y * 0.02f;
    block.width = screen.x * 0.4f;
    block.x = screen.x - block.width;
    block.y = previousRect ? previousRect->y + previousRect->height : 0;
    return block;
}

engine::Rect DayNightDebug::OnUpdateGUI(DebugGui& gui, engine::Vec2 screen, float dpi,
                                        const engine::Rect* previousRect) {
    const DebugBlock block = DebugBlock::Below(screen, previousRect);
    // The counter is floored to whole seconds below, because %S would otherwise print the fraction
    // of a finer duration too.
    const auto left = _dayNightService.CurrentCounter().Value();
    const std::string message =
        fmt::format("<color=blue>Is day now: {}</color>\n",
                    cheats::FlagText(_dayNightService.IsDay().Value())) +
        fmt::format("<color=green>{}</color>",
                    fmt::format("{:%H:%M:%S}", std::chrono::floor<std::chrono::seconds>(left)));
    const engine::Rect rect =
        DrawBlock(gui, block, dpi, _sectionsCount, 2, 2, "<color=yellow>Day Night Service</color>", message);
    // Repeats the size DrawBlock gives a message with a drop of 2, so the button's text matches
    // the lines above it.
    const float messageSize = float(std::max(1, DebugGui::TitleFontSize(block.section, dpi) - 2));
    // The button fills the middle half of the fourth section, after the title and two message
    // lines, and must be drawn after the box to lie over it. A tap passes the day duration on as
    // it is and asks for the opposite of the current state. The message was formatted earlier, so
    // this pass still shows the old state.
    if (gui.Button(
            {block.x + block.width * 0.25f, block.y + 3 * block.section, block.width * 0.5f, block.section},
            "<color=red>Switch</color>", {.fontSize = messageSize, .bold = true, .background = {0, 0, 0, 1}}))
        _dayNightService.DebugCurrentState(_dayNightService.DayDurationInMin(),
                                           !_dayNightService.IsDay().Value());
    return rect;
}

engine::Rect RuntimeManagerDebug::OnUpdateGUI(DebugGui& gui, engine::Vec2 screen, float dpi,
                                              const engine::Rect* previousRect) {
    // Four sections hold the title and the three message lines exactly, so another line needs both
    // the section count and the message height raised.
    const DebugBlock block = DebugBlock::Below(screen, previousRect);
    const std::string message =
        fmt::format("<color=blue>Is paused: {}</color>\n",
                    cheats::FlagText(RuntimeManager::IsPaused().Value())) +
        fmt::format("<color=green>{}</color>\n", _runtimeManager.CurrentDelay()) +
        fmt::format("<color=yellow>Is feature available: {}</color>",
                    cheats::FlagText(_features.IsAvailable(FeatureType::CustomersSpawn).Value()));
    return DrawBlock(gui, block, dpi, _sectionsCount, 3, 2, "<color=yellow>Runtime manager</color>", message);
}

engine::Rect RandomEventsDebug::OnUpdateGUI(DebugGui& gui, engine::Vec2 screen, float dpi,
                                            const engine::Rect* previousRect) {
    // The message drop is 4 here instead of 2: with sections 38.4 high at 160 dpi the title is 34
    // and the message 30.
    const DebugBlock block = DebugBlock::Below(screen, previousRect);
    const std::string message =
        fmt::format("<color=green>{}</color>\n<color=yellow>Is feature available: {}</color>",
                    _randomEvents.CurrentTimer(),
                    cheats::FlagText(_features.IsAvailable(FeatureType::RandomEventsSpawn).Value()));
    return DrawBlock(gui, block, dpi, _sectionsCount, 2, 4, "<color=yellow>Random events</color>", message);
}

void ServicesVisualizer::Inject(IFeaturesAvailabilityService& featuresAvailabilityService,
                                IDayNightService& dayNightService, RuntimeManager& runtimeManager,
                                IRandomEventsService& randomEvents) {
    // A repeated injection replaces the blocks instead of adding a second set.
    _debugs.clear();
    _debugs.push_back(std::make_unique<DayNightDebug>(dayNightService));
    _debugs.push_back(std::make_unique<RuntimeManagerDebug>(runtimeManager, featuresAvailabilityService));
    _debugs.push_back(std::make_unique<RandomEventsDebug>(randomEvents, featuresAvailabilityService));
}

void ServicesVisualizer::OnLateUpdate() {
    if (!_gui) _gui = std::make_unique<DebugGui>(GetNode());
    // Begin and End also run while the overlay is hidden: a pass that draws nothing is what
    // deactivates the elements left from the last visible one.
    _gui->Begin();
    if (Visability) {
        const auto* rect = GetNode().GetComponent<engine::RectTransform>();
        // Without a RectTransform on the node, the layout assumes a portrait canvas of 1080 by
        // 1920.
        const engine::Vec2 screen =
            rect ? engine::Vec2{rect->LocalRect().width, rect->LocalRect().height} : engine::Vec2{1080, 1920};
        // Stays empty until the first block has drawn, which gives that block a null previous
        // rectangle.
        std::optional<engine::Rect> previous;
        for (const auto& debug : _debugs)
            previous =
                debug->OnUpdateGUI(*_gui, screen, DebugGui::kDefaultDpi, previous ? &*previous : nullptr);
    }
    _gui->End();
}

}  // namespace veloria
