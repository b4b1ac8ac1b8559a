/*
 * Moves the runner through a side run, from the first tap to the final celebration. Button and
 * drag calls only set flags and gather pixels; physicsStep turns those into movement, while frame
 * drives the scripted phases: going back to a checkpoint, running to the chest, taking off and
 * rolling. Collisions and triggers switch between phases, and reachEnding splits the finish in
 * two: the hurdle level flies, rolls and celebrates, other levels open the chest. Timed parts run
 * as sequences beside these phases. RunTrack, RunControls and FlyingManager are optional and
 * looked up through their instance slots.
 */
#include "game/unicorn/PlayerController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"
#include "game/analytics/OrvoAnalysisManager.h"
#include "game/level/GameManagerScript.h"
#include "game/state/PickupSounds.h"
#include "game/unicorn/Flight.h"
#include "game/unicorn/RunCompanions.h"
#include "game/unicorn/RunTrack.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace starmane {
namespace {

using engine::ui::setText;

using engine::Vec3;

Vec3 moveTowards(const Vec3& from, const Vec3& to, float most) {
    // Returns the goal itself once it is within reach; the tiny-length test also keeps a zero
    // distance from being divided by. From z 0 towards z -1 with a limit of 0.2, the result is z
    // -0.2.
    const Vec3 left = to - from;
    const float length = glm::length(left);
    return length <= most || length < 1e-6f ? to : from + left / length * most;
}

void setActivatedMenu(UnicornMenus menu) {
    if (auto* analytics = OrvoAnalysisManager::Instance()) analytics->Activated_Menu = menu;
}

constexpr float kChestApproach = 2.3f;  // the runner stops this far in front of the chest
constexpr float kFlightTakeOff = 5.f;   // the hurdle level's flight starts this near the chest
constexpr float kAtChest = 0.5f;
constexpr float kAtCheckpoint = 0.1f;
constexpr float kAtRollingSpot = 0.5f;
constexpr float kAimAbove = 4.f;  // the flight aims this high above its landing spot

}  // namespace

void PlayerController::created() {
    instance.replace(*this);
    // References that are already set are kept; only empty ones are looked up. The animator may
    // sit on a child, the body must be on this object.
    if (!anim) {
        if (auto* animator = object().getComponentInChildren<engine::Animator>()) {
            anim = engine::handleTo(*animator);
        }
    }
    if (!rb) {
        if (auto* body = object().getComponent<engine::RigidBody>()) rb = engine::handleTo(*body);
    }
}

void PlayerController::started() {
    // The place to return to while no checkpoint is available.
    start_ = transform().position();
    if (RunTrack* track = RunTrack::instance.get(); track && !ChestBox) ChestBox = track->ChestBox;
}

engine::SceneObject* PlayerController::moveButton() const {
    // The runner's own button wins over the one in RunControls; the result is null when neither is
    // there, so callers must check.
    if (MoveButton) return MoveButton.get();
    const RunControls* controls = RunControls::instance.get();
    return controls ? controls->MoveButton.get() : nullptr;
}

void PlayerController::show(const engine::Handle<engine::SceneObject>& target, bool visible) {
    if (engine::SceneObject* shown = target.get()) shown->setActive(visible);
}

void PlayerController::setAnimatorBool(const char* name, bool value) {
    engine::Animator* animator = anim.get();
    // Animators differ in their parameters, so a name this one lacks is skipped, and callers can
    // set any state without asking first.
    if (animator && animator->hasParameter(name)) animator->setBool(name, value);
}

void PlayerController::up() {
    // The run button is gone after the finish and while the runner is sent back.
    if (endingReached_ || ReturnToSpwanPoint) return;
    if (RunTrack* track = RunTrack::instance.get()) {
        show(track->Tutorial, false);
        show(track->TapTutorial, false);
    }
    setAnimatorBool("run", true);
    isrun = true;
}

void PlayerController::stop() {
    if (RunTrack* track = RunTrack::instance.get(); track && track->Tutorial) {
        show(track->TapTutorial, true);
    }
    isrun = false;
    isdragging = false;
    // Pixels not yet applied are dropped, or they would shift the runner at the start of the next
    // drag.
    pendingDrag_ = 0.f;
    if (engine::RigidBody* body = rb.get()) body->setVelocity(Vec3(0.f));
    setAnimatorBool("run", false);
}

