/*
 * Plays acts headless and checks the HUD against the hub that made it. startAct loads an act and
 * returns its HUD; the tests then tap buttons, hold the joystick or call the hub, step the game
 * on, and look at the unicorn, the hints or the pause. The stored "CurrentTut" decides how the
 * first play's tutorial behaves, so a test that needs it out of the way sets 3 before the act is
 * loaded.
 */
#include "engine/character/ThirdPersonCharacter.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Minimap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/level/MissionWaypoint.h"
#include "game/level/TutorialHint.h"
#include "game/unicorn/Projectile.h"
#include "game/unicorn/Stats.h"
#include "tests/engine/character/PressKey.h"
#include "tests/support/GamePlayTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace starmane::testing {
namespace {

using engine::Vec3;

// A story act played headless, with the HUD driven the way a player's fingers would.
class HudMainTest : public GamePlayTest {
  protected:
    // Comes first in a test, since it sets hub_, which unicorn() and the tests dereference. A
    // second call points hub_ at the newly loaded act's hub, so use the HUD it returns and not an
    // earlier one.
    HUDScript& startAct(int episode, int act) {
        hub_ = &loadAct(episode, act);
        stepSeconds(1.0);  // the unicorn lands and the act's content appears
        EXPECT_TRUE(hub_->HUDObject) << "the hub made its HUD";
        auto* hud = hub_->HUDObject->getComponent<HUDScript>();
        EXPECT_NE(hud, nullptr);
        return *hud;
    }

    engine::SceneObject& unicorn() { return *hub_->currentPlayer; }

    // A failed ASSERT leaves only this helper, not the test that called it, so the test runs on
    // after a missing widget. The refusal's reason is printed when the tap does not land.
    static void tap(const engine::Handle<engine::SceneObject>& widget) {
        ASSERT_TRUE(widget);
        const auto result = engine::ui::tapObject(*widget);
        EXPECT_TRUE(result) << result.reason;
    }

