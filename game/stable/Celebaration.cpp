/*
 * Watches the eating state on each animator update and handles a meal's end once, when the clip is
 * past 95 percent with Eat still set. Moving the camera, showing the filler and counting the meal
 * all happen in that one step.
 */
#include "game/stable/Celebaration.h"

#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/stable/StableBoostManager.h"
#include "game/stable/StableCareNames.h"
#include "game/stable/UniCornStableHudManager.h"

namespace starmane {
namespace {

namespace names = stable_names;

constexpr float kMealEnds = 0.95f;

UniCornStableHudManager* stableHud(const engine::Animator& animator) {
    engine::SceneObject* hud = animator.object().scene().find(names::HudObject);
    return hud ? hud->getComponent<UniCornStableHudManager>() : nullptr;
}

void setCamera(CamState state) {
    if (StableBoostManager* stable = StableBoostManager::Instance.get()) {
        stable->setCameraState(state);
    }
}

}  // namespace

void Celebaration::stateUpdate(engine::Animator& animator, float normalizedTime) {
    animator.setBool(names::Run.name, false);
    if (UniCornStableHudManager* hud = UniCornStableHudManager::Instance.get()) hud->HideProgress();
    if (normalizedTime <= kMealEnds || !animator.getBool(names::Eat.name)) return;
    // The first meal only moves the camera on; each later one, not just the second, shows the
    // filler.
    if (count == 0) {
        setCamera(CamState::ChaseFood);
    } else {
        if (UniCornStableHudManager* hud = stableHud(animator)) hud->ShowFiller();
        setCamera(CamState::Idle);
    }
    ++count;
    // Clearing Eat makes the ending run once per meal: further updates past 0.95 return early
    // until it is set again.
    animator.setBool(names::Eat.name, false);
}

}  // namespace starmane
