/*
 * Builds the bear out of simple pieces and computes its four moves as keyed clips. The two halves
 * meet in the object names: the clips address parts by paths such as Body/Head and
 * Body/Legs/FrontLeft, so a group renamed or moved in the model must change in those paths too.
 * Each move is a function from a phase to a pose, which sampledClip samples and keyPose writes out
 * as keys.
 */
#include "content/activities/bear/BearModel.h"

#include "content/activities/boss/CreatureClips.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "game/activities/bear/BearNames.h"

#include <array>
#include <string>

namespace starmane::content {
namespace {

namespace render = engine::render;
using boss::wave;
using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::SceneObject;
using engine::Vec3;

// The order is that of the angles in BearPose::legs, which keyPose matches by index.
constexpr std::array<const char*, 4> kLegs{"Legs/FrontLeft", "Legs/FrontRight", "Legs/BackLeft",
                                           "Legs/BackRight"};

render::Material fur() {
    return render::Material::solid(render::rgb(150, 98, 60));
}

void leg(SceneObject& legs, const std::string& name, const Vec3& at) {
    // The paw hangs 0.35 below its pivot, so turning the pivot swings it from the hip instead of
    // spinning it in place.
    SceneObject& pivot = render::addGroup(legs, name, at);
    render::addPiece(pivot, "Paw", render::MeshKind::Capsule,
                     {{0.f, -0.35f, 0.f}, {}, {0.42f, 0.4f, 0.42f}}, fur());
}

// One key of every part: the body's lift and lean, the head's nod, the legs' swing.
struct BearPose {
    // Added to the body's resting height; the other fields are angles in degrees, and a default
    // pose is the bear at rest.
    float lift = 0.f;
    float lean = 0.f;
    float roll = 0.f;
    float nod = 0.f;
    std::array<float, 4> legs{};
};

void keyPose(AnimationClip& clip, float time, const BearPose& pose) {
    // A key sets the whole local position, so 1.05 must stay equal to the height buildBearModel
    // gives the Body group; otherwise the bear would jump when a clip starts.
    clip.key("Body", AnimatedProperty::Position, time, {0.f, 1.05f + pose.lift, 0.f});
    clip.key("Body", AnimatedProperty::Rotation, time, {pose.lean, 0.f, pose.roll});
    clip.key("Body/Head", AnimatedProperty::Rotation, time, {pose.nod, 0.f, 0.f});
    for (std::size_t i = 0; i < kLegs.size(); ++i) {
        clip.key(std::string("Body/") + kLegs[i], AnimatedProperty::Rotation, time,
                 {pose.legs[i], 0.f, 0.f});
    }
}

}  // namespace

SceneObject& buildBearModel(SceneObject& parent) {
    SceneObject& bear = render::addGroup(parent, "BearModel", {0.f, 0.f, 0.f});
    SceneObject& body = render::addGroup(bear, "Body", {0.f, 1.05f, 0.f});
    render::addPiece(body, "Belly", render::MeshKind::Sphere, {{}, {}, {1.5f, 1.4f, 1.8f}}, fur());
    render::addPiece(body, "Tummy", render::MeshKind::Sphere,
                     {{0.f, -0.1f, 0.45f}, {}, {1.f, 1.f, 1.f}},
                     render::Material::solid(render::rgb(225, 185, 140)));
    SceneObject& head = render::addGroup(body, "Head", {0.f, 0.75f, 0.8f});
    render::addPiece(head, "Skull", render::MeshKind::Sphere, {{}, {}, Vec3(0.95f)}, fur());
    render::addPiece(head, "Snout", render::MeshKind::Sphere,
                     {{0.f, -0.12f, 0.42f}, {}, {0.45f, 0.35f, 0.4f}},
                     render::Material::solid(render::rgb(225, 185, 140)));
    render::addPiece(head, "Nose", render::MeshKind::Sphere,
                     {{0.f, -0.05f, 0.63f}, {}, Vec3(0.16f)},
                     render::Material::solid(render::rgb(40, 25, 20)));
    for (const float side : {-1.f, 1.f}) {
        const std::string which = side < 0.f ? "Left" : "Right";
        render::addPiece(head, "Ear" + which, render::MeshKind::Sphere,
                         {{0.33f * side, 0.42f, 0.f}, {}, {0.3f, 0.3f, 0.15f}}, fur());
        render::addPiece(head, "Eye" + which, render::MeshKind::Sphere,
                         {{0.2f * side, 0.12f, 0.42f}, {}, Vec3(0.13f)},
                         render::Material::solid(render::rgb(30, 20, 20)));
    }
    // Has no offset of its own, so the leg positions count from the body's centre: a paw's centre
    // ends up at 1.05 - 0.45 - 0.35 = 0.25 above the ground.
    SceneObject& legs = render::addGroup(body, "Legs", {0.f, 0.f, 0.f});
    leg(legs, "FrontLeft", {-0.45f, -0.45f, 0.55f});
    leg(legs, "FrontRight", {0.45f, -0.45f, 0.55f});
    leg(legs, "BackLeft", {-0.45f, -0.45f, -0.55f});
    leg(legs, "BackRight", {0.45f, -0.45f, -0.55f});
    return bear;
}

std::shared_ptr<const engine::AnimatorController> bearMoves() {
    namespace names = bear_names;
    auto moves = std::make_shared<engine::AnimatorController>();
    moves->addState(
        std::string(names::BearWalk.name),
        boss::sampledClip("BearWalk", 0.9f, true, 16, keyPose, [](float p) {
            BearPose pose;
            pose.lift = 0.05f * std::abs(wave(p));
            pose.roll = 4.f * wave(p);
            // Diagonal legs swing together: at phase 0.25 the front left and back right are at 25
            // degrees and the other two at -25, and at 0.75 they have changed over.
            pose.legs = {25.f * wave(p), -25.f * wave(p), -25.f * wave(p), 25.f * wave(p)};
            return pose;
        }));
    moves->addState(std::string(names::BearAttack.name),
                    boss::sampledClip("BearAttack", 1.f, false, 20, keyPose, [](float p) {
                        BearPose pose;
                        // Half a sine squeezed into the first 62.5 percent of the clip: the peak
                        // comes at phase 0.3125, about 0.31 seconds in, and from 0.625 on the
                        // clamp holds the bear at its resting pose.
                        const float rear = std::sin(3.14159f * std::min(1.f, p * 1.6f));
                        pose.lift = 0.35f * rear;
                        pose.lean = -25.f * rear;
                        pose.nod = 15.f * rear;
                        pose.legs = {-70.f * rear, -70.f * rear, 10.f * rear, 10.f * rear};
                        return pose;
                    }));
    moves->addState(std::string(names::BearHit.name),
                    boss::sampledClip("BearHit", 0.8f, false, 12, keyPose, [](float p) {
                        BearPose pose;
                        // Goes from 0 up to 1 at mid-clip and back, so the lean and the nod start
                        // and end at rest while the roll shakes to both sides twice.
                        const float flinch = std::sin(3.14159f * p);
                        pose.lean = 15.f * flinch;
                        pose.roll = 8.f * wave(p, 2.f);
                        pose.nod = -20.f * flinch;
                        return pose;
                    }));
    // For young players: the bear tumbles onto its side and falls asleep.
    moves->addState(std::string(names::BearDeath.name),
                    boss::sampledClip("BearSleep", 1.6f, false, 16, keyPose, [](float p) {
                        BearPose pose;
                        // Reaches 1 at phase 2/3, about 1.07 seconds in, and stays there. The clip
                        // doesn't loop, so it ends lying down, with the body at 1.05 - 0.45 = 0.6.
                        const float down = std::min(1.f, p * 1.5f);
                        pose.lift = -0.45f * down;
                        pose.roll = 85.f * down;
                        pose.nod = 20.f * down;
                        pose.legs = {30.f * down, 30.f * down, -20.f * down, -20.f * down};
                        return pose;
                    }));
    return moves;
}

}  // namespace starmane::content
