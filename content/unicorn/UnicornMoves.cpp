#include "content/unicorn/UnicornMoves.h"

#include "content/customization/ItemModels.h"
#include "engine/render/models/Unicorn.h"
#include "game/menus/CharaterCustomization.h"
#include "game/stable/Celebaration.h"
#include "game/stable/ForTheBuckStateMachine.h"
#include "game/stable/PhotoBoothNames.h"
#include "game/stable/StableCareNames.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace starmane::content {
namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimatorTransition;
using engine::ConditionMode;
using engine::Vec3;
using engine::render::UnicornPart;
using engine::render::unicornPartPath;

constexpr float kTau = 6.28318531f;

enum Leg { FrontLeft, FrontRight, BackLeft, BackRight };

// Where the model turns about: its middle, or the hooves it stands on while rearing.
constexpr Vec3 kMiddle{0.f, 1.05f, 0.f};
constexpr Vec3 kBackHooves{0.f, 0.f, -0.52f};
constexpr Vec3 kFrontHooves{0.f, 0.f, 0.5f};

// The whole model at one moment. The rest values are the model's own pose.
struct Pose {
    Vec3 lift{0.f};  // the model's root, moved
    Vec3 turn{0.f};  // and turned (Euler degrees) about `pivot`
    Vec3 pivot = kMiddle;
    Vec3 body{0.f, 1.12f, 0.f};
    Vec3 bodyTurn{0.f};
    Vec3 neck{30.f, 0.f, 0.f};
    Vec3 head{-30.f, 0.f, 0.f};
    Vec3 tail{-140.f, 0.f, 0.f};
    // Swing about the hip in degrees: negative brings the hoof forward.
    std::array<float, 4> legs{};
    // Degrees the wings are raised from the body (the model rests at 28).
    float wingLift = 28.f;

    void frontLegs(float swing) { legs[FrontLeft] = legs[FrontRight] = swing; }
    void backLegs(float swing) { legs[BackLeft] = legs[BackRight] = swing; }
};

// A sine over a clip's phase: `cycles` per clip, shifted by `offset` of a cycle.
float wave(float phase, float cycles = 1.f, float offset = 0.f) {
    return std::sin(kTau * (phase * cycles + offset));
}

// 0 before `from`, 1 after `to`, smooth in between.
float ease(float phase, float from, float to) {
    return glm::smoothstep(from, to, phase);
}

class PoseKeys {
  public:
    PoseKeys(AnimationClip& clip, const std::string& model) : clip_(clip), model_(model) {}

    void add(float time, const Pose& pose) {
        // The model's root is where the object stands: it is lifted and turned only when it
        // sits below the animated object.
        if (!model_.empty()) {
            const engine::Quat turn = engine::fromEulerDegrees(pose.turn);
            key(model_, AnimatedProperty::Position, time,
                pose.lift + pose.pivot - turn * pose.pivot);
            key(model_, AnimatedProperty::Rotation, time, pose.turn);
        }
        key(part(UnicornPart::Body), AnimatedProperty::Position, time, pose.body);
        key(part(UnicornPart::Body), AnimatedProperty::Rotation, time, pose.bodyTurn);
        key(part(UnicornPart::Neck), AnimatedProperty::Rotation, time, pose.neck);
        key(part(UnicornPart::Head), AnimatedProperty::Rotation, time, pose.head);
        key(part(UnicornPart::Tail), AnimatedProperty::Rotation, time, pose.tail);
        static constexpr std::array<const char*, 4> legNames{"LegFrontLeft", "LegFrontRight",
                                                             "LegBackLeft", "LegBackRight"};
        for (std::size_t leg = 0; leg < legNames.size(); ++leg) {
            key(part(UnicornPart::Legs) + "/" + legNames[leg], AnimatedProperty::Rotation, time,
                Vec3(pose.legs[leg], 0.f, 0.f));
        }
        for (const float side : {-1.f, 1.f}) {
            key(part(UnicornPart::Wings) + (side < 0.f ? "/WingLeft" : "/WingRight"),
                AnimatedProperty::Rotation, time, Vec3(0.f, side * 25.f, side * pose.wingLift));
        }
    }

