#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"

#include <vector>

namespace starmane {

// A photo booth in a story world. The unicorn walks in: the screen fades, the unicorn stands on
// the booth's stand, the act's controls give way to the booth's own (a button per camera, the
// pose, the emotes, the exit), and the player looks at it through the booth's cameras. Leaving
// puts it outside the booth with its controls back. The booth's first child is its marker,
// hidden while the unicorn is inside.
class PhotoBoothArea : public engine::Component {
  public:
    // The unicorn is in the booth.
    bool TriggerDone = false;
    // The booth's cameras, one shown at a time while the unicorn is inside.
    std::vector<engine::Handle<engine::SceneObject>> Cams;
    // The camera shown.
    int camnum = 0;
    // The unicorn that came in.
    engine::Handle<engine::SceneObject> player;
    engine::Handle<engine::SceneObject> StandingSpot;
    // Outside the booth's trigger, so leaving never walks straight back in.
    engine::Handle<engine::SceneObject> EndSpot;
    // The booth's on-screen controls.
    engine::Handle<engine::SceneObject> ScreenControls;

    // Only camera `num` is shown; a number the booth has no camera for changes nothing.
    void ChangeCamAngle(int num);
    // The unicorn strikes its happy pose.
    void BuckleUp();
    // Leaves the booth (once, however often it is pressed while leaving).
    void ExitPhotoBooth();

    // In the booth, with its controls up: not on the way in or out.
    bool inside() const;

    void triggerEnter(engine::SceneObject& other) override;

  private:
    engine::SceneObject* marker() const;
    engine::Sequence entering();
    engine::Sequence leaving();
    void standOnTheStand();
    void stepOutside();
    void showCamera(int num, bool shown);
    void showPlayingHud(bool shown);
    void holdTheBody(bool held);

    engine::SequenceHandle moving_;
    // The energy display hidden on the way in, shown again on the way out.
    engine::Handle<engine::SceneObject> energyDisplay_;
};

}  // namespace starmane
