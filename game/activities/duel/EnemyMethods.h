#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace starmane {

class Stats;

// The duel's opponent: on its turn it attacks with a power drawn from its range.
class EnemyMethods : public engine::Component {
  public:
    // The power is a whole number from LowerRange up to but not including UpperRange.
    int LowerRange = 110;
    int UpperRange = 170;
    engine::Handle<Stats> enemyStats;

    void EnemyAttack();
    // The power of the next attack.
    int drawPower();

    void started() override;
};

}  // namespace starmane
