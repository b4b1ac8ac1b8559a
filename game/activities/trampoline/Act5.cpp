#include "game/activities/trampoline/Act5.h"

#include "engine/character/ThirdPersonCharacter.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Minimap.h"
#include "game/activities/gauge/ActivityManager.h"
#include "game/activities/gauge/Speedometer.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/trampoline/TrampolineNames.h"
#include "game/level/HUDScript.h"
#include "game/state/GameConstants.h"

namespace starmane {
namespace {

using engine::setActive;

namespace names = trampoline_names;

}  // namespace

void Act5::activated() {
    if (engine::SceneObject* jumpy = object().scene().find("jumpyjump")) jumpy->setActive(false);
    takeHudWidgets();
    if (StaminaBarImage) StaminaBarImage->setFillAmount(1.f);
    emptyWinBar();
}

void Act5::triggerEnter(engine::SceneObject& other) {
    if (!other.compareTag("Player") || arrived_) return;
    arrived_ = true;
    ActivityContext* context = ActivityContext::of(*this);
    if (context) context->lockPause(true);
    setActive(vfx, false);
    const bool gotKey = GameConstants::getConstant("GotKey") != 0;
    setActive(Gem, gotKey);
    setActive(Key, !gotKey);
    setActive(StaminaBarBG, true);
    player_ = other.handle();
    if (context) context->stopPlayerControls();
    if (standingPostion)
        other.transform().setPositionAndRotation(standingPostion->transform().position(),
                                                 standingPostion->transform().rotation());
    for (auto* volume : object().getComponents<engine::Collider>()) {
        if (volume->isTrigger()) volume->setEnabled(false);
    }
    if (context) {
        context->showMiniMap(false);
        context->begin();
    }
    if (speedometer) speedometer->callstart();
    startSequence(engine::after(repositonSpeed, [this] { ShowActStuff(); }));
}

void Act5::ShowActStuff() {
    listenToKickButton([this] {
        kick();
        bounce();
    });
    showKickPieces(true);
    if (ActivityContext* context = ActivityContext::of(*this)) {
        context->showHint(context->term(names::Hint));
        labelKickButton(context->term(names::Button));
    }
}

void Act5::kick() {
    ActivityContext* context = ActivityContext::of(*this);
    if (context) {
        context->playSound(names::Boing);
        context->playAnimation(names::Bounce);
    }
    m_MyEvent.raise();
    kickpower = speedometer ? speedometer->callstop() : 180.f;
    setActive(kickbutton, false);
    jumpHeight_ = kickBand(kickpower).jumpHeight;
    startSequence(engine::after(syncTime, [this] { TreeJerk(); }));
}

// The unicorn's trampoline jump, as high as the kick's band.
void Act5::bounce() {
    if (!player_) return;
    if (auto* character = player_->getComponent<engine::ThirdPersonCharacter>())
        character->launch(jumpHeight_);
}

void Act5::TreeJerk() {
    impact(*this, engine::Impact::Heavy);
    m_MyEvent.raise();
    if (ActivityContext* context = ActivityContext::of(*this)) context->playSound(names::Boing);
    const KickBand band = kickBand(kickpower);
    AddBar(band.gain);
    impact(*this, band.impact);
}

void Act5::physicsStep() {
    if (done_ || !winBarFull()) return;
    done_ = true;
    showKickPieces(false);
    stopListening();
    setEnabled(false);
    startSequence(ActDone());
    emptyWinBar();
}

engine::Sequence Act5::ActDone() {
    ActivityContext* context = ActivityContext::of(*this);
    if (!context) co_return;
    context->hideHint();
    context->recordWin();
    context->playAnimation(names::Celebrate);
    context->celebrate(ActStatement);
}

}  // namespace starmane
