/*
 * Answers two questions for the workplace views, whether the move-speed buff runs and which placed
 * workplace does a given kind of work, and passes the service sounds on to the static
 * SoundManager.
 */
#include "game/simulation/stations/station_services.h"

#include "game/hud/sound/sound_manager.h"
#include "game/salon/equipment/workplace_model.h"
#include "game/salon/model/i_salon_container.h"

#include <array>

namespace veloria {

bool StationServices::IsMoveSpeedBuffed() const {
    const std::array kinds{baff_kinds::IncreaseAllMoveSpeed};
    // A multiplier of exactly 1 counts as no buff, and so does a missing source.
    return baffs != nullptr && baffs->GetBaffMultiplier(kinds) > 1;
}

std::function<IWorkplace*(WorkType)> StationServices::PlacedIn(const ISalonContainer& salon) {
    // The salon is captured by reference and searched on each call, so it must outlive the
    // returned function.
    return [&salon](WorkType workType) -> IWorkplace* {
        // None is no wish and matches nothing.
        if (workType == WorkType::None) return nullptr;
        IEquipment* found = salon.GetEquipment([workType](const IEquipment& equipment) {
            const auto* workplace = dynamic_cast<const IWorkplace*>(&equipment);
            return workplace != nullptr && workplace->IsAvailable() && workplace->WorkType() == workType;
        });
        return dynamic_cast<IWorkplace*>(found);
    };
}

void SoundManagerServiceSounds::Play(WorkType workType, bool isMale, float delaySeconds, bool loop,
                                     bool forceStart) {
    SoundManager::Play(workType, isMale, delaySeconds, loop, forceStart);
}

void SoundManagerServiceSounds::Stop(WorkType workType) { SoundManager::Stop(workType); }

bool SoundManagerServiceSounds::IsPlaying(WorkType workType) const {
    return SoundManager::SourceIsPlaying(workType);
}

}  // namespace veloria
