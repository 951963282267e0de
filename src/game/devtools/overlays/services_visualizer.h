#pragma once

#include "engine/scene/component.h"
#include "game/devtools/overlays/debug_gui.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <vector>

namespace veloria {

class IDayNightService;
class IFeaturesAvailabilityService;
class IRandomEventsService;
class RuntimeManager;

/// The block geometry the services overlay shares: sections of 2 % of the screen's height stacked at its
/// right edge, 40 % of its width wide.
struct DebugBlock {
    float section = 0, width = 0, x = 0, y = 0;
    static DebugBlock Below(engine::Vec2 screen, const engine::Rect* previousRect);
};

class DayNightDebug final : public IDebugVisualizer {
public:
    explicit DayNightDebug(IDayNightService& dayNight) : _dayNightService(dayNight) {}
    engine::Rect OnUpdateGUI(DebugGui& gui, engine::Vec2 screen, float dpi,
                             const engine::Rect* previousRect) override;

private:
    IDayNightService& _dayNightService;
    static constexpr int _sectionsCount = 5;
};

class RuntimeManagerDebug final : public IDebugVisualizer {
public:
    RuntimeManagerDebug(RuntimeManager& runtime, IFeaturesAvailabilityService& features)
        : _runtimeManager(runtime), _features(features) {}
    engine::Rect OnUpdateGUI(DebugGui& gui, engine::Vec2 screen, float dpi,
                             const engine::Rect* previousRect) override;

private:
    RuntimeManager& _runtimeManager;
    IFeaturesAvailabilityService& _features;
    static constexpr int _sectionsCount = 4;
};

class RandomEventsDebug final : public IDebugVisualizer {
public:
    RandomEventsDebug(IRandomEventsService& events, IFeaturesAvailabilityService& features)
        : _randomEvents(events), _features(features) {}
    engine::Rect OnUpdateGUI(DebugGui& gui, engine::Vec2 screen, float dpi,
                             const engine::Rect* previousRect) override;

private:
    IRandomEventsService& _randomEvents;
    IFeaturesAvailabilityService& _features;
    static constexpr int _sectionsCount = 3;
};

/// The services overlay: while `Visability` is set it draws one block per watched service at the right edge
/// of the screen, stacked from the top (day and night, the runtime manager, random events).
class ServicesVisualizer final : public engine::Component, public engine::LateUpdatable {
public:
    [[nodiscard]] const char* TypeName() const override { return "ServicesVisualizer"; }
    void Inject(IFeaturesAvailabilityService& featuresAvailabilityService, IDayNightService& dayNightService,
                RuntimeManager& runtimeManager, IRandomEventsService& randomEvents);
    void OnLateUpdate() override;

    bool Visability = false;

private:
    std::unique_ptr<DebugGui> _gui;
    std::vector<std::unique_ptr<IDebugVisualizer>> _debugs;
    BOOST_DESCRIBE_CLASS(ServicesVisualizer, (), (Visability), (), ())
};

}  // namespace veloria
