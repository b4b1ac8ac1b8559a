#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace starmane {

class BallLauncher;

// The throwing spot of the sheep rescue: the unicorn wearing its swim ring arrives, takes it off
// to throw (a thrown ring from `LifeguardPrefeb` where it wore it), turns to the sheep and the
// throw button shows: the objective's second step.
class SaveSheep : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> TargetSheep;
    engine::Template LifeguardPrefeb;
    engine::Handle<engine::SceneObject> Lifeguard;
    engine::Handle<BallLauncher> ballLauncher;

    void triggerEnter(engine::SceneObject& other) override;

  private:
    bool arrived_ = false;
};

}  // namespace starmane
