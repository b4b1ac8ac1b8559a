/*
 * Passes an activity's requests on to the hub, the HUD, the sound manager and the health store.
 * The hub and HUD are looked up on each call, and a request that finds its target missing is
 * dropped quietly. Animations, sounds and terms must first pass declared(), which logs any name
 * the kind and the dressing both lack. HUD parts are made in started(), shown by begin() and
 * destroyed by finish() or destroyed(), whichever comes first. The begun, won, celebrated and
 * finished flags are only ever set, so one context serves one run of an act.
 */
#include "game/activities/kit/ActivityContext.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Minimap.h"
#include "engine/ui/Text.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/level/TutorialHint.h"
#include "game/state/SoundManager.h"
#include "game/state/UniversalHealthManger.h"

#include <algorithm>

namespace starmane {
namespace {

// May be null, so callers test the result before using it.
GameManagerScript* hub() {
    return GameManagerScript::instance.get();
}

void show(const engine::Handle<engine::SceneObject>& part, bool shown) {
    if (part) part->setActive(shown);
}

}  // namespace

// The search starts at the object itself and climbs its parents, so the nearest context wins; null
// when none of them carries one.
ActivityContext* ActivityContext::of(const engine::SceneObject& object) {
    for (const engine::SceneObject* at = &object; at; at = at->parentObject()) {
        if (auto* context = at->getComponent<ActivityContext>()) return context;
    }
    return nullptr;
}

const std::string& ActivityContext::kindName() const {
    // The function returns a reference, so the empty name needs storage that outlives the call.
    static const std::string none;
    return kind ? kind->name : none;
}

void ActivityContext::reportProgress(float fraction) {
    // Values outside the range are pinned: 1.3 is stored as 1 and -0.2 as 0. The hub and the bar
    // get the same value, so progress() agrees whichever it reads.
    const float fill = std::clamp(fraction, 0.f, 1.f);
    GameManagerScript* act = hub();
    if (act) act->objectiveFill = fill;
    if (HUDScript* overlay = hud(); overlay && overlay->Objectivebar) {
        overlay->Objectivebar->setFillAmount(fill);
    }
}

// The bar on screen comes first; the hub's stored fill answers only when there is no bar, and 0
// when there is no hub either.
float ActivityContext::progress() const {
    if (const HUDScript* overlay = hud(); overlay && overlay->Objectivebar) {
        return overlay->Objectivebar->fillAmount();
    }
    const GameManagerScript* act = hub();
    return act ? act->objectiveFill : 0.f;
}

void ActivityContext::advanceObjective(int steps) {
    if (GameManagerScript* act = hub()) act->ObjectiveUpdate(steps);
}

void ActivityContext::recordWin() {
    if (won_) return;
    // Set before the hub is called, so a call that comes back here from the hub returns at once.
    // It also makes lose() do nothing from now on.
    won_ = true;
    if (GameManagerScript* act = hub()) act->OnlevelComplitionBE();
}

void ActivityContext::celebrate(std::string_view statement) {
    if (celebrated_) return;
    celebrated_ = true;
    // The activity's own HUD parts are gone before the hub starts the celebration. This does not
    // record the win; that is recordWin()'s part.
    finish();
    if (GameManagerScript* act = hub()) act->OnlevelComplitionFE(statement);
}

// Each half has its own latch, so after an earlier recordWin() this only celebrates.
void ActivityContext::win(std::string_view statement) {
    recordWin();
    celebrate(statement);
}

void ActivityContext::lose() {
    // finish() sets finished_, so a second loss is ignored too, and the hub is asked to start the
    // next activity once at most.
    if (won_ || finished_) return;
    finish();
    if (GameManagerScript* act = hub()) act->startnextactivity();
}

void ActivityContext::takeHealthBit() {
    UniversalHealthManger::SubtractBit();
}

void ActivityContext::giveHealthBits(int count) {
    for (int i = 0; i < count; ++i) UniversalHealthManger::AddBit();
}

// The hub's current player goes first, so after playAs() this returns the new unicorn. The tag
// search is the fallback when the hub or its player is missing.
engine::SceneObject* ActivityContext::unicorn() const {
    if (const GameManagerScript* act = hub(); act && act->currentPlayer) {
        return act->currentPlayer.get();
    }
    return object().scene().findWithTag("Player");
}

// The kind's names are tried before the dressing's; without a kind only the dressing can declare a
// name.
bool ActivityContext::declared(engine::ContentKind kindOfName, std::string_view name) const {
    if (kind && kind->names.declares(kindOfName, name)) return true;
    if (dressing.declares(kindOfName, name)) return true;
    engine::log::error("activity '{}' uses the undeclared {} '{}'", kindName(),
                       engine::contentKindName(kindOfName), name);
    return false;
}

bool ActivityContext::playAnimation(engine::StateName state) {
    if (!declared(engine::ContentKind::AnimatorState, state.name)) return false;
    if (GameManagerScript* act = hub()) act->PlayPlayerAnimation(state.name);
    // True means the state was declared, not that it played: without a hub nothing plays and the
    // result is still true.
    return true;
}

void ActivityContext::playSound(engine::SoundName sound) {
    if (!declared(engine::ContentKind::Sound, sound.name)) return;
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlaySound(sound.name);
}

void ActivityContext::playLoop(engine::SoundName sound) {
    if (!declared(engine::ContentKind::Sound, sound.name)) return;
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PLayBGSound(sound.name);
}

void ActivityContext::stopLoop(engine::SoundName sound) {
    if (!declared(engine::ContentKind::Sound, sound.name)) return;
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->StopBGSound(sound.name);
}

std::string ActivityContext::term(engine::TermName name) const {
    if (!declared(engine::ContentKind::Term, name.name)) {
        // An undeclared term gives a marker instead of an empty string, so the gap shows up in the
        // text on screen.
        return engine::i18n::Localization::missingMarker(name.name);
    }
    return engine::i18n::translate(engine(), name.name);
}

void ActivityContext::stopPlayerControls() {
    if (GameManagerScript* act = hub()) act->StopPlayerControls();
}

void ActivityContext::startPlayerControls() {
    if (GameManagerScript* act = hub()) act->StartPlayerControls();
}

void ActivityContext::playAs(engine::SceneObject& unicorn) {
    if (GameManagerScript* act = hub()) act->currentPlayer = unicorn.handle();
}

void ActivityContext::lockPause(bool locked) {
    if (GameManagerScript* act = hub()) act->pauseLock = locked;
}

void ActivityContext::showMiniMap(bool shown) {
    if (HUDScript* overlay = hud(); overlay && overlay->MiniMap) {
        overlay->MiniMap->object().setActive(shown);
    }
}

engine::SceneObject* ActivityContext::camera() const {
    return object().scene().findWithTag("MainCamera");
}

HUDScript* ActivityContext::hud() const {
    const GameManagerScript* act = hub();
    return act ? act->HUD.get() : nullptr;
}

Level* ActivityContext::level() const {
    const GameManagerScript* act = hub();
    // The member is written this->act because the local hub pointer hides it. With 3 levels, acts
    // 0 to 2 pass, while -1 and 3 give null.
    if (!act || this->act.act < 0 || this->act.act >= static_cast<int>(act->levels.size()))
        return nullptr;
    return act->levels[static_cast<std::size_t>(this->act.act)].get();
}

engine::SceneObject* ActivityContext::hudPart(std::string_view name) const {
    for (const MadePart& part : parts_) {
        // The handle may have emptied since the part was made, so a known name can still give
        // null.
        if (part.name == name) return part.object.get();
    }
    return nullptr;
}

void ActivityContext::showHudPart(std::string_view name, bool shown) {
    if (engine::SceneObject* part = hudPart(name)) part->setActive(shown);
}

void ActivityContext::showHint(std::string_view text) {
    HUDScript* overlay = hud();
    if (!overlay || !overlay->Kicktut) return;
    auto* label = overlay->Kicktut->getComponentInChildren<engine::ui::Text>(true);
    // New words are a new hint, asked again; the same words once done stay done.
    if (label && label->text != text) {
        label->text = text;
        if (auto* tutorial = overlay->Kicktut->getComponent<TutorialHint>()) tutorial->rearm();
    }
    overlay->Kicktut->setActive(true);
}

void ActivityContext::hideHint() {
    if (HUDScript* overlay = hud()) show(overlay->Kicktut, false);
}

void ActivityContext::begin() {
    if (begun_) return;
    // makeHudParts() reads this flag too, so parts made after an early begin() still come up
    // shown.
    begun_ = true;
    for (const MadePart& part : parts_) {
        if (part.showOnBegin) show(part.object, true);
    }
}

void ActivityContext::finish() {
    if (finished_) return;
    finished_ = true;
    removeHudParts();
}

void ActivityContext::started() {
    makeHudParts();
}

// Covers an act torn down without finish(); after finish() the list is already empty and nothing
// happens.
void ActivityContext::destroyed() {
    removeHudParts();
}

void ActivityContext::makeHudParts() {
    const GameManagerScript* act = hub();
    engine::SceneObject* overlay = act ? act->HUDObject.get() : nullptr;
    // Needs kind to be set before started() runs. A list that already has entries means the parts
    // exist, so a second call adds no duplicates.
    if (!kind || !overlay || !parts_.empty()) return;
    for (const HudPart& part : kind->hudParts) {
        // Parts hang under the HUD object, not under the activity, so they do not go away with it;
        // removeHudParts() has to destroy them.
        engine::SceneObject& made = overlay->scene().createObject(part.name, overlay);
        part.build(made, *this);
        made.setActive(begun_ && part.showOnBegin);
        parts_.push_back({part.name, made.handle(), part.showOnBegin});
    }
}

void ActivityContext::removeHudParts() {
    for (MadePart& part : parts_) {
        // The HUD may have been destroyed first and taken its children along, hence the handle
        // test.
        if (part.object) part.object->scene().destroy(*part.object);
    }
    parts_.clear();
}

}  // namespace starmane
