/*
 * Trigger responses along the run track, and the lookup of the flight's landing spots. The
 * handlers reach the run through the singletons and skip whichever is absent. Feathers raise the
 * manager's index, from which landingSpot and rollingSpot later pick an entry through position().
 */
#include "game/unicorn/RunCompanions.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/state/PickupSounds.h"
#include "game/unicorn/PlayerController.h"
#include "game/unicorn/RunTrack.h"

#include <algorithm>

namespace starmane {

engine::SceneObject* FlyingManager::position(int i) const {
    if (positions.empty()) return nullptr;
    const int last = static_cast<int>(positions.size()) - 1;
    // With five spots and an index of 6, rollingSpot asks for entry 7 and gets entry 4, the last.
    return positions[static_cast<std::size_t>(std::clamp(i, 0, last))].get();
}

void FeatherTaking::triggerEnter(engine::SceneObject& other) {
    // The feather goes at the end of the frame; a second contact before then takes nothing.
    if (taken_ || !other.compareTag("Player")) return;
    taken_ = true;
    playPickupSound(PickupKind::Feather);
    RunTrack* track = RunTrack::instance.get();
    if (track) ++track->feathercount;
    if (FlyingManager* flying = FlyingManager::instance.get()) ++flying->index;
    object().scene().destroy(object());
    // The count is already raised here, so the fourth feather still lights one; a fifth counts and
    // lifts the multiplier but lights nothing.
    if (track && track->feathercount <= ShownFeathers) track->ActiveFeather();
}

void DrowningControls::triggerEnter(engine::SceneObject& other) {
    // A runner already waiting to be removed must not splash or be brought back twice.
    if (!other.compareTag("Player") || other.destroyPending()) return;
    engine::Scene& scene = object().scene();
    if (splash) {
        scene.instantiate(splash, other.transform().position(), engine::identityRotation());
    }
    scene.destroy(other);
    if (RunTrack* track = RunTrack::instance.get()) track->InstantiatePlayerAgain();
}

void CameraController::triggerEnter(engine::SceneObject& /*other*/) {
    PlayerController* runner = PlayerController::instance.get();
    if (!runner) return;
    const bool left = SelectCam == Cams::Left;
    engine::SceneObject* chosen = (left ? runner->LeftCam : runner->RightCam).get();
    if (!chosen) return;
    // Off hides the chosen camera, and the opposite one is hidden either way, so Off leaves
    // neither side camera active.
    chosen->setActive(SelectOption == Option::On);
    if (engine::SceneObject* other = (left ? runner->RightCam : runner->LeftCam).get()) {
        other->setActive(false);
    }
}

}  // namespace starmane
