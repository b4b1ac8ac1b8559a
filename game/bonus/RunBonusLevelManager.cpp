/*
 * Runs the unicorn's side of the run bonus level: its HUD, feathers, respawn and gem counter.
 * started() takes widgets from the current input controller and equips the unicorn, and frame()
 * equips any other one that becomes the PlayerController instance. Both go through equip(), as
 * does InstantiatePlayerAgain(), so a new unicorn gets the same chest, speeds and feathers.
 * feathercount and GemCount carry the progress over from one unicorn to the next; the code here
 * reads them and does not change them.
 */
#include "game/bonus/RunBonusLevelManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Minimap.h"
#include "game/bonus/BonusWidgets.h"
#include "game/bonus/RunbBounusLevelinputController.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/level/MissionWaypoint.h"
#include "game/unicorn/PlayerController.h"
#include "game/unicorn/vThirdPersonCamera2.h"

#include <algorithm>
#include <string>

namespace starmane {

using bonus_widgets::show;
namespace {

constexpr double kBurstSeconds = 1.0;

// Where the feathers sit on a side of the unicorn: a fan along the flank behind the shoulder.
engine::Vec3 featherSpot(int index, float side) {
    // Each step sits 0.1 higher and 0.22 further back: on side 1, index 0 is at (0.5, 1.45, 0.15)
    // and index 2 at (0.5, 1.65, -0.29).
    const float i = static_cast<float>(index);
    return {side * 0.5f, 1.45f + 0.1f * i, 0.15f - 0.22f * i};
}

// The run keeps the pause; the story's guidance and the unicorn's health (its map, target
// marker, act numbers, health bar) have nothing to show here, the run's own counter replaces
// them.
void showRunHud(HUDScript& hud) {
    show(hud.RightPause, true);
    for (const auto* part : {&hud.Header, &hud.Stats, &hud.MiniMaptut}) show(*part, false);
    if (hud.MiniMap) hud.MiniMap->object().setActive(false);
    if (hud.waypoint) hud.waypoint->object().setActive(false);
    for (const auto* number : {&hud.StartActNumber, &hud.EndActNumber}) {
        // Hides the number's parent, so the disc goes along with the text on it.
        engine::SceneObject* disc = *number ? (*number)->object().parentObject() : nullptr;
        if (disc) disc->setActive(false);
    }
}

}  // namespace

void RunBonusLevelManager::created() {
    RunTrack::created();
    show(ChestLiteOpening, false);
    show(GemFountain, false);
}

void RunBonusLevelManager::destroyed() {
    instance.release(*this);
}

void RunBonusLevelManager::started() {
    GameManagerScript* hub = GameManagerScript::instance.get();
    if (HUDScript* hud = hub ? hub->HUD.get() : nullptr) showRunHud(*hud);
    show(TapTutorial, false);
    show(ChestLiteOpening, false);
    show(GemFountain, false);
    if (const RunbBounusLevelinputController* controls =
            RunbBounusLevelinputController::current()) {
        // These two are overwritten by the controller's, while the gem panel and image below are
        // taken only when unset.
        MoveButton = controls->MoveButton;
        text = controls->LevelText;
        // The end panel is the controls' own on both levels.
        if (!GemCounterPanel) GemCounterPanel = controls->GemPanel;
        if (!GemCounterImg) GemCounterImg = controls->GemImage;
    }
    show(MoveButton, true);
    // Until this is set frame() equips nobody, because equip() copies the MoveButton resolved
    // above.
    started_ = true;
    // The unicorn may not exist yet; frame() then equips it when it appears.
    if (PlayerController* unicorn = PlayerController::instance.get()) equip(*unicorn);
    UpdateGemText();
}

void RunBonusLevelManager::frame() {
    // A unicorn made after a fall (or by anyone else) gets the level's pieces too.
    PlayerController* unicorn = PlayerController::instance.get();
    // equip() records the unicorn in runner_, so this runs once for each new one and not on every
    // frame.
    if (started_ && unicorn && unicorn != runner_.get()) equip(*unicorn);
}

void RunBonusLevelManager::equip(PlayerController& unicorn) {
    runner_ = engine::handleTo(unicorn);
    unicorn.ChestBox = ChestBox;
    unicorn.MoveButton = MoveButton;
    unicorn.Speed = RunSpeed;
    unicorn.InputSpeed = DragSpeed;
    if (const RunbBounusLevelinputController* controls =
            RunbBounusLevelinputController::current()) {
        unicorn.SelectLevel = controls->SelectLevel == Bonuslevel::hurdle
                                  ? PlayerController::level::Hurdle
                                  : PlayerController::level::Run;
    }
    dressFeathers(unicorn.object());
}

void RunBonusLevelManager::dressFeathers(engine::SceneObject& unicorn) {
    // The old handles belong to the previous unicorn's feathers; if they stayed, showPair() would
    // reach those by index instead of the new ones.
    RightFeathers.clear();
    LeftFeathers.clear();
    if (!Feather) return;
    for (int i = 0; i < FeatherSlots; ++i) {
        // One feather goes to each list per step, so the same index names a left and right pair,
        // as showPair() expects.
        for (const float side : {1.f, -1.f}) {
            engine::SceneObject& feather = unicorn.scene().instantiate(Feather, &unicorn);
            feather.transform().setLocalPosition(featherSpot(i, side));
            feather.transform().setLocalEulerAngles(
                {-30.f - 8.f * static_cast<float>(i), 0.f, side * -35.f});
            (side > 0.f ? RightFeathers : LeftFeathers).push_back(feather.handle());
        }
    }
    // A unicorn made again wears what the run has collected so far.
    const int worn = std::clamp(feathercount, 0, FeatherSlots);
    // Every pair is set, not just the worn ones: with feathercount 2, pairs 0 and 1 show and any
    // others are hidden.
    for (int i = 0; i < FeatherSlots; ++i) showPair(i, i < worn);
}

void RunBonusLevelManager::showPair(int index, bool shown) {
    for (const auto* side : {&RightFeathers, &LeftFeathers}) {
        // Without a Feather template both lists are empty, so a call just logs.
        if (index < 0 || index >= static_cast<int>(side->size())) {
            engine::log::debug("no feather {} on the unicorn", index);
            continue;
        }
        show((*side)[static_cast<std::size_t>(index)], shown);
    }
}

void RunBonusLevelManager::ActiveFeather() {
    // Expects feathercount to include the new feather already: 1 shows pair 0. A count of 0 or
    // above FeatherSlots changes nothing.
    if (feathercount >= 1 && feathercount <= FeatherSlots) showPair(feathercount - 1, true);
}

void RunBonusLevelManager::InActiveFeather() {
    if (feathercount < 0 || feathercount > FeatherSlots) return;
    startSequence(featherBurst());
    // A count of 3 hides pair 2, so the count must still include the feather being lost. The max
    // turns a count of 0 into pair 0 instead of -1.
    showPair(std::max(feathercount - 1, 0), false);
}

engine::Sequence RunBonusLevelManager::featherBurst() {
    engine::SceneObject* burst = FeatherPartical.get();
    if (!burst) co_return;
    // Placed 1.5 above the unicorn's position at the start and not moved afterwards; without a
    // runner it plays where it already is.
    if (const PlayerController* unicorn = runner_.get()) {
        burst->transform().setPosition(unicorn->transform().position() +
                                       engine::Vec3(0.f, 1.5f, 0.f));
    }
    burst->setActive(true);
    co_await engine::wait(kBurstSeconds);
    // Fetched again because the object may have been destroyed during the wait.
    if (engine::SceneObject* still = FeatherPartical.get()) still->setActive(false);
}

void RunBonusLevelManager::InstantiatePlayerAgain() {
    show(MoveButton, true);
    if (!Player) return;
    const engine::SceneObject* checkpoint = checkPoint();
    // The half turn is applied within the checkpoint's own rotation, so the unicorn faces opposite
    // to the checkpoint; without one it is a plain 180 degrees about Y.
    const engine::Quat facing =
        (checkpoint ? checkpoint->transform().rotation() : engine::identityRotation()) *
        engine::fromEulerDegrees({0.f, 180.f, 0.f});
    engine::SceneObject& unicorn = object().scene().instantiate(Player, respawnPoint(), facing);
    if (GameManagerScript* hub = GameManagerScript::instance.get()) {
        // The hub and the camera must both be moved to the new unicorn, or they would keep
        // referring to the one before.
        hub->currentPlayer = unicorn.handle();
        if (vThirdPersonCamera2* follow = hub->vcam.get()) follow->SetMainTarget(&unicorn);
    }
    // Equipped right away instead of on the next frame(), which then finds it in runner_ and does
    // not dress it twice.
    if (auto* made = unicorn.getComponent<PlayerController>()) equip(*made);
}

void RunBonusLevelManager::UpdateGemText() {
    const std::string count = " " + std::to_string(GemCount);
    const RunbBounusLevelinputController* controls = RunbBounusLevelinputController::current();
    // With a controller present its counter is the one used, even if unset; this component's own
    // text serves only when there is no controller.
    engine::ui::Text* counter = controls ? controls->GemCountText.get() : GemCountText.get();
    if (counter) counter->text = count;
    // The claim amount is written only along with the total, so a controller without a total text
    // leaves it unchanged.
    if (!controls || !controls->TotalGemText) return;
    controls->TotalGemText->text = std::to_string(GemCount);
    if (engine::ui::Text* claim = controls->ClaimAmountText.get()) {
        claim->text = std::to_string(GemCount);
    }
}

}  // namespace starmane
