/*
 * Tests which music track plays as the time of day, application mode, focus and readiness change.
 * The fixture creates the manager first and then reports the save as ready, which starts the
 * music. Tests change the context, compare the chosen track at once, and use Run to let fades and
 * track ends happen in the audio sources.
 */
#include "game/hud/sound/music_manager.h"
#include "engine/audio/music_channel.h"
#include "sound_fixture.h"

using sound_test::Track;
using veloria::AmbientCondition;
using veloria::ApplicationMode;
using veloria::SoundManager;

namespace {

class MusicTest : public sound_test::SoundFixture {
protected:
    // Two day tracks let tests see a change within one condition; night and minigame have a single
    // track, so their names can be checked exactly.
    explicit MusicTest(std::vector<veloria::MusicConfig> music = {Track("dayA", AmbientCondition::Day),
                                                                  Track("dayB", AmbientCondition::Day),
                                                                  Track("night", AmbientCondition::Night),
                                                                  Track("game", AmbientCondition::Minigame)})
        : SoundFixture(std::move(music)) {
        context.SetMode(ApplicationMode::Main);
        CreateManager();
        // Must come after CreateManager, so the manager is there to react when readiness turns
        // true.
        context.SetReady(true);
    }
    // Needs a living manager: GetMusicManager() returns null after the Reloading mode, and this
    // dereferences it. Playing() has the same need.
    static veloria::MusicManager& Music() {
        return static_cast<veloria::MusicManager&>(*SoundManager::GetMusicManager());
    }
    // An empty string means that no track is chosen, which is how tests recognise silence.
    static std::string Playing() {
        auto* track = Music().CurrentTrack();
        return track ? track->Id : "";
    }
    static const engine::AudioSource& Heard() { return Source(veloria::SoundSourceType::Music); }
};

TEST_F(MusicTest, SilentUntilTheSaveIsLoadedThenPlaysForTheTimeOfDay) {
    EXPECT_TRUE(Playing() == "dayA" || Playing() == "dayB");
    Run(0.1);
    EXPECT_TRUE(Heard().IsPlaying());

    // The day changes while the context is not ready, so the choice made on becoming ready must
    // use the new time of day.
    context.SetReady(false);
    context.SetDay(false);
    context.SetReady(true);
    EXPECT_EQ(Playing(), "night");
}

TEST_F(MusicTest, TracksOfACondition_AlternateAsEachEnds) {
    std::string previous = Playing();
    for (int i = 0; i < 6; ++i) {
        // With two tracks taking turns, each run has to cross an odd number of track ends for the
        // name to differ from the previous one.
        Run(2.1);
        EXPECT_NE(Playing(), previous) << "track " << i;
        EXPECT_TRUE(Heard().IsPlaying());
        previous = Playing();
    }
}

TEST_F(MusicTest, DayToNightCrossFadesAndAMiniGameIgnoresIt) {
    Run(0.5);
    const std::string day = Playing();
    context.SetDay(false);
    EXPECT_EQ(Playing(), "night");
    engine::MusicChannel& channel = *SoundManager::Instance()->GetMusicChannel();
    // The chosen track changes immediately, but the sound takes time: after 0.2 seconds both
    // sources are still audible, and 1.2 seconds later the fade is over.
    Run(0.2);
    // The day track fades out under the night track, then stops.
    EXPECT_EQ(channel.Current().Clip()->Name(), "night");
    EXPECT_EQ(channel.Previous().Clip()->Name(), day);
    EXPECT_TRUE(channel.Previous().IsPlaying());
    EXPECT_LT(channel.Previous().FadeGain(), 1.0f);
    EXPECT_GT(channel.Current().FadeGain(), 0.0f);
    Run(1.2);
    EXPECT_FALSE(channel.Previous().IsPlaying());
    EXPECT_FLOAT_EQ(channel.Current().FadeGain(), 1.0f);

    context.SetMode(ApplicationMode::MiniGame);
    EXPECT_EQ(Playing(), "game");
    // The change to day is ignored by the minigame track but not lost: returning to Main picks a
    // day track.
    context.SetDay(true);
    EXPECT_EQ(Playing(), "game");
    context.SetMode(ApplicationMode::Main);
    EXPECT_TRUE(Playing() == "dayA" || Playing() == "dayB");
}

TEST_F(MusicTest, CleaningKeepsTheTrackAndConstructionChangesIt) {
    const std::string before = Playing();
    context.SetMode(ApplicationMode::Cleaning);
    EXPECT_EQ(Playing(), before);
    context.SetMode(ApplicationMode::Main);
    EXPECT_EQ(Playing(), before);
    context.SetMode(ApplicationMode::Construction);
    EXPECT_NE(Playing(), before);
}

TEST_F(MusicTest, ExternalStopHoldsOffEverythingUntilResumed) {
    // The changes that follow could each start or switch music. While stopped they must not, and
    // the resume then chooses from the latest state, which is night.
    Music().ExternalStop();
    EXPECT_FALSE(Music().IsPlaying());
    context.SetDay(false);
    context.SetMode(ApplicationMode::Construction);
    context.SetFocused(false);
    context.SetFocused(true);
    Run(0.1);
    EXPECT_EQ(Playing(), "");
    EXPECT_FALSE(Heard().IsPlaying());

    Music().ExternalResume();
    EXPECT_EQ(Playing(), "night");
    EXPECT_TRUE(Heard().IsPlaying());
}

TEST_F(MusicTest, LosingFocusPausesAndComingBackAtNightSwitchesTracks) {
    Run(0.3);
    context.SetFocused(false);
    // Losing focus pauses the source instead of stopping it, so the track is kept until focus
    // returns.
    EXPECT_TRUE(Heard().IsPaused());
    context.SetDay(false);  // the day track changes to night only for a player who is there to hear it
    context.SetFocused(true);
    EXPECT_EQ(Playing(), "night");
    EXPECT_TRUE(Heard().IsPlaying());
}

TEST_F(MusicTest, VolumeAndMuteBelongToTheMusic) {
    Music().SetVolume(0.3f);
    Music().ToggleMute(true);
    EXPECT_FLOAT_EQ(Music().Volume(), 0.3f);
    context.SetMode(ApplicationMode::Construction);  // a new track keeps them
    EXPECT_FLOAT_EQ(Heard().Volume(), 0.3f);
    EXPECT_TRUE(Heard().Mute());
    // The general volume is separate, so the music keeps its own 0.3.
    SoundManager::SetVolume(0.8f);
    EXPECT_FLOAT_EQ(Music().Volume(), 0.3f);
}

TEST_F(MusicTest, LoadingDisposesThePlayerAndTheNextStateBringsANewOne) {
    context.SetMode(ApplicationMode::Reloading);
    EXPECT_EQ(SoundManager::GetMusicManager(), nullptr);
    EXPECT_FALSE(Heard().IsPlaying());
    context.SetMode(ApplicationMode::Initialization);
    // An assertion that ends the test, because Playing() below would dereference a null manager.
    ASSERT_NE(SoundManager::GetMusicManager(), nullptr);
    EXPECT_EQ(Playing(), "");  // silent until the reloaded save is ready
    // Readiness is still true from the constructor, so it is lowered first to produce the change
    // that starts the music.
    context.SetReady(false);
    context.SetReady(true);
    EXPECT_FALSE(Playing().empty());
}

// With a single day track there is nothing to alternate with, so the end of the track must start
// the same one again, not leave silence.
class SingleDayTrack : public MusicTest {
protected:
    SingleDayTrack() : MusicTest({Track("only", AmbientCondition::Day, 500)}) {}
};

TEST_F(SingleDayTrack, RepeatsItsOnlyTrack) {
    for (int i = 0; i < 3; ++i) {
        Run(0.6);
        EXPECT_EQ(Playing(), "only");
        EXPECT_TRUE(Heard().IsPlaying());
    }
}

}  // namespace
