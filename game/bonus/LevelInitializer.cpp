/*
 * Lays one track of the run bonus level when the component is created and stores which one comes
 * next. layTrack() takes its widgets from the current input controller, reads the stored number,
 * removes the earlier track, places the new one and saves the number after it. Reload() takes the
 * same path with a new player, so each call moves on by one track.
 */
#include "game/bonus/LevelInitializer.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/bonus/BonusWidgets.h"
#include "game/bonus/RunbBounusLevelinputController.h"
#include "game/state/GameConstants.h"
#include "game/state/StoreKeys.h"

#include <string>

namespace starmane {

using bonus_widgets::show;
// With 3 tracks, a stored 2 stays 2, while 3 or -1 gives 0, so the result can index Levels when
// there is at least one track.
int LevelInitializer::storedTrack(int tracks) {
    const int stored = GameConstants::read(keys::RunBonusLevelNumber);
    return stored >= 0 && stored < tracks ? stored : 0;
}

// With 3 tracks, 0 leads to 1 and 2 leads back to 0.
int LevelInitializer::nextTrack(int track, int tracks) {
    return tracks > 0 && track + 1 < tracks ? track + 1 : 0;
}

void LevelInitializer::created() {
    layTrack();
}

void LevelInitializer::layTrack() {
    if (const RunbBounusLevelinputController* controls =
            RunbBounusLevelinputController::current()) {
        MoveButton = controls->MoveButton;
        text = controls->LevelText;
    }
    show(MoveButton, true);
    const int tracks = static_cast<int>(Levels.size());
    // Leaves before Levels is indexed and before the stored number is touched.
    if (tracks == 0) return;
    level = storedTrack(tracks);
    if (engine::ui::Text* label = text.get()) label->text = "Level = " + std::to_string(level + 1);
    engine::Scene& scene = object().scene();
    const int previous = level == 0 ? tracks - 1 : level - 1;
    const engine::Template& before = Levels[static_cast<std::size_t>(previous)];
    // Looks for the preceding track by its copy's name, which also finds one that track_ does not
    // hold. At level 0 of 3 that is track 2.
    if (engine::SceneObject* old = before ? scene.find(before.name() + "(Clone)") : nullptr) {
        scene.destroy(*old);
    }
    if (engine::SceneObject* old = track_.get()) scene.destroy(*old);
    const engine::Template& laid = Levels[static_cast<std::size_t>(level)];
    if (laid) track_ = scene.instantiate(laid, TrackOrigin, engine::identityRotation()).handle();
    GameConstants::updateConstant(keys::RunBonusLevelNumber.name, nextTrack(level, tracks));
}

void LevelInitializer::Reload() {
    if (const RunbBounusLevelinputController* controls =
            RunbBounusLevelinputController::current()) {
        show(controls->GemImage, true);
        show(controls->GemPanel, false);
    }
    engine::Scene& scene = object().scene();
    if (engine::SceneObject* unicorn = scene.findWithTag("Player")) scene.destroy(*unicorn);
    layTrack();
    if (Player) {
        scene.instantiate(Player, PlayerStartPoint, engine::fromEulerDegrees({0.f, 180.f, 0.f}));
    }
}

}  // namespace starmane
