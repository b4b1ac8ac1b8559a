#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Selectable.h"

#include <vector>

namespace starmane {

// The controller of the opening cut scene. Its timeline activates it three times; each
// activation does one step: the start, showing the skip button (from the second launch
// on: "STARTING_CUTSCENE" is 1), and the end, which leaves for "MainMenu".
class SceneShifter : public engine::Component {
  public:
    static constexpr double skipDelay = 0.2;

    int Counter = 0;
    engine::Template LoadingScreen;
    engine::Handle<engine::SceneObject> TimeLine;
    engine::Handle<engine::ui::Button> SkipButton;

    void SkipButtonClicked();
    // Leaves the opening cut scene for "MainMenu", once.
    void ChangeScene();

    void created() override;
    void activated() override;

  private:
    engine::Sequence changeSceneSoon();
    bool leaving_ = false;
};

// The opening cut scene's timeline: it activates the scene shifter at its marks, in game time.
class OpeningTimeline : public engine::Component {
  public:
    engine::Handle<SceneShifter> shifter;
    // Seconds from the start at which the shifter is activated: start, skip button, end.
    std::vector<double> shifterMarks{0.0, 2.0, 9.0};

    void started() override;
    void frame() override;

  private:
    engine::Sequence play();
    double elapsed_ = 0.0;
};

}  // namespace starmane
