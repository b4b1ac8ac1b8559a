/*
 * Describes the game's sounds and music as lists of timed tones, with no recorded audio. Small
 * helpers make single notes, glides and chords; one function per sound, or chime with different
 * notes, assembles them into a recipe. soundRecipes builds the named list once, and registerSounds
 * passes it to the audio service. Times are in seconds from the start of the recipe, so the order
 * in which tones are added does not decide when they sound.
 */
#include "content/sound/SoundRecipes.h"

#include "engine/audio/Audio.h"

#include <initializer_list>

namespace starmane::content {
namespace {

using engine::Envelope;
using engine::SoundRecipe;
using engine::Tone;
using engine::Wave;

// Envelopes shared between recipes. pluck is what note uses when none is given, and blip is what
// sweep uses, so changing either one alters many sounds.
constexpr Envelope pluck{0.004f, 0.08f, 0.35f, 0.12f};
constexpr Envelope blip{0.002f, 0.02f, 0.6f, 0.03f};
constexpr Envelope pad{0.25f, 0.3f, 0.8f, 0.4f};
constexpr Envelope bell{0.003f, 0.25f, 0.2f, 0.5f};

// A note name that cannot be read becomes 440 Hz (A4): a typing mistake is heard as a wrong note
// and does not stop the recipe.
float hz(std::string_view note) {
    return engine::noteFrequency(note).value_or(440.f);
}

Tone note(Wave wave, std::string_view name, float start, float duration, float volume,
          const Envelope& envelope = pluck) {
    Tone tone;
    tone.wave = wave;
    tone.frequency = hz(name);
    tone.start = start;
    tone.duration = duration;
    tone.volume = volume;
    tone.envelope = envelope;
    return tone;
}

// A tone that glides between two frequencies given in hertz, where note takes a name and leaves
// endFrequency alone. The noise layers below pass the same value twice, so they have no glide.
Tone sweep(Wave wave, float from, float to, float start, float duration, float volume,
           const Envelope& envelope = blip) {
    Tone tone;
    tone.wave = wave;
    tone.frequency = from;
    tone.endFrequency = to;
    tone.start = start;
    tone.duration = duration;
    tone.volume = volume;
    tone.envelope = envelope;
    return tone;
}

// The tones are copied into the recipe, so vibrato and other changes to a Tone must be made before
// it is added.
void add(SoundRecipe& recipe, std::initializer_list<Tone> tones) {
    recipe.tones.insert(recipe.tones.end(), tones);
}

// The volume is given to each note and not shared out: the four-note triangle chord in win asks
// for 4 x 0.22 = 0.88 in total, and a further note would add to that.
void addChord(SoundRecipe& recipe, Wave wave, std::initializer_list<std::string_view> notes,
              float start, float duration, float volume, const Envelope& envelope) {
    for (std::string_view name : notes)
        add(recipe, {note(wave, name, start, duration, volume, envelope)});
}

SoundRecipe click() {
    SoundRecipe r;
    add(r, {sweep(Wave::Triangle, 1800.f, 1100.f, 0.f, 0.03f, 0.6f),
            sweep(Wave::Noise, 4000.f, 4000.f, 0.f, 0.008f, 0.15f)});
    return r;
}

SoundRecipe coin() {
    SoundRecipe r;
    // The second note starts at 0.06, just as the first one's duration ends, with a quieter tone
    // an octave above it for the ring.
    add(r, {note(Wave::Square, "B5", 0.f, 0.06f, 0.3f, blip),
            note(Wave::Square, "E6", 0.06f, 0.22f, 0.3f, pluck),
            note(Wave::Sine, "E7", 0.06f, 0.18f, 0.12f, bell)});
    r.brightness = 0.55f;
    return r;
}

SoundRecipe gem() {
    SoundRecipe r;
    const char* notes[] = {"E6", "G#6", "B6", "E7"};
    for (int i = 0; i < 4; ++i) {
        // Notes start at 0, 0.05, 0.10 and 0.15 but last 0.12 each, so they overlap into a
        // shimmer. The low E5 added afterwards lasts 0.3 and so outlasts the final note, which
        // ends at 0.27.
        Tone t = note(Wave::Sine, notes[i], 0.05f * static_cast<float>(i), 0.12f, 0.3f, bell);
        t.vibratoDepth = 0.004f;
        t.vibratoRate = 7.f;
        add(r, {t});
    }
    add(r, {note(Wave::Triangle, "E5", 0.f, 0.3f, 0.2f, bell)});
    return r;
}

SoundRecipe jump() {
    SoundRecipe r;
    add(r, {sweep(Wave::Square, 280.f, 720.f, 0.f, 0.16f, 0.35f, {0.004f, 0.05f, 0.7f, 0.06f})});
    r.brightness = 0.35f;
    return r;
}

SoundRecipe land() {
    SoundRecipe r;
    add(r, {sweep(Wave::Sine, 140.f, 55.f, 0.f, 0.12f, 0.8f, {0.002f, 0.06f, 0.4f, 0.08f}),
            sweep(Wave::Noise, 1.f, 1.f, 0.f, 0.05f, 0.4f, blip)});
    r.brightness = 0.2f;
    return r;
}

SoundRecipe hit() {
    SoundRecipe r;
    add(r, {sweep(Wave::Noise, 1.f, 1.f, 0.f, 0.07f, 0.7f, {0.001f, 0.04f, 0.3f, 0.08f}),
            sweep(Wave::Square, 220.f, 70.f, 0.f, 0.14f, 0.45f, {0.001f, 0.05f, 0.5f, 0.08f})});
    r.brightness = 0.3f;
    return r;
}

SoundRecipe win() {
    SoundRecipe r;
    const char* run[] = {"C5", "E5", "G5", "C6"};
    for (int i = 0; i < 4; ++i) {
        // Square and triangle play the same note together for a fuller voice. Steps are 0.11 apart
        // and 0.1 long; the last ends at 0.43, just before the closing chords enter at 0.48.
        add(r, {note(Wave::Square, run[i], 0.11f * static_cast<float>(i), 0.1f, 0.22f, blip),
                note(Wave::Triangle, run[i], 0.11f * static_cast<float>(i), 0.1f, 0.3f, blip)});
    }
    addChord(r, Wave::Triangle, {"C5", "E5", "G5", "C6"}, 0.48f, 0.9f, 0.22f,
             {0.01f, 0.2f, 0.7f, 0.35f});
    addChord(r, Wave::Square, {"C4", "G4"}, 0.48f, 0.9f, 0.1f, {0.01f, 0.2f, 0.6f, 0.35f});
    r.brightness = 0.6f;
    return r;
}

SoundRecipe lose() {
    SoundRecipe r;
    const char* fall[] = {"G4", "F#4", "F4", "E4"};
    for (int i = 0; i < 4; ++i) {
        // Falls by a semitone every 0.28. The first three notes last 0.24, leaving a short gap;
        // the fourth starts at 0.84, is held for 0.7 and is the only one whose vibrato depth is
        // above zero.
        Tone t = note(Wave::Saw, fall[i], 0.28f * static_cast<float>(i), i == 3 ? 0.7f : 0.24f,
                      0.3f, {0.01f, 0.1f, 0.7f, 0.15f});
        t.vibratoDepth = i == 3 ? 0.012f : 0.f;
        t.vibratoRate = 5.f;
        add(r, {t});
    }
    r.brightness = 0.25f;
    return r;
}

// Shared more widely than its name suggests: the effects "barfill" and "watersplash" and the
// tracks "surf" and "water" all play this clip at different pitches, so a change here reaches all
// four.
SoundRecipe whoosh() {
    SoundRecipe r;
    add(r, {sweep(Wave::Noise, 1.f, 1.f, 0.f, 0.16f, 0.9f, {0.14f, 0.05f, 0.8f, 0.22f})});
    r.brightness = 0.06f;
    return r;
}

SoundRecipe magic() {
    SoundRecipe r;
    Tone rise = sweep(Wave::Sine, 520.f, 1560.f, 0.f, 0.5f, 0.3f, {0.05f, 0.1f, 0.8f, 0.3f});
    rise.vibratoDepth = 0.02f;
    rise.vibratoRate = 9.f;
    add(r, {rise});
    const char* sparkles[] = {"A6", "E7", "C#7", "A7", "F#7"};
    for (int i = 0; i < 5; ++i) {
        // The sparkles start at 0.08, 0.17, 0.26, 0.35 and 0.44; the last ends at 0.49, inside the
        // half second of the rising tone.
        add(r, {note(Wave::Sine, sparkles[i], 0.08f + 0.09f * static_cast<float>(i), 0.05f, 0.14f,
                     bell)});
    }
    return r;
}

// Four bars of I–vi–IV–V with a bell melody: calm, for menus.
SoundRecipe menuMusic() {
    SoundRecipe r;
    // Seconds in a bar of four beats at 84 beats a minute, about 2.86.
    constexpr float bar = 60.f / 84.f * 4.f;
    const std::initializer_list<std::string_view> chords[] = {
        {"C4", "E4", "G4"}, {"A3", "C4", "E4"}, {"F3", "A3", "C4"}, {"G3", "B3", "D4"}};
    const char* bass[] = {"C3", "A2", "F2", "G2"};
    const char* melody[] = {"E5", "G5", "C6", "B5", "A5", "E5", "C5", "E5",
                            "F5", "A5", "C6", "A5", "G5", "B5", "D6", "B5"};
    for (int b = 0; b < 4; ++b) {
        const float start = bar * static_cast<float>(b);
        // The chord's duration ends 0.45 before the next bar, and the bass's about 0.59 before,
        // which keeps neighbouring harmonies apart.
        addChord(r, Wave::Triangle, chords[b], start, bar - 0.45f, 0.1f, pad);
        add(r, {note(Wave::Sine, bass[b], start, bar * 0.9f - 0.3f, 0.28f, pad)});
        for (int n = 0; n < 4; ++n) {
            // Four melody notes to a bar, read from one flat list that must hold 16. For b = 2 and
            // n = 1 this takes entry 9, "A5", and starts it 2.25 bars in, at about 6.43 seconds.
            add(r, {note(Wave::Sine, melody[b * 4 + n], start + bar * 0.25f * static_cast<float>(n),
                         bar * 0.2f, 0.16f, bell)});
        }
    }
    // Exactly four bars, about 11.43 seconds, which keeps the short rest after the last melody
    // note, whose duration ends at 3.95 bars.
    r.length = bar * 4.f;
    return r;
}

// Eight bars at a brisk pace: bass, arpeggios and a light beat, for play.
SoundRecipe gameplayMusic() {
    SoundRecipe r;
    constexpr float beat = 60.f / 128.f;
    // One root and one arpeggio per bar, so both lists need eight entries. Each chord lasts two
    // bars, and its second arpeggio ends an octave above its first note.
    const char* roots[] = {"C3", "C3", "A2", "A2", "F2", "F2", "G2", "G2"};
    const std::initializer_list<std::string_view> arps[] = {
        {"C5", "E5", "G5", "E5"}, {"C5", "E5", "G5", "C6"}, {"A4", "C5", "E5", "C5"},
        {"A4", "C5", "E5", "A5"}, {"F4", "A4", "C5", "A4"}, {"F4", "A4", "C5", "F5"},
        {"G4", "B4", "D5", "B4"}, {"G4", "B4", "D5", "G5"}};
    for (int b = 0; b < 8; ++b) {
        // Here bar is the time at which the bar starts, not its length as in menuMusic.
        const float bar = beat * 4.f * static_cast<float>(b);
        for (int q = 0; q < 4; ++q) {
            const float at = bar + beat * static_cast<float>(q);
            add(r, {note(Wave::Square, roots[b], at, beat * 0.5f, 0.16f, pluck)});
            // A low thump on the first and third beats; the noise tick below falls halfway between
            // beats.
            if (q % 2 == 0) add(r, {sweep(Wave::Sine, 150.f, 50.f, at, 0.1f, 0.45f, blip)});
            add(r, {sweep(Wave::Noise, 1.f, 1.f, at + beat * 0.5f, 0.02f, 0.08f, blip)});
        }
        int step = 0;
        for (std::string_view name : arps[b]) {
            add(r, {note(Wave::Triangle, name, bar + beat * static_cast<float>(step), beat * 0.7f,
                         0.14f, pluck)});
            ++step;
        }
    }
    // 32 beats of 0.46875 seconds make exactly 15 seconds.
    r.length = beat * 32.f;
    r.brightness = 0.5f;
    return r;
}

// The wheel's ratchet: eight ticks a second against its pegs, looped while it turns (its
// pitch falls as it slows).
SoundRecipe wheelSpin() {
    SoundRecipe r;
    constexpr float tick = 0.125f;
    for (int i = 0; i < 8; ++i) {
        const float at = tick * static_cast<float>(i);
        add(r, {sweep(Wave::Triangle, 2200.f, 1500.f, at, 0.012f, 0.5f),
                sweep(Wave::Noise, 1.f, 1.f, at, 0.006f, 0.12f)});
    }
    // One full second. The last tick starts at 0.875, so the silence kept after it makes the step
    // back to the first tick 0.125 as well, and the rhythm stays even across the loop.
    r.length = tick * 8.f;
    r.brightness = 0.7f;
    return r;
}

// Gems or a free spin: a bright run up and a sparkle.
SoundRecipe wheelPrize() {
    SoundRecipe r;
    const char* run[] = {"G5", "B5", "D6", "G6"};
    for (int i = 0; i < 4; ++i) {
        add(r, {note(Wave::Triangle, run[i], 0.07f * static_cast<float>(i), 0.09f, 0.3f, blip)});
    }
    // Enters at 0.3, the moment the last note of the run ends (0.21 + 0.09).
    addChord(r, Wave::Sine, {"G6", "B6", "D7"}, 0.3f, 0.4f, 0.16f, bell);
    return r;
}

// Energy: a warm chord that swells, like a breath of new strength.
SoundRecipe wheelEnergy() {
    SoundRecipe r;
    addChord(r, Wave::Triangle, {"C5", "E5", "G5"}, 0.f, 0.5f, 0.2f, {0.08f, 0.2f, 0.7f, 0.35f});
    // One octave up from about C5, the root of the chord, ending together with it at 0.5.
    Tone lift = sweep(Wave::Sine, 523.f, 1046.f, 0.05f, 0.45f, 0.2f, {0.05f, 0.1f, 0.8f, 0.3f});
    lift.vibratoDepth = 0.01f;
    lift.vibratoRate = 6.f;
    add(r, {lift});
    return r;
}

// A pickup's chime: quick notes one after the other in one voice, and a bell on the last.
SoundRecipe chime(Wave wave, std::initializer_list<std::string_view> notes, float spacing) {
    SoundRecipe r;
    float at = 0.f;
    std::string_view last;
    for (std::string_view name : notes) {
        add(r, {note(wave, name, at, spacing * 1.2f, 0.3f, blip)});
        last = name;
        at += spacing;
    }
    // After the loop, at lies one spacing past the last note, so stepping back finds its start.
    // With four notes 0.07 apart, at is 0.28 and the bell begins at 0.21.
    add(r, {note(Wave::Sine, last, at - spacing, 0.3f, 0.14f, bell)});
    r.brightness = 0.6f;
    return r;
}

// A fruit: a round pop that bubbles up.
SoundRecipe fruitPop() {
    SoundRecipe r;
    // The glide climbs to 900 Hz, and A5 (880 Hz) takes over just before it ends, so the two join
    // as one rising sound.
    add(r, {sweep(Wave::Sine, 380.f, 900.f, 0.f, 0.09f, 0.5f),
            note(Wave::Triangle, "A5", 0.08f, 0.12f, 0.25f, pluck)});
    return r;
}

// A feather: a soft airy lift.
SoundRecipe featherLift() {
    SoundRecipe r;
    Tone lift = sweep(Wave::Sine, 900.f, 1700.f, 0.f, 0.28f, 0.3f, {0.04f, 0.1f, 0.6f, 0.15f});
    lift.vibratoDepth = 0.01f;
    lift.vibratoRate = 9.f;
    add(r, {lift, sweep(Wave::Noise, 1.f, 1.f, 0.f, 0.2f, 0.05f, {0.05f, 0.1f, 0.5f, 0.1f})});
    return r;
}

// A shield: a warm shimmer that swells.
SoundRecipe shieldShimmer() {
    SoundRecipe r;
    addChord(r, Wave::Triangle, {"E5", "B5"}, 0.f, 0.3f, 0.18f, {0.03f, 0.1f, 0.7f, 0.25f});
    // Rises an octave from about E5, the lower note of the chord, over the same 0.3 seconds.
    Tone rise = sweep(Wave::Sine, 660.f, 1320.f, 0.f, 0.3f, 0.2f, {0.02f, 0.1f, 0.7f, 0.2f});
    rise.vibratoDepth = 0.015f;
    rise.vibratoRate = 12.f;
    add(r, {rise});
    return r;
}

// Stone breaking: a thud and rattling bits, falling away.
SoundRecipe crumble() {
    SoundRecipe r;
    add(r, {sweep(Wave::Sine, 140.f, 45.f, 0.f, 0.18f, 0.7f)});
    for (int i = 0; i < 6; ++i) {
        const float at = 0.03f + 0.05f * static_cast<float>(i);
        // The volume drops by 0.04 a step, from 0.3 to 0.1 for the sixth bit. A ninth bit would go
        // below zero, so a longer rattle needs a smaller step.
        add(r, {sweep(Wave::Noise, 1.f, 1.f, at, 0.04f, 0.3f - 0.04f * static_cast<float>(i))});
    }
    r.brightness = 0.35f;
    return r;
}

// Leaves shaken: a short rustle.
SoundRecipe rustle() {
    SoundRecipe r;
    for (int i = 0; i < 4; ++i) {
        const float at = 0.04f * static_cast<float>(i);
        add(r, {sweep(Wave::Noise, 1.f, 1.f, at, 0.05f, 0.18f, {0.01f, 0.03f, 0.4f, 0.04f})});
    }
    r.brightness = 0.45f;
    return r;
}

}  // namespace

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// The clip names in the game's sound tables refer to these names; renaming one here means changing
// it there too.
const std::vector<NamedSound>& soundRecipes() {
    static const std::vector<NamedSound> recipes{
        {"click", click()},
        {"coin", coin()},
        {"gem", gem()},
        {"jump", jump()},
        {"land", land()},
        {"hit", hit()},
        {"win", win()},
        {"lose", lose()},
        {"whoosh", whoosh()},
        {"magic", magic()},
        {"wheel_spin", wheelSpin()},
        {"wheel_prize", wheelPrize()},
        {"wheel_energy", wheelEnergy()},
        {"pickup_gem", chime(Wave::Sine, {"E6", "B6"}, 0.06f)},
        {"pickup_key", chime(Wave::Square, {"A6", "C#7", "A6", "C#7"}, 0.035f)},
        {"pickup_fruit", fruitPop()},
        {"pickup_ring", chime(Wave::Triangle, {"C6", "G6", "C7"}, 0.05f)},
        {"pickup_gift", chime(Wave::Triangle, {"C5", "E5", "G5", "C6"}, 0.07f)},
        {"pickup_shield", shieldShimmer()},
        {"pickup_feather", featherLift()},
        {"crumble", crumble()},
        {"rustle", rustle()},
        {"music_menu", menuMusic()},
        {"music_gameplay", gameplayMusic()},
    };
    return recipes;
}

void registerSounds(engine::Audio& audio) {
    for (const NamedSound& sound : soundRecipes())
        audio.addRecipe(std::string(sound.name), sound.recipe);
}

}  // namespace starmane::content
