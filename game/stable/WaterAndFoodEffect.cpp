/*
 * Ties a tub's fill to the progress of its animation state. Each update raises the level through
 * the stable manager; past the first mark FillPass clears the Play flag, and past the second it
 * reports to the HUD. The two subclasses only choose between water and food.
 */
#include "game/stable/WaterAndFoodEffect.h"

#include "engine/animation/Animator.h"
#include "game/stable/StableBoostManager.h"
#include "game/stable/StableCareNames.h"
#include "game/stable/UniCornStableHudManager.h"

namespace starmane {
namespace {

constexpr float kStopPlaying = 0.25f;
constexpr float kFilled = 0.95f;

}  // namespace

void FillPass::stateEnter(engine::Animator& /*animator*/) {
    // Entering the state arms both marks again, so a later fill of the same tub reports too.
    stopped_ = false;
    filled_ = false;
}

void FillPass::stateUpdate(engine::Animator& animator, float normalizedTime) {
    rise();
    // The marks are tested separately, so an update that jumps from 0.2 to 0.97 still passes both,
    // in order.
    if (normalizedTime > kStopPlaying && !stopped_) {
        stopped_ = true;
        animator.setBool(stable_names::Play.name, false);
    }
    if (normalizedTime > kFilled && !filled_) {
        filled_ = true;
        filled();
    }
}

void WaterAndFoodEffect::rise() {
    if (StableBoostManager* stable = StableBoostManager::Instance.get()) stable->RiseTheWater();
}

void WaterAndFoodEffect::filled() {
    if (UniCornStableHudManager* hud = UniCornStableHudManager::Instance.get()) hud->WaterFilled();
}

void FoodEffectBehaviour::rise() {
    if (StableBoostManager* stable = StableBoostManager::Instance.get()) stable->RiseTheFood();
}

void FoodEffectBehaviour::filled() {
    if (UniCornStableHudManager* hud = UniCornStableHudManager::Instance.get()) hud->FoodFilled();
}

}  // namespace starmane