    GameManagerScript* hub_ = nullptr;
};

TEST_F(HudMainTest, EveryPieceTheHubAndActivitiesUseIsThere) {
    HUDScript& hud = startAct(0, 3);
    for (const auto* piece :
         {&hud.Header, &hud.Jump, &hud.JoyStick, &hud.RightPause, &hud.CenterPause,
          &hud.ObjectiveBG, &hud.AllControls, &hud.LookPadTut, &hud.MoveTut, &hud.joysticktut,
          &hud.jumptut, &hud.MiniMaptut, &hud.Kicktut, &hud.Shoot, &hud.RunButton, &hud.speedometer,
          &hud.speedometerButton, &hud.JumpToGamePlayShopButton}) {
        // The list holds pointers to the handles, so this tests the handle itself: it is false
        // when the HUD has no object for that piece.
        EXPECT_TRUE(*piece);
    }
    EXPECT_TRUE(hud.HealthBar && hud.Objectivebar && hud.MiniMap && hud.slider && hud.Gems);
    // Acts count from 0 in the store and from 1 on the screen: act 3 runs from "4" to "5".
    EXPECT_EQ(hud.StartActNumber->text, "4");
    EXPECT_EQ(hud.EndActNumber->text, "5");
    EXPECT_FALSE(hud.JumpToGamePlayShopButton->activeSelf()) << "hidden when the HUD starts";
    EXPECT_TRUE(hud.MiniMap->player.refersTo(&unicorn())) << "the map follows the unicorn";
}

TEST_F(HudMainTest, TheJoystickWalksTheUnicornAndTheJumpButtonJumps) {
    store().setInt("CurrentTut", 3);  // past the first play, whose tutorial hides the jump button
    HUDScript& hud = startAct(aWalkAct().first, aWalkAct().second);
    const Vec3 start = unicorn().transform().position();
    const std::string stick = engine::ui::pathOf(*hud.JoyStick);
    ASSERT_TRUE(engine::ui::holdJoystick(scene(), stick, {0.f, 1.f}));
    stepSeconds(1.0);
    ASSERT_TRUE(engine::ui::releaseJoystick(scene(), stick));
    EXPECT_GT(glm::distance(unicorn().transform().position(), start), 2.f);

    // The unicorn gets half a second to settle after the stick is let go, so that the height read
    // next is the ground's. The jump is then measured a quarter of a second in, while it is still
    // in the air.
    stepSeconds(0.5);
    const float ground = unicorn().transform().position().y;
    tap(hud.Jump);
    stepSeconds(0.25);
    EXPECT_GT(unicorn().transform().position().y, ground + 0.3f);
}

TEST_F(HudMainTest, TheFirstPlayShowsTheStickHintsUntilTheTutorialMovesOn) {
    HUDScript& hud = startAct(0, 0);  // a fresh store: tutorial stage 0
    EXPECT_FALSE(hud.Jump->activeSelf());
    EXPECT_TRUE(hud.joysticktut->activeSelf());
    EXPECT_TRUE(hud.MoveTut->activeSelf());
    // Moves the tutorial from walking to jumping: the stick's two hints go, and the jump button
    // comes with its own hint.
    hub_->HideSwipeTut();
    EXPECT_TRUE(hud.Jump->activeSelf());
    EXPECT_TRUE(hud.jumptut->activeSelf());
    EXPECT_FALSE(hud.joysticktut->activeSelf());
    EXPECT_FALSE(hud.MoveTut->activeSelf());
}

// The first play's tutorial is the first act's: a later act reached on a fresh store (a test
// start, a restored store) has its jump button and none of the first walk's hints.
TEST_F(HudMainTest, ALaterActOnAFreshStorePlaysWithoutTheFirstActsTutorial) {
    // One act of a later episode and one later act of the first episode. Both rounds use the same
    // store, and the check at the end that "CurrentTut" is still 0 also means the second round
    // starts as fresh as the first.
    for (const auto& [episode, act] : {std::pair(2, 4), std::pair(0, 3)}) {
        SCOPED_TRACE(engine::format("act {} of episode {}", act, episode));
        HUDScript& hud = startAct(episode, act);
        stepSeconds(2.5);  // past the tutorial's moments
        EXPECT_TRUE(hud.Jump->activeSelf());
        for (const auto* hint : {&hud.joysticktut, &hud.MoveTut, &hud.MiniMaptut}) {
            EXPECT_FALSE((*hint)->activeSelf()) << (*hint)->name();
        }
        EXPECT_TRUE(hub_->CurrentAct) << "the act is made without the tutorial";
        EXPECT_EQ(store().getInt("CurrentTut", 0), 0) << "the first act still teaches";
    }
}

// An active hint object need not be showing: MoveTut stays active after the first walk while its
// face is gone. So this asks TutorialHint and not activeSelf(), and a missing hint or component
// counts as not showing.
bool faceShows(const engine::Handle<engine::SceneObject>& hint) {
    const auto* tutorial = hint ? hint->getComponent<TutorialHint>() : nullptr;
    return tutorial != nullptr && tutorial->showing();
}

TEST_F(HudMainTest, AHintShowsBesideItsControlAndLeavesOnceItsActionIsDone) {
    store().setInt("CurrentTut", 3);
    HUDScript& hud = startAct(aWalkAct().first, aWalkAct().second);
    struct Case {
        const char* name;
        engine::Handle<engine::SceneObject> hint;
        engine::Handle<engine::SceneObject> control;
    };
    // The kick and pop cases share one hint, Kicktut, with different controls. The kick case
    // leaves it done for the act, so the pop case depends on rearm() to have it show again.
    for (const Case& c :
         {Case{"jump", hud.jumptut, hud.Jump}, Case{"kick", hud.Kicktut, hud.speedometerButton},
          Case{"pop", hud.Kicktut, hud.Pop}}) {
        SCOPED_TRACE(c.name);
        auto* tutorial = c.hint->getComponent<TutorialHint>();
        // With the hint's other controls switched off, the case's own control is the one on screen
        // when rearm() is called.
        for (const auto& control : tutorial->controls) control->setActive(false);
        c.control->setActive(true);
        tutorial->rearm();  // asked beside its control
        c.control->setActive(false);
        c.hint->setActive(true);
        step();
        EXPECT_FALSE(faceShows(c.hint)) << "no hint for a control that is not on screen";
        c.control->setActive(true);
        step();
        EXPECT_TRUE(faceShows(c.hint));
        // Longer than the map's hint lasts in HintsThatNothingCompletesLeaveOnceRead, where it is
        // gone after 7 s, so a hint that left by the clock would be caught here.
        stepSeconds(10.0);
        EXPECT_TRUE(faceShows(c.hint)) << "a hint beside its button waits for the press";
        tap(c.control);
        step();
        EXPECT_FALSE(faceShows(c.hint));
        c.hint->setActive(false);
        c.hint->setActive(true);  // asked again in the same act
        stepSeconds(0.5);
        EXPECT_FALSE(faceShows(c.hint)) << "done once, gone for the act";
    }
}

TEST_F(HudMainTest, TheStickHintLeavesOnTheFirstWalk) {
    HUDScript& hud = startAct(0, 0);  // a fresh store: the first play asks to walk
    EXPECT_TRUE(faceShows(hud.MoveTut));
    EXPECT_TRUE(faceShows(hud.joysticktut));
    const std::string stick = engine::ui::pathOf(*hud.JoyStick);
    ASSERT_TRUE(engine::ui::holdJoystick(scene(), stick, {0.f, 1.f}));
    // A short push is enough: the hints leave because the unicorn walked, not because time has
    // passed.
    stepSeconds(0.2);
    ASSERT_TRUE(engine::ui::releaseJoystick(scene(), stick));
    step();
    EXPECT_FALSE(faceShows(hud.MoveTut));
    EXPECT_FALSE(faceShows(hud.joysticktut));
    EXPECT_TRUE(hud.MoveTut->activeSelf()) << "the tutorial's own steps are untouched";
}

TEST_F(HudMainTest, HintsThatNothingCompletesLeaveOnceRead) {
    store().setInt("CurrentTut", 3);
    HUDScript& hud = startAct(aWalkAct().first, aWalkAct().second);
    EXPECT_TRUE(faceShows(hud.LookPadTut)) << "the look hint of an act after the first";
    // The map itself is switched on first, because a hint does not show while its control is off
    // the screen.
    hud.MiniMap->object().setActive(true);
    hud.MiniMaptut->setActive(true);
    stepSeconds(2.0);
    EXPECT_TRUE(faceShows(hud.MiniMaptut));
    stepSeconds(5.0);
    EXPECT_FALSE(faceShows(hud.MiniMaptut)) << "the map's hint has been read";
    // The look hint was already up when the map's hint was asked for, and 8.5 s have passed since
    // then: 2, then 5, then 1.5.
    stepSeconds(1.5);
    EXPECT_FALSE(faceShows(hud.LookPadTut)) << "the look hint has been read, looked or not";

    // An activity's own words, with no action button on screen, stand alone until read; new
    // words are asked again.
    for (const auto* button : {&hud.speedometerButton, &hud.Pop, &hud.Shoot}) {
        (*button)->setActive(false);
    }
    ActivityContext* context = ActivityContext::of(*hub_->CurrentAct);
    ASSERT_NE(context, nullptr);
    context->showHint("Follow your friend!");
    stepSeconds(2.0);
    EXPECT_TRUE(faceShows(hud.Kicktut));
    stepSeconds(7.0);
    EXPECT_FALSE(faceShows(hud.Kicktut));
    // What has been read is remembered by its words: the same sentence stays away, while the new
    // one below brings the same hint object back.
    context->showHint("Follow your friend!");
    step();
    EXPECT_FALSE(faceShows(hud.Kicktut)) << "the same words once read stay away";
    context->showHint("Look behind everything!");
    step();
    EXPECT_TRUE(faceShows(hud.Kicktut));
}

TEST_F(HudMainTest, AWonActPutsTheControlsAndTheActsPartsAway) {
    HUDScript& hud = startAct(aWalkAct().first, aWalkAct().second);
    EXPECT_TRUE(hud.AllControls->activeSelf());
    hub_->OnlevelComplitionBE();
    hub_->OnlevelComplitionFE();
    EXPECT_FALSE(hud.AllControls->activeSelf());
    EXPECT_FALSE(hud.RightPause->activeSelf());
    EXPECT_FALSE(hud.ObjectiveBG->activeSelf());
    stepSeconds(1.0);  // the celebration
    // Asks activeInHierarchy() and not activeSelf(), so a part also counts as put away when one of
    // its parents was switched off.
    for (const engine::SceneObject* part :
         {&hud.StartActNumber->object(), &hud.EndActNumber->object(), hud.MoveTut.get(),
          hud.MiniMaptut.get(), &hud.waypoint->object(), &hud.MiniMap->object()}) {
        EXPECT_FALSE(part->activeInHierarchy()) << part->name() << " shows over the celebration";
    }
}

TEST_F(HudMainTest, ThePauseButtonAndEscapePauseAndResume) {
    HUDScript& hud = startAct(aWalkAct().first, aWalkAct().second);
    tap(hud.RightPause);
    EXPECT_TRUE(hub_->paused());
    // The game's clock must stand still although frames are still stepped, so the two readings are
    // compared for exact equality.
    const double frozen = time().time();
    stepSeconds(0.5);
    EXPECT_EQ(time().time(), frozen);
    tap(hud.RightPause);
    EXPECT_FALSE(hub_->paused());

    {
        // The braces end the key helper's life right after the one frame it is meant for.
        PressAtNextFrame escape(engine(), engine::Key::Escape);
        step();
    }
    EXPECT_TRUE(hub_->paused());
}

TEST_F(HudMainTest, TheRunButtonSwitchesTheRunningSpeed) {
    HUDScript& hud = startAct(aWalkAct().first, aWalkAct().second);
    auto* character = unicorn().getComponent<engine::ThirdPersonCharacter>();
    ASSERT_NE(character, nullptr);
    tap(hud.RunButton);
    // The run button goes between the two ends of the speed slider: the first tap sets its
    // maximum, the second its minimum.
    EXPECT_FLOAT_EQ(character->runningSpeed, hud.slider->maxValue);
    tap(hud.RunButton);
    EXPECT_FLOAT_EQ(character->runningSpeed, hud.slider->minValue);
}

TEST_F(HudMainTest, TheWaypointLeadsToTheActsDestination) {
    HUDScript& hud = startAct(aWalkAct().first, aWalkAct().second);
    ASSERT_TRUE(hud.waypoint);
    ASSERT_TRUE(hub_->CurrentAct);
    engine::SceneObject* destination = hub_->CurrentAct->child("Destination");
    ASSERT_NE(destination, nullptr);
    EXPECT_TRUE(hud.waypoint->target.refersTo(destination));
    // The map shows the destination (beside the shop stall's marker).
    const auto& targets = hud.MiniMap->targets;
    // The map's list may hold other targets, so only entries for the destination are counted.
    // Exactly one is wanted: none would leave it off the map, two would mean it was added twice.
    EXPECT_EQ(std::count_if(targets.begin(), targets.end(),
                            [destination](const auto& target) {
                                return target.object.refersTo(destination);
                            }),
              1);
}

TEST_F(HudMainTest, TheHealthBarAnswersHits) {
    HUDScript& hud = startAct(aWalkAct().first, aWalkAct().second);
    // Stats is added by the test and needs a step to find the HUD's bar; a hit before that would
    // have no bar to answer it.
    auto& stats = unicorn().addComponent<Stats>();
    step();
    ASSERT_TRUE(stats.Health.refersTo(hud.HealthBar.get())) << "the unicorn took the HUD's bar";
    engine::SceneObject& shot = scene().createObject("Shot");
    shot.setTag("DamageProjectile");
    shot.addComponent<Projectile>().damage = 25.f;
    // The hit is handed straight to Stats, with no flight or physics. Damage of 25 takes a full
    // bar to 0.75, and the second after it gives the bar time to get there.
    stats.collisionEnter(shot);
    stepSeconds(1.0);
    EXPECT_NEAR(hud.HealthBar->fillAmount(), 0.75f, 1e-3f);
}

}  // namespace
}  // namespace starmane::testing
