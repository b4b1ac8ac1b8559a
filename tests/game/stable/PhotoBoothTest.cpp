/*
 * Takes a unicorn through the photo booth of a loaded walk act and checks what entering, posing,
 * picking emotes and leaving change in the act. The fixture loads the act, adds an energy display
 * and finds the booth; the tests then steer the booth by trigger, by direct call or by taps on its
 * controls. Entering is a timed fade, so the tests step 2.6 seconds after walking in before they
 * use the stand. The audio record, the booth's TriggerDone flag and the active flags of cameras
 * and controls are the shared evidence. The last test lets two autoplay strategies do the same
 * trip.
 */
#include "content/stable/PhotoBooth.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/character/ThirdPersonCharacter.h"
#include "engine/core/Scene.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EmotePopup.h"
#include "engine/ui/Minimap.h"
#include "engine/ui/Tap.h"
#include "game/autoplay/AutoplayStrategy.h"
#include "game/level/HUDScript.h"
#include "game/level/WalkAutoplay.h"
#include "game/stable/ForTheBuckStateMachine.h"
#include "game/stable/PhotoBoothArea.h"
#include "game/stable/TestCanvasController.h"
#include "game/state/SoundManager.h"
#include "game/state/UniversalHealthManger.h"
#include "tests/support/GamePlayTest.h"

#include <algorithm>
#include <optional>

namespace starmane {
namespace autoplay {
// A declaration only, so the name, the namespace and the empty parameter list must match the
// definition the linker finds.
StrategyPointer photoBoothAutoplay();
}
namespace {

using engine::Vec3;

class PhotoBoothTest : public testing::GamePlayTest {
  protected:
    // The constructor runs before SetUp, so the audio service is in place when the act loads and
    // its sounds land in the record that neighs() counts.
    PhotoBoothTest() {
        audio = std::make_shared<engine::Audio>(engine());
        engine().services().provide<engine::Audio>(audio);
        engine().addSystem(*audio);
    }
    // The body of this destructor runs before the members and the base fixture go, so the engine
    // and the audio system are both still alive when one is taken out of the other.
    ~PhotoBoothTest() override { engine().removeSystem(*audio); }

    void SetUp() override {
        hub = &loadWalkAct();
        // The header's energy display, as the menus put it over an act.
        energy = &scene().createObject("Energy").addComponent<UniversalHealthManger>();
        step();
        booth = scene().findComponent<PhotoBoothArea>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use the booth
        // without checking it again.
        ASSERT_NE(booth, nullptr);
        // The tests rely on exactly four cameras: 2 and 3 are valid choices, while 7 and -1 lie
        // outside the list.
        ASSERT_EQ(booth->Cams.size(), 4u);
    }

    engine::SceneObject& unicorn() { return *hub->currentPlayer; }

    // The unicorn walks into the booth's trigger, as the player steers it there.
    void walkIn() {
        unicorn().transform().setPosition(booth->object().transform().position() +
                                          Vec3(0.f, 0.3f, 0.f));
        step(3);
    }

    // Gives the index of the active booth camera, or nothing when all are off. The expectation
    // inside asks whether a camera was already found, not what its index is, so camera 0 counts
    // too.
    std::optional<int> shownCamera() const {
        std::optional<int> shown;
        for (std::size_t i = 0; i < booth->Cams.size(); ++i) {
            if (booth->Cams[i]->activeSelf()) {
                EXPECT_FALSE(shown) << "two booth cameras are shown";
                shown = static_cast<int>(i);
            }
        }
        return shown;
    }

    bool controlsShown() const { return booth->ScreenControls->activeSelf(); }
    bool characterMoves() {
        return unicorn().getComponent<engine::ThirdPersonCharacter>()->enabled();
    }
    HUDScript& hud() { return *hub->HUD; }

    // The neigh's plays, by the clip and pitch the sound manager plays it with.
    std::size_t neighs() const {
        // The sound is looked up by its exact name, trailing space included, and then matched in
        // the play record by clip and pitch. An unknown name gives 0. The record runs from the
        // start of the test, so a later play has to be compared with an earlier count.
        const SoundManager* sounds = SoundManager::instance.get();
        const auto neigh =
            std::find_if(sounds->sounds.begin(), sounds->sounds.end(),
                         [](const Sound& sound) { return sound.name == "happyhorsevoice "; });
        if (neigh == sounds->sounds.end()) return 0;
        return static_cast<std::size_t>(std::count_if(
            audio->played().begin(), audio->played().end(), [&](const engine::PlayRecord& r) {
                return r.clip == neigh->clip && r.pitch == neigh->pitch;
            }));
    }

