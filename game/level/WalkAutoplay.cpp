/*
 * Walks the player's character to a destination by holding the on-screen stick. Each step finds
 * the walker and the goal afresh, replans the navigation path when due, picks the next corner and
 * turns the direction to it into a camera-relative stick push. That push passes through the stuck
 * check, which may jump or replace it with a sidestep, before StickHold applies it. Stopping lets
 * go of the jump key and the stick and drops the path.
 */
#include "game/level/WalkAutoplay.h"

#include "engine/camera/CameraBrain.h"
#include "engine/character/ThirdPersonCharacter.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Tap.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/Taps.h"

#include <utility>

namespace starmane::autoplay {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kReplanSeconds = 0.5f;
constexpr float kCornerReached = 0.7f;     // metres
constexpr float kPathEndsShort = 1.f;      // metres between a partial path's end and the goal
constexpr float kStuckCheckSeconds = 1.f;  // how often the distance walked is checked
constexpr float kStuckDistance = 0.5f;     // metres a walking unicorn covers in that time
constexpr int kJumpsBeforeSidestep = 2;
constexpr float kSidestepSeconds = 0.8f;

using engine::flat;
using engine::flatDistance;

// The unicorn a player steers: the "Player" whose controls are on.
engine::ThirdPersonCharacter* walker(const engine::Scene& scene) {
    engine::SceneObject* player = scene.findWithTag("Player");
    auto* character = player ? player->getComponent<engine::ThirdPersonCharacter>() : nullptr;
    return character && character->activeAndEnabled() && character->inputEnabled ? character
                                                                                 : nullptr;
}

// The on-screen stick that moves the unicorn, when it is shown.
engine::ui::Joystick* moveStick(const engine::Scene& scene) {
    for (engine::ui::Joystick* stick : scene.findComponents<engine::ui::Joystick>()) {
        if (stick->activeAndEnabled() && stick->action == "Move") return stick;
    }
    return nullptr;
}

// "Forward" as the character reads it: its camera's, else the live camera's.
Vec3 cameraForward(const engine::Scene& scene, const engine::ThirdPersonCharacter& character) {
    const engine::SceneObject* view = character.camera.get();
    if (!view) {
        const engine::CameraBrain* brain = engine::CameraBrain::live(scene);
        view = brain ? &brain->object() : scene.findWithTag("MainCamera");
    }
    // Without any camera the world's forward axis stands in, so a direction can still be worked
    // out.
    return view ? view->transform().forward() : engine::axis::forward;
}

}  // namespace

WalkAutoplay::WalkAutoplay(std::string name, DestinationFinder destination)
    : name_(std::move(name)), destination_(std::move(destination)) {}

// Gives a full-length push, or zero for no direction. With the camera facing (1, 0, 0), right is
// (0, 0, -1), so a direction of (0, 0, -1) becomes the push (1, 0).
Vec2 WalkAutoplay::stickFor(const Vec3& direction, const Vec3& cameraForward) {
    Vec3 forward = flat(cameraForward);
    // A camera looking straight up or down has almost no flat part, and normalizing that would
    // divide by nearly zero.
    forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : engine::axis::forward;
    // The character's right of forward about the up axis, in our left-handed world.
    const Vec3 right{forward.z, 0.f, -forward.x};
    const Vec2 push{glm::dot(flat(direction), right), glm::dot(flat(direction), forward)};
    const float length = glm::length(push);
    return length > 1e-4f ? push / length : Vec2(0.f);
}

bool WalkAutoplay::applies(engine::Scene& scene) {
    return walker(scene) && moveStick(scene) && destination_(scene);
}

double WalkAutoplay::progress(engine::Scene& scene) const {
    const engine::ThirdPersonCharacter* character = walker(scene);
    const engine::SceneObject* goal = destination_(scene);
    if (!character || !goal) return 0.0;
    // Negated so that the value rises on approach: 12 metres away reads -12, 3 metres away reads
    // -3.
    return -flatDistance(character->transform().position(), goal->transform().position());
}

void WalkAutoplay::act(engine::Scene& scene, float seconds) {
    engine::ThirdPersonCharacter* character = walker(scene);
    engine::SceneObject* goal = destination_(scene);
    if (!character || !goal) return;
    const Vec3 at = character->transform().position();
    const Vec3 target = goal->transform().position();
    sincePlan_ += seconds;
    // An empty path forces a plan at once, as after stop. Planning leaves at least one corner,
    // which nextCorner relies on.
    if (sincePlan_ >= kReplanSeconds || corners_.empty()) plan(scene, at, target);
    Vec3 heading = flat(nextCorner(at) - at);
    // Standing right on the corner gives no direction, so the goal itself is used.
    if (glm::length(heading) < 1e-3f) heading = flat(target - at);
    const Vec2 push = stickFor(heading, cameraForward(scene, *character));
    hold(scene, unstick(scene, at, seconds, push));
}

