#pragma once

#include "engine/reactive/property.h"
#include "game/startup/design/work_type.h"
#include "game/startup/modifiers/modifier_inputs.h"

#include <functional>

namespace engine {
class Random;
}

namespace veloria {

class IApplicationStateMachine;
class ISalonContainer;
class IWorkplace;
class ModifiersService;

/// The looping sounds of services, one source per kind of work.
class IServiceSounds {
public:
    virtual ~IServiceSounds() = default;
    virtual void Play(WorkType workType, bool isMale, float delaySeconds, bool loop, bool forceStart) = 0;
    virtual void Stop(WorkType workType) = 0;
    [[nodiscard]] virtual bool IsPlaying(WorkType workType) const = 0;
};

/// What every placed workplace view serves with. The main scene provides one through the runtime; a view
/// placed without it serves with plain figures (a second per service, one coin) and no sound.
struct StationServices {
    ModifiersService* modifiers = nullptr;
    const engine::ReadOnlyProperty<bool>* isDay = nullptr;
    /// The move-speed buff, while it runs, cuts every service to its last tenth of a second.
    const IBaffMultipliers* baffs = nullptr;
    IServiceSounds* sounds = nullptr;
    engine::Random* random = nullptr;
    IApplicationStateMachine* stateMachine = nullptr;
    /// The placed, working workplace of that work type, which a customer of that wish is paid for.
    std::function<IWorkplace*(WorkType)> wishedWorkplace;

    [[nodiscard]] bool IsMoveSpeedBuffed() const;
    [[nodiscard]] IWorkplace* WishedWorkplace(WorkType workType) const {
        return wishedWorkplace ? wishedWorkplace(workType) : nullptr;
    }
    /// `wishedWorkplace` over the salon's placed equipment.
    [[nodiscard]] static std::function<IWorkplace*(WorkType)> PlacedIn(const ISalonContainer& salon);
};

/// The service sounds through the scene's sound manager.
class SoundManagerServiceSounds final : public IServiceSounds {
public:
    void Play(WorkType workType, bool isMale, float delaySeconds, bool loop, bool forceStart) override;
    void Stop(WorkType workType) override;
    [[nodiscard]] bool IsPlaying(WorkType workType) const override;
};

}  // namespace veloria
