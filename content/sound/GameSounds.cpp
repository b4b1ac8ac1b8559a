/*
 * Maps the names the game plays to synthesized clips. Two tables, one for effects and one for
 * background tracks, are the single source: isGameSound searches them, and the SoundManager
 * template copies them into its lists through soundsOf. Each clip in the tables must match a name
 * in soundRecipes, whose recipes registerGameSounds puts into the audio service.
 */
#include "content/sound/GameSounds.h"

#include "content/sound/SoundRecipes.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "game/state/SoundManager.h"

#include <algorithm>
#include <iterator>

namespace starmane::content {
namespace {

// One playable sound. Name and clip are separate sets of names even where they look alike: "win"
// plays the clip "gem", while "win2" plays the clip "win".
struct SoundLine {
    const char* name;
    const char* clip;
    float volume;
    // Lets one clip serve several names: "click" is played at 0.45 for RedLight and at 1.3 for
    // GreenLight.
    float pitch;
};

// The game's effect names, letter for letter (the joyful neigh ends with a space).
constexpr SoundLine effects[] = {
    {"happyhorsevoice ", "magic", 0.8f, 0.8f},
    {"gift", "magic", 0.7f, 1.25f},
    {"barfill", "whoosh", 0.6f, 1.5f},
    {"win", "gem", 0.7f, 1.f},
    {"win2", "win", 0.8f, 1.f},
    {"win3", "coin", 0.7f, 1.12f},
    {"pop", "click", 0.9f, 0.6f},
    {"hit", "hit", 0.8f, 1.f},
    {"Loose", "lose", 0.8f, 1.f},
    {"FireElectric", "magic", 0.7f, 1.6f},
    {"HitElectric", "hit", 0.8f, 1.4f},
    {"singlecoin", "coin", 0.6f, 1.f},
    {"eat", "land", 0.8f, 1.3f},
    {"jumpy", "jump", 0.7f, 0.85f},
    {"watersplash", "whoosh", 0.8f, 0.7f},
    {"RedLight", "click", 0.8f, 0.45f},
    {"GreenLight", "click", 0.8f, 1.3f},
    {"BearAttack", "hit", 0.9f, 0.6f},
    {"BearHurt", "hit", 0.8f, 0.8f},
    {"BearDead", "lose", 0.9f, 0.7f},
    {"BearDead2", "lose", 0.8f, 0.55f},
    {"ProjectileDestroy", "click", 0.7f, 0.9f},
    {"click", "click", 0.7f, 1.f},
    // What the unicorn picks up, one chime per kind; walls that crumble, a tree's leaves.
    {"pickupgem", "pickup_gem", 0.7f, 1.f},
    {"pickupkey", "pickup_key", 0.6f, 1.f},
    {"pickupfruit", "pickup_fruit", 0.8f, 1.f},
    {"pickupring", "pickup_ring", 0.7f, 1.f},
    {"pickupgift", "pickup_gift", 0.7f, 1.f},
    {"pickupshield", "pickup_shield", 0.7f, 1.f},
    {"pickupfeather", "pickup_feather", 0.7f, 1.f},
    {"crumble", "crumble", 0.8f, 1.f},
    {"rustle", "rustle", 0.6f, 1.f},
};

constexpr SoundLine tracks[] = {
    {"gameplay", "music_gameplay", 0.5f, 1.f},
    {"menumusic", "music_menu", 0.5f, 1.f},
    {"surf", "whoosh", 0.4f, 0.6f},
    {"water", "whoosh", 0.35f, 0.45f},
};

// The array length is deduced, so tables of different sizes share this code; row order is kept.
template <std::size_t N>
std::vector<Sound> soundsOf(const SoundLine (&lines)[N]) {
    std::vector<Sound> list;
    for (const SoundLine& line : lines) {
        Sound sound;
        sound.name = line.name;
        sound.clip = line.clip;
        sound.volume = line.volume;
        sound.pitch = line.pitch;
        list.push_back(std::move(sound));
    }
    return list;
}

}  // namespace

bool isGameSound(std::string_view name) {
    // Compares characters, not pointers, and exactly: "happyhorsevoice" without its final space is
    // not found.
    const auto named = [name](const SoundLine& line) { return line.name == name; };
    return std::any_of(std::begin(effects), std::end(effects), named) ||
           std::any_of(std::begin(tracks), std::end(tracks), named);
}

void registerGameSounds(engine::Engine& engine) {
    // Without an audio service the template is still added, so scenes can instantiate it either
    // way.
    if (auto* audio = engine::Audio::of(engine)) registerSounds(*audio);
    engine.templates().add("SoundManager", [](engine::SceneObject& root) {
        auto& manager = root.addComponent<SoundManager>();
        manager.buttonString = "click";
        manager.notificationTimer = {24, 0, 0};
        manager.sounds = soundsOf(effects);
        manager.BGsounds = soundsOf(tracks);
    });
}

}  // namespace starmane::content
