#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace starmane {

// Deep water: the unicorn that falls in splashes, costs a health bit, and is back at its start
// two seconds later, the stick and jump button with it. A fall while it is still on its way back
// costs nothing more.
class waterfall : public engine::Component {
  public:
    engine::Template watersplash;

    void triggerEnter(engine::SceneObject& other) override;
};

}  // namespace starmane
