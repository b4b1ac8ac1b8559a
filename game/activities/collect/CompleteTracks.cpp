/*
 * Counts the successes of an act, reveals its targets in order and runs the win when the goal is
 * met. started() sets the first target and the HUD's pop button up, then outside code calls
 * CheckWin() once per success. JumpsCount is both the score and the index of the target shown, so
 * the two move together. The last success starts win(), which closes the controls down before it
 * records and celebrates.
 */
#include "game/activities/collect/CompleteTracks.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Selectable.h"
#include "game/activities/collect/CollectNames.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/level/HUDScript.h"
#include "game/level/Level.h"
#include "game/menus/MenuManagerScript.h"

namespace starmane {
namespace {

namespace names = collect_names;

// How long the win's burst stays around the unicorn.
constexpr double kBurstSeconds = 2.0;

void show(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// The menu manager's burst when the game came through the menus, else the registered one.
engine::Template popBurst(engine::Engine& engine) {
    if (const MenuManagerScript* menus = MenuManagerScript::instance.get(); menus && menus->PopVFX)
        return menus->PopVFX;
    return engine.templates().find(names::PopVFX.name);
}

}  // namespace

void CompleteTracks::started() {
    ActivityContext* context = ActivityContext::of(*this);
    if (context) {
        if (HUDScript* hud = context->hud()) show(hud->ObjectiveBG, true);
        context->reportProgress(0.f);
    }
    // Targets after the first are hidden here, whatever state the scene gave them.
    for (std::size_t i = 1; i < targets.size(); ++i) show(targets[i], false);
    if (!targets.empty()) show(targets.front(), true);
    takePopButton();
}

void CompleteTracks::takePopButton() {
    ActivityContext* context = ActivityContext::of(*this);
    HUDScript* hud = context ? context->hud() : nullptr;
    if (!hud || !hud->Pop) return;
    if (auto* button = hud->Pop->getComponent<engine::ui::Button>())
        kick = engine::handleTo(*button);
    const Level* level = context->level();
    // `kick` may be filled even when the level does not allow popping; the listener and the
    // visible button depend on canPop.
    if (!kick || !level || !level->canPop) return;
    // The listener captures `this`, and popListener_ owns the subscription. win() resets it, after
    // which a press no longer thrusts.
    popListener_ = kick->onClick.subscribe([this] { Pop1(); });
    hud->Pop->setActive(true);
}

void CompleteTracks::Pop1() {
    if (ActivityContext* context = ActivityContext::of(*this))
        context->playAnimation(names::PopThrust);
}

engine::SceneObject* CompleteTracks::currentTarget() const {
    // The second test matters when maxJumpCount exceeds the number of targets: successes still
    // count, but no target is left to point at.
    if (complete() || JumpsCount >= static_cast<int>(targets.size())) return nullptr;
    return targets[static_cast<std::size_t>(JumpsCount)].get();
}

void CompleteTracks::CheckWin() {
    // Counts past the goal change nothing: the act is won once.
    if (complete()) return;
    ++JumpsCount;
    // With 3 targets and a goal of 3, the first success makes the count 1 and shows targets[1];
    // the third makes it 3, shows nothing and starts the win.
    if (JumpsCount < static_cast<int>(targets.size()))
        show(targets[static_cast<std::size_t>(JumpsCount)], true);
    if (complete()) startSequence(win());
}

engine::Sequence CompleteTracks::win() {
    // The pop button keeps working through this pause, as its listener is dropped only afterwards.
    co_await engine::wait(0.3);
    popListener_.reset();
    ActivityContext* context = ActivityContext::of(*this);
    if (!context) co_return;
    if (HUDScript* hud = context->hud()) show(hud->Pop, false);
    context->hideHint();
    // A missing unicorn or burst template skips just the effect; the win is still recorded below.
    if (const engine::SceneObject* unicorn = context->unicorn()) {
        if (const engine::Template burst = popBurst(engine())) {
            engine::Scene& scene = object().scene();
            scene.destroy(scene.instantiate(burst, unicorn->transform().position(),
                                            engine::identityRotation()),
                          kBurstSeconds);
        }
    }
    context->stopPlayerControls();
    context->recordWin();
    context->celebrate(ActStatement);
}

}  // namespace starmane