void PlayerController::draging(float pixels) {
    isdragging = true;
    // Several drags may arrive between two physics steps, so they add up here until physicsStep
    // uses them.
    pendingDrag_ += pixels;
}

engine::Vec3 PlayerController::returnPoint() const {
    const RunTrack* track = RunTrack::instance.get();
    const engine::SceneObject* checkpoint = track ? track->checkPoint() : nullptr;
    return checkpoint ? checkpoint->transform().position() : start_;
}

engine::SceneObject* PlayerController::landingSpot() const {
    const FlyingManager* flying = FlyingManager::instance.get();
    return flying ? flying->landingSpot() : nullptr;
}

engine::SceneObject* PlayerController::rollingSpot() const {
    const FlyingManager* flying = FlyingManager::instance.get();
    return flying ? flying->rollingSpot() : nullptr;
}

void PlayerController::physicsStep() {
    const float seconds = engine().time().delta();
    Vec3 position = transform().position();
    if (isdragging) {
        const engine::Input* input = engine().service<engine::Input>();
        const float pixels = pendingDrag_ + (input ? input->lookDelta().x : 0.f);
        // Positive pixels move the runner towards negative x. With 10 pixels, an InputSpeed of 0.5
        // and a step of 0.02 s, the shift is -0.1; the same amount is passed as the limit, so the
        // whole shift is made.
        const float sideways = -pixels * InputSpeed * seconds;
        position = moveTowards(position, position + Vec3(sideways, 0.f, 0.f), std::abs(sideways));
    }
    // Cleared in every step, dragging or not, so no pixels are applied twice.
    pendingDrag_ = 0.f;
    // Running goes along the world's negative z. The goal is one unit ahead, so a step covers
    // Speed * seconds but at most one unit: a Speed of 10 over 0.02 s gives 0.2.
    if (isrun) position = moveTowards(position, position + Vec3(0.f, 0.f, -1.f), Speed * seconds);
    if (isdragging || isrun) transform().setPosition(position);
    // The gem's dust settles shortly after it rose.
    if (engine::SceneObject* dust = object().scene().find("StarDust(Clone)");
        dust && !starDust_.refersTo(dust)) {
        // Remembering the dust stops later steps from scheduling the same object again during its
        // last half second.
        starDust_ = dust->handle();
        object().scene().destroy(*dust, 0.5);
    }
}

void PlayerController::frame() {
    const float seconds = engine().time().delta();
    // At most one phase runs per frame, and the order matters: a return under way goes first, so
    // an ending reached on the way back waits until the runner has arrived.
    if (ReturnToSpwanPoint) {
        returnToCheckpoint(seconds);
    } else if (isEnding) {
        runToChest(seconds);
    } else if (isFlying) {
        if (SelectLevel == level::Hurdle && FlyingManager::instance) {
            // Cleared before the sequence starts, so only one flight is launched. Until a
            // FlyingManager exists the flag stays set and the test is repeated each frame.
            isFlying = false;
            flight_ = startSequence(flight());
        }
    } else if (isRolling) {
        roll(seconds);
    }
}

void PlayerController::returnToCheckpoint(float seconds) {
    const Vec3 target = returnPoint();
    const Vec3 position = transform().position();
    // Each frame covers a share of what is left: at 0.05 s that is a quarter, so 4 units become 3.
    // The cap of 1 stops a frame longer than 0.2 s from overshooting. Such an approach closes in
    // without quite arriving, hence the kAtCheckpoint tolerance.
    transform().setPosition(glm::mix(position, target, std::min(1.f, 5.f * seconds)));
    if (glm::distance(transform().position(), target) >= kAtCheckpoint) return;
    ReturnToSpwanPoint = false;
    if (engine::SceneObject* button = moveButton()) button->setActive(true);
}

