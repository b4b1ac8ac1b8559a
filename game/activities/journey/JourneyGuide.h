#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace starmane {

// Marks who leads a journey and the spot behind it where the unicorn follows; the guide has led
// the way once it stands at its end.
class JourneyGuide : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> followSpot;

    bool leading() const;
};

}  // namespace starmane
