#pragma once

#include "engine/core/Component.h"
#include "engine/core/ContentNames.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"

#include <string>

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace starmane {

// The completion counter a set of targets reports to: the collection acts' counter derives
// from it.
class TargetCounter : public engine::Component {
  public:
    // Counts one more target reached and wins the act when all are.
    virtual void CheckWin() = 0;
    // How many targets the act has.
    virtual int targetCount() const = 0;
};

// What reaching a counted target gives besides its count (a jump target landed on, a gem
// taken, a hurdle cleared, a friend found): a health bit spent, a step of the objective bar, a
// gem unless told not to, and its effects.
struct TargetReward {
    bool DontGiveGems = false;
    engine::Template pickEffect;
    // A friend who stays where it was found and plays `animName` on `Friendanim`.
    bool stay = false;
    engine::Handle<engine::Animator> Friendanim;
    std::string animName;
    engine::Handle<engine::SceneObject> Endvfx;
    engine::Template SparkalEffect;
};

// How a target goes when reached.
struct ReachRules {
    bool costsHealthBit = true;
    bool sparkles = true;
    // Taken away 0.1 s later whatever the act; otherwise only in the acts that say so.
    bool alwaysRemoved = false;
    // What it sounds as it is reached: a target's sting, or a pickup's own chime.
    engine::SoundName sound{"win"};
};

// Reaches `target` (its object): its mesh, trigger volume and first child (the marker standing
// on it) go, `counter` counts it and the objective bar moves one step of its targets.
void reachTarget(engine::Component& target, TargetCounter* counter, const TargetReward& reward,
                 ReachRules rules = {});

// A jump target: the unicorn landing in it counts once for its completion counter, costs a
// health bit, moves the objective bar and (unless told not to) pays a gem.
class JumpCounter : public engine::Component, public TargetReward {
  public:
    int total = 0;
    engine::Handle<TargetCounter> CT;

    bool counted() const { return counted_; }

    void triggerEnter(engine::SceneObject& other) override;

  private:
    bool counted_ = false;
};

}  // namespace starmane
