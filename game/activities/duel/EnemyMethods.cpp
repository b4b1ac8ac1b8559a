#include "game/activities/duel/EnemyMethods.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "game/unicorn/Stats.h"

#include <algorithm>

namespace starmane {

void EnemyMethods::started() {
    if (auto* stats = object().getComponent<Stats>()) enemyStats = engine::handleTo(*stats);
}

int EnemyMethods::drawPower() {
    // A range that is empty or upside down still draws its lower end.
    if (UpperRange <= LowerRange) return LowerRange;
    return engine().random().range(LowerRange, UpperRange);
}

void EnemyMethods::EnemyAttack() {
    const int power = drawPower();
    startSequence(engine::after(1.0, [this, power] {
        if (Stats* stats = enemyStats.get()) stats->Attack(static_cast<float>(power));
    }));
}

}  // namespace starmane
