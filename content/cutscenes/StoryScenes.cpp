#include "content/cutscenes/StoryScenes.h"

#include <array>

namespace starmane::content {
namespace {

using S = Staging;

// One row per episode, by act. The tale follows the act plan: the first meadow (0), the snowy
// peaks (2), the forest (1) and the crystal kingdom (3); each episode's last act closes its part
// of the tale with a closing cut scene.
constexpr std::array<std::array<StoryScene, 10>, 4> kScenes{{
    // Episode 0: the meadow.
    {{{S::Arrive, 0, false},
      {S::Meet, 1, false},
      {S::Gaze, 0, false},
      {S::Meet, 2, false},
      {S::Gaze, 0, false},
      {S::Meet, 3, false},
      {S::Arrive, 0, false},
      {S::Gaze, 0, false},
      {S::Meet, 1, false},
      {S::Gaze, 0, true}}},
    // Episode 1: the forest.
    {{{S::Arrive, 0, false},
      {S::Meet, 2, false},
      {S::Gaze, 0, false},
      {S::Arrive, 0, false},
      {S::Meet, 3, false},
      {S::Gaze, 0, false},
      {S::Meet, 1, false},
      {S::Arrive, 0, false},
      {S::Gaze, 0, false},
      {S::Gaze, 0, true}}},
    // Episode 2: the snowy peaks.
    {{{S::Arrive, 0, false},
      {S::Meet, 2, false},
      {S::Gaze, 0, false},
      {S::Meet, 3, false},
      {S::Arrive, 0, false},
      {S::Gaze, 0, false},
      {S::Meet, 1, false},
      {S::Arrive, 0, false},
      {S::Gaze, 0, false},
      {S::Meet, 1, true}}},
    // Episode 3: the crystal kingdom.
    {{{S::Arrive, 0, false},
      {S::Meet, 2, false},
      {S::Gaze, 0, false},
      {S::Arrive, 0, false},
      {S::Meet, 3, false},
      {S::Gaze, 0, false},
      {S::Arrive, 0, false},
      {S::Meet, 1, false},
      {S::Gaze, 0, false},
      {S::Gaze, 0, true}}},
}};

}  // namespace

const StoryScene& storyScene(int episode, int act) {
    const auto wrap = [](int value, int size) { return ((value % size) + size) % size; };
    return kScenes[static_cast<std::size_t>(wrap(episode, 4))]
                  [static_cast<std::size_t>(wrap(act, 10))];
}

}  // namespace starmane::content