  private:
    std::string part(UnicornPart which) const {
        const std::string path(unicornPartPath(which));
        return model_.empty() ? path : model_ + "/" + path;
    }
    void key(const std::string& path, AnimatedProperty property, float time, const Vec3& value) {
        clip_.key(path, property, time, value);
    }

    AnimationClip& clip_;
    const std::string& model_;
};

using PoseAt = std::function<Pose(float phase)>;

// A clip of `keys` + 1 poses evenly over its length; a looping clip's last pose is its first.
std::shared_ptr<const AnimationClip> sampled(std::string name, float seconds, bool loop, int keys,
                                             const std::string& model, const PoseAt& at) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), seconds, loop);
    PoseKeys poses(*clip, model);
    for (int i = 0; i <= keys; ++i) {
        const float phase = static_cast<float>(i) / static_cast<float>(keys);
        poses.add(phase * seconds, at(loop && i == keys ? 0.f : phase));
    }
    return clip;
}

Pose idle(float p) {
    Pose pose;
    pose.body.y += 0.012f * wave(p, 2.f);
    pose.bodyTurn.x = 0.6f * wave(p, 2.f);
    pose.neck = {31.f + 3.f * wave(p), 7.f * wave(p, 1.f, 0.25f), 0.f};
    pose.head = {-30.f + 2.f * wave(p, 2.f), 5.f * wave(p, 1.f, 0.25f), 0.f};
    pose.tail = {-140.f, 10.f * wave(p, 2.f), 0.f};
    pose.wingLift = 28.f + 3.f * wave(p, 2.f);
    return pose;
}

// Diagonal pairs of legs swing together; the body bobs twice a stride.
Pose walk(float p) {
    Pose pose;
    const float swing = 24.f * wave(p);
    pose.legs = {swing, -swing, -swing, swing};
    pose.body.y += 0.025f * wave(p, 2.f, 0.25f);
    pose.bodyTurn.z = 1.5f * wave(p);
    pose.neck.x = 32.f + 4.f * wave(p, 2.f, 0.25f);
    pose.head.x = -31.f - 2.f * wave(p, 2.f, 0.25f);
    pose.tail = {-138.f, 9.f * wave(p), 0.f};
    return pose;
}

// A gallop: hind legs, then forelegs, a moment of flight, the whole body rocking.
Pose run(float p) {
    Pose pose;
    pose.legs = {42.f * wave(p, 1.f, 0.42f), 42.f * wave(p, 1.f, 0.5f), 42.f * wave(p),
                 42.f * wave(p, 1.f, 0.07f)};
    pose.turn.x = 6.f * wave(p, 1.f, 0.25f);
    pose.lift.y = 0.04f + 0.04f * wave(p, 1.f, 0.6f);
    pose.neck.x = 22.f + 7.f * wave(p, 1.f, 0.7f);
    pose.head.x = -22.f - 4.f * wave(p, 1.f, 0.7f);
    pose.tail = {-112.f + 6.f * wave(p, 1.f, 0.3f), 4.f * wave(p), 0.f};
    pose.wingLift = 36.f + 6.f * wave(p);
    return pose;
}

// Crouch, push off nose up with the forelegs tucked, two wing beats, then reach for the
// ground; the last pose is held until the unicorn lands.
Pose jump(float p) {
    Pose pose;
    const float crouch = ease(p, 0.f, 0.12f) * (1.f - ease(p, 0.12f, 0.28f));
    const float air = ease(p, 0.12f, 0.3f);
    const float land = ease(p, 0.5f, 0.9f);
    pose.body.y -= 0.12f * crouch;
    pose.turn.x = -16.f * air * (1.f - land) + 4.f * land;
    pose.frontLegs(10.f * crouch - 65.f * air + 40.f * land);
    pose.backLegs(-10.f * crouch + 45.f * air - 30.f * land);
    pose.wingLift = 28.f + 45.f * std::sin(3.14159265f * ease(p, 0.1f, 0.45f)) +
                    30.f * std::sin(3.14159265f * ease(p, 0.45f, 0.8f));
    pose.neck.x = 30.f - 12.f * air + 10.f * land;
    pose.head.x = -30.f + 6.f * air;
    pose.tail.x = -140.f + 40.f * air - 20.f * land;
    return pose;
}

