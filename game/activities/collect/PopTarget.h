#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "game/unicorn/JumpCounter.h"

#include <string>

namespace starmane {

// What popping a thing takes (a balloon, a snowman): its delay, the unicorn's move, its sound
// and what shows where it was.
struct PopSettings {
    engine::Handle<TargetCounter> CT;
    float poptime = 0.3f;
    // Set at the first touch: a thing pops once.
    bool poplock = false;
    std::string playerHitAnimation;
    // Fewer than two characters: the plain "pop".
    std::string sound;
    engine::Handle<engine::SceneObject> snowMan;
    engine::Handle<engine::SceneObject> popeffect;
    engine::Template Vfx;
};

// Pops `thing` once: the unicorn plays its move, and `poptime` later the thing counts for its
// counter, costs a health bit, bursts and goes. Later calls do nothing.
void popOnce(engine::Component& thing, PopSettings& settings);

// A balloon the unicorn's face pops.
class PopCount : public engine::Component, public PopSettings {
  public:
    void Pop() { popOnce(*this, *this); }
    void triggerEnter(engine::SceneObject& other) override;
};

}  // namespace starmane
