/*
 * Times the story text of an act's opening cut scene and passes control on to the act when it
 * ends. The hub's current level supplies the content and its length; when that content wakes,
 * CutsceneObjective hands over its text and the timed steps begin. ClosingCutScene() brings back
 * world and HUD and opens the objective panel, while leave() brings them back without the panel.
 * Both set handedOver_, after which ClosingCutScene() does nothing.
 */
#include "game/level/CutSceneEmbedderScript.h"

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"
#include "game/analytics/OrvoAnalysisManager.h"
#include "game/level/ActProgress.h"
#include "game/level/ActScene.h"
#include "game/level/CutSceneActors.h"
#include "game/level/GameManagerScript.h"
#include "game/level/Level.h"
#include "game/state/GameConstants.h"

namespace starmane {
namespace {

const Level* playedLevel() {
    const GameManagerScript* hub = GameManagerScript::instance.get();
    return hub ? hub->currentLevel() : nullptr;
}

}  // namespace

std::string storyLineTerm(int line, int episode, int act) {
    return "StoryLine" + std::to_string(line) + std::to_string(episode) + std::to_string(act);
}

std::vector<StoryStep> storyLineSteps(const Level& level, std::string_view firstLine,
                                      std::string_view secondLine) {
    // Delays count from the previous step. With level delays of 1 and 5, the first line comes at 1
    // s, the skip at 3 s, the text clears at 5 s and the second line comes at 6 s.
    std::vector<StoryStep> steps;
    steps.push_back({std::max(0.0, static_cast<double>(level.FirstStoryLineDelay)),
                     std::string(firstLine), false});
    steps.push_back({2.0, std::string(firstLine), true});
    if (!level.hasTwoStoryLine) return steps;
    // The first line stays for SecondStoryLineDelay - 3 s more; a shorter delay adds no wait.
    steps.push_back(
        {std::max(0.0, static_cast<double>(level.SecondStoryLineDelay) - 3.0), "", false});
    steps.push_back({1.0, std::string(secondLine), false});
    return steps;
}

void CutSceneEmbedderScript::created() {
    Instance.replace(*this);
    CutScenePlayer::created();
}

void CutSceneEmbedderScript::destroyed() {
    Instance.release(*this);
}

engine::Template CutSceneEmbedderScript::content() const {
    const Level* level = playedLevel();
    return level ? level->CutScenePrefeb : engine::Template();
}

float CutSceneEmbedderScript::runSeconds() const {
    const Level* level = playedLevel();
    return level ? level->CutSceneTime : 0.f;
}

void CutSceneEmbedderScript::checkCutsceneActivity(engine::ui::Text& ObjectiveText) {
    const GameManagerScript* hub = GameManagerScript::instance.get();
    const Level* level = playedLevel();
    if (!hub || !level || closing()) return;
    currentActivityStatement = engine::handleTo(ObjectiveText);
    ObjectiveText.object().setActive(true);
    ObjectiveText.setEnabled(true);
    ObjectiveText.text.clear();
    const int episode = hub->EpisodeNum;
    const int act = hub->currentActivity;
    // The earlier sequence stops first, or two of them would write into the same text.
    stopSequence(CutSceneText);
    CutSceneText = startSequence(typeStory(
        storyLineSteps(*level, engine::i18n::translate(engine(), storyLineTerm(1, episode, act)),
                       engine::i18n::translate(engine(), storyLineTerm(2, episode, act)))));
}

// The steps are taken by value because the coroutine needs them across its waits, after the
// caller's temporary is gone. The text is looked up anew after each wait, as it may have been
// destroyed meanwhile.
engine::Sequence CutSceneEmbedderScript::typeStory(std::vector<StoryStep> steps) {
    for (const StoryStep& step : steps) {
        co_await engine::wait(step.delay);
        if (engine::ui::Text* text = currentActivityStatement.get()) text->text = step.text;
        if (step.offersSkip) ShowSkipbutton();
    }
}

void CutSceneEmbedderScript::handOver(bool /*naturalEnd*/) {
    ClosingCutScene();
}

void CutSceneEmbedderScript::ClosingCutScene() {
    // The objective panel opens once, however the cut scene ended.
    if (handedOver_) return;
    handedOver_ = true;
    GameManagerScript* hub = GameManagerScript::instance.get();
    const Level* level = playedLevel();
    if (hub && level && level->HasCutScene) {
        if (OrvoAnalysisManager* analytics = OrvoAnalysisManager::Instance()) {
            analytics->CutsceneCompleteAnalysis(
                analyticsLevelNumber(GameConstants::read(keys::Episode), hub->currentActivity));
        }
    }
    showActWorld(true);
    showActHud(true);
    stopSequence(CutSceneText);
    destroyHolder();
    // Comes last, since without a panel this call can start the act itself; world and HUD are back
    // by then.
    if (hub) hub->ShowObjectivePanel();
}

bool CutSceneEmbedderScript::overtaken() const {
    const GameManagerScript* hub = GameManagerScript::instance.get();
    return hub && hub->actWon();
}

void CutSceneEmbedderScript::leave() {
    // Counts as handed over, so a late ClosingCutScene() cannot open the objective panel over a
    // won act.
    handedOver_ = true;
    // The header kept hidden for the cut scene is the one the act's end counts gems into.
    if (const GameManagerScript* hub = GameManagerScript::instance.get(); hub && hub->MyHeader) {
        hub->MyHeader->setActive(true);
    }
    showActWorld(true);
    showActHud(true);
    stopSequence(CutSceneText);
    destroyHolder();
}

void CutsceneObjective::activated() {
    CutSceneEmbedderScript* embedder = CutSceneEmbedderScript::Instance.get();
    if (embedder && ObjectiveText) embedder->checkCutsceneActivity(*ObjectiveText);
}

}  // namespace starmane
