#pragma once

#include "engine/audio/AudioClip.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Attack, decay and release in seconds; sustain as a fraction of the peak.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.08f;
};

// One voice of a recipe: a wave from `start` for `duration` seconds (then its release), its
// pitch gliding from frequency to endFrequency (0: no glide), with optional vibrato.
struct Tone {
    Wave wave = Wave::Sine;
    float frequency = 440.f;
    float endFrequency = 0.f;
    float start = 0.f;
    float duration = 0.2f;
    float volume = 0.5f;
    Envelope envelope;
    float vibratoDepth = 0.f;  // fraction of the frequency
    float vibratoRate = 0.f;   // Hz
};

// A sound made from tones. `length` 0 ends it after the last release; a loop sets it to the
// bar length so the clip repeats seamlessly. `brightness` in (0, 1] softens harsh waves with
// a one-pole low-pass (1: untouched).
struct SoundRecipe {
    std::vector<Tone> tones;
    float gain = 1.f;
    float length = 0.f;
    float brightness = 1.f;
};

// Renders a recipe. Tones with a non-positive or non-finite duration or frequency are skipped; the
// result is normalized down (never up) so it never clips.
AudioClip synthesize(const SoundRecipe& recipe, int sampleRate = 44100);
// A clip of the rate and length synthesize() gives the recipe, all silent: it stands in for a
// clip still being made.
AudioClip silenceOf(const SoundRecipe& recipe, int sampleRate = 44100);

// "A4" → 440, "C#5", "Eb3"; nullopt for anything else.
std::optional<float> noteFrequency(std::string_view note);

}  // namespace engine
