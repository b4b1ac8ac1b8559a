/*
 * Gives each configured sound its own audio player at start and then plays, stops or mutes these
 * players by name. Effects and background tracks are kept in separate lists, each with a switch
 * copied from the progress store. Trigger zones and button clicks reach the players through the
 * single surviving manager. A separate component runs the vibration rhythm as a chain of timed
 * sequences, each starting the next.
 */
#include "game/state/SoundManager.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/haptics/Haptics.h"
#include "engine/ui/UiSystem.h"
#include "game/level/GameManagerScript.h"
#include "game/state/GameConstants.h"
#include "game/state/GreatNotifactions.h"

namespace starmane {

void Sound::SetSource(engine::AudioSource& player) {
    player.clip = clip;
    source = engine::handleTo(player);
}

void Sound::Play() {
    // The handle is empty until SetSource has run, so a sound asked for before the manager's start
    // is skipped.
    engine::AudioSource* player = source.get();
    if (!player) return;
    // Written at each play, which undoes an earlier mute; whoever wants silence must mute after
    // this call.
    player->volume = volume;
    player->pitch = pitch;
    player->play();
}

void SoundManager::created() {
    // A later copy leaves before subscribing; otherwise one button press would click twice.
    if (!instance.keepFirst(*this)) return;
    object().scene().keepAcrossLoads(object());
    // Every button clicks here, and only here: no screen plays the sound of its own.
    engine::ui::UiSystem::install(engine()).buttonClicked.subscribe(
        engine::handleTo(*this), [this](engine::ui::Button&) { PlayButtonSound(); });
}

void SoundManager::started() {
    // Cancelling pending reminders comes first, so that it cannot remove the one scheduled on the
    // next line.
    GreatNotifactions::InitializeService(true);
    SendNotification();
    musicOff = GameConstants::getSoundEffectBG();
    soundEffectOff = GameConstants::getSoundEffect();
    makePlayers(sounds, false);
    makePlayers(BGsounds, true);
    for (Sound& track : BGsounds) {
        if (auto* player = track.source.get()) player->setVolume(track.volume);
    }
}

void SoundManager::SendNotification() {
    GreatNotifactions::SendStartupReminder(notificationTimer);
}

void SoundManager::makePlayers(std::vector<Sound>& list, bool loop) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A reference, not a copy: SetSource must store the player's handle in the list's own
        // entry.
        Sound& sound = list[i];
        engine::SceneObject& holder = object().scene().createObject(
            "Sound_" + std::to_string(i) + "_" + sound.name, &object());
        auto& player = holder.addComponent<engine::AudioSource>();
        player.loop = loop;
        sound.SetSource(player);
    }
}

namespace {
template <class Each>
void forEachNamed(std::vector<Sound>& list, std::string_view name, Each&& each) {
    for (Sound& sound : list) {
        if (sound.name == name) each(sound);
    }
}
}  // namespace

void SoundManager::PlaySound(std::string_view name) {
    // The switch is tested here because Play restores the volume, so muting the players alone
    // would not keep later effects quiet.
    if (soundEffectOff != 0) return;
    for (Sound& sound : sounds) {
        if (sound.name == name) {
            sound.Play();
            // With duplicate names only the first entry plays, while StopBGSound stops each match.
            return;
        }
    }
}

void SoundManager::PLayBGSound(std::string_view name) {
    for (Sound& track : BGsounds) {
        if (track.name != name) continue;
        track.Play();
        if (musicOff != 0) {
            // Must follow Play, which has just set the track's normal volume.
            if (auto* player = track.source.get()) player->setVolume(0.f);
        }
        return;
    }
}

void SoundManager::StopBGSound(std::string_view name) {
    forEachNamed(BGsounds, name, [](Sound& track) {
        if (auto* player = track.source.get()) player->stop();
    });
}

namespace {
void setVolumes(std::vector<Sound>& list, bool muted) {
    for (Sound& sound : list) {
        if (auto* player = sound.source.get()) player->setVolume(muted ? 0.f : sound.volume);
    }
}
}  // namespace

void SoundManager::OffSound() {
    // Rereads the stored switch, so the caller has to store the new value before calling; the same
    // holds for the three methods below.
    soundEffectOff = GameConstants::getSoundEffect();
    setVolumes(sounds, true);
}

void SoundManager::OnSound() {
    soundEffectOff = GameConstants::getSoundEffect();
    setVolumes(sounds, false);
}

void SoundManager::OffBGSound() {
    musicOff = GameConstants::getSoundEffectBG();
    setVolumes(BGsounds, true);
}

void SoundManager::OnBGSound() {
    musicOff = GameConstants::getSoundEffectBG();
    setVolumes(BGsounds, false);
}

void makesound::triggerEnter(engine::SceneObject& other) {
    if (!other.compareTag("Player")) return;
    SoundManager* sound = SoundManager::instance.get();
    if (!sound) return;
    if (soundName == "water") {
        sound->PLayBGSound("water");
    } else {
        sound->PlaySound(soundName);
    }
}

void makesound::triggerExit(engine::SceneObject& other) {
    // Only the water loop needs stopping on exit; other sounds are left to play out.
    if (!other.compareTag("Player") || soundName != "water") return;
    if (SoundManager* sound = SoundManager::instance.get()) sound->StopBGSound("water");
}

void HanabiVibration::started() {
    VibrationConuter = 0;
    startSet();
}

void HanabiVibration::startSet() {
    ++VibrationConuter;
    // The counter rises before the test: with a total of 10, calls 1 to 10 start a set and call 11
    // ends the chain.
    if (VibrationConuter > TotalVibrationSets) return;
    stopSequence(R);
    R = startSequence(set());
}

engine::Sequence HanabiVibration::set() {
    // Without the level hub there is nothing to shake; the set is skipped.
    if (!GameManagerScript::instance) {
        // A skipped set still counts, so the chain of skips ends at the total.
        startSet();
        co_return;
    }
    using engine::Impact;
    struct Beat {
        Impact impact;
        double wait;
    };
    static constexpr Beat beats[] = {
        {Impact::Light, 0.4}, {Impact::Medium, 0.1}, {Impact::Medium, 0.1}, {Impact::Medium, 0.4},
        {Impact::Light, 0.4}, {Impact::Medium, 0.1}, {Impact::Medium, 0.1}, {Impact::Medium, 0.3}};
    // With this lead-in and the 1.9 seconds of waits in the table, one set takes about 2 seconds.
    co_await engine::waitReal(0.1);
    for (const Beat& beat : beats) {
        // The set stops if the hub goes away meanwhile.
        if (!GameManagerScript::instance) co_return;
        if (auto* haptics = engine::Haptics::of(engine())) haptics->impact(beat.impact);
        co_await engine::waitReal(beat.wait);
    }
    startSet();
}

}  // namespace starmane
