/*
 * Plays the run level through its events: feathers, hurdles, gems, camera gates, water and the two
 * endings. The fixture puts a track, the controls, a flying manager and a checkpoint manager into
 * the scene, then adds the runner and steps once. Tests call the trigger and collision methods by
 * hand, so the objects involved need only a tag and a position. Counts live on the track and the
 * multiplier on the flying manager, and both outlast a runner that is replaced. Movement is
 * checked after stepping, with capped loops where the time needed is not fixed.
 */
#include "game/unicorn/PlayerController.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/level/SpwanPointManager.h"
#include "game/unicorn/RunCompanions.h"
#include "game/unicorn/RunTrack.h"
#include "tests/support/SceneTest.h"

#include <cmath>
#include <string>

using starmane::CameraController;
using starmane::DrowningControls;
using starmane::FeatherTaking;
using starmane::FlyingManager;
using starmane::PlayerController;
using starmane::RunControls;
using starmane::RunTrack;

namespace {

// The run level as the runner sees it, counting what it is asked to do.
class CountingTrack : public RunTrack {
  public:
    int featherShows = 0;
    int featherHides = 0;
    int respawns = 0;
    int gemTexts = 0;

    // The overrides only count, so no feather icon, gem text or new runner comes from these calls,
    // and a test sees exactly how often each was asked for.
    void ActiveFeather() override { ++featherShows; }
    void InActiveFeather() override { ++featherHides; }
    void InstantiatePlayerAgain() override { ++respawns; }
    void UpdateGemText() override { ++gemTexts; }
};

class PlayerControllerTest : public starmane::testing::SceneTest {
  protected:
    PlayerControllerTest() {
        track = &scene().createObject("RunLevel").addComponent<CountingTrack>();
        engine::SceneObject& panel = scene().createObject("Controls");
        controls = &panel.addComponent<RunControls>();
        coinText =
            &scene().createObject("MultiplyCoinText", &panel).addComponent<engine::ui::Text>();
        controls->MultiplyCoinText = engine::handleTo(*coinText);
        moveButton = &scene().createObject("MoveButton", &panel);
        controls->MoveButton = moveButton->handle();
        flying = &scene().createObject("FlyingManager").addComponent<FlyingManager>();
        checkpoints =
            &scene().createObject("SpawnPoints").addComponent<starmane::SpwanPointManager>();
        // The runner is handed no references to the objects above, so it is made last and gets its
        // first step with all of them already in the scene.
        runner = &makeRunner(kStart);
        step();
    }

    // Replaces the current runner and updates the fixture's pointer, so references to the earlier
    // one must not be used afterwards. On the first call the pointer is still null and there is
    // nothing to destroy.
    PlayerController& makeRunner(const engine::Vec3& at) {
        if (runner) scene().destroy(runner->object());
        engine::SceneObject& unicorn = scene().createObject("Runner");
        unicorn.setTag("Player");
        unicorn.transform().setPosition(at);
        runner = &unicorn.addComponent<PlayerController>();
        return *runner;
    }

    // Makes a bare object without a collider. That is enough because the tests report contacts
    // themselves, and it keeps physics from adding contacts of its own.
    engine::SceneObject& tagged(const std::string& name, const std::string& tag,
                                const engine::Vec3& at = engine::Vec3(0.f)) {
        engine::SceneObject& made = scene().createObject(name);
        made.setTag(tag);
        made.transform().setPosition(at);
        return made;
    }

    void takeFeather() {
        // Each call makes a new feather, so FFFF means four separate pickups. The caller has to
        // step afterwards for the used one to go.
        engine::SceneObject& feather = tagged("Feather", "Feather");
        auto& pickup = feather.addComponent<FeatherTaking>();
        pickup.triggerEnter(runner->object());
        pickup.triggerEnter(runner->object());  // a second contact before it is gone
    }

    // Steps until the runner is back where the hurdle sent it.
    void finishReturning() {
        // The cap keeps a runner that never arrives from hanging the test, and the checks that
        // follow then fail.
        for (int i = 0; i < 600 && runner->ReturnToSpwanPoint; ++i) step();
    }

