#pragma once

#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

#include <string>

namespace engine {

// A player of one clip on a scene object: volume, pitch and loop, played through the Audio
// service. Playing again restarts it; it falls silent when its object is deactivated or
// destroyed. Without an Audio service it plays nothing.
class AudioSource : public Component {
  public:
    std::string clip;
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;

    void play();
    void stop();
    bool isPlaying() const;
    // Change what is playing too.
    void setVolume(float newVolume);
    void setPitch(float newPitch);

    void deactivated() override { stop(); }

  private:
    VoiceId voice_ = noVoice;
};

}  // namespace engine
