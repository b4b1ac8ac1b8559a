/*
 * Sets up the panel when it is activated: finds the act's HUD parts, changes the sound, hides the
 * controls and picks the buttons to offer. Collect and Claim here only play a sound.
 */
#include "game/level/ActCompleted.h"

#include "engine/core/Engine.h"
#include "engine/haptics/Haptics.h"
#include "engine/ui/Selectable.h"
#include "game/ads/AdController.h"
#include "game/level/ActScene.h"
#include "game/level/HUDScript.h"
#include "game/state/SoundManager.h"

namespace starmane {
namespace {

void playSound(std::string_view name) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(name);
}

}  // namespace

void ActCompleted::activated() {
    // Without a HUD, Controls and Header keep what they already held, hence the checks before
    // hiding them.
    if (const HUDScript* hud = hubHud()) {
        Controls = hud->AllControls;
        Header = hud->Header;
    }
    if (SoundManager* sound = SoundManager::instance.get()) sound->StopBGSound("water");
    playSound("win2");
    if (Controls) Controls->setActive(false);
    if (Header) Header->setActive(false);
    startSequence(heavyImpactSoon());
    const AdController* ads = AdController::instance.get();
    // A scene with no ad controller counts as having no video ready; when one is ready, the
    // buttons stay as they were.
    if (!ads || !ads->IsRewardedAdAvailable()) {
        engine::setActive(DOUBLEREWARDCALL, false);
        engine::setActive(COLLECT, true);
        engine::setActive(SKIP, false);
    }
    if (AdLabel) AdLabel->setActive(true);
}

engine::Sequence ActCompleted::heavyImpactSoon() {
    co_await engine::wait(1.0);
    if (auto* haptics = engine::Haptics::of(engine())) haptics->impact(engine::Impact::Heavy);
}

void ActCompleted::Collect() {
    playSound("win3");
}

void ActCompleted::Claim() {
    playSound("win3");
}

}  // namespace starmane
