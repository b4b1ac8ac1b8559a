/*
 * Handles the player's touch on two kinds of bonus pickup: gems that pay one gem each, and gates
 * that recalculate the run's gem count. Both react only to an object tagged Player and mark
 * themselves used before their effects, so a repeated touch pays or counts nothing more. A gem
 * reports to the first GemLevelTally in the scene and to the header; a gate works out its sum in
 * gateResult() and writes it to RunTrack.
 */
#include "game/activities/collect/BonusPieces.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/haptics/Haptics.h"
#include "game/economy/CoinsCollectFxHeader.h"
#include "game/state/GameConstants.h"
#include "game/state/PickupSounds.h"
#include "game/state/SoundManager.h"
#include "game/unicorn/RunTrack.h"

#include <limits>

namespace starmane {
namespace {

constexpr double kGateGoesAfter = 0.05;

void impact(const engine::Component& from, engine::Impact strength) {
    if (auto* haptics = engine::Haptics::of(from.engine())) haptics->impact(strength);
}

void playSound(std::string_view name) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(name);
}

template <class T>
T* first(const engine::Scene& scene) {
    for (T* found : scene.findComponents<T>()) return found;
    return nullptr;
}

// Takes the wide value so the limits are checked before narrowing: 4,000,000,000 becomes
// 2,147,483,647.
int clamped(long long value) {
    constexpr long long low = std::numeric_limits<int>::min();
    constexpr long long high = std::numeric_limits<int>::max();
    return static_cast<int>(value < low ? low : value > high ? high : value);
}

}  // namespace

void GemCollection::triggerEnter(engine::SceneObject& other) {
    if (!other.compareTag("Player")) return;
    engine::Scene& scene = object().scene();
    CoinsCollectFxHeader* header = CoinsCollectFxHeader::Instance.get();
    // The header test covers payment, tally and sound together; without one the gem is simply
    // removed.
    if (header && !Lock) {
        Lock = true;
        playPickupSound(PickupKind::Gem);
        if (GemLevelTally* level = first<GemLevelTally>(scene)) ++level->TotalGemsCollected;
        impact(*this, engine::Impact::Light);
        GameConstants::addGems(1);
        header->SpawnCoin(0);
    }
    scene.destroy(object());
}

int gateResult(maths operation, int gems, int number) {
    // Widened first, because int arithmetic could overflow before clamped() sees the result.
    const long long a = gems;
    const long long b = number;
    switch (operation) {
        case maths::plus:
            return clamped(a + b);
        case maths::minus:
            return clamped(a - b);
        case maths::multiply:
            return clamped(a * b);
        case maths::divide:
            // The fraction is dropped: 7 divided by 2 gives 3.
            return b == 0 ? 0 : clamped(a / b);
    }
    return gems;
}

void MathematicalGatesScript::triggerEnter(engine::SceneObject& other) {
    if (passed_ || !other.compareTag("Player")) return;
    passed_ = true;
    engine::Scene& scene = object().scene();
    RunTrack* run = RunTrack::instance.get();
    const bool gains = SelectEquation == maths::plus || SelectEquation == maths::multiply;
    if (run) {
        // Minus and divide put the feathers away and plus brings them out; multiply does so only
        // when the run already has some.
        if (!gains) {
            run->InActiveFeather();
        } else if (SelectEquation == maths::plus || run->hasFeathers()) {
            run->ActiveFeather();
        }
    }
    playSound(gains ? "win" : "Loose");
    if (!gains) impact(*this, engine::Impact::Heavy);
    if (run) {
        calculations = gateResult(SelectEquation, run->GemCount, Number);
        // 5 minus 8 leaves -3 in `calculations` while GemCount stays 5; a result of 0 is accepted.
        if (calculations >= 0) {
            run->GemCount = calculations;
            run->UpdateGemText();
        }
    }
    engine::SceneObject* gate = object().parentObject();
    scene.destroy(gate ? *gate : object(), kGateGoesAfter);
}

}  // namespace starmane
