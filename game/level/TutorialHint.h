#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <string>
#include <vector>

namespace engine::ui {
class Button;
}

namespace starmane {

// A hint of the act's HUD. Its object being active means the game wants it; its face (the
// pill with the words) shows only while one of the controls it explains is on screen and what
// it asks has not been done yet in this act. A hint that nothing completes while it shows (the
// map's, an activity's own words) leaves once it has been read for `readFor` seconds.
class TutorialHint : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> face;
    // The controls the hint points at; shown while any of them is on screen.
    std::vector<engine::Handle<engine::SceneObject>> controls;
    // An input action ("Move", "Jump") whose use does what the hint asks, by keys or stick.
    std::string action;
    // Seconds on screen, with no button that completes it on screen, after which the hint has
    // been read; 0 for never.
    float readFor = 0.f;

    // A press of this button does what the hint asks.
    void completeOnClick(engine::ui::Button& button);
    // What the hint asks is done: it stays away for the rest of the act.
    void complete();
    // New words (an activity's next hint): ask again. With no control on screen the words
    // stand on their own and are shown to be read.
    void rearm();

    bool completed() const { return completed_; }
    bool showing() const;

    void activated() override;
    void frame() override;
    void deactivated() override;

  private:
    bool wantsFace() const;
    void showFace(bool shown);

    std::vector<engine::Handle<engine::SceneObject>> completers_;
    bool completed_ = false;
    bool standsAlone_ = false;
    float shownFor_ = 0.f;
};

}  // namespace starmane
