#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {
namespace {

constexpr float twoPi = 2.f * std::numbers::pi_v<float>;

// Rises to 1, falls to the sustain level and holds it until the release. With the default
// envelope, 0.03 s in, that is 1 - 0.3 * 0.025 / 0.05 = 0.85.
float envelopeAt(const Envelope& envelope, float t, float duration) {
    const float attack = std::max(envelope.attack, 1e-4f);
    const float decay = std::max(envelope.decay, 1e-4f);
    const float sustain = std::clamp(envelope.sustain, 0.f, 1.f);
    auto held = [&](float time) {
        if (time < attack) return time / attack;
        if (time < attack + decay) return 1.f - (1.f - sustain) * (time - attack) / decay;
        return sustain;
    };
    if (t < duration) return held(t);
    const float release = std::max(envelope.release, 1e-4f);
    const float after = t - duration;
    // The release starts from the level reached at the end of the tone, so one shorter than its
    // attack doesn't jump.
    return after >= release ? 0.f : held(duration) * (1.f - after / release);
}

float waveAt(Wave wave, float phase, std::uint32_t& noise) {
    const float cycle = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(twoPi * cycle);
        case Wave::Square:
            return cycle < 0.5f ? 0.8f : -0.8f;
        case Wave::Triangle:
            return 4.f * std::abs(cycle - 0.5f) - 1.f;
        case Wave::Saw:
            return 2.f * cycle - 1.f;
        case Wave::Noise:
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            return static_cast<float>(noise & 0xFFFF) / 32767.5f - 1.f;
    }
    return 0.f;
}

// A tone that can sound: positive, finite length and pitch, and a finite start and volume.
bool playable(const Tone& tone) {
    const bool finite = std::isfinite(tone.duration) && std::isfinite(tone.frequency) &&
                        std::isfinite(tone.endFrequency) && std::isfinite(tone.start) &&
                        std::isfinite(tone.volume) && std::isfinite(tone.envelope.release);
    return finite && tone.duration > 0.f && tone.frequency > 0.f;
}

void renderTone(const Tone& tone, int sampleRate, std::vector<float>& out) {
    if (!playable(tone)) return;
    const float rate = static_cast<float>(sampleRate);
    const float length = tone.duration + std::max(tone.envelope.release, 0.f);
    const auto first = static_cast<std::size_t>(std::max(tone.start, 0.f) * rate);
    const auto count = static_cast<std::size_t>(length * rate);
    // The glide goes by ratio: from 220 to 880 Hz the tone passes 440 halfway. With no end
    // frequency the ratio is 1 and the pitch holds.
    const float glideTo = tone.endFrequency > 0.f ? tone.endFrequency : tone.frequency;
    std::uint32_t noise = 0x9E3779B9u ^ static_cast<std::uint32_t>(tone.frequency * 1000.f);
    double phase = 0.0;
    // A tone that runs past the recipe's set length is cut there, not wrapped to the start.
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        const float progress = std::min(t / tone.duration, 1.f);
        // Glides are exponential so they sound even across octaves.
        float frequency = tone.frequency * std::pow(glideTo / tone.frequency, progress);
        if (tone.vibratoDepth > 0.f) {
            frequency *= 1.f + tone.vibratoDepth * std::sin(twoPi * tone.vibratoRate * t);
        }
        // Phase is summed step by step, because time multiplied by a changing frequency would make
        // the wave jump.
        phase += frequency / rate;
        out[first + i] += tone.volume * envelopeAt(tone.envelope, t, tone.duration) *
                          waveAt(tone.wave, static_cast<float>(phase), noise);
    }
}

float naturalLength(const SoundRecipe& recipe) {
    float end = 0.f;
    for (const Tone& tone : recipe.tones) {
        if (!playable(tone)) continue;
        end = std::max(
            end, std::max(tone.start, 0.f) + tone.duration + std::max(tone.envelope.release, 0.f));
    }
    return end;
}

}  // namespace

AudioClip silenceOf(const SoundRecipe& recipe, int sampleRate) {
    AudioClip clip;
    clip.sampleRate = sampleRate > 0 ? sampleRate : 44100;
    const float length =
        std::isfinite(recipe.length) && recipe.length > 0.f ? recipe.length : naturalLength(recipe);
    clip.samples.assign(static_cast<std::size_t>(length * static_cast<float>(clip.sampleRate)),
                        0.f);
    return clip;
}

AudioClip synthesize(const SoundRecipe& recipe, int sampleRate) {
    AudioClip clip = silenceOf(recipe, sampleRate);
    for (const Tone& tone : recipe.tones) renderTone(tone, clip.sampleRate, clip.samples);
    // At 0 the filter would never leave silence, hence the floor. At 0.25 a step from 0 to 1 comes
    // out as 0.25, 0.4375 and so on.
    const float brightness = std::clamp(recipe.brightness, 0.01f, 1.f);
    if (brightness < 1.f) {
        float smoothed = 0.f;
        for (float& sample : clip.samples) sample = smoothed += brightness * (sample - smoothed);
    }
    float peak = 0.f;
    for (float& sample : clip.samples) {
        sample *= recipe.gain;
        peak = std::max(peak, std::abs(sample));
    }
    // One factor for the whole clip keeps the tones' balance: a peak of 1.96 halves every sample.
    if (peak > 0.98f) {
        for (float& sample : clip.samples) sample *= 0.98f / peak;
    }
    return clip;
}

std::optional<float> noteFrequency(std::string_view note) {
    if (note.size() < 2 || note.size() > 3) return std::nullopt;
    constexpr std::string_view letters = "CDEFGAB";
    constexpr int semitones[] = {0, 2, 4, 5, 7, 9, 11};
    const auto letter = letters.find(note[0]);
    if (letter == std::string_view::npos) return std::nullopt;
    // A sharp or flat may leave the octave, and the sum below carries it: Cb4 has semitone -1,
    // which is 10 below A4, the same as B3.
    int semitone = semitones[letter];
    std::size_t next = 1;
    if (note[next] == '#') {
        ++semitone;
        ++next;
    } else if (note[next] == 'b') {
        --semitone;
        ++next;
    }
    // The length is tested before the digit is read, so "A#" fails here without reading past its
    // end.
    if (next + 1 != note.size() || note[next] < '0' || note[next] > '8') return std::nullopt;
    const int octave = note[next] - '0';
    // For C5 this is 0 - 9 + 12 = 3, giving 440 * 2^(3/12), about 523.25 Hz.
    const int fromA4 = semitone - 9 + (octave - 4) * 12;
    return 440.f * std::pow(2.f, static_cast<float>(fromA4) / 12.f);
}

}  // namespace engine