Pose fly(float p) {
    Pose pose;
    pose.wingLift = 30.f + 48.f * wave(p);
    pose.frontLegs(-55.f + 5.f * wave(p, 1.f, 0.3f));
    pose.backLegs(48.f + 5.f * wave(p, 1.f, 0.3f));
    pose.turn.x = -4.f;
    // The body rises on the down-stroke.
    pose.lift.y = 0.05f * wave(p, 1.f, 0.5f);
    pose.neck.x = 22.f;
    pose.head.x = -22.f;
    pose.tail.x = -118.f + 5.f * wave(p, 1.f, 0.2f);
    return pose;
}

// A somersault about the middle, curled up.
Pose roll(float p) {
    Pose pose;
    pose.turn.x = 360.f * p;
    pose.frontLegs(-95.f);
    pose.backLegs(85.f);
    pose.neck.x = 75.f;
    pose.head.x = -10.f;
    pose.tail.x = -60.f;
    pose.wingLift = 5.f;
    return pose;
}

// Knocked back: rears a little, shakes the head, settles.
Pose hit(float p) {
    Pose pose;
    const float jolt = ease(p, 0.f, 0.2f) * (1.f - ease(p, 0.3f, 1.f));
    pose.pivot = kBackHooves;
    pose.turn.x = -20.f * jolt;
    pose.lift.z = -0.15f * jolt;
    pose.neck.x = 30.f - 15.f * jolt;
    pose.head.y = 18.f * wave(p, 3.f) * (1.f - p);
    pose.frontLegs(-35.f * jolt);
    pose.backLegs(10.f * jolt);
    pose.tail.x = -140.f + 50.f * jolt;
    pose.wingLift = 28.f + 40.f * jolt;
    return pose;
}

// Rears up kicking with the forelegs, then bucks with the hind legs.
Pose celebrate(float p) {
    Pose pose;
    const float r = wave(p);
    const float rear = std::max(r, 0.f);
    const float buck = std::max(-r, 0.f);
    pose.pivot = rear > 0.f ? kBackHooves : kFrontHooves;
    pose.turn.x = -30.f * rear + 16.f * buck;
    // Legs on the ground stay upright while the body turns over them.
    pose.frontLegs(-60.f * rear - 16.f * buck);
    pose.legs[FrontLeft] += 18.f * wave(p, 4.f) * rear;
    pose.legs[FrontRight] -= 18.f * wave(p, 4.f) * rear;
    pose.backLegs(30.f * rear + 70.f * buck);
    pose.neck.x = 30.f - 20.f * rear + 25.f * buck;
    pose.head.x = -30.f + 10.f * rear - 15.f * buck;
    pose.tail = {-140.f + 20.f * rear + 60.f * buck, 15.f * wave(p, 3.f), 0.f};
    pose.wingLift = 28.f + 50.f * rear;
    return pose;
}

// Head down to the ground, nibbling.
Pose eat(float p) {
    Pose pose;
    pose.pivot = kBackHooves;
    pose.turn.x = 6.f;
    pose.frontLegs(-10.f);
    pose.backLegs(6.f);
    pose.body.y += 0.01f * wave(p);
    pose.neck.x = 140.f + 3.f * wave(p);
    pose.head.x = -55.f + 10.f * wave(p, 4.f);
    pose.tail = {-140.f, 12.f * wave(p, 2.f), 0.f};
    return pose;
}

// Folds down onto the ground, forelegs in front, and stays there.
Pose lieDown(float p) {
    Pose pose;
    const float down = ease(p, 0.f, 1.f);
    pose.lift.y = -0.66f * down;
    pose.frontLegs(-88.f * down);
    pose.backLegs(-80.f * down);
    pose.neck.x = 30.f - 15.f * down;
    pose.head.x = -30.f + 12.f * down;
    pose.tail.x = -140.f - 25.f * down;
    pose.wingLift = 28.f - 18.f * down;
    return pose;
}