    std::shared_ptr<engine::Audio> audio;
    GameManagerScript* hub = nullptr;
    UniversalHealthManger* energy = nullptr;
    PhotoBoothArea* booth = nullptr;
};

TEST_F(PhotoBoothTest, EnteringFadesToTheStandWithTheFirstCameraAndTheBoothsControls) {
    walkIn();
    ASSERT_TRUE(booth->TriggerDone);
    EXPECT_EQ(unicorn().getComponent<engine::Animator>()->currentState(), "For_the_buck");
    EXPECT_EQ(neighs(), 1u);
    EXPECT_TRUE(hub->pauseLock);
    EXPECT_FALSE(hud().AllControls->activeSelf());
    EXPECT_FALSE(hud().MiniMap->object().activeSelf());
    EXPECT_FALSE(booth->object().transform().children().front()->activeSelf()) << "the marker";

    // Still outside the stand while the screen fades.
    stepSeconds(1.9);
    EXPECT_FALSE(controlsShown());
    EXPECT_EQ(shownCamera(), std::nullopt);

    // Together with the 1.9 seconds above this makes 2.6, the wait the other tests use to be sure
    // of standing inside.
    stepSeconds(0.7);
    EXPECT_TRUE(booth->inside());
    EXPECT_TRUE(controlsShown());
    EXPECT_EQ(shownCamera(), 0);
    EXPECT_EQ(booth->camnum, 0);
    const engine::Transform& stand = booth->StandingSpot->transform();
    EXPECT_LT(glm::length(unicorn().transform().position() - stand.position()), 1e-3f);
    EXPECT_FALSE(hud().RightPause->activeSelf());
    EXPECT_FALSE(energy->object().activeSelf());
    EXPECT_FALSE(characterMoves()) << "the body is held on the stand";

    // Held there: no gravity, no stick.
    stepSeconds(1.0);
    EXPECT_LT(glm::length(unicorn().transform().position() - stand.position()), 1e-3f);
}

TEST_F(PhotoBoothTest, EnteringAgainWhileInsideDoesNothing) {
    walkIn();
    stepSeconds(2.6);
    // Entering shows camera 0 and neighs once. With camera 2 chosen first, an entry that started
    // over would show up as the wrong camera or as a second neigh.
    booth->ChangeCamAngle(2);
    booth->triggerEnter(unicorn());
    stepSeconds(3.0);
    EXPECT_EQ(shownCamera(), 2);
    EXPECT_TRUE(controlsShown());
    EXPECT_EQ(neighs(), 1u);
}

TEST_F(PhotoBoothTest, LeavingGivesTheActBackAndPutsTheUnicornAtTheExit) {
    walkIn();
    stepSeconds(2.6);
    booth->ExitPhotoBooth();
    booth->ExitPhotoBooth();  // a second press on the way out changes nothing
    stepSeconds(1.02);
    EXPECT_FALSE(booth->TriggerDone);
    EXPECT_FALSE(hub->pauseLock);
    EXPECT_TRUE(hud().AllControls->activeSelf());
    EXPECT_TRUE(hud().MiniMap->object().activeSelf());
    EXPECT_TRUE(hud().RightPause->activeSelf());
    EXPECT_TRUE(energy->object().activeSelf());
    EXPECT_TRUE(characterMoves());
    EXPECT_TRUE(unicorn().getComponent<engine::ThirdPersonCharacter>()->inputEnabled);
    EXPECT_FALSE(controlsShown());
    EXPECT_EQ(shownCamera(), std::nullopt);
    EXPECT_TRUE(booth->object().transform().children().front()->activeSelf()) << "the marker";
    const Vec3 exit = booth->EndSpot->transform().position();
    const Vec3 at = unicorn().transform().position();
    // Set down there; the sloping ground may nudge its feet a little as it lands.
    EXPECT_LT(glm::length(engine::Vec2(at.x - exit.x, at.z - exit.z)), 0.15f);
    const float turned = engine::angleBetween(unicorn().transform().rotation(),
                                              booth->StandingSpot->transform().rotation());
    EXPECT_LT(turned, 1.f);
    // Outside the trigger: the unicorn does not walk straight back in.
    stepSeconds(1.5);
    EXPECT_FALSE(booth->TriggerDone);
}

// Whatever camera the last visit showed, leaving hides the one that is showing.
TEST_F(PhotoBoothTest, LeavingHidesTheCameraShownOnEveryVisit) {
    struct Visit {
        std::optional<int> cameraChosen;
        int shownInside;
    };
    // The order matters, since each visit starts from what the last one left. The second row
    // follows a visit that ended on camera 2 and still expects 0, and the out-of-range choices 7
    // and -1 must also leave camera 0 showing.
    const Visit visits[] = {{2, 2}, {std::nullopt, 0}, {3, 3}, {7, 0}, {-1, 0}};
    for (const Visit& visit : visits) {
        walkIn();
        stepSeconds(2.6);
        if (visit.cameraChosen) booth->ChangeCamAngle(*visit.cameraChosen);
        // In the failure message -99 means that no camera was chosen, because -1 is a real choice
        // in this table.
        EXPECT_EQ(shownCamera(), visit.shownInside) << visit.cameraChosen.value_or(-99);
        booth->ExitPhotoBooth();
        stepSeconds(1.6);
        EXPECT_EQ(shownCamera(), std::nullopt) << visit.cameraChosen.value_or(-99);
    }
}

TEST_F(PhotoBoothTest, ThePoseRearsTheUnicornUpAndItsWingsFlapWhileItPlays) {
    walkIn();
    stepSeconds(2.6);
    engine::Animator& body = *unicorn().getComponent<engine::Animator>();
    engine::Animator* wings = ForTheBuckStateMachine::wingsOf(unicorn());
    ASSERT_NE(wings, nullptr);
    // The pose of the way in has settled.
    stepSeconds(4.0);
    EXPECT_NE(body.currentState(), "For_the_buck");
    EXPECT_FALSE(wings->getBool("Jump"));
    // The way in has already neighed, so the button's neigh is measured as one more than this
    // count.
    const std::size_t before = neighs();

    ASSERT_TRUE(engine::ui::tapPath(scene(), "PhotoBoothControls/BoothPose"));
    step(2);
    EXPECT_EQ(body.currentState(), "For_the_buck");
    EXPECT_EQ(neighs(), before + 1);
    EXPECT_TRUE(wings->getBool("Jump"));
    stepSeconds(0.5);
    EXPECT_EQ(wings->currentState(), "Flap");
    stepSeconds(4.0);
    EXPECT_NE(body.currentState(), "For_the_buck");
    EXPECT_FALSE(wings->getBool("Jump"));
}

TEST_F(PhotoBoothTest, ThePickerListsThePopupsEmotesAndShowsAndClosesTheChosenOne) {
    walkIn();
    stepSeconds(2.6);
    auto* picker = scene().findComponent<TestCanvasController>();
    ASSERT_NE(picker, nullptr);
    const engine::ui::EmotePopup& popup = *picker->emote;
    // The options keep the order of the popup's names, which is why tapping Item3 must show
    // names()[3]. The size check below makes sure that index exists.
    EXPECT_EQ(picker->emotesDropdown->options, popup.names());
    ASSERT_GE(popup.names().size(), 6u);

    ASSERT_TRUE(engine::ui::tapPath(scene(), "PhotoBoothControls/EmotePicker/EmotesDropdown"));
    step();
    ASSERT_TRUE(engine::ui::tapPath(scene(), "PhotoBoothControls/List/Item3"));
    step();
    ASSERT_TRUE(engine::ui::tapPath(scene(), "PhotoBoothControls/EmotePicker/ShowEmote"));
    step();
    EXPECT_EQ(popup.shown(), popup.names()[3]);
    EXPECT_TRUE(popup.picture->object().activeSelf());
    ASSERT_TRUE(engine::ui::tapPath(scene(), "PhotoBoothControls/EmotePicker/HideEmote"));
    step();
    EXPECT_EQ(popup.shown(), "");
    EXPECT_FALSE(popup.picture->object().activeSelf());
}

// The bot's walk takes it into the booth (as a player may steer there): the booth's strategy takes
// over, presses the exit, and the walk goes on with its controls back.
TEST_F(PhotoBoothTest, TheBotThatFindsItselfInABoothLeavesByItsExit) {
    autoplay::WalkAutoplay walk("to the booth",
                                [this](engine::Scene&) { return booth->StandingSpot.get(); });
    autoplay::StrategyPointer leave = autoplay::photoBoothAutoplay();
    bool entered = false;
    bool left = false;
    // At a sixtieth of a second each, 60 * 40 = 2400 frames give the bot 40 seconds for the whole
    // trip.
    for (int frame = 0; frame < 60 * 40 && !left; ++frame) {
        const float seconds = 1.f / 60.f;
        // The leaving strategy is asked first, and the walk is stopped before it acts, so the two
        // do not steer in the same frame. Once entered is set the walk gets no more turns and
        // cannot lead the unicorn back in.
        if (leave->applies(scene())) {
            walk.stop(scene());
            leave->act(scene(), seconds);
        } else if (!booth->TriggerDone && !entered && walk.applies(scene())) {
            walk.act(scene(), seconds);
        }
        entered = entered || booth->TriggerDone;
        // TriggerDone is also false before the booth is reached, so leaving counts only after an
        // entry has been seen; otherwise the loop would end on its first frame.
        left = entered && !booth->TriggerDone;
        step();
    }
    walk.stop(scene());
    ASSERT_TRUE(entered) << "the walk reached the booth";
    ASSERT_TRUE(left) << "the bot left the booth";
    EXPECT_FALSE(hub->pauseLock);
    EXPECT_TRUE(hud().AllControls->activeSelf());
    EXPECT_TRUE(unicorn().getComponent<engine::ThirdPersonCharacter>()->inputEnabled);
    EXPECT_FALSE(leave->applies(scene()));
}

}  // namespace
}  // namespace starmane
