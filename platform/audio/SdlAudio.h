#pragma once

#include <memory>

namespace engine {
class Audio;
class Engine;
}  // namespace engine

namespace platform {

// Plays an Audio's mixer through the default SDL output device, stereo float at the mixer's
// rate. Closing the device stops the audio thread before the mixer can go.
class SdlAudioDevice {
  public:
    // Null, with a warning logged, when no output device opens.
    static std::shared_ptr<SdlAudioDevice> open(std::shared_ptr<engine::Audio> audio);
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  private:
    SdlAudioDevice(std::shared_ptr<engine::Audio> audio, unsigned device);
    std::shared_ptr<engine::Audio> audio_;
    unsigned device_;
};

// Provides the engine's Audio service and adds it as a system. Headless runs (or a machine
// without sound) get no device; the mixer then advances with frame time and plays are still
// recorded.
engine::Audio& installAudio(engine::Engine& engine, bool headless);

}  // namespace platform