// Falls over onto its side and stays down.
Pose lose(float p) {
    Pose pose = lieDown(p);
    pose.turn.z = 70.f * ease(p, 0.3f, 1.f);
    pose.neck.x = 30.f + 40.f * ease(p, 0.3f, 1.f);
    return pose;
}

// Lowers the head and thrusts the horn forward; the magic leaves at the thrust.
Pose hornThrust(float p) {
    Pose pose;
    const float gather = ease(p, 0.f, 0.4f) * (1.f - ease(p, 0.5f, 1.f));
    const float thrust = ease(p, 0.4f, 0.5f) * (1.f - ease(p, 0.6f, 1.f));
    pose.pivot = kBackHooves;
    pose.turn.x = 6.f * gather + 10.f * thrust;
    pose.lift.z = -0.1f * gather + 0.25f * thrust;
    pose.neck.x = 30.f + 25.f * gather + 30.f * thrust;
    pose.head.x = -30.f + 15.f * thrust;
    pose.frontLegs(-10.f * thrust);
    pose.backLegs(12.f * thrust);
    pose.tail.x = -140.f + 40.f * thrust;
    return pose;
}

// Rears up high, then brings the horn down; the big magic leaves as it strikes.
Pose rearAndStrike(float p) {
    Pose pose;
    const float rear = ease(p, 0.f, 0.45f) * (1.f - ease(p, 0.5f, 0.65f));
    const float strike = ease(p, 0.55f, 0.65f) * (1.f - ease(p, 0.75f, 1.f));
    pose.pivot = rear > 0.f ? kBackHooves : kFrontHooves;
    pose.turn.x = -35.f * rear + 12.f * strike;
    pose.frontLegs(-70.f * rear - 12.f * strike + 20.f * wave(p, 4.f) * rear);
    pose.backLegs(35.f * rear);
    pose.neck.x = 30.f - 20.f * rear + 45.f * strike;
    pose.head.x = -30.f + 10.f * strike;
    pose.tail.x = -140.f + 50.f * rear;
    pose.wingLift = 28.f + 55.f * rear;
    return pose;
}

// Weight back on the hind hooves, then the right forehoof strikes out at the tree in front,
// head tossed and tail flicked, and down again.
Pose kick(float p) {
    Pose pose;
    const float load = ease(p, 0.f, 0.25f) * (1.f - ease(p, 0.6f, 0.95f));
    const float strike = ease(p, 0.25f, 0.4f) * (1.f - ease(p, 0.5f, 0.85f));
    pose.pivot = kBackHooves;
    pose.turn.x = -10.f * load - 8.f * strike;
    pose.legs[FrontRight] = 10.f * load - 95.f * strike;
    pose.legs[FrontLeft] = -25.f * load - 10.f * strike;
    pose.backLegs(10.f * load + 8.f * strike);
    pose.neck.x = 31.f - 8.f * load + 6.f * strike;
    pose.head.x = -30.f + 4.f * load - 12.f * strike;
    pose.tail = {-140.f + 35.f * strike, 14.f * strike, 0.f};
    pose.wingLift = 28.f + 25.f * strike;
    return pose;
}

// Braced on all four hooves, the head lowered and then flung up: the horn sends its blast.
Pose hornBlast(float p) {
    Pose pose;
    const float brace = ease(p, 0.f, 0.35f) * (1.f - ease(p, 0.7f, 1.f));
    const float fling = ease(p, 0.35f, 0.5f) * (1.f - ease(p, 0.6f, 1.f));
    pose.body.y -= 0.06f * brace;
    pose.frontLegs(-12.f * brace);
    pose.backLegs(14.f * brace);
    pose.neck.x = 31.f + 35.f * brace - 40.f * fling;
    pose.head.x = -30.f + 20.f * brace - 25.f * fling;
    pose.tail.x = -140.f + 30.f * fling;
    pose.wingLift = 28.f + 40.f * fling;
    return pose;
}

