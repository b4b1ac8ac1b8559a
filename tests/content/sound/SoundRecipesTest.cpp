/*
 * Synthesizes every sound recipe and checks its name, loudness, peak and length, with longer
 * limits for names that start with "music_", then checks that the expected kinds exist.
 */
#include "content/sound/SoundRecipes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using starmane::content::soundRecipes;

// Sums in double to keep precision over many samples. An empty clip gives 0 and so fails the
// loudness check.
float rms(const engine::AudioClip& clip) {
    double sum = 0.0;
    for (float s : clip.samples) sum += static_cast<double>(s) * s;
    return clip.samples.empty() ? 0.f : static_cast<float>(std::sqrt(sum / clip.samples.size()));
}

TEST(SoundRecipesTest, EverySoundIsAudibleUnclippedAndOfAFittingLength) {
    std::set<std::string_view> names;
    for (const auto& sound : soundRecipes()) {
        EXPECT_TRUE(names.insert(sound.name).second) << "duplicate " << sound.name;
        const auto clip = engine::synthesize(sound.recipe, 22050);
        const bool music = sound.name.starts_with("music_");
        EXPECT_GT(rms(clip), 0.02f) << sound.name << " is too quiet";
        const auto [low, high] = std::minmax_element(clip.samples.begin(), clip.samples.end());
        // The peak counts both sides of zero: a low of -0.8 and a high of 0.5 give 0.8.
        EXPECT_LE(std::max(-*low, *high), 0.99f) << sound.name;
        EXPECT_GT(clip.seconds(), music ? 5.0 : 0.02) << sound.name;
        EXPECT_LT(clip.seconds(), music ? 30.0 : 2.5) << sound.name;
    }
    for (std::string_view kind : {"click", "coin", "gem", "jump", "hit", "win", "lose", "whoosh",
                                  "magic", "music_menu", "music_gameplay"}) {
        EXPECT_TRUE(names.contains(kind)) << kind;
    }
}

}  // namespace