    static constexpr engine::Vec3 kStart{0.f, 0.f, 0.f};
    CountingTrack* track = nullptr;
    RunControls* controls = nullptr;
    engine::ui::Text* coinText = nullptr;
    engine::SceneObject* moveButton = nullptr;
    FlyingManager* flying = nullptr;
    starmane::SpwanPointManager* checkpoints = nullptr;
    PlayerController* runner = nullptr;
};

TEST_F(PlayerControllerTest, FeathersAndHurdlesMoveTheCountsAndTheMultiplier) {
    struct Case {
        const char* events;  // F: a feather, H: a hurdle (and the way back)
        int feathers, index, shows, hides;
    };
    // Each case starts with no feathers and index 1. A feather raises both, a hurdle lowers both,
    // and neither drops below 0. FHF takes the feathers 1, 0, 1 and the index 2, 1, 2. The fifth
    // feather still counts but shows no icon, so FFFFF has four shows. A hurdle asks to hide an
    // icon even when there are no feathers.
    const Case cases[] = {
        {"", 0, 1, 0, 0},      {"F", 1, 2, 1, 0},   {"FFFF", 4, 5, 4, 0},
        {"FFFFF", 5, 6, 4, 0}, {"H", 0, 0, 0, 1},   {"HH", 0, 0, 0, 2},
        {"FFH", 1, 2, 2, 1},   {"FHF", 1, 2, 2, 1}, {"FFFFFH", 4, 5, 4, 1},
    };
    engine::SceneObject& hurdle = tagged("Hurdle", "Hurdle", {0.f, 0.f, -5.f});
    for (const Case& c : cases) {
        // One runner serves all the cases, so every count a case checks is reset here, with the
        // index going back to 1 and not 0.
        track->feathercount = 0;
        track->featherShows = track->featherHides = 0;
        flying->index = 1;
        runner->collisionCount = 0;
        int hurdles = 0;
        for (const char* e = c.events; *e; ++e) {
            if (*e == 'F') {
                takeFeather();
            } else {
                // The two contacts are one hurdle: while the runner is being sent back, further
                // contacts must not cost another feather or raise collisionCount.
                runner->collisionEnter(hurdle);
                runner->collisionEnter(hurdle);  // still touching it on the way back
                ++hurdles;
                finishReturning();
            }
            step();
        }
        EXPECT_EQ(track->feathercount, c.feathers) << c.events;
        EXPECT_EQ(flying->index, c.index) << c.events;
        EXPECT_EQ(track->featherShows, c.shows) << c.events;
        EXPECT_EQ(track->featherHides, c.hides) << c.events;
        EXPECT_EQ(runner->collisionCount, hurdles) << c.events;
    }
}

TEST_F(PlayerControllerTest, AHurdleSendsTheRunnerToTheLastCheckpointOrElseToItsStart) {
    engine::SceneObject& hurdle = tagged("Hurdle", "Hurdle");
    engine::SceneObject& checkpoint = tagged("CheckPoint", "Untagged", {2.f, 0.f, -6.f});
    // The first pass leaves the checkpoint empty, so the runner goes back to where it was created.
    // It is also standing there when the second pass begins.
    for (const bool passedCheckpoint : {false, true}) {
        checkpoints->CheckPoint = passedCheckpoint ? checkpoint.handle() : nullptr;
        runner->up();
        stepSeconds(1.0);
        // Forward is towards negative z, so having run further means a smaller z.
        ASSERT_LT(runner->transform().position().z, -7.f) << "ran forward";
        runner->collisionEnter(hurdle);
        EXPECT_FALSE(runner->isrun);
        EXPECT_FALSE(moveButton->activeSelf()) << "no running while sent back";
        // Pressing the run button during the return must do nothing, or the runner would run away
        // from the spot it is being sent to.
        runner->up();
        EXPECT_FALSE(runner->isrun) << "the run button waits for the way back";
        stepSeconds(2.0);
        const engine::Vec3 expected = passedCheckpoint ? checkpoint.transform().position() : kStart;
        EXPECT_LT(glm::distance(runner->transform().position(), expected), 0.1f)
            << passedCheckpoint;
        EXPECT_FALSE(runner->ReturnToSpwanPoint);
        // The move button comes back only once the return is over, which is what lets the player
        // run again.
        EXPECT_TRUE(moveButton->activeSelf());
    }
}

TEST_F(PlayerControllerTest, RunsForwardWhileHeldAndSlidesAgainstTheDrag) {
    // Speed 8 for one second gives 8 m along negative z. The tolerance leaves room for the frames
    // at either end.
    runner->Speed = 8.f;
    runner->InputSpeed = 1.f;
    runner->up();
    stepSeconds(1.0);
    EXPECT_NEAR(runner->transform().position().z, -8.f, 0.3f);
    EXPECT_NEAR(runner->transform().position().x, 0.f, 1e-4f);

    // Ten pixels at InputSpeed 1 over a 0.02 s step move the runner 0.2 m to x = -0.2. If the drag
    // were not used up, the second step could add another 0.2 m.
    runner->draging(10.f);  // ten pixels to the right in one frame
    step(2);                // a frame may fall between two physics steps
    EXPECT_NEAR(runner->transform().position().x, -10.f * runner->InputSpeed * 0.02f, 1e-4f)
        << "slides opposite to the drag, once per drag";

    runner->stop();
    // The positions are compared exactly, because a stopped runner must not glide on even
    // slightly.
    const engine::Vec3 stopped = runner->transform().position();
    stepSeconds(0.5);
    EXPECT_EQ(runner->transform().position(), stopped);
}

TEST_F(PlayerControllerTest, AGemCountsOnce) {
    engine::SceneObject& gem = tagged("Gem", "Gem", {0.f, 0.f, -2.f});
    // The gem is switched off and not destroyed, so it can still be inspected here. The second
    // contact must change neither the count nor the text.
    runner->triggerEnter(gem);
    runner->triggerEnter(gem);
    EXPECT_EQ(track->GemCount, 1);
    EXPECT_EQ(track->gemTexts, 1);
    EXPECT_FALSE(gem.activeSelf());
}

TEST_F(PlayerControllerTest, TheRunEndingOpensTheChestAndOffersDoubleTheGems) {
    engine::SceneObject& chest = tagged("ChestBox", "Untagged", {0.f, 0.f, -30.f});
    engine::SceneObject& panel = tagged("GemCounterPanel", "Untagged");
    panel.setActive(false);
    track->GemCounterPanel = panel.handle();
    runner->ChestBox = chest.handle();
    // From z = -20 the runner goes on towards the chest at -30 and is expected to stop about 2.3 m
    // short of it, at -27.7.
    runner->transform().setPosition({0.f, 0.f, -20.f});
    track->GemCount = 13;
    engine::SceneObject& finish = tagged("EndingPoint", "EndingPoint");
    runner->triggerEnter(finish);
    // The finish is reported twice, and the ending must still run as one: 13 gems give 26, not 52.
    runner->triggerEnter(finish);
    EXPECT_TRUE(runner->isEnding);
    EXPECT_FALSE(moveButton->activeSelf());
    stepSeconds(10.0);
    EXPECT_LT(glm::distance(runner->transform().position(), engine::Vec3(0.f, 0.f, -27.7f)), 0.5f);
    EXPECT_EQ(coinText->text, "26");
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_TRUE(runner->celebrated());
}

TEST_F(PlayerControllerTest, TheHurdleEndingFliesToTheSpotTheFeathersEarnedAndPaysTheMultiplier) {
    for (int i = 0; i < 5; ++i) {
        // The spots lie 10 m apart, from z = -40 for the first to z = -80 for the fifth.
        flying->positions.push_back(
            tagged("Spot" + std::to_string(i), "Untagged", {0.f, 0.f, -40.f - 10.f * i}).handle());
    }
    engine::SceneObject& chest = tagged("ChestBox", "Untagged", {0.f, 0.f, -30.f});
    // In these cases the landing spot is one below the index, held within 0 to 4, and the roll
    // ends two spots further on, also held at 4. Index 3 lands on 2 and rolls to 4, index 4 lands
    // on 3 and rolls to 4, and index 0 lands on 0 and rolls to 2.
    struct Case {
        int index, landing, rolling;
    };
    // Multipliers past the last spot land and roll on the last one.
    for (const Case& c :
         {Case{0, 0, 2}, Case{1, 0, 2}, Case{3, 2, 4}, Case{4, 3, 4}, Case{9, 4, 4}}) {
        // A new runner for each case keeps isRolling and celebrated from being left set by the
        // flight before.
        PlayerController& flyer = makeRunner({0.f, 0.f, -20.f});
        flyer.SelectLevel = PlayerController::level::Hurdle;
        flyer.ChestBox = chest.handle();
        flying->index = c.index;
        track->GemCount = 10;
        step();
        flyer.triggerEnter(tagged("EndingPoint", "EndingPoint"));
        // The text first shows the multiplier itself and is replaced by the payout at the end. The
        // payout uses the index unclamped, so index 9 with 10 gems pays 90 although the flight
        // ends on the last spot.
        EXPECT_EQ(coinText->text, "X" + std::to_string(c.index));
        // The walk and the flight take a different time for each spot, so the loop waits for the
        // state to change, with a cap against hanging.
        for (int i = 0; i < 1200 && !flyer.isRolling; ++i) step();
        ASSERT_TRUE(flyer.isRolling) << c.index;
        // The flight ends 4 m above the spot, and the roll starts from there.
        const engine::Vec3 landing =
            flying->positions[static_cast<std::size_t>(c.landing)]->transform().position();
        EXPECT_LT(
            glm::distance(flyer.transform().position(), landing + engine::Vec3(0.f, 4.f, 0.f)),
            0.05f)
            << c.index;
        for (int i = 0; i < 1200 && !flyer.celebrated(); ++i) step();
        EXPECT_TRUE(flyer.celebrated()) << c.index;
        const float rolling =
            flying->positions[static_cast<std::size_t>(c.rolling)]->transform().position().z;
        EXPECT_NEAR(flyer.transform().position().z, rolling, 0.5f) << c.index;
        EXPECT_EQ(coinText->text, std::to_string(c.index * 10)) << c.index;
    }
}

TEST_F(PlayerControllerTest, AFlightAtAnAngleWithoutAnArcLandsAtOnceWithoutNaNs) {
    flying->positions.push_back(tagged("Spot", "Untagged", {0.f, 0.f, -40.f}).handle());
    runner->SelectLevel = PlayerController::level::Hurdle;
    // At 90 degrees the horizontal speed is zero, so no arc can cover the distance and launchFor
    // gives no launch. The runner must then be put straight at the landing point, 4 m above the
    // spot, without dividing by that zero.
    runner->firingAngle = 90.f;
    runner->transform().setPosition({0.f, 0.f, -30.f});
    runner->triggerEnter(tagged("EndingPoint", "EndingPoint"));
    for (int i = 0; i < 600 && !runner->isRolling; ++i) step();
    ASSERT_TRUE(runner->isRolling);
    const engine::Vec3 at = runner->transform().position();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    EXPECT_LT(glm::distance(at, engine::Vec3(0.f, 4.f, -40.f)), 1e-3f);
}

// An empty course gives null, which callers have to expect. With a single spot, any index,
// negative or too large, must come back to that spot.
TEST_F(PlayerControllerTest, LandingSpotsAreClampedToTheCourse) {
    EXPECT_EQ(flying->landingSpot(), nullptr) << "no spots";
    EXPECT_EQ(flying->rollingSpot(), nullptr);
    engine::SceneObject& only = tagged("Spot", "Untagged");
    flying->positions.push_back(only.handle());
    for (const int index : {-3, 0, 1, 2, 7}) {
        flying->index = index;
        EXPECT_EQ(flying->landingSpot(), &only) << index;
        EXPECT_EQ(flying->rollingSpot(), &only) << index;
    }
}

TEST_F(PlayerControllerTest, CameraGatesSwitchTheSideCameras) {
    engine::SceneObject& right = tagged("RightCam", "Untagged");
    engine::SceneObject& left = tagged("LeftCam", "Untagged");
    using Cams = CameraController::Cams;
    using Option = CameraController::Option;
    struct Case {
        Cams cam;
        Option option;
        bool rightSet, leftSet;
        bool rightShown, leftShown;
    };
    // Switching one side on also hides the other, and switching a side off leaves both hidden. In
    // the last case the chosen camera is missing, so the gate must leave the left one as it was.
    const Case cases[] = {
        {Cams::Left, Option::On, true, true, false, true},
        {Cams::Left, Option::Off, true, true, false, false},
        {Cams::Right, Option::On, true, true, true, false},
        {Cams::Right, Option::Off, true, true, false, false},
        {Cams::Right, Option::On, false, true, true, true},  // the chosen camera is missing
    };
    auto& gate = tagged("Gate", "Untagged").addComponent<CameraController>();
    for (const Case& c : cases) {
        // Both cameras start shown, so a hidden one at the end was switched off by the gate.
        right.setActive(true);
        left.setActive(true);
        runner->RightCam = c.rightSet ? right.handle() : nullptr;
        runner->LeftCam = c.leftSet ? left.handle() : nullptr;
        gate.SelectCam = c.cam;
        gate.SelectOption = c.option;
        gate.triggerEnter(runner->object());
        EXPECT_EQ(right.activeSelf(), c.rightShown);
        EXPECT_EQ(left.activeSelf(), c.leftShown);
    }
}

TEST_F(PlayerControllerTest, WaterTakesTheRunnerOnceAndTheTrackBringsItBack) {
    auto& water = tagged("Water", "Untagged").addComponent<DrowningControls>();
    // The handle can still be asked about the runner after the water has destroyed it, which the
    // raw pointer cannot.
    const auto unicorn = runner->object().handle();
    water.triggerEnter(runner->object());
    water.triggerEnter(runner->object());
    step();
    EXPECT_FALSE(unicorn);
    // The track here only counts the request, so no new runner appears and two contacts must show
    // up as one respawn.
    EXPECT_EQ(track->respawns, 1);

    // The start point is the fallback, and a checkpoint takes its place as soon as the manager
    // holds one.
    track->PlayerStartPoint = {1.f, 0.f, 2.f};
    EXPECT_EQ(track->respawnPoint(), track->PlayerStartPoint) << "no checkpoint passed yet";
    engine::SceneObject& checkpoint = tagged("CheckPoint", "Untagged", {3.f, 0.f, -9.f});
    checkpoints->CheckPoint = checkpoint.handle();
    EXPECT_EQ(track->respawnPoint(), checkpoint.transform().position());
}

}  // namespace
