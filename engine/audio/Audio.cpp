#include "engine/audio/Audio.h"

#include "engine/core/Log.h"

#include <cmath>

namespace engine {

Audio::Audio(Engine& engine, int sampleRate)
    : engine_(engine), mixer_(sampleRate), recipeClips_(mixer_) {
    // A minimized game goes quiet and picks up where it was.
    pauseSubscription_ =
        engine.onPausedChanged.subscribe([this](bool paused) { mixer_.setPaused(paused); });
}

Audio::~Audio() = default;

void Audio::addClip(std::string name, AudioClip clip) {
    // Comes first because it waits for a clip of that name being made, which could otherwise land
    // later and overwrite this one.
    recipeClips_.forget(name);
    mixer_.addClip(std::move(name), std::make_shared<const AudioClip>(std::move(clip)));
}

void Audio::addRecipe(std::string name, const SoundRecipe& recipe) {
    recipeClips_.add(std::move(name), recipe);
}

void Audio::record(PlayRecord entry) {
    entry.gameTime = engine_.time().time();
    if (!entry.known && warnedMissing_.insert(entry.clip).second) {
        log::warn("no sound named \"{}\"", entry.clip);
    }
    played_.push_back(std::move(entry));
    if (played_.size() > recordLimit) played_.pop_front();
}

VoiceId Audio::play(std::string_view clip, const SoundParams& params) {
    recipeClips_.prepare(clip);
    const VoiceId voice = mixer_.play(clip, params);
    record({std::string(clip), params.volume, params.pitch, params.loop, false, hasClip(clip)});
    return voice;
}

void Audio::playMusic(std::string_view clip, float fadeSeconds, float volume) {
    recipeClips_.prepare(clip);
    const bool known = mixer_.playMusic(clip, fadeSeconds, volume);
    record({std::string(clip), volume, 1.f, true, true, known});
}

void Audio::endFrame() {
    if (deviceDriven_) return;
    // The leftover fraction is carried to the next call: 735.5 frames advance 735 and keep 0.5, so
    // the voices don't fall behind.
    advanceCarry_ += static_cast<double>(engine_.time().unscaledDelta()) * mixer_.sampleRate();
    const double whole = std::floor(advanceCarry_);
    advanceCarry_ -= whole;
    mixer_.advance(static_cast<int>(whole));
}

}  // namespace engine