void PlayerController::runToChest(float seconds) {
    setAnimatorBool("run", true);
    // Without a chest the runner is already there.
    float left = 0.f;
    if (const engine::SceneObject* chest = ChestBox.get()) {
        const Vec3 at = chest->transform().position();
        const Vec3 position = transform().position();
        // The runner comes from the higher z side, so the offset is added: a chest at z -50 gives
        // a goal at z -47.7. Keeping the runner's own height leaves the approach level.
        const Vec3 goal{at.x, position.y, at.z + kChestApproach};
        transform().setPosition(glm::mix(position, goal, std::min(1.f, seconds)));
        left = glm::distance(transform().position(), goal);
    }
    if (SelectLevel == level::Hurdle) {
        // The distance is to the goal in front of the chest, not to the chest itself: lined up
        // with it, the runner takes off about 7.3 units away (5 + 2.3).
        if (left >= kFlightTakeOff) return;
        isFlying = true;
        isEnding = false;
        setAnimatorBool("run", false);
        setAnimatorBool("flying", true);
        islanding = false;
        return;
    }
    if (left >= kAtChest) return;
    // Cleared first, so frame does not come back here and start the chest's sequences a second
    // time.
    isEnding = false;
    setAnimatorBool("run", false);
    arriveAtChest();
}

void PlayerController::arriveAtChest() {
    spawnConfetti();
    // These three overlap, each on its own clock. Counted from arrival, the hit lasts until 1.5 s,
    // the chest opens at 0.9 s, the fountain starts at 1.9 s, the celebration runs from 2.0 to 3.5
    // s and the gem panel shows at 4.9 s.
    startSequence(chestOpening(0.9));
    startSequence(hitAnimation());
    startSequence(celebration(2.0));
    makeCurrentPlayer();
}

void PlayerController::roll(float seconds) {
    // reachEnding turned gravity off for the approach and the flight; it is needed again here
    // because the flight ends above the landing spot.
    if (engine::RigidBody* body = rb.get()) body->setUseGravity(true);
    setAnimatorBool("rolling", true);
    float left = 0.f;
    if (const engine::SceneObject* spot = rollingSpot()) {
        Vec3 position = transform().position();
        const float goal = spot->transform().position().z;
        // Only z is eased towards the spot; x and y keep the values they have, which leaves the
        // fall to the body.
        position.z += (goal - position.z) * std::min(1.f, 2.5f * seconds);
        transform().setPosition(position);
        left = std::abs(goal - position.z);
    }
    if (left >= kAtRollingSpot) return;
    isRolling = false;
    setAnimatorBool("rolling", false);
    startSequence(flyingCelebration(1.0));
    makeCurrentPlayer();
}

void PlayerController::makeCurrentPlayer() {
    if (GameManagerScript* hub = GameManagerScript::instance.get()) {
        hub->currentPlayer = object().handle();
    }
}

void PlayerController::spawnConfetti() {
    if (Confetti) {
        object().scene().instantiate(Confetti, transform().position() + Vec3(0.f, 2.f, 0.f),
                                     engine::identityRotation());
    }
    // The confetti is found by its clone name, not through the object just made, so nothing is
    // scheduled if no object has that name.
    destroyLater("ConfettiBlastRainbow(Clone)", 7.0);
}

void PlayerController::destroyLater(const char* name, double seconds) {
    // The search happens now and only the destruction waits; an object of this name created during
    // the delay is not covered.
    if (engine::SceneObject* found = object().scene().find(name)) {
        object().scene().destroy(*found, seconds);
    }
}

engine::Transform& PlayerController::flown() {
    engine::SceneObject* projectile = Projectile.get();
    // With a live projectile the flight moves that object and the runner stays where it is;
    // otherwise the runner itself flies.
    return projectile ? projectile->transform() : transform();
}

void PlayerController::collisionEnter(engine::SceneObject& other) {
    if (other.compareTag("Hurdle")) hitHurdle();
}

void PlayerController::triggerEnter(engine::SceneObject& other) {
    if (other.compareTag("Gem")) {
        takeGem(other);
    } else if (other.compareTag("EndingPoint")) {
        reachEnding();
    }
}

