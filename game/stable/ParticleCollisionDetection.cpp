/*
 * Turns particle contacts into progress on a bar. Contacts come from the particle system on the
 * same object, are filtered by tag and by whether the bath is over, and each one left raises the
 * fill a step. The contact that fills the bar calls FinishBath.
 */
#include "game/stable/ParticleCollisionDetection.h"

#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/haptics/Haptics.h"
#include "engine/ui/Graphic.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/stable/BathActivityManager.h"

namespace starmane {

void ParticleCollisionDetection::created() {
    if (auto* spray = object().getComponent<engine::ParticleSystem>()) {
        spray->particleHit.subscribe(
            handleTo(*this), [this](engine::SceneObject& other) { OnParticleCollision(other); });
    }
}

engine::ui::Image* ParticleCollisionDetection::objectiveBar() const {
    if (bar) return bar.get();
    const GameManagerScript* hub = GameManagerScript::instance.get();
    const HUDScript* hud = hub ? hub->HUD.get() : nullptr;
    return hud ? hud->Objectivebar.get() : nullptr;
}

void ParticleCollisionDetection::OnParticleCollision(engine::SceneObject& other) {
    if (!other.compareTag("Player")) return;
    BathActivityManager* bath = BathActivityManager::Instance.get();
    // Particles still in flight after the end are dropped here, before they can pulse, fill or
    // finish again.
    if (bath && bath->FinishBathActivity) return;
    auto* haptics = engine::Haptics::of(engine());
    if (haptics) haptics->impact(engine::Impact::Light);
    engine::ui::Image* fill = objectiveBar();
    // Without a bar the contact has given its first pulse but counts for nothing.
    if (!fill) return;
    fill->setFillAmount(fill->fillAmount() + FillPerContact);
    if (haptics) haptics->impact(engine::Impact::Light);
    // The fill is clamped and its steps do not add up to exactly 1: full is 1 or more.
    if (fill->fillAmount() >= 1.f && bath) bath->FinishBath();
}

}  // namespace starmane
