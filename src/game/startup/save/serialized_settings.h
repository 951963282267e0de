#pragma once

#include "game/startup/save/serialized_goals.h"
#include "game/startup/save/serialized_salon.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace veloria {

// Small saved parts: settings, session analytics, the tutorial's separate location and the feature flags.

struct SerializedSettings {
    bool Sound = false;
    bool Music = false;
    bool Notification = false;
    float SoundVolume = 0;
    float MusicVolume = 0;
    bool IsFirstRun = false;
};
BOOST_DESCRIBE_STRUCT(SerializedSettings, (),
                      (Sound, Music, Notification, SoundVolume, MusicVolume, IsFirstRun))

struct SerializedRateData {
    bool IsRatedInStore = false;
    bool IsRewarded = false;
    std::int64_t PreviousStart = 0;
};
BOOST_DESCRIBE_STRUCT(SerializedRateData, (), (IsRatedInStore, IsRewarded, PreviousStart))

struct AnalyticsData {
    std::int64_t FirstSignIn = 0;
    std::int32_t AdsWatchedCount = 0;
    std::int32_t SessionCount = 0;
    /// Seconds.
    std::int64_t GameDuration = 0;
    SerializedRateData RateData;
};
BOOST_DESCRIBE_STRUCT(AnalyticsData, (), (FirstSignIn, AdsWatchedCount, SessionCount, GameDuration, RateData))

/// The separate salon that the tutorial plays in.
struct SerializableTutorialLocation {
    std::vector<SerializedServiceData> BoughtServices;
    SerializedSalon SalonData;
    SerializedDailyQuests DailyQuests;
    bool IsCompleted = false;
};
BOOST_DESCRIBE_STRUCT(SerializableTutorialLocation, (), (BoughtServices, SalonData, DailyQuests, IsCompleted))

/// The switched-off features by number. A missing list means a player who has never saved them (a new one),
/// which is not the same as an empty list (everything on).
struct SerializedFeatures {
    std::optional<std::vector<std::int32_t>> NotAvailableFeatures;
};
BOOST_DESCRIBE_STRUCT(SerializedFeatures, (), (NotAvailableFeatures))

}  // namespace veloria
