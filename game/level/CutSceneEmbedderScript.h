#pragma once

#include "engine/core/Singleton.h"
#include "game/level/CutScenePlayer.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class Text;
}

namespace starmane {

class Level;

// One step of the story lines' typing: after `delay` seconds from the previous step, the text
// becomes `text` (empty: cleared); `offersSkip` shows the skip button at that point.
struct StoryStep {
    double delay = 0.0;
    std::string text;
    bool offersSkip = false;
};

// The typing of an act's story lines ("StoryLine1" / "StoryLine2" + episode + act): the first
// line after its delay, the skip button 2 s later, then, for two lines, the second line after
// the first is cleared.
std::vector<StoryStep> storyLineSteps(const Level& level, std::string_view firstLine,
                                      std::string_view secondLine);
// The terms of an act's story lines.
std::string storyLineTerm(int line, int episode, int act);

// The act's opening cut scene: plays the act's CutScenePrefeb for its CutSceneTime while the
// story lines are typed, then hands over to the objective panel.
class CutSceneEmbedderScript : public CutScenePlayer {
  public:
    static inline engine::SingletonSlot<CutSceneEmbedderScript> Instance;

    bool ShowSideButtons = false;

    // Runtime.
    engine::Handle<engine::ui::Text> currentActivityStatement;
    engine::SequenceHandle CutSceneText;

    // The cut-scene content's story text starts typing.
    void checkCutsceneActivity(engine::ui::Text& ObjectiveText);
    void ShowSkipbutton() { showSkipButton(); }
    void ClosingCutScene();

    void created() override;
    void destroyed() override;

  protected:
    engine::Template content() const override;
    float runSeconds() const override;
    bool showsSideButtons() const override { return ShowSideButtons; }
    void handOver(bool naturalEnd) override;
    bool overtaken() const override;
    void leave() override;

  private:
    engine::Sequence typeStory(std::vector<StoryStep> steps);
    bool handedOver_ = false;
};

// Inside opening cut-scene content: the text the story lines are typed into.
class CutsceneObjective : public engine::Component {
  public:
    engine::Handle<engine::ui::Text> ObjectiveText;

    void activated() override;
};

}  // namespace starmane
