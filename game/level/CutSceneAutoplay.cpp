// The bot's way through cut scenes and the objective panel: skip a cut scene as soon as it offers
// the skip (until then it waits, as a player would), then press Play once the objective is typed.
// The objective panel's Skip costs a video and is left alone.
#include "engine/core/Scene.h"
#include "game/autoplay/Taps.h"
#include "game/level/CutScenePlayer.h"
#include "game/level/ObjectiveScript.h"
#include "game/menus/SceneShifter.h"

namespace starmane::autoplay {
namespace {

using engine::ui::Button;

class CutSceneAutoplay : public ButtonAutoplay {
  public:
    std::string_view name() const override { return "cut scenes"; }

  protected:
    std::vector<Button*> nextButtons(engine::Scene& scene) override {
        std::vector<Button*> skips;
        for (const CutScenePlayer* cutScene : scene.findComponents<CutScenePlayer>())
            for (Button* skip : pressable({&cutScene->SkipButton})) skips.push_back(skip);
        // The launch's story scene.
        for (const SceneShifter* shifter : scene.findComponents<SceneShifter>(true))
            for (Button* skip : pressable({&shifter->SkipButton})) skips.push_back(skip);
        return skips;
    }
};

class ObjectiveAutoplay : public ButtonAutoplay {
  public:
    std::string_view name() const override { return "objective"; }

  protected:
    std::vector<Button*> nextButtons(engine::Scene& scene) override {
        std::vector<Button*> plays;
        for (const ObjectiveScript* panel : scene.findComponents<ObjectiveScript>())
            for (Button* play : pressable({&panel->PlayButton})) plays.push_back(play);
        return plays;
    }
};

}  // namespace

StrategyPointer cutSceneAutoplay() {
    return std::make_unique<CutSceneAutoplay>();
}

StrategyPointer objectiveAutoplay() {
    return std::make_unique<ObjectiveAutoplay>();
}

}  // namespace starmane::autoplay
