#pragma once

#include "game/activities/gauge/KickActivity.h"

#include <string>

namespace starmane {

// The trampoline: the same kick timing sends the unicorn higher or lower and fills the win bar;
// a full bar wins the act.
class Act5 : public KickActivity {
  public:
    std::string ActStatement;
    engine::Handle<engine::SceneObject> Gem;
    engine::Handle<engine::SceneObject> Key;

    void kick();
    void TreeJerk();
    void ShowActStuff();

    void activated() override;
    void triggerEnter(engine::SceneObject& other) override;
    void physicsStep() override;

  private:
    void bounce();
    engine::Sequence ActDone();

    engine::Handle<engine::SceneObject> player_;
    float jumpHeight_ = 2.f;
    bool arrived_ = false;
    bool done_ = false;
};

}  // namespace starmane
