/*
 * Measures frame rates from unscaled frame times in two ways and puts them on labels. FpsCounter
 * feeds a ring buffer of the latest frames, whose average, highest and lowest FpsDisplay reads
 * from the counter on its own node. CurrentFPSCounter instead gathers frames until an interval has
 * run out and changes its label only then.
 */
#include "game/devtools/overlays/frame_counters.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/label.h"
#include "game/startup/persistence/rdb_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace veloria {

VELORIA_COMPONENT(FpsCounter);
VELORIA_COMPONENT(FpsDisplay);
VELORIA_COMPONENT(CurrentFPSCounter);

void FpsWindow::Add(double unscaledSeconds, int frameRange) {
    if (frameRange <= 0) frameRange = 1;
    // A new frame range, like the first call, restarts the window with zeros.
    if (_fpsBuffer.size() != static_cast<std::size_t>(frameRange)) {
        _fpsBuffer.assign(static_cast<std::size_t>(frameRange), 0);
        _fpsBufferInx = 0;
    }
    if (!(unscaledSeconds > 0)) return;
    // The cap keeps the cast defined: a tiny frame time could give a rate beyond the range of int.
    const double fps = std::min(1.0 / unscaledSeconds, double(std::numeric_limits<int>::max()));
    _fpsBuffer[_fpsBufferInx] = static_cast<int>(fps);
    _fpsBufferInx = (_fpsBufferInx + 1) % _fpsBuffer.size();
    std::int64_t sum = 0;
    _highest = 0;
    _lowest = std::numeric_limits<int>::max();
    // Slots not yet filled take part as 0: after one frame at 50 fps with a range of 10, the
    // average is 5 and the lowest 0.
    for (const int entry : _fpsBuffer) {
        sum += entry;
        _highest = std::max(_highest, entry);
        _lowest = std::min(_lowest, entry);
    }
    _average = static_cast<int>(sum / static_cast<std::int64_t>(_fpsBuffer.size()));
}

void FpsInterval::Start(float interval) {
    _interval = interval;
    _fpsTimeLeft = interval;
    _fpsAccumulator = 0;
    _fpsFrames = 0;
}

std::optional<int> FpsInterval::Add(double unscaledSeconds) {
    if (!(unscaledSeconds > 0)) return std::nullopt;
    _fpsTimeLeft -= static_cast<float>(unscaledSeconds);
    _fpsAccumulator += static_cast<float>(1.0 / unscaledSeconds);
    ++_fpsFrames;
    if (_fpsTimeLeft > 0) return std::nullopt;
    // This is the mean of the per-frame rates, not frames divided by time: frames of 0.25 s and
    // 0.75 s give (4 + 1.33) / 2, shown as 3, though two frames took one second.
    const int value =
        std::clamp(static_cast<int>(std::nearbyint(_fpsAccumulator / float(_fpsFrames))), 0, 120);
    // Time by which the last frame overran the interval is dropped, not carried into the next one.
    Start(_interval);
    return value;
}

void FpsCounter::OnUpdate() { _window.Add(GetRuntime().GetTime().RealDelta(), _frameRange); }

const std::array<std::string, 120>& FpsDisplay::Texts() {
    static const auto texts = [] {
        std::array<std::string, 120> made;
        for (std::size_t i = 0; i < made.size(); ++i) made[i] = fmt::format("{:02}", i);
        return made;
    }();
    return texts;
}

void FpsDisplay::Inject(const RDBService& database) { _database = &database; }

void FpsDisplay::OnCreate() {
    _fpscounter = GetNode().GetComponent<FpsCounter>();
    if (!_fpscounter) engine::log::Error("FpsDisplay: {} has no FpsCounter", GetNode().Name());
}

void FpsDisplay::OnStart() { _versionText->SetText(" Version:" + _database->ApplicationVersion()); }

void FpsDisplay::OnUpdate() {
    if (!_fpscounter) return;
    const auto& texts = Texts();
    // The clamp keeps the index inside the 120 prepared texts, so faster rates read as "119".
    auto text = [&](int value) -> const std::string& { return texts[std::clamp(value, 0, 119)]; };
    _averageLabel->SetText(text(_fpscounter->AverageFPS()));
    _highLabel->SetText(text(_fpscounter->HighestFPS()));
    _lowLabel->SetText(text(_fpscounter->LowestFPS()));
    _timer->SetText(fmt::format("{}s.", std::nearbyint(GetRuntime().GetTime().Now())));
}

void CurrentFPSCounter::Initialize() {
    _isInitialized = true;
    _interval.Start(_updateInterval);
}

void CurrentFPSCounter::OnUpdate() {
    // OnEnable clears the flag, so switching the component on again discards a half-finished
    // interval.
    if (!_isInitialized) Initialize();
    if (const auto value = _interval.Add(GetRuntime().GetTime().RealDelta()))
        _fpsText->SetText(fmt::format("FPS: {}", *value));
}

}  // namespace veloria
