/*
 * Checks how SoundManager's static calls act on its audio sources: which clip lands on which
 * source, when a busy source is left alone, and how volume, mute and pitch take effect. Most tests
 * use a fixture that creates the manager, then read the sources back. Two stand alone, one loading
 * a scene twice and one running with no manager, and both reset the process state themselves
 * because the manager is reached through a static instance.
 */
#include "engine/ui/button.h"
#include "game/hud/sound/music_manager.h"
#include "sound_fixture.h"

using veloria::SoundManager;
using veloria::SoundSourceType;
using veloria::WorkType;

namespace {

class SoundManagerTest : public sound_test::SoundFixture {
protected:
    SoundManagerTest() { CreateManager(); }
};

// The third argument of Play forces the sound. Without it a source that is still playing keeps its
// clip.
TEST_F(SoundManagerTest, BusySourceKeepsItsSoundUnlessForcedAndNamesIgnoreCase) {
    SoundManager::Play(SoundSourceType::UI, "vt_overflow", true, false);
    // Only 40 ms of the 100 ms clip have passed, so the source is still busy when the next request
    // comes.
    Run(0.04);
    SoundManager::Play(SoundSourceType::UI, "VT_CLICK3", false, false);
    EXPECT_EQ(ClipOn(SoundSourceType::UI), "vt_overflow");
    // A position above zero shows that the refused request did not restart the clip.
    EXPECT_GT(Source(SoundSourceType::UI).Time(), engine::AudioTime::zero());

    SoundManager::Play(SoundSourceType::UI, "VT_CLICK3", true, false);
    // The name read back is the clip's own, hence lower case although the request was in capitals.
    EXPECT_EQ(ClipOn(SoundSourceType::UI), "vt_click3");
    EXPECT_TRUE(Source(SoundSourceType::UI).IsPlaying());
}

TEST_F(SoundManagerTest, AClipPlaysToItsEndAndAMissingClipPlaysNothing) {
    SoundManager::Play(SoundSourceType::Sounds, "vt_collect_coins", true, false);
    // The clip lasts 100 ms: at 60 ms it still sounds, and at 160 ms it has ended.
    Run(0.06);
    EXPECT_TRUE(Source(SoundSourceType::Sounds).IsPlaying());
    Run(0.1);
    EXPECT_FALSE(Source(SoundSourceType::Sounds).IsPlaying());

    // The fixture has no clip of this name. The source must stay silent and must not be given a
    // clip either.
    SoundManager::Play(SoundSourceType::Scandal, "vt_male_brawler_0-33_9", true, false);
    EXPECT_FALSE(Source(SoundSourceType::Scandal).IsPlaying());
    EXPECT_EQ(Source(SoundSourceType::Scandal).Clip(), nullptr);
}

TEST_F(SoundManagerTest, PitchStaysWithinZeroAndTwo) {
    SoundManager::SetPitch(SoundSourceType::LongTap, 5);
    EXPECT_FLOAT_EQ(Source(SoundSourceType::LongTap).Pitch(), 2);
    SoundManager::AddPitch(SoundSourceType::LongTap, 0.5f);
    EXPECT_FLOAT_EQ(Source(SoundSourceType::LongTap).Pitch(), 2);
    SoundManager::SetPitch(SoundSourceType::LongTap, -1);
    EXPECT_FLOAT_EQ(Source(SoundSourceType::LongTap).Pitch(), 0);
    // Adding starts from the clamped pitch: 0 + 0.25 gives 0.25, whereas a stored -1 would have
    // given -0.75 and been clamped to 0 again.
    SoundManager::AddPitch(SoundSourceType::LongTap, 0.25f);
    EXPECT_FLOAT_EQ(Source(SoundSourceType::LongTap).Pitch(), 0.25f);
    // Turning the loop on first gives SetDefaultSettings something to undo besides the pitch.
    SoundManager::SetLoopToSource(SoundSourceType::LongTap, true);
    SoundManager::SetDefaultSettings(SoundSourceType::LongTap);
    EXPECT_FLOAT_EQ(Source(SoundSourceType::LongTap).Pitch(), 1);
    EXPECT_FALSE(Source(SoundSourceType::LongTap).Loop());
}

TEST_F(SoundManagerTest, ServiceSoundsPickTheirClipAndSource) {
    struct Case {
        WorkType work;
        bool isMale;
        SoundSourceType source;
        const char* clip;
    };
    const Case cases[] = {
        {WorkType::Manicure, true, SoundSourceType::Manicure, "file"},  // no male clip: the default
        {WorkType::Manicure, false, SoundSourceType::Manicure, "file_woman"},
        {WorkType::Haircut, true, SoundSourceType::Hairdress, "snip_man"},
    };
    for (const auto& c : cases) {
        SoundManager::Play(c.work, c.isMale, 0, true, true);
        EXPECT_EQ(ClipOn(c.source), c.clip);
        EXPECT_TRUE(SoundManager::SourceIsPlaying(c.work));
    }
    // A woman at a haircut has neither her own nor a default clip: the haircut goes on as it was.
    SoundManager::Play(WorkType::Haircut, false, 0, true, true);
    // Relies on the last case of the loop having left snip_man on this source.
    EXPECT_EQ(ClipOn(SoundSourceType::Hairdress), "snip_man");

    // No frame has run since the clips started, so none can have ended by itself; the silence
    // checked below comes from this call.
    SoundManager::StopAllWorkSoundSource();
    EXPECT_FALSE(SoundManager::SourceIsPlaying(WorkType::Manicure));
    EXPECT_FALSE(SoundManager::SourceIsPlaying(WorkType::Haircut));
}

// Rows one to eleven give a work type a source of its own. The last two, None and the value cast
// from 4, must fall back to the general Work source.
TEST_F(SoundManagerTest, WorkTypesMapToTheirSources) {
    const std::pair<WorkType, SoundSourceType> table[] = {
        {WorkType::Manicure, SoundSourceType::Manicure},
        {WorkType::Haircut, SoundSourceType::Hairdress},
        {WorkType::Makeup, SoundSourceType::Makeup},
        {WorkType::Pedicure, SoundSourceType::Pedicure},
        {WorkType::Depilation, SoundSourceType::Depilation},
        {WorkType::Massage, SoundSourceType::Massage},
        {WorkType::Sauna, SoundSourceType::Sauna},
        {WorkType::Hydromassage, SoundSourceType::Hydromassage},
        {WorkType::Solarium, SoundSourceType::Solarium},
        {WorkType::Pilling, SoundSourceType::Pilling},
        {WorkType::Wrapping, SoundSourceType::Wrapping},
        {WorkType::None, SoundSourceType::Work},
        {static_cast<WorkType>(4), SoundSourceType::Work},
    };
    for (const auto& [work, source] : table) EXPECT_EQ(SoundManager::ParceWorkType(work), source);
}

TEST_F(SoundManagerTest, GeneralVolumeAndMuteLeaveMusicAlone) {
    auto& music = Source(SoundSourceType::Music);
    // A general volume of 0 must count as muted on each source except Music, with no call to Mute.
    SoundManager::SetVolume(0);
    for (auto type : sound_test::AllSources()) {
        if (type == SoundSourceType::Music) continue;
        EXPECT_TRUE(SoundManager::MutedNow(type)) << static_cast<int>(type);
    }
    EXPECT_FLOAT_EQ(music.Volume(), 1);

    // The volume goes up again before muting, so that the mute checks rest on the flag and not on
    // a volume of 0.
    SoundManager::SetVolume(0.5f);
    // Though it names Sounds alone, this must reach Manicure and UI as well: it works as the
    // general mute.
    SoundManager::Mute(SoundSourceType::Sounds, true);
    EXPECT_TRUE(Source(SoundSourceType::Manicure).Mute());
    EXPECT_TRUE(Source(SoundSourceType::UI).Mute());
    EXPECT_FALSE(music.Mute());
    EXPECT_FALSE(SoundManager::MutedNow(SoundSourceType::Music));
    SoundManager::Mute(SoundSourceType::Sounds, false);
    EXPECT_FALSE(SoundManager::MutedNow(SoundSourceType::UI));
    // Muting and unmuting must leave the volume at 0.5.
    EXPECT_FLOAT_EQ(Source(SoundSourceType::UI).Volume(), 0.5f);
}

TEST_F(SoundManagerTest, CurrencyGainsSoundByKind) {
    using veloria::CurrencyType;
    const std::tuple<CurrencyType, bool, SoundSourceType, const char*> table[] = {
        {CurrencyType::LootBox_Epic, false, SoundSourceType::UI, "vt_collect_lootbox"},
        {CurrencyType::Hard, true, SoundSourceType::Sounds, "vt_collect_gem_single"},
        {CurrencyType::Hard, false, SoundSourceType::Sounds, "vt_collect_gems_multiple"},
        {CurrencyType::Soft, true, SoundSourceType::Sounds, "vt_collect_coins"},
    };
    // The rows follow one another without a frame between them, so a new gain has to replace a
    // sound still playing: the gems clip takes over from the single gem on the same source.
    for (const auto& [currency, single, source, clip] : table) {
        SoundManager::PlayCurrencySound(currency, single);
        EXPECT_EQ(ClipOn(source), clip);
    }
    // The coins clip of the last row would still be playing and would hide that Exp makes no
    // sound.
    SoundManager::Stop(SoundSourceType::Sounds);
    SoundManager::PlayCurrencySound(CurrencyType::Exp, false);
    EXPECT_FALSE(Source(SoundSourceType::Sounds).IsPlaying());
}

TEST_F(SoundManagerTest, ASecondManagerRemovesItselfAndTheFirstPlaysOn) {
    SoundManager* first = SoundManager::Instance();
    SoundManager::Play(SoundSourceType::UI, "vt_overflow", true, false);
    auto& reloaded = runtime.GetScenes().Persistent().CreateRoot("Reloaded").AddComponent<SoundManager>();
    // The duplicate is marked destroyed while it is being added, and the flag is read before any
    // frame runs.
    EXPECT_TRUE(reloaded.GetNode().Destroyed());
    Run(0.04);
    EXPECT_EQ(SoundManager::Instance(), first);
    EXPECT_TRUE(Source(SoundSourceType::UI).IsPlaying());
}

// The manager starts on a child of Salon in scene 2 and must end up as a root of the persistent
// scene, without its former parent. The second load builds another manager, which must give way to
// the first.
TEST(SoundManagerInAScene, OutlivesItsSceneWithoutTakingTheSceneAlong) {
    engine::Runtime runtime;
    engine::AudioDevice device(std::make_unique<engine::NullAudioBackend>());
    veloria::SoundsHolder sounds({}, {}, {}, {SoundSourceType::UI});
    runtime.Provide(device);
    runtime.Provide(sounds);
    runtime.GetScenes().Register(2, "Main", [](engine::Scene& scene) -> engine::Task<> {
        engine::Node& salon = scene.CreateRoot("Salon");
        salon.CreateChild("Sound").AddComponent<SoundManager>();
        co_return;
    });
    auto load = [&] {
        // The scene manager is passed as a parameter because a coroutine keeps its parameters in
        // its frame, while captures would die with the temporary lambda.
        runtime.GetScheduler().Start(runtime, [](engine::SceneManager& scenes) -> engine::Task<> {
            // On the first call scene 2 is not loaded yet, so unloading must cope with that; on
            // the second it forces the scene to be built anew.
            co_await scenes.Unload(2);
            co_await scenes.Load(2);
        }(runtime.GetScenes()));
        for (int i = 0; i < 5; ++i) runtime.Step(engine::Seconds(0.02));
    };
    load();
    SoundManager* first = SoundManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&first->GetNode().GetScene(), &runtime.GetScenes().Persistent());
    EXPECT_EQ(first->GetNode().Parent(), nullptr);

