/*
 * Pops a collectible in two stages. popOnce takes the lock in the settings and gives the immediate
 * answer: jump button hidden, haptics, the unicorn's move. It then starts the popping sequence on
 * the thing itself, which waits out poptime, reports to the counter and the act, and takes the
 * thing out of the scene. PopCount and ItemsCollector pass themselves as both component and
 * settings, so the lock belongs to one object.
 */
#include "game/activities/collect/PopTarget.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/activities/collect/CollectNames.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/level/HUDScript.h"

namespace starmane {
namespace {

namespace names = collect_names;

constexpr double kRemovedAfter = 0.5;

void showJumpButton(ActivityContext& context, bool shown) {
    if (HUDScript* hud = context.hud(); hud && hud->Jump) hud->Jump->setActive(shown);
}

// The burst where the thing was: its effect template, else the effect it carries.
void burst(engine::SceneObject& thing, const PopSettings& settings) {
    engine::Scene& scene = thing.scene();
    if (settings.Vfx) {
        scene.instantiate(settings.Vfx, thing.transform().position(), engine::identityRotation());
    } else if (settings.popeffect) {
        settings.popeffect->setActive(true);
    }
}

// Holds the settings by reference across the wait, so they must live as long as `thing`; callers
// pass the component's own base.
engine::Sequence popping(engine::Component& thing, const PopSettings& settings) {
    co_await engine::wait(settings.poptime);
    ActivityContext* context = ActivityContext::of(thing);
    if (!context) co_return;
    TargetCounter* counter = settings.CT.get();
    // The objective moves before CheckWin below, so this target is already counted when the win is
    // checked.
    if (counter) context->advanceObjective(counter->targetCount());
    context->playSound(settings.sound.size() < 2 ? names::PopSound
                                                 : engine::SoundName(settings.sound));
    showJumpButton(*context, true);
    context->takeHealthBit();
    if (counter) counter->CheckWin();
    engine::SceneObject& object = thing.object();
    // The object stays for another kRemovedAfter seconds; with its trigger volumes off it causes
    // no more touches meanwhile. Solid colliders stay on.
    for (auto* volume : object.getComponents<engine::Collider>()) {
        if (volume->isTrigger()) volume->setEnabled(false);
    }
    if (object.transform().childCount() > 0) object.transform().child(0).object().setActive(false);
    if (settings.snowMan) settings.snowMan->setActive(false);
    burst(object, settings);
    context->playSound(names::BarFill);
    if (auto* mesh = object.getComponent<engine::render::MeshRenderer>()) mesh->setEnabled(false);
    object.scene().destroy(object, kRemovedAfter);
}

}  // namespace

void popOnce(engine::Component& thing, PopSettings& settings) {
    if (settings.poplock) return;
    settings.poplock = true;
    ActivityContext* context = ActivityContext::of(thing);
    if (!context) return;
    showJumpButton(*context, false);
    context->lockPause(false);
    if (auto* haptics = engine::Haptics::of(thing.engine())) haptics->impact(engine::Impact::Heavy);
    if (!settings.playerHitAnimation.empty())
        context->playAnimation(engine::StateName(settings.playerHitAnimation));
    thing.startSequence(popping(thing, settings));
}

void PopCount::triggerEnter(engine::SceneObject& other) {
    if (other.compareTag(collect_names::FaceTag)) Pop();
}

}  // namespace starmane
