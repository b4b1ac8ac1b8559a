/*
 * Moves the stable's camera with a small state machine stepped every frame, and animates the tubs
 * and their levels on request. In the two spot states the camera flies to a tub and asks the HUD
 * for its button on arrival; in the two unicorn states it follows the unicorn, which is sent to
 * its place. No method here advances the state: callers do that through setCameraState. When an
 * ActivityContext is found, the care also takes over the level on activation and records the win
 * in OnLevelEnd.
 */
#include "game/stable/StableBoostManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Minimap.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/level/HUDScript.h"
#include "game/level/MissionWaypoint.h"
#include "game/menus/MenuManagerScript.h"
#include "game/stable/StableCareNames.h"
#include "game/stable/StableScreenTemplates.h"
#include "game/stable/Stable_UnicornController.h"
#include "game/stable/UniCornStableHudManager.h"
#include "game/state/GameConstants.h"
#include "game/state/SoundManager.h"
#include "game/state/UniversalHealthManger.h"

#include <algorithm>

namespace starmane {
namespace {

namespace names = stable_names;

// A long frame can produce a share above 1, which would carry an interpolation past its target.
// Clamped, 2.5 becomes 1 and lands exactly on it.
float clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

void show(const engine::Handle<engine::SceneObject>& part, bool shown) {
    if (auto* object = part.get()) object->setActive(shown);
}

// The rotation part of a flight: a share of the way each frame, compared as rotations so an
// angle near a wrap never sends the camera the long way round.
void turnToward(engine::Transform& camera, const engine::Quat& target, float share) {
    camera.setRotation(glm::slerp(camera.rotation(), target, clamp01(share)));
}

}  // namespace

bool StableBoostManager::inStoryLevel() const {
    return context() != nullptr;
}

ActivityContext* StableBoostManager::context() const {
    return ActivityContext::of(*this);
}

// Climbs from the camera target to its parent; null if the target, its parent or the controller is
// absent.
Stable_UnicornController* StableBoostManager::unicorn() const {
    const engine::SceneObject* target = Player.get();
    const engine::Transform* parent = target ? target->transform().parent() : nullptr;
    return parent ? parent->object().getComponent<Stable_UnicornController>() : nullptr;
}

void StableBoostManager::created() {
    Instance.replace(*this);
    createHud();
}

void StableBoostManager::createHud() {
    MenuManagerScript* menus = MenuManagerScript::instance.get();
    engine::Scene& scene = object().scene();
    // Without the menus only a story level's act has the HUD: a stable scene started on its
    // own shows its tour instead.
    if (!menus && !inStoryLevel()) return;
    const engine::Template hud =
        stableScreen(engine(), &MenuManagerScript::UniornStableHud, names::Hud);
    if (!hud) return;
    HudHolder = scene.instantiate(hud).handle();
    // A story level without menus still gets its HUD, but the coin display and the header are left
    // alone.
    if (!menus) return;
    UniversalHealthManger::ShowCoins = false;
    // An existing header is kept, so a second one is not opened over it.
    if (!inStoryLevel() && !menus->mainHeader) {
        if (engine::SceneObject* header = menus->open(menus->TopBar)) {
            menus->mainHeader = header->handle();
        }
    }
}

// The latch is set only once a context is found, so an activation without one leaves the takeover
// open for a later activation.
void StableBoostManager::activated() {
    if (tookOver_) return;
    if (ActivityContext* act = context()) takeOverTheLevel(*act);
}

void StableBoostManager::takeOverTheLevel(ActivityContext& act) {
    tookOver_ = true;
    // The story unicorn is fetched and hidden before playAs makes the stable unicorn the one being
    // played.
    if (engine::SceneObject* storyUnicorn = act.unicorn()) storyUnicorn->setActive(false);
    if (Stable_UnicornController* stableUnicorn = unicorn()) act.playAs(stableUnicorn->object());
    act.stopPlayerControls();
    act.lockPause(true);
    act.showMiniMap(false);
    if (HUDScript* overlay = act.hud()) {
        show(overlay->AllControls, false);
        show(overlay->CenterPause, false);
        if (auto* waypoint = overlay->waypoint.get()) waypoint->object().setActive(false);
    }
    act.begin();
}

void StableBoostManager::destroyed() {
    Instance.release(*this);
}

void StableBoostManager::setCameraState(CamState state) {
    // Asking for the current state again must not count, since the autoplay reads the stage count
    // as progress. Water, water, unicorn, food from the initial water state adds 2.
    if (state == CurrentCameraState) return;
    CurrentCameraState = state;
    ++stages_;
}

void StableBoostManager::frame() {
    const float seconds = engine().time().delta();
    switch (CurrentCameraState) {
        case CamState::ChaseWater:
            if (const auto* spot = WaterTub.get()) chaseSpot(*spot, seconds);
            break;
        case CamState::ChaseFood:
            if (const auto* spot = FoodTub.get()) chaseSpot(*spot, seconds);
            break;
        case CamState::ChaseUnicorn:
            if (const auto* place = WaterPlace.get()) chaseUnicorn(*place, seconds);
            break;
        case CamState::chaseUnicornFood:
            if (const auto* place = FoodPlace.get()) chaseUnicorn(*place, seconds);
            break;
        case CamState::Idle:
            break;
    }
}

void StableBoostManager::chaseSpot(const engine::SceneObject& spot, float seconds) {
    engine::SceneObject* camera = Camera.get();
    if (!camera) return;
    engine::Transform& flying = camera->transform();
    // Turning comes before the distance test, so the camera goes on aligning itself after it has
    // stopped moving.
    turnToward(flying, spot.transform().rotation(), seconds);
    const engine::Vec3 to = spot.transform().position();
    const engine::Vec3 from = flying.position();
    if (glm::distance(from, to) > kSpotReach) {
        // Each frame covers a share of what remains: at 0.02 seconds that is 1 percent. The flight
        // slows as it nears and would hardly ever arrive exactly, which is why kSpotReach decides
        // arrival.
        flying.setPosition(glm::mix(from, to, clamp01(seconds * 0.5f)));
        return;
    }
    UniCornStableHudManager* hud = UniCornStableHudManager::Instance.get();
    if (!hud) return;
    // Runs every frame while the camera is in reach and the state is unchanged, so the HUD's show
    // calls are repeated. frame() comes here for water and food only, so the other case is food.
    if (CurrentCameraState == CamState::ChaseWater) {
        hud->ShowWaterButton();
    } else {
        hud->ShowFoodButton();
    }
}

void StableBoostManager::chaseUnicorn(const engine::SceneObject& place, float seconds) {
    engine::SceneObject* camera = Camera.get();
    const engine::SceneObject* target = Player.get();
    if (camera && target) {
        engine::Transform& flying = camera->transform();
        turnToward(flying, target->transform().rotation(), seconds);
        const engine::Vec3 to = target->transform().position();
        if (flying.position() != to) {
            flying.setPosition(glm::mix(flying.position(), to, clamp01(seconds * 0.5f)));
        }
    }
    // Independent of the camera: the unicorn is told to run and given its destination every frame,
    // even if the camera or its target is missing.
    if (Stable_UnicornController* stableUnicorn = unicorn()) {
        stableUnicorn->setRunning(true);
        stableUnicorn->SetAgentDestination(place);
    }
}

void StableBoostManager::startFilling(const engine::Handle<engine::SceneObject>& tub,
                                      engine::SoundName sound) {
    engine::SceneObject* object = tub.get();
    if (!object) return;
    if (auto* animator = object->getComponent<engine::Animator>()) {
        animator->setBool(names::Play.name, true);
    }
    SoundManager* sounds = SoundManager::instance.get();
    // Zero is the setting under which the sound plays; the animation starts whatever the setting.
    if (sounds && GameConstants::getSoundEffect() == 0) sounds->PlaySound(sound.name);
}

void StableBoostManager::WaterEffect() {
    startFilling(WaterTubObj, names::Pump);
}

void StableBoostManager::FoodEffect() {
    startFilling(FoodTubObj, names::Machine);
}

void StableBoostManager::rise(const engine::Handle<engine::SceneObject>& level, float metres) {
    engine::SceneObject* surface = level.get();
    if (!surface) return;
    engine::Transform& transform = surface->transform();
    transform.setLocalPosition(transform.localPosition() + engine::Vec3(0.f, metres, 0.f));
}

void StableBoostManager::RiseTheWater() {
    // Meant for repeated calls: a 0.02 second frame adds 0.3 times 0.01, or 0.003, which makes
    // 0.15 per second. The clamp limits one call to 0.3, but the total has no limit here, so the
    // caller decides when to stop.
    rise(Water, 0.3f * clamp01(engine().time().delta() * 0.5f));
}

void StableBoostManager::RiseTheFood() {
    // The same pace with a smaller height: a 0.02 second frame adds 0.0013.
    rise(Food, 0.13f * clamp01(engine().time().delta() * 0.5f));
}

void StableBoostManager::OnLevelEnd() {
    ActivityContext* act = context();
    if (levelEnded_ || !act) return;
    levelEnded_ = true;
    act->lockPause(true);
    // Only a tutorial value of 0 moves to 1, so later progress is not set back.
    if (GameConstants::getTutorial() == 0) GameConstants::updateTutorial(1);
    act->stopPlayerControls();
    if (HUDScript* overlay = act->hud()) show(overlay->AllControls, false);
    act->recordWin();
    // The win is already recorded when this delay starts. The context is looked up again
    // afterwards, as it may be gone by then.
    startSequence(engine::after(0.3, [this] {
        if (ActivityContext* winning = context()) winning->celebrate("");
    }));
}

}  // namespace starmane