    load();
    EXPECT_EQ(SoundManager::Instance(), first);
    // One root proves two things: Salon was not moved along, and the second manager did not stay.
    EXPECT_EQ(runtime.GetScenes().Persistent().Roots().size(), 1u);
    // Cleared by hand because sounds and device are declared after runtime and so are destroyed
    // before it.
    runtime.GetScenes().Clear();
    engine::ProcessState::ResetAll();
}

// Nothing here connects the button to a sound; the manager must notice the press itself. The
// disabled press is tested first, since an enabled one would leave the source playing.
TEST_F(SoundManagerTest, EveryUsableButtonClicksWhenPressedWhileTheManagerLives) {
    engine::Node& panel = runtime.GetScenes().Persistent().CreateRoot("Panel");
    auto& button = panel.CreateChild("Buy").AddComponent<engine::Button>();
    Run(0.02);
    button.SetInteractable(false);
    button.OnPointerDown({});
    EXPECT_FALSE(Source(SoundSourceType::UI).IsPlaying()) << "a button that cannot be used stays silent";
    button.SetInteractable(true);
    button.OnPointerDown({});
    EXPECT_EQ(ClipOn(SoundSourceType::UI), "vt_click3");
    EXPECT_TRUE(Source(SoundSourceType::UI).IsPlaying());
}

// With no manager alive, the static calls must return quietly, the queries must answer false and
// the music manager must be null.
TEST(SoundManagerWithoutInstance, DoesNothingAndAnswersFalse) {
    SoundManager::Play(SoundSourceType::UI, "vt_click3", true, false);
    SoundManager::Play(WorkType::Manicure, true, 0, false, true);
    SoundManager::SetPitch(SoundSourceType::UI, 1.5f);
    SoundManager::StopAllWorkSoundSource();
    EXPECT_FALSE(SoundManager::InstanceExist());
    EXPECT_FALSE(SoundManager::SourceIsPlaying(WorkType::Manicure));
    EXPECT_FALSE(SoundManager::MutedNow(SoundSourceType::UI));
    EXPECT_EQ(SoundManager::GetMusicManager(), nullptr);
    engine::ProcessState::ResetAll();
}

}  // namespace