// A bounce off the mat: a deep give, legs tucked in the air, wings spread at the top.
Pose bounce(float p) {
    Pose pose;
    const float give = ease(p, 0.f, 0.15f) * (1.f - ease(p, 0.15f, 0.3f));
    const float tuck = std::sin(3.14159265f * ease(p, 0.25f, 0.85f));
    pose.body.y -= 0.16f * give;
    pose.frontLegs(15.f * give - 70.f * tuck);
    pose.backLegs(-15.f * give + 60.f * tuck);
    pose.wingLift = 28.f + 60.f * tuck;
    pose.neck.x = 31.f - 10.f * tuck;
    pose.head.x = -30.f + 8.f * tuck;
    pose.tail.x = -140.f + 45.f * tuck;
    return pose;
}

AnimatorTransition when(std::string_view to, std::vector<engine::AnimatorCondition> conditions,
                        float fade = 0.2f) {
    return {std::string(to), std::move(conditions), false, 1.f, fade};
}

AnimatorTransition after(std::string_view to, float exitTime,
                         std::vector<engine::AnimatorCondition> conditions, float fade = 0.2f) {
    return {std::string(to), std::move(conditions), true, exitTime, fade};
}

engine::AnimatorCondition is(std::string_view parameter) {
    return {std::string(parameter), ConditionMode::If, 0.f};
}
engine::AnimatorCondition isNot(std::string_view parameter) {
    return {std::string(parameter), ConditionMode::IfNot, 0.f};
}
engine::AnimatorCondition above(std::string_view parameter, float value) {
    return {std::string(parameter), ConditionMode::Greater, value};
}
engine::AnimatorCondition below(std::string_view parameter, float value) {
    return {std::string(parameter), ConditionMode::Less, value};
}

// Speeds (metres per second) at which the gaits change, with some slack so they do not flicker.
constexpr float kStartWalking = 0.4f;
constexpr float kStopWalking = 0.25f;
constexpr float kStartRunning = 4.2f;
constexpr float kStopRunning = 3.8f;
// One walking stride covers about 1.5 m.
constexpr float kStridesPerMetre = 1.f / 1.5f;
// A course runner runs above this "InputMagnitude" and rests below it.
constexpr float kCourseRunning = 0.4f;

void addParameters(engine::AnimatorController& moves) {
    namespace parameter = unicorn_parameter;
    using engine::ParameterType;
    moves.addParameter(std::string(parameter::Speed), ParameterType::Float);
    moves.addParameter(std::string(parameter::Grounded), ParameterType::Bool, 1.f);
    moves.addParameter(std::string(parameter::JumpTrigger), ParameterType::Trigger);
    moves.addParameter(std::string(parameter::InputMagnitude), ParameterType::Float);
    for (std::string_view flag : {parameter::Run, parameter::Flying, parameter::Rolling,
                                  parameter::Hit, parameter::Celebrate}) {
        moves.addParameter(std::string(flag), ParameterType::Bool);
    }
}

void addGaits(engine::AnimatorController& moves, const std::string& model) {
    namespace state = unicorn_state;
    namespace parameter = unicorn_parameter;
    const auto courseRun = above(parameter::InputMagnitude, kCourseRunning);
    const auto courseRest = below(parameter::InputMagnitude, kCourseRunning);
    moves.addState(std::string(state::Idle), sampled("Idle", 3.f, true, 24, model, idle))
        .transition(when(state::Run, {is(parameter::Run)}, 0.15f))
        .transition(when(state::Run, {courseRun}, 0.15f))
        .transition(when(state::Run, {above(parameter::Speed, kStartRunning)}))
        .transition(when(state::Walk, {above(parameter::Speed, kStartWalking)}));
    auto& walking =
        moves.addState(std::string(state::Walk), sampled("Walk", 1.f, true, 16, model, walk));
    walking.speedParameter = std::string(parameter::Speed);
    walking.speed = kStridesPerMetre;
    walking.transition(when(state::Run, {is(parameter::Run)}, 0.15f))
        .transition(when(state::Run, {courseRun}, 0.15f))
        .transition(when(state::Run, {above(parameter::Speed, kStartRunning)}))
        .transition(when(state::Idle, {below(parameter::Speed, kStopWalking)}, 0.25f));
    moves.addState(std::string(state::Run), sampled("Run", 0.55f, true, 16, model, run))
        .transition(when(state::Idle,
                         {isNot(parameter::Run), courseRest, below(parameter::Speed, kStopWalking)},
                         0.25f))
        .transition(when(state::Walk, {isNot(parameter::Run), courseRest,
                                       below(parameter::Speed, kStopRunning)}));
}

