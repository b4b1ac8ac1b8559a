#pragma once

#include <array>
#include <string_view>

namespace starmane::content {

struct SceneListing {
    std::string_view name;
    int buildIndex;
};

// Every scene and its build index, in build order: the one place that decides them. The
// launch scenes come first, so a start that names no scene begins at the launch: the
// tracking-consent splash, the ad boot (its first connectivity check), the opening cut scene,
// then the menu. Launch scenes hand over to the next build index. Developer scenes sit after
// the game's, out of the way of build-index arithmetic.
// clang-format off
inline constexpr std::array sceneList{
    SceneListing{"Splash", 0},
    SceneListing{"AdBoot", 1},
    SceneListing{"OpeningCutscene", 2},
    SceneListing{"MainMenu", 3},
    SceneListing{"GamePlay", 4},
    SceneListing{"HorseStable", 5},
    SceneListing{"SimulationDemo", 50},
    SceneListing{"UiDemo", 51},
    SceneListing{"RenderDemo", 52},
    SceneListing{"Demo", 53},
    SceneListing{"Stress", 99},
};
// clang-format on

// The listed build index of a scene; -1 for a name not in the list.
constexpr int buildIndexOf(std::string_view name) {
    for (const SceneListing& scene : sceneList) {
        if (scene.name == name) return scene.buildIndex;
    }
    return -1;
}

}  // namespace starmane::content
