#pragma once

#include "engine/audio/Mixer.h"
#include "engine/audio/RecipeClips.h"
#include "engine/audio/Synth.h"
#include "engine/core/Engine.h"

#include <deque>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// One request to play, as tests and the developer overlay read them.
struct PlayRecord {
    std::string clip;
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
    bool music = false;
    bool known = true;  // false: no clip of that name, nothing played
    double gameTime = 0.0;
};

// The game's sound service: named clips (synthesized from recipes off the main thread; one played
// sooner stands in silent until made), sounds with
// volume, pitch and loop, one-shots, and music with cross-fades. A device backend pulls the
// mixer's output; without one (headless, or no sound card) voices still advance with real
// frame time, so "is it still playing" reads the same in tests.
class Audio : public EngineSystem {
  public:
    static constexpr std::size_t recordLimit = 512;

    explicit Audio(Engine& engine, int sampleRate = 44100);
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    static Audio* of(const Engine& engine) { return engine.service<Audio>(); }

    void addClip(std::string name, AudioClip clip);
    void addRecipe(std::string name, const SoundRecipe& recipe);
    bool hasClip(std::string_view name) const {
        return mixer_.hasClip(name) || recipeClips_.has(name);
    }
    // Makes every clip of a recipe now (for reading the mixer's clips).
    void finishClips() { recipeClips_.finishAll(); }

    // noVoice (and a warning, once per name) for an unknown clip.
    VoiceId play(std::string_view clip, const SoundParams& params = {});
    void playOneShot(std::string_view clip, float volume = 1.f) { play(clip, {volume}); }
    void stop(VoiceId voice) { mixer_.stop(voice); }
    void setVolume(VoiceId voice, float volume) { mixer_.setVolume(voice, volume); }
    void setPitch(VoiceId voice, float pitch) { mixer_.setPitch(voice, pitch); }
    bool playing(VoiceId voice) const { return mixer_.playing(voice); }

    void playMusic(std::string_view clip, float fadeSeconds = 1.f, float volume = 1.f);
    void stopMusic(float fadeSeconds = 1.f) { mixer_.stopMusic(fadeSeconds); }
    std::string currentMusic() const { return mixer_.currentMusic(); }

    void setSoundVolume(float volume) { mixer_.setSoundVolume(volume); }
    void setMusicVolume(float volume) { mixer_.setMusicVolume(volume); }

    Mixer& mixer() { return mixer_; }
    // The last requests, oldest first (at most recordLimit).
    const std::deque<PlayRecord>& played() const { return played_; }
    void clearRecords() { played_.clear(); }
    // Whether a device pulls the mixer (else endFrame advances it by frame time).
    void setDeviceDriven(bool driven) { deviceDriven_ = driven; }

    void endFrame() override;
    const char* profilePhase() const override { return "audio"; }

  private:
    void record(PlayRecord record);

    Engine& engine_;
    Mixer mixer_;
    RecipeClips recipeClips_;  // after the mixer it fills
    std::deque<PlayRecord> played_;
    std::set<std::string, std::less<>> warnedMissing_;
    Subscription pauseSubscription_;
    double advanceCarry_ = 0.0;
    bool deviceDriven_ = false;
};

}  // namespace engine
