#pragma once

#include "game/activities/gauge/KickActivity.h"

namespace starmane {

// Kick the tree: swing-timed kicks fill the win bar; when it is full an apple falls, the
// unicorn eats it and the hub starts the wall-breaking ending.
class kicktree : public KickActivity {
  public:
    engine::Handle<engine::SceneObject> TreeAnimator;
    engine::Handle<engine::SceneObject> applegone;
    engine::Handle<engine::SceneObject> applefall;
    engine::Handle<engine::SceneObject> HitVfx;
    engine::Handle<engine::SceneObject> Leafvfx;
    engine::Handle<engine::SceneObject> EatFruit;
    // How far the apple drops when it is let go.
    float appleDrop = 3.f;

    void kick();
    void TreeJerk();
    void ShowActStuff();
    void CheckWinBarFilled();

    void activated() override;
    void triggerEnter(engine::SceneObject& other) override;

  private:
    engine::Sequence approach();
    engine::Sequence winCheck();
    engine::Sequence eatAndBreakWalls();
    bool firstActOfFirstEpisode() const;

    engine::Handle<engine::SceneObject> player_;
    engine::SequenceHandle winCheck_;
    bool arrived_ = false;
    bool won_ = false;
};

}  // namespace starmane
