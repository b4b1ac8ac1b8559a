/*
 * Keeps named clips and a list of voices, and steps the voices either into a stereo buffer or with
 * no output at all. A voice shares the clip's pointer, so adding another clip under the name
 * leaves voices already playing on the old one. Music is an ordinary voice with a flag, a fade and
 * a remembered id. Public calls that touch clips or voices take the mutex, and the private helpers
 * expect it held, since one thread must not lock it twice.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Volumes, pitches and fades come from game code and stored settings: a NaN or infinity must
// not reach the sample loop, where it would turn into noise or a wild sample index.
float volumeFrom(float volume) {
    return std::isfinite(volume) ? std::max(volume, 0.f) : 0.f;
}
float pitchFrom(float pitch) {
    return std::isfinite(pitch) ? std::clamp(pitch, 0.05f, 8.f) : 1.f;
}
float secondsFrom(float seconds) {
    return std::isfinite(seconds) ? std::max(seconds, 0.f) : 0.f;
}

}  // namespace

Mixer::Mixer(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : 44100) {
    voices_.reserve(maxVoices);
}

void Mixer::addClip(std::string name, std::shared_ptr<const AudioClip> clip) {
    const std::lock_guard lock(mutex_);
    if (clip) clips_.insert_or_assign(std::move(name), std::move(clip));
}

bool Mixer::hasClip(std::string_view name) const {
    const std::lock_guard lock(mutex_);
    return clips_.find(name) != clips_.end();
}

std::shared_ptr<const AudioClip> Mixer::clip(std::string_view name) const {
    const std::lock_guard lock(mutex_);
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

void Mixer::replaceStandIn(std::string_view name, const std::shared_ptr<const AudioClip>& standIn,
                           std::shared_ptr<const AudioClip> clip) {
    const std::lock_guard lock(mutex_);
    if (!clip) return;
    for (Voice& voice : voices_) {
        // Matched by pointer, so a clip put under this name since then, and voices playing it, are
        // left alone.
        if (voice.clip == standIn) voice.clip = clip;
    }
    auto it = clips_.find(name);
    if (it != clips_.end() && it->second == standIn) it->second = std::move(clip);
}

std::vector<std::string> Mixer::clipNames() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const auto& [name, clip] : clips_) names.push_back(name);
    return names;
}

Mixer::Voice* Mixer::find(VoiceId voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [voice](const Voice& v) { return v.id == voice; });
    return it == voices_.end() ? nullptr : &*it;
}

const Mixer::Voice* Mixer::find(VoiceId voice) const {
    return const_cast<Mixer*>(this)->find(voice);
}

VoiceId Mixer::start(const std::shared_ptr<const AudioClip>& clip, const SoundParams& params,
                     bool music) {
    if (static_cast<int>(voices_.size()) >= maxVoices) {
        // Voices are appended and erased in order, so the first one that isn't music is the
        // oldest. If fading music fills all the slots, the new voice is refused.
        auto oldest =
            std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.music; });
        if (oldest == voices_.end()) return noVoice;
        voices_.erase(oldest);
    }
    Voice voice;
    voice.id = nextId_++;
    if (nextId_ == noVoice) nextId_ = 1;
    voice.clip = clip;
    voice.volume = volumeFrom(params.volume);
    voice.pitch = pitchFrom(params.pitch);
    voice.loop = params.loop;
    voice.music = music;
    voices_.push_back(std::move(voice));
    return voices_.back().id;
}

VoiceId Mixer::play(std::string_view clip, const SoundParams& params) {
    const std::lock_guard lock(mutex_);
    auto it = clips_.find(clip);
    if (it == clips_.end()) return noVoice;
    return start(it->second, params, false);
}

void Mixer::stop(VoiceId voice) {
    const std::lock_guard lock(mutex_);
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
    if (voice == musicVoice_) {
        musicVoice_ = noVoice;
        musicName_.clear();
    }
}

void Mixer::stopAll() {
    const std::lock_guard lock(mutex_);
    voices_.clear();
    musicVoice_ = noVoice;
    musicName_.clear();
}

void Mixer::setVolume(VoiceId voice, float volume) {
    const std::lock_guard lock(mutex_);
    if (Voice* v = find(voice)) v->volume = volumeFrom(volume);
}

void Mixer::setPitch(VoiceId voice, float pitch) {
    const std::lock_guard lock(mutex_);
    if (Voice* v = find(voice)) v->pitch = pitchFrom(pitch);
}

bool Mixer::playing(VoiceId voice) const {
    const std::lock_guard lock(mutex_);
    return voice != noVoice && find(voice) != nullptr;
}

int Mixer::activeVoices() const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(voices_.size());
}

void Mixer::fadeTo(Voice& voice, float target, float seconds) {
    const float frames = secondsFrom(seconds) * static_cast<float>(sampleRate_);
    // Under one output frame the fade is a jump. Otherwise the step is spread evenly: from 1 to 0
    // over 2 s at 44100 Hz it is -1/88200 a frame.
    if (frames < 1.f) {
        voice.fade = target;
        voice.fadeStep = 0.f;
    } else {
        voice.fadeStep = (target - voice.fade) / frames;
    }
    // Only a fade down to 0 ends the voice; music fading in also starts at 0 but must live on.
    voice.stopAtSilence = target <= 0.f;
}

bool Mixer::playMusic(std::string_view clip, float fadeSeconds, float volume) {
    const std::lock_guard lock(mutex_);
    auto it = clips_.find(clip);
    if (it == clips_.end()) return false;
    // After stopMusic the name is empty, so the same clip asked for while it fades gets a fresh
    // voice beside the old one.
    if (musicName_ == clip && find(musicVoice_) != nullptr) {
        find(musicVoice_)->volume = volumeFrom(volume);
        return true;
    }
    // The old pointer is done with before start, which may erase or append voices and so shift
    // them. For the same reason the new voice is looked up by id afterwards.
    if (Voice* old = find(musicVoice_)) fadeTo(*old, 0.f, fadeSeconds);
    musicVoice_ = start(it->second, {volume, 1.f, true}, true);
    musicName_ = std::string(clip);
    if (Voice* fresh = find(musicVoice_)) {
        // A voice is created at full fade, so it has to drop to 0 here, or the step would be (1 -
        // 1) / frames and nothing would fade in.
        fresh->fade = secondsFrom(fadeSeconds) > 0.f ? 0.f : 1.f;
        fadeTo(*fresh, 1.f, fadeSeconds);
    }
    return true;
}

void Mixer::stopMusic(float fadeSeconds) {
    const std::lock_guard lock(mutex_);
    if (Voice* music = find(musicVoice_)) fadeTo(*music, 0.f, fadeSeconds);
    musicVoice_ = noVoice;
    musicName_.clear();
}

std::string Mixer::currentMusic() const {
    const std::lock_guard lock(mutex_);
    return musicName_;
}

void Mixer::setSoundVolume(float volume) {
    const std::lock_guard lock(mutex_);
    soundVolume_ = std::min(volumeFrom(volume), 1.f);
}

void Mixer::setMusicVolume(float volume) {
    const std::lock_guard lock(mutex_);
    musicVolume_ = std::min(volumeFrom(volume), 1.f);
}

void Mixer::setPaused(bool paused) {
    const std::lock_guard lock(mutex_);
    paused_ = paused;
}

bool Mixer::run(Voice& voice, float* stereo, int frames) {
    const AudioClip& clip = *voice.clip;
    const auto length = static_cast<double>(clip.samples.size());
    // An empty clip ends at once, before the wrap could divide by a zero length or a sample be
    // read.
    if (length <= 0.0) return false;
    // Clip samples per output frame: a 22050 Hz clip at pitch 2 in a 44100 Hz mix gives 2 * 22050
    // / 44100 = 1.
    const double step = voice.pitch * static_cast<double>(clip.sampleRate) / sampleRate_;
    const float group = voice.music ? musicVolume_ : soundVolume_;
    for (int frame = 0; frame < frames; ++frame) {
        if (voice.position >= length) {
            if (!voice.loop) return false;
            // Keeps the overshoot so the loop stays in time: position 100.5 in 100 samples becomes
            // 0.5. It also handles a step longer than the whole clip.
            voice.position = std::fmod(voice.position, length);
        }
        if (stereo != nullptr) {
            const auto index = static_cast<std::size_t>(voice.position);
            const float fraction = static_cast<float>(voice.position - static_cast<double>(index));
            const float here = clip.samples[index];
            // The sample to blend towards: past the end, a loop takes its first one and a one-shot
            // repeats its last, so the read stays inside the clip.
            const std::size_t nextIndex = index + 1 < clip.samples.size() ? index + 1
                                          : voice.loop                    ? 0
                                                                          : index;
            const float sample = here + (clip.samples[nextIndex] - here) * fraction;
            const float gain = voice.volume * voice.fade * group;
            stereo[2 * frame] += sample * gain;
            stereo[2 * frame + 1] += sample * gain;
        }
        voice.position += step;
        if (voice.fadeStep != 0.f) {
            voice.fade = std::clamp(voice.fade + voice.fadeStep, 0.f, 1.f);
            if (voice.fade <= 0.f || voice.fade >= 1.f) voice.fadeStep = 0.f;
        }
        if (voice.stopAtSilence && voice.fade <= 0.f) return false;
    }
    return true;
}

void Mixer::mix(float* stereo, int frames) {
    // Cleared before the pause check, so a paused mixer still hands out silence and not whatever
    // the buffer held.
    std::fill(stereo, stereo + 2 * std::max(frames, 0), 0.f);
    const std::lock_guard lock(mutex_);
    if (paused_ || frames <= 0) return;
    std::erase_if(voices_, [&](Voice& voice) { return !run(voice, stereo, frames); });
    // Voices add up and their volumes have no upper limit: two samples at 0.8 make 1.6, cut to 1.
    for (int i = 0; i < 2 * frames; ++i) stereo[i] = std::clamp(stereo[i], -1.f, 1.f);
}

void Mixer::advance(int frames) {
    const std::lock_guard lock(mutex_);
    if (paused_ || frames <= 0) return;
    // With no buffer the same stepping runs, so loops, fades and endings fall on the same frames
    // as in mix.
    std::erase_if(voices_, [&](Voice& voice) { return !run(voice, nullptr, frames); });
}

}  // namespace engine
