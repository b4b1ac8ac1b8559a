#include "game/activities/throwing/ThrowSteps.h"

#include "engine/core/Scene.h"
#include "engine/core/Sequence.h"
#include "engine/physics/RigidBody.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/throwing/BallLauncher.h"
#include "game/activities/throwing/ThrowNames.h"
#include "game/level/HUDScript.h"

namespace starmane::throw_steps {
namespace {

namespace names = throw_names;

void hide(const engine::Handle<engine::SceneObject>& object) {
    if (object) object->setActive(false);
}

engine::Sequence winAfterCatch(engine::Handle<ActivityContext> context, std::string statement) {
    co_await engine::wait(1.0);
    if (ActivityContext* act = context.get()) {
        act->stopPlayerControls();
        act->recordWin();
        act->playAnimation(names::Celebrate);
    }
    co_await engine::wait(0.3);
    if (ActivityContext* act = context.get()) act->celebrate(statement);
}

}  // namespace

void showEmptyObjective(const engine::Component& part) {
    ActivityContext* context = ActivityContext::of(part);
    if (!context) return;
    if (HUDScript* hud = context->hud(); hud && hud->ObjectiveBG) hud->ObjectiveBG->setActive(true);
    context->reportProgress(0.f);
}

void stepObjective(const engine::Component& part) {
    ActivityContext* context = ActivityContext::of(part);
    if (!context) return;
    context->advanceObjective(kSteps);
    context->playSound(names::BarFill);
}

void armAtSpot(engine::Component& spot, engine::SceneObject& unicorn, BallLauncher& launcher,
               engine::RigidBody& body, engine::SceneObject& target) {
    ActivityContext* context = ActivityContext::of(spot);
    if (context) {
        context->lockPause(true);
        // The stick and jump button go with the rest: the unicorn stands and throws.
        context->stopPlayerControls();
        if (HUDScript* hud = context->hud()) hide(hud->JumpToGamePlayShopButton);
    }
    launcher.arm(body, target);
    engine::Transform& standing = unicorn.transform();
    const engine::Vec3 aim = target.transform().position();
    standing.lookAt({aim.x, standing.position().y, aim.z});
    if (context) {
        context->showHudPart(names::ThrowButton, true);
        context->showHint(context->term(names::ThrowHint));
        // The button and its hint go with the throw, whichever way it was made.
        const auto act = engine::handleTo(*context);
        launcher.thrown.subscribe(act, [act] {
            if (!act) return;
            act->showHudPart(names::ThrowButton, false);
            act->hideHint();
        });
    }
    // The marker over the spot goes too, so the HUD stops pointing at where the unicorn stands.
    for (engine::SceneObject* child : spot.object().transform().children()) {
        if (child->compareTag("EndingPoint")) child->scene().destroy(*child);
    }
    spot.object().setActive(false);
    stepObjective(spot);
}

void caught(engine::Component& catcher, const std::string& statement) {
    stepObjective(catcher);
    ActivityContext* context = ActivityContext::of(catcher);
    if (!context) return;
    context->showHudPart(names::ThrowButton, false);
    context->stopPlayerControls();
    catcher.startSequence(winAfterCatch(engine::handleTo(*context), statement));
}

}  // namespace starmane::throw_steps
