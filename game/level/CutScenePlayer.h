#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace engine::ui {
class Button;
}

namespace starmane {

// What the opening and the closing cut scene share: the unicorn, the controls and the follow
// camera step aside, the act's cut-scene content plays for its time, and the screen fades to
// black and back before the hand-over. The hand-over happens once, whether the content ran
// out or the skip button was pressed, in whatever order the two arrive.
class CutScenePlayer : public engine::Component {
  public:
    engine::Handle<engine::ui::Button> SkipButton;
    engine::Handle<engine::SceneObject> SideButtons;
    // Set once the cut scene has been skipped.
    bool saftylock = false;

    void SkipScene();

    // True from the moment one of the two ways out has begun.
    bool closing() const { return closing_; }

    void created() override;
    void activated() override;

  protected:
    // The content to create and how long it runs; an empty template plays nothing.
    virtual engine::Template content() const = 0;
    virtual float runSeconds() const = 0;
    virtual bool showsSideButtons() const { return true; }
    // Called once the content has run, before the closing fade.
    virtual void startedRunning() {}
    // After the fade: `naturalEnd` is false for a skip.
    virtual void handOver(bool naturalEnd) = 0;
    // The cut scene has lost its point (the act was won behind it): it ends at once, with no
    // hand-over.
    virtual bool overtaken() const { return false; }
    virtual void leave() {}

    void showSkipButton();
    engine::SceneObject* holder() const { return holder_.get(); }
    void destroyHolder();

  private:
    engine::Sequence run();
    engine::Sequence close(bool naturalEnd);
    void hideButtons();

    engine::Handle<engine::SceneObject> holder_;
    engine::SequenceHandle run_;
    bool closing_ = false;
};

}  // namespace starmane