void PlayerController::hitHurdle() {
    // One knock sends the runner back once; touching hurdles on the way back or after the
    // finish costs nothing more.
    if (ReturnToSpwanPoint || endingReached_) return;
    if (pickEffect) {
        object().scene().instantiate(pickEffect, transform().position(),
                                     engine::identityRotation());
    }
    ++collisionCount;
    ReturnToSpwanPoint = true;
    isrun = false;
    isdragging = false;
    if (engine::SceneObject* button = moveButton()) button->setActive(false);
    setAnimatorBool("run", false);
    if (RunTrack* track = RunTrack::instance.get()) {
        track->InActiveFeather();
        // A knock costs one feather, and the count stops at 0.
        track->feathercount = std::max(track->feathercount - 1, 0);
    }
    if (FlyingManager* flying = FlyingManager::instance.get()) {
        // The index is also the multiplier shown at the finish and used for the payout, so a knock
        // lowers the reward too.
        flying->index = std::max(flying->index - 1, 0);
    }
}

void PlayerController::takeGem(engine::SceneObject& gem) {
    if (!gem.activeInHierarchy()) return;  // already picked up
    playPickupSound(PickupKind::Gem);
    if (auto* haptics = engine::Haptics::of(engine())) haptics->impact(engine::Impact::Light);
    if (RunTrack* track = RunTrack::instance.get()) {
        ++track->GemCount;
        track->UpdateGemText();
    }
    if (gemCollectEffect) {
        object().scene().instantiate(gemCollectEffect, gem.transform().position(),
                                     engine::identityRotation());
    }
    destroyLater("StarDust(Clone)", 1.0);
    // This is what the check at the top reads: a second touch of the same gem then counts nothing.
    gem.setActive(false);
}

void PlayerController::reachEnding() {
    if (endingReached_) return;
    // From here on up, hitHurdle and another ending trigger all return early, so the finish cannot
    // be disturbed or started twice.
    endingReached_ = true;
    RunTrack* track = RunTrack::instance.get();
    if (track && track->Tutorial) {
        show(track->Tutorial, false);
        show(track->TapTutorial, false);
        track->UpdateGemText();
    }
    if (engine::RigidBody* body = rb.get()) {
        // The phases after this set the position directly; gravity or leftover speed would pull
        // the body off their path.
        body->setUseGravity(false);
        body->setVelocity(Vec3(0.f));
    }
    isrun = false;
    isdragging = false;
    if (engine::SceneObject* button = moveButton()) button->setActive(false);
    setAnimatorBool("run", false);
    isEnding = true;
    RunControls* controls = RunControls::instance.get();
    if (SelectLevel == level::Hurdle) {
        const FlyingManager* flying = FlyingManager::instance.get();
        if (controls)
            setText(controls->MultiplyCoinText, engine::format("X{}", flying ? flying->index : 0));
        startSequence(switchToFlyingCam());
        // This sequence has no end of its own, so its result is kept in Removefeather.
        Removefeather = startSequence(removeFeathers());
        return;
    }
    show(PlayerCam, false);
    show(LevelEndingCam, true);
    startSequence(closerEndingCam());
}

engine::Sequence PlayerController::switchToFlyingCam() {
    co_await engine::wait(0.5);
    show(PlayerCam, false);
    show(FlyingCam, true);
}

engine::Sequence PlayerController::closerEndingCam() {
    co_await engine::wait(1.5);
    show(LevelEndingCamCloser, true);
}

engine::Sequence PlayerController::removeFeathers() {
    while (true) {
        // The wait comes first, so the first feather goes 3 s after the finish. The track is
        // looked up again each round because it may be gone by then.
        co_await engine::wait(3.0);
        if (RunTrack* track = RunTrack::instance.get()) track->InActiveFeather();
    }
}

