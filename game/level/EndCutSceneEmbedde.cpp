/*
 * Plays the closing cut scene of the act just won and then sends the hub to the reward. Activation
 * starts the shared run and, beside it, a check that offers the skip after a second if the act's
 * stored constant is 1.
 */
#include "game/level/EndCutSceneEmbedde.h"

#include "engine/core/Engine.h"
#include "game/level/ActScene.h"
#include "game/level/GameManagerScript.h"
#include "game/level/Level.h"
#include "game/state/GameConstants.h"
#include "game/state/StoreKeys.h"

namespace starmane {
namespace {

// Reading and writing both build the key here, so they agree as long as the stored act does not
// change in between.
std::string closingKey() {
    return keys::endCutScene(GameConstants::getCurrentAct());
}

}  // namespace

void EndCutSceneEmbedde::activated() {
    CutScenePlayer::activated();
    startSequence(skipCheck());
}

const Level* EndCutSceneEmbedde::wonLevel() const {
    const GameManagerScript* hub = GameManagerScript::instance.get();
    if (!hub) return nullptr;
    // The hub's number is one past the won act: 3 means levels[2]. With 0 there is no level, hence
    // no content and a running time of 0.
    const int won = hub->currentActivity - 1;
    if (won < 0 || won >= static_cast<int>(hub->levels.size())) return nullptr;
    return hub->levels[static_cast<std::size_t>(won)].get();
}

engine::Template EndCutSceneEmbedde::content() const {
    const Level* level = wonLevel();
    return level ? level->EndCutScenePrefeb : engine::Template();
}

float EndCutSceneEmbedde::runSeconds() const {
    const Level* level = wonLevel();
    return level ? level->EndCutSceneTime : 0.f;
}

engine::Sequence EndCutSceneEmbedde::skipCheck() {
    co_await engine::wait(1.0);
    if (GameConstants::getConstant(closingKey()) == 1) showSkipButton();
}

void EndCutSceneEmbedde::handOver(bool naturalEnd) {
    if (naturalEnd) GameConstants::updateConstant(closingKey(), 1);
    showActWorld(true);
    destroyHolder();
    if (GameManagerScript* hub = GameManagerScript::instance.get()) hub->GoToReward();
}

}  // namespace starmane
