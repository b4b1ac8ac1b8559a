#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using VoiceId = std::uint32_t;  // 0 is no voice
inline constexpr VoiceId noVoice = 0;

struct SoundParams {
    float volume = 1.f;
    float pitch = 1.f;  // playback speed: 2 is an octave up and half as long
    bool loop = false;
};

// Mixes playing clips into interleaved stereo floats. Every call locks, so the audio
// device's thread may pull samples while the game starts and stops voices.
class Mixer {
  public:
    static constexpr int maxVoices = 32;

    explicit Mixer(int sampleRate = 44100);

    int sampleRate() const { return sampleRate_; }
    void addClip(std::string name, std::shared_ptr<const AudioClip> clip);
    bool hasClip(std::string_view name) const;
    // Null for an unknown name.
    std::shared_ptr<const AudioClip> clip(std::string_view name) const;
    // `clip` takes the place of `standIn` (of the same length) under its name and in the voices
    // playing it, which go on from where they are.
    void replaceStandIn(std::string_view name, const std::shared_ptr<const AudioClip>& standIn,
                        std::shared_ptr<const AudioClip> clip);
    std::vector<std::string> clipNames() const;

    // noVoice for an unknown clip. With every voice busy, the oldest sound (never the
    // music) makes room.
    VoiceId play(std::string_view clip, const SoundParams& params = {});
    void stop(VoiceId voice);
    void stopAll();
    void setVolume(VoiceId voice, float volume);
    void setPitch(VoiceId voice, float pitch);
    bool playing(VoiceId voice) const;
    int activeVoices() const;

    // Fades the current music out and `clip` in (looping) over `fadeSeconds`. The same
    // music asked again keeps playing. False for an unknown clip (the old music goes on).
    bool playMusic(std::string_view clip, float fadeSeconds = 1.f, float volume = 1.f);
    void stopMusic(float fadeSeconds = 1.f);
    std::string currentMusic() const;

    // Group volumes in [0, 1], multiplied into every voice of the group.
    void setSoundVolume(float volume);
    void setMusicVolume(float volume);
    void setPaused(bool paused);

    // Writes `frames` stereo frames (2 floats each). Silence when paused or idle.
    void mix(float* stereo, int frames);
    // Moves every voice on by `frames` without producing sound (no device: headless runs).
    void advance(int frames);

  private:
    struct Voice {
        VoiceId id = noVoice;
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;  // in clip samples
        float volume = 1.f;
        float pitch = 1.f;
        bool loop = false;
        bool music = false;
        float fade = 1.f;      // current fade gain
        float fadeStep = 0.f;  // per output frame
        bool stopAtSilence = false;
    };
    Voice* find(VoiceId voice);
    const Voice* find(VoiceId voice) const;
    VoiceId start(const std::shared_ptr<const AudioClip>& clip, const SoundParams& params,
                  bool music);
    void fadeTo(Voice& voice, float target, float seconds);
    // Steps one voice over `frames`, adding into `stereo` when given; false once it ended.
    bool run(Voice& voice, float* stereo, int frames);

    mutable std::mutex mutex_;
    int sampleRate_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    VoiceId musicVoice_ = noVoice;
    std::string musicName_;
    float soundVolume_ = 1.f;
    float musicVolume_ = 1.f;
    bool paused_ = false;
};

}  // namespace engine
