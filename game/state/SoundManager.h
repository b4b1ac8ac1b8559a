#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"

#include <string>
#include <string_view>
#include <vector>

namespace starmane {

// One named clip and the player made for it.
struct Sound {
    std::string name;  // as callers ask for it, letter for letter
    std::string clip;  // the synthesized clip it plays
    engine::Handle<engine::AudioSource> source;
    float volume = 0.7f;
    float pitch = 1.f;

    void SetSource(engine::AudioSource& player);
    void Play();
};

// The reminder scheduled at start: hours, minutes and seconds from now.
struct NotificationTimer {
    int hr = 0;
    int min = 0;
    int sec = 0;
};

// Plays named effects and looping background tracks for the whole run; the stored switches
// turn effects and music off. The first copy stays; later copies remove themselves.
class SoundManager : public engine::Component {
  public:
    static inline engine::SingletonSlot<SoundManager> instance;

    NotificationTimer notificationTimer;
    std::string buttonString = "click";
    std::vector<Sound> sounds;
    std::vector<Sound> BGsounds;
    int musicOff = 0;
    int soundEffectOff = 0;

    void created() override;
    void started() override;

    void PlaySound(std::string_view name);
    // Music off still starts the track, muted, so switching music on makes it heard.
    void PLayBGSound(std::string_view name);
    void StopBGSound(std::string_view name);
    void OffSound();
    void OnSound();
    void OffBGSound();
    void OnBGSound();
    void PlayButtonSound() { PlaySound(buttonString); }
    // Schedules the come-back reminder of notificationTimer.
    void SendNotification();

  private:
    void makePlayers(std::vector<Sound>& list, bool loop);
};

// Plays a sound when the unicorn enters; "water" loops while it stays inside.
class makesound : public engine::Component {
  public:
    std::string soundName;
    void triggerEnter(engine::SceneObject& other) override;
    void triggerExit(engine::SceneObject& other) override;
};

// The fireworks rhythm: sets of light and medium impacts, in real time.
class HanabiVibration : public engine::Component {
  public:
    int TotalVibrationSets = 10;
    int VibrationConuter = 0;

    void started() override;

  private:
    void startSet();
    engine::Sequence set();
    engine::SequenceHandle R;
};

}  // namespace starmane