engine::Sequence PlayerController::flight() {
    co_await engine::wait(0.1);
    engine::Transform& flying = flown();
    flying.setPosition(transform().position());
    const engine::SceneObject* spot = landingSpot();
    // Without a landing spot the aim is the flyer's own position: the distance is 0 and the flight
    // ends where it began.
    const Vec3 aim =
        spot ? spot->transform().position() + Vec3(0.f, kAimAbove, 0.f) : flying.position();
    const Vec3 toward = aim - flying.position();
    // The arc is drawn in the frame that looks at the aim point; the unicorn only turns to
    // face it across the ground.
    const engine::Quat frame = engine::lookRotation(toward);
    if (glm::length(Vec3(toward.x, 0.f, toward.z)) > 1e-4f) {
        flying.setRotation(engine::lookRotation(Vec3(toward.x, 0.f, toward.z)));
    }
    show(Trial, true);
    // The distance is measured along the slope to the aim point, height included: a level spot 3
    // units ahead is aimed at 4 higher, which makes 5. For a distance of 40 at 45 degrees and a
    // gravity of 10, the launch speed is 20 and the flight lasts about 2.8 s.
    if (const auto launch = launchFor(firingAngle, gravity, glm::length(toward))) {
        BallisticFlight arc(*launch, gravity);
        while (!arc.landed()) {
            co_await engine::nextFrame();
            // Looked up every frame: a separate projectile may be gone by now.
            flown().translate(frame * arc.advance(engine().time().delta()));
        }
    } else {
        // No arc at this angle reaches the spot: land there at once rather than fly NaNs.
        flown().setPosition(aim);
    }
    show(Trial, false);
    setAnimatorBool("flying", false);
    // Hands control back to frame, which rolls from its next call; isEnding and isFlying were
    // cleared before this flight began, so they do not block that branch.
    isRolling = true;
    show(FlyingCam, false);
    show(FrontCam, true);
}

engine::Sequence PlayerController::chestOpening(double delay) {
    RunTrack* track = RunTrack::instance.get();
    if (!track) co_return;
    show(track->ChestLiteOpening, false);
    show(track->DirectionalConfetti, false);
    co_await engine::wait(delay);
    show(track->ChestLiteOpening, true);
    show(track->DirectionalConfetti, true);
    co_await engine::wait(1.0);
    show(track->GemFountain, true);
    show(track->GemCounterImg, false);
    if (RunControls* controls = RunControls::instance.get()) {
        // The chest doubles the gems taken on the run: 15 gems show as 30.
        setText(controls->MultiplyCoinText, std::to_string(2 * track->GemCount));
    }
    co_await engine::wait(3.0);
    setActivatedMenu(UnicornMenus::ChestBox_Menu);
    show(track->GemCounterPanel, true);
    celebrated_ = true;
}

engine::Sequence PlayerController::hitAnimation() {
    setAnimatorBool("Hit", true);
    co_await engine::wait(1.5);
    setAnimatorBool("Hit", false);
}

engine::Sequence PlayerController::celebration(double delay) {
    co_await engine::wait(delay);
    setAnimatorBool("celebrate", true);
    co_await engine::wait(1.5);
    setAnimatorBool("celebrate", false);
}

engine::Sequence PlayerController::flyingCelebration(double delay) {
    co_await engine::wait(delay);
    if (engine::RigidBody* body = rb.get()) {
        // Gravity is on again since the roll, so the position is frozen for the celebration;
        // combining the flags keeps constraints already set on the body.
        body->setConstraints(body->constraints() | engine::FreezePosition);
    }
    spawnConfetti();
    setAnimatorBool("celebrate", true);
    co_await engine::wait(1.5);
    setAnimatorBool("celebrate", false);
    co_await engine::wait(2.0);
    // Set before the controls are checked, so the celebration counts as finished even when there
    // is no panel to show.
    celebrated_ = true;
    RunControls* controls = RunControls::instance.get();
    if (!controls) co_return;
    const FlyingManager* flying = FlyingManager::instance.get();
    const RunTrack* track = RunTrack::instance.get();
    // An index of 3 with 12 gems pays 36. Without a FlyingManager or a track, or after knocks have
    // brought the index to 0, the payout is 0.
    const int payout = (flying ? flying->index : 0) * (track ? track->GemCount : 0);
    setText(controls->MultiplyCoinText, std::to_string(payout));
    setActivatedMenu(UnicornMenus::SideActivity_Summary_Menu);
    show(controls->GemImage, false);
    show(controls->GemPanel, true);
}

}  // namespace starmane
