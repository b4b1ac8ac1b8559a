/*
 * Builds a spider out of primitives and makes the animation controller that moves it. Each move is
 * a function from a phase, running 0 to 1 over the clip, to a SpiderPose; sampling calls it at a
 * number of keys, and keyPose writes each pose into the clip under the paths of the model's parts.
 * The model and the clips are tied only by those path names and by the shared leg angles and body
 * height, so a part renamed or moved in one must follow in the other. Triggers then pick the clip
 * from any state.
 */
#include "content/activities/spider/SpiderModel.h"

#include "content/activities/boss/CreatureClips.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "game/activities/spider/SpiderNames.h"

#include <array>
#include <cmath>
#include <string>

namespace starmane::content {
namespace {

namespace render = engine::render;
using boss::wave;
using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::SceneObject;
using engine::Vec3;

constexpr int kLegs = 8;
// Used for the model, the clips and the feet alike: a foot hangs 0.9 below its hip, which leaves
// it 0.1 above the ground at rest.
constexpr float kBodyHeight = 1.f;
// Each leg's way out from the body, in degrees from the right (+X) toward the front (+Z):
// four on the right, then four on the left, front to back.
constexpr std::array<float, kLegs> kLegAngles{40.f, 15.f, -15.f, -40.f, 140.f, 165.f, 195.f, 220.f};
// Legs that step together: every other one down each side.
constexpr std::array<float, kLegs> kGait{1.f, -1.f, 1.f, -1.f, -1.f, 1.f, -1.f, 1.f};

// Both the model and the clip paths take their leg names from here. Legs 0 to 3 become R1 to R4
// and legs 4 to 7 become L1 to L4, with 1 at the front.
std::string legName(int leg) {
    std::string name(1, leg < 4 ? 'R' : 'L');
    name += std::to_string(leg % 4 + 1);
    return name;
}

render::Material shell() {
    return render::Material::solid(render::rgb(150, 92, 200));
}

// A capsule from `from` to `to` in its parent's XY plane.
void segment(SceneObject& parent, const std::string& name, Vec3 from, Vec3 to, float thickness) {
    const Vec3 way = to - from;
    const float length = glm::length(way);
    // The angle about Z that turns the capsule's own +Y onto the way; the upper leg's way of (0.7,
    // 0.6) gives about -49 degrees. Z plays no part in it, so both ends need the same z. The
    // length is halved below because a capsule at scale 1 is two units tall.
    const float tilt = glm::degrees(std::atan2(-way.x, way.y));
    render::addPiece(parent, name, render::MeshKind::Capsule,
                     {(from + to) * 0.5f, {0.f, 0.f, tilt}, {thickness, length / 2.f, thickness}},
                     shell());
}

// A leg on its hip pivot: up to the knee, then down to the ground, pointing out along +X.
void leg(SceneObject& legs, int index) {
    SceneObject& hip = render::addGroup(legs, legName(index), {0.f, 0.f, 0.f});
    // A negative yaw turns +X toward +Z, so the 40 of leg 0 points it forward and right. The clips
    // overwrite this rotation, and keyPose therefore adds the same angle again.
    hip.transform().setLocalEulerAngles({0.f, -kLegAngles[static_cast<std::size_t>(index)], 0.f});
    const Vec3 knee{1.f, 0.6f, 0.f};
    const Vec3 foot{1.6f, -kBodyHeight + 0.1f, 0.f};
    segment(hip, "Upper", {0.3f, 0.f, 0.f}, knee, 0.22f);
    segment(hip, "Lower", knee, foot, 0.18f);
    render::addPiece(hip, "Knee", render::MeshKind::Sphere, {knee, {}, Vec3(0.26f)},
                     render::Material::solid(render::rgb(185, 135, 230)));
}

void eyes(SceneObject& head) {
    const render::Material white = render::Material::solid(render::rgb(250, 250, 255));
    const render::Material dark = render::Material::solid(render::rgb(30, 20, 40));
    for (const float side : {-1.f, 1.f}) {
        const std::string which = side < 0.f ? "Left" : "Right";
        // The centres step forward from eye to pupil to shine, 0.5, 0.68 and 0.76, so that each
        // shows in front of the one before.
        render::addPiece(head, "Eye" + which, render::MeshKind::Sphere,
                         {{0.28f * side, 0.18f, 0.5f}, {}, Vec3(0.42f)}, white);
        render::addPiece(head, "Pupil" + which, render::MeshKind::Sphere,
                         {{0.28f * side, 0.2f, 0.68f}, {}, Vec3(0.2f)}, dark);
        render::addPiece(head, "Shine" + which, render::MeshKind::Sphere,
                         {{0.24f * side, 0.26f, 0.76f}, {}, Vec3(0.06f)}, white);
        render::addPiece(head, "SmallEye" + which, render::MeshKind::Sphere,
                         {{0.5f * side, 0.35f, 0.3f}, {}, Vec3(0.16f)}, dark);
        render::addPiece(head, "Fang" + which, render::MeshKind::Cone,
                         {{0.12f * side, -0.25f, 0.55f}, {180.f, 0.f, 0.f}, {0.1f, 0.2f, 0.1f}},
                         white);
    }
}

void crown(SceneObject& head) {
    const render::Material gold = render::Material::glowing(render::rgb(255, 210, 90), 0.5f);
    SceneObject& crown = render::addGroup(head, "Crown", {0.f, 0.55f, -0.05f});
    render::addPiece(crown, "Band", render::MeshKind::Cylinder, {{}, {}, {0.6f, 0.12f, 0.6f}},
                     gold);
    // Five points, 72 degrees apart. The first stands at the front, right behind the jewel.
    for (int i = 0; i < 5; ++i) {
        const float radians = glm::radians(72.f * static_cast<float>(i));
        render::addPiece(crown, "Point" + std::to_string(i), render::MeshKind::Cone,
                         {{0.25f * std::sin(radians), 0.18f, 0.25f * std::cos(radians)},
                          {},
                          {0.14f, 0.28f, 0.14f}},
                         gold);
    }
    render::addPiece(crown, "Jewel", render::MeshKind::Sphere, {{0.f, 0.1f, 0.3f}, {}, Vec3(0.14f)},
                     render::Material::glowing(render::rgb(120, 220, 255), 1.2f));
}

// One key of every part: the whole spider's place and size (only for its scuttle away), the
// body's lift, lean and roll, the abdomen's swell, and each leg's swing and raise.
struct SpiderPose {
    // While this is false keyPose writes no keys for the model's root, and place, turn and size
    // have no effect.
    bool moved = false;
    Vec3 place{0.f};
    float turn = 0.f;
    float size = 1.f;
    float lift = 0.f;
    float lean = 0.f;
    float roll = 0.f;
    float swell = 1.f;
    // Degrees added to each leg's rest: swing turns it about the hip's upright axis and raise
    // lifts the foot, or tucks it down and under when negative.
    std::array<float, kLegs> swing{};
    std::array<float, kLegs> raise{};
};

// Keys replace a part's local transform rather than add to it, so the rest values go in here:
// without kLegAngles all eight legs would point along +X. Leg 0 rests at -40, and a swing of 18
// puts it at -22. The body, the abdomen and the legs are keyed for every pose, changed or not, so
// each clip sets them in full.
void keyPose(AnimationClip& clip, float time, const SpiderPose& pose) {
    if (pose.moved) {
        clip.key("", AnimatedProperty::Position, time, pose.place);
        clip.key("", AnimatedProperty::Rotation, time, {0.f, pose.turn, 0.f});
        clip.key("", AnimatedProperty::Scale, time, Vec3(pose.size));
    }
    clip.key("Body", AnimatedProperty::Position, time, {0.f, kBodyHeight + pose.lift, 0.f});
    clip.key("Body", AnimatedProperty::Rotation, time, {pose.lean, 0.f, pose.roll});
    clip.key("Body/Abdomen", AnimatedProperty::Scale, time, Vec3(pose.swell));
    for (int i = 0; i < kLegs; ++i) {
        const auto at = static_cast<std::size_t>(i);
        clip.key("Body/Legs/" + legName(i), AnimatedProperty::Rotation, time,
                 {0.f, -kLegAngles[at] + pose.swing[at], pose.raise[at]});
    }
}

// Rises from 0 to 1 at phase 0.5 and falls back to 0. The clamp keeps it at 0 outside that range,
// so callers can shift and speed up the phase to start a motion late or finish it early.
float bump(float phase) {
    return std::sin(3.14159265f * std::clamp(phase, 0.f, 1.f));
}

// The legs stepping in their gait: a swing along the body, the forward ones lifted.
void step(SpiderPose& pose, float phase, float swing, float raise) {
    // Sets swing and raise for all eight legs, wiping whatever the pose held, so leg poses that
    // should last must come after it. The max keeps a foot from dipping below its rest while its
    // beat is negative.
    for (std::size_t i = 0; i < kLegs; ++i) {
        const float beat = wave(phase) * kGait[i];
        pose.swing[i] = swing * beat;
        pose.raise[i] = raise * std::max(0.f, beat);
    }
}

SpiderPose resting(float p) {
    SpiderPose pose;
    pose.lift = 0.05f * wave(p);
    pose.swell = 1.f + 0.04f * wave(p);
    step(pose, p, 3.f, 2.f);
    return pose;
}

SpiderPose crawl(float p) {
    SpiderPose pose;
    // The absolute value lets the body bob only upward from its rest height.
    pose.lift = 0.06f * std::abs(wave(p, 2.f));
    pose.roll = 3.f * wave(p);
    step(pose, p, 18.f, 14.f);
    return pose;
}

SpiderPose rush(float p) {
    // Keeps the crawl's bob and roll, but the second call to step replaces its strides with longer
    // ones.
    SpiderPose pose = crawl(p);
    pose.lean = 8.f;
    step(pose, p, 26.f, 20.f);
    return pose;
}

// It rears up, swells and spits from its mouth.
SpiderPose spit(float p) {
    SpiderPose pose;
    // The rear peaks near p = 0.36 and is over by 0.71. The forward lean of the spit starts at
    // 0.45, peaks near 0.62 and ends at 0.78, so it overtakes the rear as that fades.
    const float rear = bump(std::min(1.f, p * 1.4f));
    pose.lift = 0.3f * rear;
    pose.lean = -18.f * rear + 10.f * bump((p - 0.45f) * 3.f);
    pose.swell = 1.f + 0.15f * rear;
    // Legs 0 and 4 are the front pair, R1 and L1.
    for (std::size_t i : {0u, 4u}) pose.raise[i] = 35.f * rear;
    return pose;
}

SpiderPose flinch(float p) {
    SpiderPose pose;
    const float shake = bump(p);
    pose.lean = -12.f * shake;
    // The shake dies out as p nears 1, so the clip ends level.
    pose.roll = 10.f * wave(p, 3.f) * (1.f - p);
    pose.lift = -0.15f * shake;
    for (std::size_t i = 0; i < kLegs; ++i) pose.raise[i] = 15.f * shake;
    return pose;
}

// Its two front legs go up and come down on what is ahead.
SpiderPose strike(float p) {
    SpiderPose pose;
    // The lift peaks at p = 0.25 and ends at 0.5, while the blow runs from 0.4 to 0.9. At its
    // peak, p = 0.65, the legs are 20 degrees below rest and the body leans 15 forward.
    const float up = bump(std::min(1.f, p * 2.f));
    const float down = bump((p - 0.4f) * 2.f);
    pose.lean = -10.f * up + 15.f * down;
    for (std::size_t i : {0u, 4u}) {
        pose.raise[i] = 60.f * up - 20.f * down;
        // Mirrored legs need opposite signs: R1 goes from 40 to 20 degrees and L1 from 140 to 160,
        // so both spread outward.
        pose.swing[i] = (i == 0 ? 20.f : -20.f) * up;
    }
    return pose;
}

// For young players: it curls into a ball, pops up, turns tail and scuttles off, smaller and
// smaller, out of sight.
SpiderPose curlAndScuttle(float p) {
    SpiderPose pose;
    pose.moved = true;
    // The curl is tightest at p = 0.25 and gone by 0.5; the getaway runs from 0.4 to the end, so
    // the two overlap.
    const float curl = bump(std::min(1.f, p / 0.5f));
    pose.lift = -0.35f * curl;
    pose.swell = 1.f - 0.1f * curl;
    for (std::size_t i = 0; i < kLegs; ++i) pose.raise[i] = -70.f * curl;
    const float away = std::clamp((p - 0.4f) / 0.6f, 0.f, 1.f);
    // The turn is done when away reaches a third, at p = 0.6. It then faces -Z, the way it
    // travels, and the square in the place below makes it start slowly and speed up.
    pose.turn = 180.f * std::min(1.f, away * 3.f);
    pose.place = {0.f, 0.f, -9.f * away * away};
    pose.size = 1.f - 0.95f * away;
    // Guarded because step overwrites the legs: called from the start, it would undo the tuck of
    // the curl.
    if (away > 0.f) step(pose, away * 6.f, 28.f, 20.f);
    return pose;
}

// Fires on the trigger alone; the 0 is a threshold, which a trigger does not use.
engine::AnimatorTransition onTrigger(engine::ParameterName trigger, std::string_view to) {
    return {.to = std::string(to),
            .conditions = {{std::string(trigger.name), engine::ConditionMode::If, 0.f}},
            .duration = 0.1f};
}

}  // namespace

SceneObject& buildSpiderModel(SceneObject& parent) {
    SceneObject& spider = render::addGroup(parent, "SpiderModel", {0.f, 0.f, 0.f});
    // Everything hangs from Body, the legs too, so its lean and lift carry the whole spider. The
    // group names here are the paths keyPose writes to.
    SceneObject& body = render::addGroup(spider, "Body", {0.f, kBodyHeight, 0.f});
    SceneObject& head = render::addGroup(body, "Head", {0.f, 0.1f, 0.55f});
    render::addPiece(head, "Face", render::MeshKind::Sphere, {{}, {}, {1.2f, 1.f, 1.2f}}, shell());
    eyes(head);
    crown(head);
    // The belly and the crystal share this group, so the swell scales them together.
    SceneObject& abdomen = render::addGroup(body, "Abdomen", {0.f, 0.35f, -0.95f});
    render::addPiece(abdomen, "Belly", render::MeshKind::Sphere, {{}, {}, {1.7f, 1.5f, 1.9f}},
                     render::Material::solid(render::rgb(118, 70, 168)));
    render::addPiece(abdomen, "Crystal", render::MeshKind::Sphere,
                     {{0.f, 0.62f, -0.1f}, {}, {0.6f, 0.4f, 0.7f}},
                     render::Material::glowing(render::rgb(230, 120, 255), 1.1f));
    SceneObject& legs = render::addGroup(body, "Legs", {0.f, 0.f, 0.1f});
    for (int i = 0; i < kLegs; ++i) leg(legs, i);
    return spider;
}

std::shared_ptr<const engine::AnimatorController> spiderMoves() {
    namespace names = spider_names;
    auto moves = std::make_shared<engine::AnimatorController>();
    // The first state is where it rests; the spits, flinches and strikes go back to it.
    const auto add = [&moves](const char* name, float seconds, bool loop, int keys,
                              SpiderPose (*at)(float)) {
        // One name serves the clip and its state, and the transitions below find the state by it.
        moves->addState(name, boss::sampledClip(name, seconds, loop, keys, keyPose, at));
    };
    add("SpiderIdle", 2.f, true, 16, resting);
    add("SpiderCrawl", 0.6f, true, 16, crawl);
    add("SpiderRush", 0.3f, true, 12, rush);
    add("SpiderSpit", 1.f, false, 20, spit);
    add("SpiderFlinch", 0.8f, false, 16, flinch);
    add("SpiderStrike", 0.5f, false, 16, strike);
    // The scuttle fits six gait phases into the last 60 percent, about 24 of the 40 keys, or four
    // to a phase; with far fewer keys the steps would be lost.
    add("SpiderCurl", 1.6f, false, 40, curlAndScuttle);
    engine::AnimatorTransition backToRest;
    backToRest.to = "SpiderIdle";
    // Waits for the clip to play out before blending back, so a spit or a strike is seen whole
    // unless a trigger cuts in.
    backToRest.hasExitTime = true;
    backToRest.duration = 0.2f;
    // These names must match states added above, as the result of findState is used unchecked. The
    // curl is left out: it ends far off and tiny, and gets no way back to rest of its own.
    for (const char* once : {"SpiderSpit", "SpiderFlinch", "SpiderStrike"}) {
        moves->findState(once)->transition(backToRest);
    }
    const std::pair<engine::ParameterName, const char*> reached[] = {
        {names::Walk, "SpiderCrawl"},    {names::Run, "SpiderRush"},
        {names::Fire, "SpiderSpit"},     {names::Idle, "SpiderIdle"},
        {names::GetHit, "SpiderFlinch"}, {names::Strike, "SpiderStrike"},
        {names::Death, "SpiderCurl"}};
    // Each trigger is declared as a parameter and given a transition from any state, both under
    // the same name, so a flinch can break into a crawl without a link between the two.
    for (const auto& [trigger, state] : reached) {
        moves->addParameter(std::string(trigger.name), engine::ParameterType::Trigger);
        moves->anyState.push_back(onTrigger(trigger, state));
    }
    return moves;
}

}  // namespace starmane::content