void addMoves(engine::AnimatorController& moves, const std::string& model) {
    namespace state = unicorn_state;
    namespace parameter = unicorn_parameter;
    moves.addState(std::string(state::Jump), sampled("Jump", 0.8f, false, 20, model, jump))
        .transition(after(state::Idle, 0.55f, {is(parameter::Grounded)}, 0.15f));
    moves.addState(std::string(state::Fly), sampled("Fly", 0.5f, true, 12, model, fly))
        .transition(when(state::Idle, {isNot(parameter::Flying)}, 0.25f));
    moves.addState(std::string(state::Roll), sampled("Roll", 0.8f, true, 24, model, roll))
        .transition(after(state::Idle, 1.f, {isNot(parameter::Rolling)}));
    moves.addState(std::string(state::Hit), sampled("GetHit", 0.7f, false, 14, model, hit))
        .transition(after(state::Idle, 1.f, {isNot(parameter::Hit)}));
    // Played by name after a won act: three rounds of rearing and bucking, then rest.
    moves
        .addState(std::string(state::Celebrate),
                  sampled("Celebrate", 1.4f, true, 28, model, celebrate))
        .transition(after(state::Idle, 3.f, {isNot(parameter::Celebrate)}, 0.3f));
    moves.addState(std::string(state::Eat), sampled("Eat", 2.f, true, 20, model, eat))
        .transition(when(state::Walk, {above(parameter::Speed, kStartWalking)}, 0.3f));
    moves.addState(std::string(state::LieDown), sampled("LieDown", 1.2f, false, 12, model, lieDown))
        .transition(when(state::Walk, {above(parameter::Speed, kStartWalking)}, 0.4f));

    moves.anyState.push_back(when(state::Jump, {is(parameter::JumpTrigger)}, 0.05f));
    moves.anyState.push_back(when(state::Fly, {is(parameter::Flying)}, 0.25f));
    moves.anyState.push_back(when(state::Roll, {is(parameter::Rolling)}));
    moves.anyState.push_back(when(state::Hit, {is(parameter::Hit)}, 0.1f));
    moves.anyState.push_back(when(state::Celebrate, {is(parameter::Celebrate)}, 0.2f));
}

// The states the unicorn's stats play in duels and boss fights; each settles back into idle.
void addFights(engine::AnimatorController& moves, const std::string& model) {
    namespace state = unicorn_state;
    const auto hitClip = sampled("Hit", 0.7f, false, 14, model, hit);
    moves.addState(std::string(state::StatsHit), hitClip).transition(after(state::Idle, 1.f, {}));
    moves.addState(std::string(state::Win), sampled("Win", 1.4f, true, 28, model, celebrate))
        .transition(after(state::Idle, 2.f, {}, 0.3f));
    moves.addState(std::string(state::Lose), sampled("Lose", 1.5f, false, 15, model, lose));
    moves
        .addState(std::string(state::SmallAttack),
                  sampled("SmallAttack", 0.8f, false, 16, model, hornThrust))
        .event(0.5f, "SmallMagic")
        .transition(after(state::Idle, 1.f, {}));
    moves
        .addState(std::string(state::HeavyAttack),
                  sampled("HeavyAttack", 1.3f, false, 26, model, rearAndStrike))
        .event(0.6f, "BigMagic")
        .transition(after(state::Idle, 1.f, {}));
}

