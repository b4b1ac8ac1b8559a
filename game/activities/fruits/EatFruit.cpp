/*
 * Runs the eating of a fruit once the player touches it. The touch stores the player and starts
 * the subclass's eating sequence, which stops the controls, plays the animation and sound, waits,
 * and then settles the outcome. One kind records a win and restores health before celebrating; the
 * other advances a counter and hands the controls back unless the act is won.
 */
#include "game/activities/fruits/EatFruit.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "game/activities/fruits/FruitsNames.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/unicorn/Stats.h"

#include <algorithm>

namespace starmane {
namespace {

namespace names = fruits_names;

// How long eating takes before the fruit is gone.
constexpr double kGoldenEating = 1.5;
constexpr double kGoldenCelebration = 1.0;
constexpr double kFruitEating = 2.0;

}  // namespace

void FruitToEat::triggerEnter(engine::SceneObject& other) {
    if (eaten_ || !other.compareTag("Player")) return;
    // Set before the sequence starts, so another touch during its waits cannot start a second one.
    eaten_ = true;
    player = other.handle();
    startSequence(eating());
}

void FruitToEat::playAnimation(const std::string& state) {
    if (state.empty()) return;
    if (ActivityContext* context = ActivityContext::of(*this))
        context->playAnimation(engine::StateName(state));
}

void FruitToEat::hideFruit() {
    if (fruit) fruit->setActive(false);
}

engine::Sequence EatFruit::eating() {
    ActivityContext* context = ActivityContext::of(*this);
    if (!context) co_return;
    // Recorded ahead of the waits, while the celebration follows 2.5 seconds later (1.5 eating,
    // 1.0 after).
    context->recordWin();
    context->hideHint();
    context->stopPlayerControls();
    playAnimation(onStartAnimation);
    context->playSound(names::Munch);
    co_await engine::wait(kGoldenEating);
    hideFruit();
    giveHealth();
    playAnimation(onEndAnimation);
    co_await engine::wait(kGoldenCelebration);
    context->celebrate(winStatement);
}

// Needs the player that triggerEnter stored. The sum is capped: 90 of 100 plus a fruit worth 25
// gives 100, and the bar shows 1.
void EatFruit::giveHealth() {
    auto* stats = player ? player->getComponent<Stats>() : nullptr;
    if (!stats || health <= 0) return;
    stats->currentHealth =
        std::min(stats->maxHealth, stats->currentHealth + static_cast<float>(health));
    if (stats->Health && stats->maxHealth > 0.f)
        stats->Health->setFillAmount(stats->currentHealth / stats->maxHealth);
}

engine::Sequence EatFruit2::eating() {
    ActivityContext* context = ActivityContext::of(*this);
    if (!context) co_return;
    context->stopPlayerControls();
    playAnimation(onStartAnimation);
    context->playSound(names::Munch);
    TargetCounter* counter = CT.get();
    if (counter) context->advanceObjective(counter->targetCount());
    co_await engine::wait(kFruitEating);
    // Comes before the won test, so a win found here keeps the controls stopped.
    if (counter) counter->CheckWin();
    if (!context->won()) context->startPlayerControls();
    hideFruit();
    object().scene().destroy(object());
}

}  // namespace starmane
