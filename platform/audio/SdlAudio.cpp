/*
 * Feeds the engine's mixer to an SDL output device. SDL's audio thread calls `pull` whenever it
 * needs a buffer, while `open` and the destructor switch the Audio between device-driven and
 * frame-driven mixing. The Audio is registered before a device is tried, so the game has one even
 * without sound.
 */
#include "platform/audio/SdlAudio.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

#include <SDL.h>

namespace platform {
namespace {

// Runs on SDL's audio thread. A stereo float frame takes 8 bytes, so 8192 bytes ask the mixer for
// 1024 frames.
void pull(void* userdata, Uint8* stream, int bytes) {
    auto& mixer = *static_cast<engine::Mixer*>(userdata);
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    mixer.mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace

std::shared_ptr<SdlAudioDevice> SdlAudioDevice::open(std::shared_ptr<engine::Audio> audio) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::log::warn("no sound: {}", SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = audio->mixer().sampleRate();
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = pull;
    // A raw pointer; the device object's shared `audio_` keeps the mixer alive while callbacks
    // run.
    wanted.userdata = &audio->mixer();
    SDL_AudioSpec got{};
    // With no changes allowed, SDL converts for the hardware, so `pull` can rely on the wanted
    // format.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device == 0) {
        engine::log::warn("no sound device: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; callbacks start here.
    SDL_PauseAudioDevice(device, 0);
    audio->setDeviceDriven(true);
    return std::shared_ptr<SdlAudioDevice>(new SdlAudioDevice(std::move(audio), device));
}

SdlAudioDevice::SdlAudioDevice(std::shared_ptr<engine::Audio> audio, unsigned device)
    : audio_(std::move(audio)), device_(device) {}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(device_);
    audio_->setDeviceDriven(false);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

engine::Audio& installAudio(engine::Engine& engine, bool headless) {
    auto audio = std::make_shared<engine::Audio>(engine);
    engine.services().provide<engine::Audio>(audio);
    engine.addSystem(*audio);
    if (!headless) {
        if (auto device = SdlAudioDevice::open(audio)) {
            engine.services().provide<SdlAudioDevice>(std::move(device));
        }
    }
    return *audio;
}

}  // namespace platform
