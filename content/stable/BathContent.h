#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/core/ContentNames.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace starmane::content {

// The template of the bath's content in the side-activity world.
inline constexpr std::string_view kBathTemplate = "WateringBath";

// Registers the bath: a wash-place by a pond with a tub and a hose on its stand, a fixed
// camera, the dirty unicorn wandering between its points, the spray and its touch area, and
// the story card that opens it.
void registerBathContent(engine::Engine& engine);

// The bath unicorn's moves: the unicorn's, a walk that carries it forward, and three actions
// under "BlendAction" 1 to 3 (a shake, a roll, a sniff).
std::shared_ptr<const engine::AnimatorController> bathMoves(const std::string& modelPath);

// What the bath names (its texts and its unicorn's animator), and that animator by name.
engine::ContentNames bathNames();
std::map<std::string, std::shared_ptr<const engine::AnimatorController>> bathAnimators();

}  // namespace starmane::content
