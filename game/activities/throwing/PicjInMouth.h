#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace starmane {

// Something lying about for the unicorn to carry in its mouth: walking into it takes it (a
// health bit, the first of the objective's three steps), removes `CancelThings` and shows
// `NextThings` (the throwing spot), so that spot only ever meets a full mouth.
class PicjInMouth : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> NextThings;
    engine::Handle<engine::SceneObject> CancelThings;

    void started() override;
    void triggerEnter(engine::SceneObject& other) override;
};

}  // namespace starmane
