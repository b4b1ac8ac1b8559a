#pragma once

#include "engine/core/Component.h"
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

// A jump target: the unicorn landing in it counts once for its completion counter, costs a
// health bit, moves the objective bar and (unless told not to) pays a gem.
class JumpCounter : public engine::Component {
  public:
    bool DontGiveGems = false;
    int total = 0;
    engine::Handle<TargetCounter> CT;
    engine::Template pickEffect;
    bool stay = false;
    engine::Handle<engine::Animator> Friendanim;
    std::string animName;
    engine::Handle<engine::SceneObject> Endvfx;
    engine::Template SparkalEffect;

    bool counted() const { return counted_; }

    void triggerEnter(engine::SceneObject& other) override;

  private:
    void vanish();
    bool removedSoon() const;
    bool counted_ = false;
};

}  // namespace starmane
