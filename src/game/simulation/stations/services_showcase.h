#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/simulation/stations/station_services.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <vector>

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace veloria {

class SalonSandbox;
class ShowcaseFigures;

/// The developer gallery's close look at the eleven services: it furnishes the sandbox salon with every
/// service station, stands a customer and an employee at each and has them serve round after round with the
/// station's own staging and sound, while the camera shows one station at a time.
///     <ServicesShowcase caption="Caption" next="Next" previous="Previous"/>
class ServicesShowcase final : public engine::Component, public engine::Updatable {
public:
    ServicesShowcase();
    ~ServicesShowcase() override;
    [[nodiscard]] const char* TypeName() const override { return "ServicesShowcase"; }
    void OnUpdate() override;
    /// Shows the station of that index (0 to 10) close up.
    void Focus(int index);
    [[nodiscard]] int Focused() const { return _focused; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Furnish(SalonSandbox& sandbox);
    void StandFigures();

    engine::Label* _caption = nullptr;
    engine::Button* _next = nullptr;
    engine::Button* _previous = nullptr;
    /// Only the station in view is heard.
    class FocusedSounds final : public IServiceSounds {
    public:
        WorkType focused = WorkType::None;
        void Play(WorkType workType, bool isMale, float delaySeconds, bool loop, bool forceStart) override;
        void Stop(WorkType workType) override { _sounds.Stop(workType); }
        [[nodiscard]] bool IsPlaying(WorkType workType) const override { return _sounds.IsPlaying(workType); }

    private:
        SoundManagerServiceSounds _sounds;
    };
    FocusedSounds _sounds;
    StationServices _services;
    std::vector<std::unique_ptr<ShowcaseFigures>> _figures;
    int _stage = 0;
    int _focused = 0;
    BOOST_DESCRIBE_CLASS(ServicesShowcase, (), (), (), (_caption, _next, _previous))
};

}  // namespace veloria
