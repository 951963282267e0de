#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Label;
}  // namespace engine

namespace veloria {

class RDBService;

/// The frame rate over the last `frameRange` frames: average, highest and lowest. Frames not yet seen count
/// as 0, and a frame that took no measurable time is skipped.
class FpsWindow {
public:
    void Add(double unscaledSeconds, int frameRange);
    [[nodiscard]] int Average() const { return _average; }
    [[nodiscard]] int Highest() const { return _highest; }
    [[nodiscard]] int Lowest() const { return _lowest; }

private:
    std::vector<int> _fpsBuffer;
    std::size_t _fpsBufferInx = 0;
    int _average = 0, _highest = 0, _lowest = 0;
};

/// The mean frame rate of each interval of `interval` seconds, rounded and kept to 0..120; none until an
/// interval ends. Frames that took no measurable time are skipped.
class FpsInterval {
public:
    void Start(float interval);
    /// The value when this frame ended an interval.
    [[nodiscard]] std::optional<int> Add(double unscaledSeconds);

private:
    float _interval = 1;
    float _fpsTimeLeft = 1;
    float _fpsAccumulator = 0;
    int _fpsFrames = 0;
};

/// The windowed frame rate of the last frames, for `FpsDisplay` beside it.
class FpsCounter final : public engine::Component, public engine::Updatable {
public:
    [[nodiscard]] const char* TypeName() const override { return "FpsCounter"; }
    void OnUpdate() override;
    [[nodiscard]] int AverageFPS() const { return _window.Average(); }
    [[nodiscard]] int HighestFPS() const { return _window.Highest(); }
    [[nodiscard]] int LowestFPS() const { return _window.Lowest(); }

private:
    int _frameRange = 60;
    FpsWindow _window;
    BOOST_DESCRIBE_CLASS(FpsCounter, (), (), (), (_frameRange))
};

/// Shows the `FpsCounter` of its node on labels: average, highest, lowest, the game time run and the version.
class FpsDisplay final : public engine::Component, public engine::Updatable {
public:
    [[nodiscard]] const char* TypeName() const override { return "FpsDisplay"; }
    void Inject(const RDBService& database);
    void OnUpdate() override;
    /// "00" to "119": the frame rates' texts, made once.
    [[nodiscard]] static const std::array<std::string, 120>& Texts();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Label* _timer = nullptr;
    engine::Label* _averageLabel = nullptr;
    engine::Label* _highLabel = nullptr;
    engine::Label* _lowLabel = nullptr;
    engine::Label* _versionText = nullptr;
    FpsCounter* _fpscounter = nullptr;
    const RDBService* _database = nullptr;
    BOOST_DESCRIBE_CLASS(FpsDisplay, (), (), (), (_timer, _averageLabel, _highLabel, _lowLabel, _versionText))
};

/// A smoothed frame rate on one label ("FPS: 60"), new each interval. Switched on and off from the cheat
/// panel.
class CurrentFPSCounter final : public engine::Component, public engine::Updatable {
public:
    [[nodiscard]] const char* TypeName() const override { return "CurrentFPSCounter"; }
    void OnUpdate() override;
    void Initialize();

protected:
    void OnEnable() override { _isInitialized = false; }

private:
    engine::Label* _fpsText = nullptr;
    float _updateInterval = 1;
    FpsInterval _interval;
    bool _isInitialized = false;
    BOOST_DESCRIBE_CLASS(CurrentFPSCounter, (), (), (), (_fpsText, _updateInterval))
};

}  // namespace veloria