// The gauge acts' moves: the tree's kick, the blast at the walls, the trampoline's bounce.
void addActivityMoves(engine::AnimatorController& moves, const std::string& model) {
    namespace state = unicorn_state;
    moves.addState(std::string(state::Kick), sampled("Kick", 0.7f, false, 14, model, kick))
        .transition(after(state::Idle, 1.f, {}));
    moves
        .addState(std::string(state::HornBlast),
                  sampled("HornBlast", 1.f, false, 20, model, hornBlast))
        .transition(after(state::Idle, 1.f, {}));
    moves.addState(std::string(state::Bounce), sampled("Bounce", 0.9f, false, 18, model, bounce))
        .transition(after(state::Idle, 1.f, {is(unicorn_parameter::Grounded)}, 0.15f));
}

// A backward roll away from the hit, then up onto the hooves.
Pose rollBack(float p) {
    Pose pose = roll(1.f - p);
    pose.turn.x = -360.f * ease(p, 0.1f, 0.8f);
    return pose;
}

// The duel's moves: each settles back into a rest of its own.
void addDuelMoves(engine::AnimatorController& moves, const std::string& model) {
    namespace state = unicorn_state;
    moves.addState(std::string(state::IdleWalk), sampled("IdleWalk", 1.3f, true, 16, model, walk));
    moves.addState(std::string(state::Idle2), sampled("Idle2", 2.4f, true, 20, model, idle));
    moves
        .addState(std::string(state::KnockedBack),
                  sampled("RollBack", 0.9f, false, 24, model, rollBack))
        .transition(after(state::IdleWalk, 1.f, {}));
    moves.addState(std::string(state::End), sampled("End", 1.f, false, 12, model, hornThrust))
        .transition(after(state::Idle2, 1.f, {}));
}

// Up on the hind legs with a lunge, the muzzle tossed forward and up to pop what floats there.
Pose popThrust(float p) {
    Pose pose;
    const float rise = ease(p, 0.f, 0.3f) * (1.f - ease(p, 0.5f, 0.9f));
    pose.pivot = kBackHooves;
    pose.turn.x = -12.f * rise;
    pose.lift = Vec3(0.f, 0.5f, 0.6f) * rise;
    pose.neck.x = 30.f - 15.f * rise;
    pose.head.x = -30.f + 10.f * rise;
    pose.frontLegs(-60.f * rise);
    pose.backLegs(30.f * rise);
    pose.tail.x = -140.f + 30.f * rise;
    pose.wingLift = 28.f + 45.f * rise;
    return pose;
}