void WalkAutoplay::plan(engine::Scene& scene, const Vec3& from, const Vec3& to) {
    sincePlan_ = 0.f;
    corner_ = 0;
    corners_.clear();
    const auto* navigation = scene.engine().service<engine::Navigation>();
    if (navigation && navigation->ready()) {
        engine::NavPath path = navigation->findPath(from, to);
        if (path.status != engine::PathStatus::Invalid) corners_ = std::move(path.corners);
    }
    trouble_ = corners_.empty() ? "no navmesh path; heading straight for the destination" : "";
    // A partial path stops at the nearest reachable point; the last stretch is walked anyway.
    if (corners_.empty() || flatDistance(corners_.back(), to) > kPathEndsShort)
        corners_.push_back(to);
}

Vec3 WalkAutoplay::nextCorner(const Vec3& from) {
    // Several close corners can be passed in one call, but the last one is never passed, so the
    // index stays in range.
    while (corner_ + 1 < corners_.size() && flatDistance(from, corners_[corner_]) < kCornerReached)
        ++corner_;
    return corners_[corner_];
}

// Jumps when the unicorn has not moved for a while, and after a few jumps steps aside.
Vec2 WalkAutoplay::unstick(engine::Scene& scene, const Vec3& at, float seconds, Vec2 push) {
    // Lets go of a Space pressed on the previous step, so the key is held from one call to the
    // next and a later jump is a new press.
    releaseJump(scene);
    sinceCheckpoint_ += seconds;
    if (sidestep_ > 0.f) {
        sidestep_ -= seconds;
        // The side alternates with each sidestep in an unbroken run of failures: 3 attempts give 3
        // / 3 = 1, odd, so a forward push (0, 1) turns into (-1, 0), left; 6 attempts give 2, so
        // right.
        const float side = (attempts_ / (kJumpsBeforeSidestep + 1)) % 2 == 0 ? 1.f : -1.f;
        return Vec2(push.y, -push.x) * side;
    }
    if (sinceCheckpoint_ < kStuckCheckSeconds) return push;
    const float moved = flatDistance(at, checkpoint_);
    checkpoint_ = at;
    sinceCheckpoint_ = 0.f;
    // Ground covered by a sidestep counts too: it ends within the one-second window, so if it
    // gained half a metre the next check starts the attempts over.
    if (moved >= kStuckDistance) {
        attempts_ = 0;
        return push;
    }
    ++attempts_;
    // Attempts 1 and 2 jump, 3 sidesteps, 4 and 5 jump, 6 sidesteps. The sidestep takes effect
    // from the next call; this one still returns the plain push.
    if (attempts_ % (kJumpsBeforeSidestep + 1) == 0) {
        sidestep_ = kSidestepSeconds;
    } else if (engine::ui::Button* jump = buttonNamed(scene, "Jump")) {
        press(*jump);
    } else if (auto* input = scene.engine().service<engine::Input>()) {
        input->press(engine::Key::Space);
        jumpHeld_ = true;
    }
    return push;
}

void WalkAutoplay::releaseJump(engine::Scene& scene) {
    if (!jumpHeld_) return;
    jumpHeld_ = false;
    if (auto* input = scene.engine().service<engine::Input>()) input->release(engine::Key::Space);
}

void WalkAutoplay::hold(engine::Scene& scene, Vec2 push) {
    if (!stick_.hold(scene, push)) trouble_ = stick_.trouble();
}

void WalkAutoplay::stop(engine::Scene& scene) {
    releaseJump(scene);
    stick_.release(scene);
    // The empty path makes the next act plan anew instead of following old corners.
    corners_.clear();
    attempts_ = 0;
    sidestep_ = 0.f;
}

bool StickHold::hold(engine::Scene& scene, Vec2 push) {
    engine::ui::Joystick* stick = moveStick(scene);
    if (!stick) {
        trouble_ = "the move stick is not shown";
        return false;
    }
    std::string path = engine::ui::pathOf(stick->object());
    // When another stick has taken over, the old one is let go before its path is overwritten,
    // since the path is the only record of what is held.
    if (path != path_) release(scene);
    path_ = std::move(path);
    const engine::ui::TapResult held = engine::ui::holdJoystick(scene, path_, push);
    if (!held) trouble_ = path_ + ": " + held.reason;
    return static_cast<bool>(held);
}

void StickHold::release(engine::Scene& scene) {
    // An empty path means nothing is held, so a repeated release does nothing.
    if (path_.empty()) return;
    // A stick that went with its scene still has its finger down in the UI.
    if (!engine::ui::releaseJoystick(scene, path_)) {
        if (auto* ui = engine::ui::UiSystem::of(scene.engine()))
            ui->pointerCancel(ui->scriptedPointer(path_));
    }
    path_.clear();
}

Vec3 stickForward(const engine::Scene& scene) {
    const engine::ThirdPersonCharacter* character = walker(scene);
    return character ? cameraForward(scene, *character) : engine::axis::forward;
}

StrategyPointer walkAutoplay() {
    return std::make_unique<WalkAutoplay>(
        "walk", [](engine::Scene& scene) { return scene.findWithTag("EndingPoint"); });
}

}  // namespace starmane::autoplay
