/*
 * Runs a visit to the booth as two timed sequences, entering and leaving, both held in moving_.
 * Walking into the trigger locks the act's controls at once, and the unicorn is moved only between
 * the fade in and the fade out. TriggerDone marks the visit from the first contact until
 * stepOutside, and inside() adds that no sequence is running, which is what the pose and exit
 * buttons check. What standOnTheStand hides or holds, stepOutside gives back.
 */
#include "game/stable/PhotoBoothArea.h"

#include "engine/animation/Animator.h"
#include "engine/character/ThirdPersonCharacter.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Minimap.h"
#include "game/level/ActScene.h"
#include "game/level/CutScenesManager.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/stable/PhotoBoothNames.h"
#include "game/state/SoundManager.h"
#include "game/state/UniversalHealthManger.h"

namespace starmane {
namespace {

namespace names = photo_booth_names;

constexpr double kFadeSeconds = 1.0;
constexpr double kSettleSeconds = 0.5;

void setShown(engine::SceneObject* object, bool shown) {
    if (object) object->setActive(shown);
}

void fadeIn() {
    if (CutScenesManager* cameras = CutScenesManager::instance.get()) cameras->FadeInScreen();
}

void fadeOut() {
    if (CutScenesManager* cameras = CutScenesManager::instance.get()) cameras->FadeOutScreen();
}

void pose(engine::SceneObject* unicorn) {
    auto* animator = unicorn ? unicorn->getComponentInChildren<engine::Animator>() : nullptr;
    // From its start, so every press rears the unicorn up again.
    if (animator) animator->play(names::Pose, 0.f);
    // The neigh does not depend on an animator being found.
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(names::Neigh);
}

}  // namespace

engine::SceneObject* PhotoBoothArea::marker() const {
    // The first child is taken by position, so the order of the booth's children matters.
    const auto& children = object().transform().children();
    return children.empty() ? nullptr : children.front();
}

bool PhotoBoothArea::inside() const {
    // TriggerDone alone is already true on the way in and still true at the start of leaving; the
    // running sequence rules out both.
    return TriggerDone && !moving_.running();
}

void PhotoBoothArea::triggerEnter(engine::SceneObject& other) {
    // Further contacts during a visit, such as those caused by moving the unicorn to the stand,
    // start nothing.
    if (TriggerDone || other.tag() != "Player") return;
    TriggerDone = true;
    player = other.handle();
    pose(&other);
    GameManagerScript* hub = GameManagerScript::instance.get();
    if (hub) {
        if (HUDScript* hud = hub->HUD.get(); hud && hud->MiniMap)
            hud->MiniMap->object().setActive(false);
        // Pause and controls are locked before the sequence starts, so the player cannot walk off
        // or pause during its waits.
        hub->pauseLock = true;
        hub->StopPlayerControls();
    }
    setShown(marker(), false);
    moving_ = startSequence(entering());
}

engine::Sequence PhotoBoothArea::entering() {
    // Counted from the contact, the fade in starts at 1 s, the unicorn is moved at 2 s and the
    // fade out starts at 2.5 s.
    co_await engine::wait(kFadeSeconds);
    fadeIn();
    co_await engine::wait(kFadeSeconds);
    standOnTheStand();
    co_await engine::wait(kSettleSeconds);
    fadeOut();
}

void PhotoBoothArea::standOnTheStand() {
    showPlayingHud(false);
    // Physics lets go before the move, so it does not push the unicorn away from its new place.
    holdTheBody(true);
    if (engine::SceneObject* unicorn = player.get(); unicorn && StandingSpot) {
        unicorn->transform().setPosition(StandingSpot->transform().position());
        unicorn->transform().setRotation(StandingSpot->transform().rotation());
    }
    // Every visit opens on the first camera, so leaving always hides the camera that shows.
    camnum = 0;
    ChangeCamAngle(0);
    setShown(ScreenControls.get(), true);
}

void PhotoBoothArea::ChangeCamAngle(int num) {
    // With three cameras only 0 to 2 pass. Returning before camnum changes keeps it on a real
    // camera, which stepOutside relies on.
    if (num < 0 || num >= static_cast<int>(Cams.size())) return;
    camnum = num;
    // Goes through the whole list rather than just the previous camera, so one left on in the
    // scene is hidden as well.
    for (int i = 0; i < static_cast<int>(Cams.size()); ++i) showCamera(i, i == num);
}

void PhotoBoothArea::BuckleUp() {
    if (!inside()) return;
    const GameManagerScript* hub = GameManagerScript::instance.get();
    // The hub's current player is preferred; the unicorn that walked in is the fallback.
    pose(hub && hub->currentPlayer ? hub->currentPlayer.get() : player.get());
}

void PhotoBoothArea::ExitPhotoBooth() {
    if (!inside()) return;
    // Once this sequence runs, inside() is false, so a second press ends at the check above.
    moving_ = startSequence(leaving());
}

engine::Sequence PhotoBoothArea::leaving() {
    fadeIn();
    co_await engine::wait(kFadeSeconds);
    stepOutside();
    co_await engine::wait(kSettleSeconds);
    fadeOut();
}

void PhotoBoothArea::stepOutside() {
    showPlayingHud(true);
    // The booth can be entered again from here, while inside() stays false until the sequence
    // ends.
    TriggerDone = false;
    if (GameManagerScript* hub = GameManagerScript::instance.get()) {
        if (HUDScript* hud = hub->HUD.get(); hud && hud->MiniMap)
            hud->MiniMap->object().setActive(true);
        hub->pauseLock = false;
        hub->StartPlayerControls();
    }
    setShown(marker(), true);
    holdTheBody(false);
    if (engine::SceneObject* unicorn = player.get(); unicorn && EndSpot) {
        unicorn->transform().setPosition(EndSpot->transform().position());
        // Only the position comes from EndSpot; the unicorn keeps the direction it had on the
        // stand.
        if (StandingSpot) unicorn->transform().setRotation(StandingSpot->transform().rotation());
    }
    showCamera(camnum, false);
    setShown(ScreenControls.get(), false);
}

void PhotoBoothArea::showCamera(int num, bool shown) {
    if (num < 0 || num >= static_cast<int>(Cams.size())) return;
    setShown(Cams[static_cast<std::size_t>(num)].get(), shown);
}

// The act's pause button and the energy display step aside for the booth's controls, and the
// rest of the act's HUD (its hints and the marker of its target) with them, so nothing of the act
// lies over the picture.
void PhotoBoothArea::showPlayingHud(bool shown) {
    showActHud(shown);
    GameManagerScript* hub = GameManagerScript::instance.get();
    if (HUDScript* hud = hub ? hub->HUD.get() : nullptr) setShown(hud->RightPause.get(), shown);
    if (!shown) {
        UniversalHealthManger* energy = UniversalHealthManger::Instance.get();
        // Remembered while hiding, so that showing brings back this same object without looking
        // the manager up again.
        energyDisplay_ = energy ? energy->object().handle() : engine::Handle<engine::SceneObject>();
    }
    setShown(energyDisplay_.get(), shown);
}

// On the stand the unicorn is held where it is put: no physics moves it.
void PhotoBoothArea::holdTheBody(bool held) {
    engine::SceneObject* unicorn = player.get();
    if (!unicorn) return;
    if (auto* body = unicorn->getComponent<engine::RigidBody>()) body->setKinematic(held);
    // The character component is switched off along with the physics, since it could otherwise
    // still drive the unicorn on the stand.
    if (auto* character = unicorn->getComponent<engine::ThirdPersonCharacter>())
        character->setEnabled(!held);
}

}  // namespace starmane