// The collection acts' moves: the thrust that pops balloons and snowmen.
void addCollectionMoves(engine::AnimatorController& moves, const std::string& model) {
    namespace state = unicorn_state;
    moves
        .addState(std::string(state::PopThrust),
                  sampled("PopThrust", 0.7f, false, 14, model, popThrust))
        .transition(after(state::Idle, 1.f, {}));
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> unicornMoves(const std::string& modelPath) {
    auto moves = std::make_shared<engine::AnimatorController>();
    addParameters(*moves);
    addGaits(*moves, modelPath);
    addMoves(*moves, modelPath);
    addFights(*moves, modelPath);
    addActivityMoves(*moves, modelPath);
    addDuelMoves(*moves, modelPath);
    addCollectionMoves(*moves, modelPath);
    // The happy pose flaps the wings and quiets a stable unicorn.
    moves->findState(unicorn_state::Celebrate)->behaviour<ForTheBuckStateMachine>();
    return moves;
}

// --- The wings' flapping in the happy pose ---------------------------------------------------

namespace {

constexpr float kFlapSeconds = 0.3f;
constexpr float kFlapDegrees = 35.f;

// Every wings item on both wings, rolled `flap` degrees up from where it is dressed.
std::shared_ptr<const AnimationClip> wingItemsClip(std::string name, float seconds, bool loop,
                                                   int keys,
                                                   const std::function<float(float)>& flap) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), seconds, loop);
    for (int i = 0; i <= keys; ++i) {
        const float phase = static_cast<float>(i) / static_cast<float>(std::max(keys, 1));
        const float roll = customization::kWingItemRoll + flap(loop && i == keys ? 0.f : phase);
        for (int item = 0; item < CharaterCustomization::ItemCount; ++item) {
            const std::string group =
                std::string(CharaterCustomization::kindName(CharaterCustomization::Items::Wings)) +
                std::to_string(item);
            clip->key("WingLeft/" + group, AnimatedProperty::Rotation, phase * seconds,
                      Vec3(0.f, 0.f, -roll));
            clip->key("WingRight/" + group, AnimatedProperty::Rotation, phase * seconds,
                      Vec3(0.f, 0.f, roll));
        }
    }
    return clip;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> wingFlaps() {
    auto wings = std::make_shared<engine::AnimatorController>();
    const std::string flapping(photo_booth_names::WingsFlap);
    wings->addParameter(flapping, engine::ParameterType::Bool);
    wings
        ->addState(std::string(wing_state::Rest),
                   wingItemsClip("WingsRest", 1.f, true, 1, [](float) { return 0.f; }))
        .transition(when(wing_state::Flap, {is(flapping)}, 0.1f));
    wings
        ->addState(
            std::string(wing_state::Flap),
            wingItemsClip("WingsFlap", kFlapSeconds, true, 12,
                          [](float p) { return kFlapDegrees * 0.5f * (1.f - std::cos(kTau * p)); }))
        .transition(when(wing_state::Rest, {isNot(flapping)}, 0.15f));
    return wings;
}

// --- The stable unicorn ---------------------------------------------------------------------

namespace {

namespace stable = stable_names;

constexpr float kMealSeconds = 3.f;
constexpr float kCelebrationSeconds = 1.4f;

}  // namespace

std::shared_ptr<const engine::AnimatorController> stableUnicornMoves(const std::string& modelPath) {
    auto moves = std::make_shared<engine::AnimatorController>();
    for (engine::ParameterName flag : {stable::Run, stable::Eat}) {
        moves->addParameter(std::string(flag.name), engine::ParameterType::Bool);
    }
    const std::string_view running = stable::Run.name;
    const std::string_view eating = stable::Eat.name;
    // "Eat" is checked first everywhere, so a unicorn still told to run stops at its meal.
    moves->addState(std::string(stable::Idle.name), sampled("Idle", 3.f, true, 24, modelPath, idle))
        .transition(when(stable::Eating.name, {is(eating)}, 0.2f))
        .transition(when(stable::Running.name, {is(running), isNot(eating)}, 0.15f));
    moves
        ->addState(std::string(stable::Running.name),
                   sampled("Run", 0.55f, true, 16, modelPath, run))
        .transition(when(stable::Eating.name, {is(eating)}, 0.2f))
        .transition(when(stable::Idle.name, {isNot(running)}, 0.25f));
    auto& meal = moves->addState(std::string(stable::Eating.name),
                                 sampled("Eat", 2.f, true, 20, modelPath, eat));
    meal.length = kMealSeconds;
    meal.event(0.98f, std::string(stable::StopSounds))
        .transition(after(stable::Celebrating.name, 1.f, {}, 0.2f));
    auto& party =
        moves->addState(std::string(stable::Celebrating.name),
                        sampled("Celebrate", kCelebrationSeconds, false, 28, modelPath, celebrate));
    party.event(0.05f, std::string(stable::AnimateWings))
        .event(0.9f, std::string(stable::StopAnimatingWing))
        .transition(when(stable::Idle.name, {isNot(eating)}, 0.3f))
        .behaviour<Celebaration>();
    moves
        ->addState(std::string(stable::HubCelebration.name),
                   sampled("Celebrate", 1.4f, true, 28, modelPath, celebrate))
        .transition(after(stable::Idle.name, 3.f, {}, 0.3f))
        .behaviour<ForTheBuckStateMachine>();
    return moves;
}

}  // namespace starmane::content
