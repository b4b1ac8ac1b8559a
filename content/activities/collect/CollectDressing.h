#pragma once

#include "engine/core/ContentNames.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace starmane {
class ActivityContext;
class CompleteTracks;
}  // namespace starmane

// What the collection and target acts share in the world: their counter, the beacon over the
// target shown, and the bursts where things are taken.
namespace starmane::content {

// The act's completion counter, won with `statement`.
CompleteTracks& buildCounter(engine::SceneObject& content, const std::string& statement);
// Hands the counter its targets, in the order they show; it wins when all are reached.
void countTargets(CompleteTracks& counter,
                  std::vector<engine::Handle<engine::SceneObject>> targets);
// Hands the counter its targets and begins the act at once, its hint showing.
void startCounting(CompleteTracks& counter,
                   std::vector<engine::Handle<engine::SceneObject>> targets,
                   ActivityContext& context, engine::TermName hint);

// The beacon that floats `height` metres over a target while it is the one to reach: the HUD's
// marker, map and guide path lead to it. It must be the target's first child, which goes when
// the target is reached.
engine::SceneObject& targetBeacon(engine::SceneObject& target, float height);

// The spots `distance` metres in front of and behind a target that the unicorn crosses.
void lineUpSpots(engine::SceneObject& target, float distance);

// Turns `object` about its up axis for ever, once every `secondsPerTurn`.
void spin(engine::SceneObject& object, float secondsPerTurn);

// A cut gem of `color` turning `height` metres over `gem`: two cones point to point, on a child
// "Stone" of the gem, so hiding or removing the gem takes it away.
engine::SceneObject& gemStone(engine::SceneObject& gem, const engine::Color& color, float height);

// A one-shot burst of sparks of one colour that clears itself away.
engine::Template sparkBurst(const std::string& name, const engine::Color& color);

}  // namespace starmane::content
