/*
 * Two sources take turns: a new track goes to the one that is not current and receives the
 * channel's volume, mute and loop there before it starts. Stop, pause and resume reach both
 * sources, because the outgoing track may still be fading.
 */
#include "engine/audio/music_channel.h"

namespace engine {

MusicChannel::MusicChannel(AudioDevice& device)
    : _sources{std::make_unique<AudioSource>(device), std::make_unique<AudioSource>(device)} {
    for (auto& source : _sources) source->SetLoop(_loop);
}

void MusicChannel::Play(std::shared_ptr<SoundData> track, AudioTime crossFade) {
    AudioSource& outgoing = Current();
    if (outgoing.IsPlaying() || outgoing.IsPaused()) outgoing.FadeOut(crossFade);
    _current = 1 - _current;
    AudioSource& incoming = Current();
    incoming.SetClip(std::move(track));
    incoming.SetVolume(_volume);
    incoming.SetMute(_mute);
    incoming.SetLoop(_loop);
    // Sets the starting level before the ramp, 0 for a cross-fade and 1 for a cut, so that a
    // source used before does not begin at the level its last track ended on.
    incoming.FadeTo(crossFade > AudioTime::zero() ? 0.0f : 1.0f, AudioTime::zero());
    incoming.FadeTo(1.0f, crossFade);
    incoming.Play();
}

void MusicChannel::Stop(AudioTime fade) {
    for (auto& source : _sources) {
        if (source->IsPlaying() || source->IsPaused()) source->FadeOut(fade);
    }
}

void MusicChannel::Pause() {
    for (auto& source : _sources) source->Pause();
}

void MusicChannel::Resume() {
    for (auto& source : _sources) source->Resume();
}

void MusicChannel::SetVolume(float volume) {
    for (auto& source : _sources) source->SetVolume(volume);
    _volume = Current().Volume();
}

void MusicChannel::SetMute(bool mute) {
    _mute = mute;
    for (auto& source : _sources) source->SetMute(mute);
}

void MusicChannel::SetLoop(bool loop) {
    _loop = loop;
    // The outgoing track keeps its own loop setting; the other source gets `_loop` when Play next
    // turns to it.
    Current().SetLoop(loop);
}

}  // namespace engine
