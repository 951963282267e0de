#pragma once

#include "engine/reactive/property.h"

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace veloria {

/// The application's mode as far as sound cares.
enum class ApplicationMode : std::int32_t {
    None,
    Loading,
    Reloading,
    Initialization,
    Main,
    Construction,
    Cleaning,
    Presentation,
    MiniGame,
};
BOOST_DESCRIBE_ENUM(ApplicationMode, None, Loading, Reloading, Initialization, Main, Construction, Cleaning,
                    Presentation, MiniGame)

/// What the game's sound follows: the time of day, the application's mode, whether the game is in front, and
/// whether the save has been loaded. The installers feed it from the day/night service, the state machine,
/// the focus observer and the save builder.
class ISoundContext {
public:
    virtual ~ISoundContext() = default;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& IsDay() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<ApplicationMode>& Mode() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& IsFocused() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& IsReady() const = 0;
};

/// A context whose values are set by hand: the game's own before its services exist, scenes without a salon,
/// and tests.
class SoundContext final : public ISoundContext {
public:
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsDay() const override { return _isDay; }
    [[nodiscard]] const engine::ReadOnlyProperty<ApplicationMode>& Mode() const override { return _mode; }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsFocused() const override { return _isFocused; }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsReady() const override { return _isReady; }

    void SetDay(bool isDay) { _isDay.Set(isDay); }
    void SetMode(ApplicationMode mode) { _mode.Set(mode); }
    void SetFocused(bool focused) { _isFocused.Set(focused); }
    void SetReady(bool ready) { _isReady.Set(ready); }

private:
    engine::Property<bool> _isDay{true};
    engine::Property<ApplicationMode> _mode{ApplicationMode::None};
    engine::Property<bool> _isFocused{true};
    engine::Property<bool> _isReady{false};
};

}  // namespace veloria
