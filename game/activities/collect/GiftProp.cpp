/*
 * Decides whether a gift box belongs in the act, then hands its item over and plays a short
 * celebration. started() either removes the box or settles on one item, and triggerEnter() passes
 * the first valid touch to give(). give() stores ownership, selection and the given mark before
 * celebrate() begins its waits, so the gift is kept however the celebration ends. The controls and
 * the pause lock that celebrate() takes are given back at its end.
 */
#include "game/activities/collect/GiftProp.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/activities/chase/ChasePath.h"
#include "game/activities/collect/CollectNames.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/analytics/AnalyticsSinks.h"
#include "game/level/HUDScript.h"
#include "game/level/Level.h"
#include "game/menus/CharacterCustomizationListenerPlayerAndAI.h"
#include "game/state/GameConstants.h"
#include "game/state/PickupSounds.h"
#include "game/state/StoreKeys.h"

namespace starmane {
namespace {

namespace names = collect_names;

constexpr double kNeighAfter = 0.3;
// The whole length, neigh included: celebrate() waits 0.3 s and then the remaining 1.7 s.
constexpr double kCelebration = 2.0;

void show(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

bool giftsOffered() {
    const PluginCallBackManager* router = PluginCallBackManager::instance.get();
    return router && router->IAPGiftsEnable;
}

// Dresses a unicorn in what it now wears, if it is one that dresses.
void dress(engine::SceneObject* unicorn) {
    if (!unicorn) return;
    if (auto* dresser =
            unicorn->getComponentInChildren<CharacterCustomizationListenerPlayerAndAI>())
        dresser->Dress();
}

}  // namespace

void GiftProp::started() {
    // Stays hidden until the checks below have passed, so a box that is about to go is not shown.
    show(GiftBody, false);
    const ActivityContext* context = ActivityContext::of(*this);
    const Level* level = context ? context->level() : nullptr;
    // A mismatch is only logged, but the numbers must agree: the check below reads the gift's key
    // under the record's number, while give() writes it under the box's own.
    if (level && level->YesGiftNumber != GiftLvlNumber) {
        engine::log::error("act ({}, {}): its gift box is number {}, its record says {}",
                           context->act.episode, context->act.act, GiftLvlNumber,
                           level->YesGiftNumber);
    }
    const int item = firstUnowned();
    const bool given = !context || !level ||
                       GameConstants::getConstant(keys::gift(context->act.episode, context->act.act,
                                                             level->YesGiftNumber)) > 0;
    // A box outside an act or level counts as given. Testing item here also makes the index into
    // Props below valid.
    if (given || !giftsOffered() || item < 0) {
        object().scene().destroy(object());
        return;
    }
    for (std::size_t i = 0; i < Props.size(); ++i) show(Props[i], static_cast<int>(i) == item);
    CurrentProp = Props[static_cast<std::size_t>(item)];
    // Leaving -1 behind is what makes offered() true, so a box removed above cannot give anything
    // if it is touched before it goes.
    CurrentPropNum = item;
    show(GiftBody, true);
}

int GiftProp::firstUnowned() const {
    // Owning items 0 and 1 out of four gives 2; owning all four, or an empty Props list, gives -1.
    for (std::size_t i = 0; i < Props.size(); ++i) {
        if (!CharaterCustomization::IsItemPurchased(ItemName, static_cast<int>(i)))
            return static_cast<int>(i);
    }
    return -1;
}

void GiftProp::triggerEnter(engine::SceneObject& other) {
    if (!offered() || !other.compareTag("Player")) return;
    give(other);
}

void GiftProp::give(engine::SceneObject& unicorn) {
    taken_ = true;
    // A runner on its course (the obstacle run's copy of the unicorn) takes it for the player.
    if (const auto* runner = unicorn.getComponent<ChasePath>()) {
        // Handles already set in the scene are kept; the runner only fills the empty ones.
        if (!DiffrentPLayer) DiffrentPLayer = unicorn.handle();
        if (!DiffrentControls) DiffrentControls = runner->Control;
    }
    ActivityContext* context = ActivityContext::of(*this);
    // Ownership and selection are stored before dress() is called, because it puts on what is
    // selected by then.
    CharaterCustomization::PurchasedItem(ItemName, CurrentPropNum);
    CharaterCustomization::SetSelectedItem(ItemName, CurrentPropNum);
    if (GiftVFX)
        object().scene().instantiate(GiftVFX, transform().position(), engine::identityRotation());
    // Only the triggers are switched off; solid colliders stay. The box itself must live on to run
    // celebrate().
    for (auto* volume : object().getComponents<engine::Collider>()) {
        if (volume->isTrigger()) volume->setEnabled(false);
    }
    if (CurrentProp) {
        // The picture's parent is hidden, which takes the picture with it.
        if (engine::SceneObject* frame = CurrentProp->parentObject()) frame->setActive(false);
    }
    playPickupSound(PickupKind::Gift);
    dress(DiffrentPLayer.get());
    dress(&unicorn);
    if (context) {
        const int act = context->act.act;
        // Any value above 0 makes started() remove the box the next time the act is played.
        GameConstants::updateConstant(keys::gift(context->act.episode, act, GiftLvlNumber), 1);
        // For act 3 and gift 2 this sends LEVEL3 paired with GIFT NUMBER2.
        analytics::sendEngineEvent(
            engine(), "GIFT EQUIPED",
            {{"LEVEL" + std::to_string(act), "GIFT NUMBER" + std::to_string(GiftLvlNumber)}});
    }
    startSequence(celebrate());
}

void GiftProp::hideControls() {
    show(DiffrentControls, false);
    ActivityContext* context = ActivityContext::of(*this);
    HUDScript* hud = context ? context->hud() : nullptr;
    if (!hud) return;
    for (const auto& control : {hud->JoyStick, hud->Jump}) {
        // Skipping controls that are already inactive keeps hidden_ down to those that must come
        // back.
        if (!control || !control->activeSelf()) continue;
        control->setActive(false);
        hidden_.push_back(control);
    }
}

// What the celebration hid, and only that: a jump button the first play still hides stays so.
void GiftProp::showControlsAgain() {
    show(DiffrentControls, true);
    for (const auto& control : hidden_) show(control, true);
    hidden_.clear();
}

engine::Sequence GiftProp::celebrate() {
    ActivityContext* context = ActivityContext::of(*this);
    if (!context) co_return;
    hideControls();
    // Matched by the unlock after the waits; an early return added between the two would leave the
    // pause locked.
    context->lockPause(true);
    // The other unicorn cheers in its own animator; the player's through the act.
    if (engine::SceneObject* other = DiffrentPLayer.get()) {
        // Clears the runner's ContinueRun, so its next frame sets the agent's speed to 0 while it
        // cheers.
        if (auto* runner = other->getComponent<ChasePath>()) runner->StopContinueRunCall();
        if (auto* animator = other->getComponentInChildren<engine::Animator>())
            animator->play(names::Celebrate.name);
    } else {
        context->playAnimation(names::Celebrate);
    }
    co_await engine::wait(kNeighAfter);
    context->playSound(names::Neigh);
    co_await engine::wait(kCelebration - kNeighAfter);
    showControlsAgain();
    context->lockPause(false);
    object().scene().destroy(object());
}

}  // namespace starmane
