#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/models/Unicorn.h"
#include "game/unicorn/UnicornSkins.h"

#include <string>

namespace engine {
class Animator;
}

namespace starmane {

// The unicorn standing beside the character selection's panel, on a little stage of its own
// that the stage's camera films for a picture in the panel. It wears the look of the unicorn
// being looked at and rears up to show itself off.
class UnicornPreview : public engine::Component {
  public:
    // The preview unicorn's model and animator, and where the change effect bursts.
    engine::Handle<engine::render::UnicornModel> body;
    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::SceneObject> effectSpot;
    // The animator state played to show a unicorn off; it settles back into idle by itself.
    std::string showOffState = "trample1";

    // Puts skin's look on the model, quietly (going back, starting).
    void wear(int skin);
    // Wears skin's look, bursts `effect` around it and plays the show-off state from its start.
    void showOff(int skin, const engine::Template& effect);
    // The skin worn now; -1 before the first.
    int wornSkin() const { return worn_; }

  private:
    int worn_ = -1;
};

}  // namespace starmane
