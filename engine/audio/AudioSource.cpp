/*
 * Passes play, stop and live changes to the Audio service, keeping the id of the last voice
 * started so they reach it. New volume and pitch are stored even with no voice, for the next play.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

namespace engine {

void AudioSource::play() {
    Audio* audio = Audio::of(engine());
    if (!audio) return;
    stop();
    voice_ = audio->play(clip, {volume, pitch, loop});
}

void AudioSource::stop() {
    if (voice_ == noVoice) return;
    if (Audio* audio = Audio::of(engine())) audio->stop(voice_);
    voice_ = noVoice;
}

bool AudioSource::isPlaying() const {
    const Audio* audio = Audio::of(engine());
    // The id stays after a clip ends by itself, so the mixer decides.
    return audio && voice_ != noVoice && audio->playing(voice_);
}

void AudioSource::setVolume(float newVolume) {
    volume = newVolume;
    if (voice_ == noVoice) return;
    if (Audio* audio = Audio::of(engine())) audio->setVolume(voice_, newVolume);
}

void AudioSource::setPitch(float newPitch) {
    pitch = newPitch;
    if (voice_ == noVoice) return;
    if (Audio* audio = Audio::of(engine())) audio->setPitch(voice_, newPitch);
}

}  // namespace engine
