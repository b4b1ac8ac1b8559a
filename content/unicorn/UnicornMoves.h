#pragma once

#include "engine/animation/AnimatorController.h"

#include <memory>
#include <string>
#include <string_view>

namespace starmane::content {

// The unicorn animator's state names. Activities play some by name ("For_the_buck" after a
// won act, "GetHit", "EatFood", "Jump"); the others follow the parameters below.
namespace unicorn_state {
inline constexpr std::string_view Idle = "Idle";
inline constexpr std::string_view Walk = "Walk";
inline constexpr std::string_view Run = "Run";
inline constexpr std::string_view Jump = "Jump";
inline constexpr std::string_view Fly = "Fly";
inline constexpr std::string_view Roll = "Roll";
inline constexpr std::string_view Hit = "GetHit";
inline constexpr std::string_view Celebrate = "For_the_buck";
inline constexpr std::string_view Eat = "EatFood";
inline constexpr std::string_view LieDown = "Lie_Down";
// The fighting states the unicorn's stats play: a hit taken, a lost fight, a won one, and the
// two attacks, whose clips call "SmallMagic" / "BigMagic" where the magic leaves the horn.
inline constexpr std::string_view StatsHit = "Hit";
inline constexpr std::string_view Lose = "Lose";
inline constexpr std::string_view Win = "Win";
inline constexpr std::string_view SmallAttack = "SmallAttack";
inline constexpr std::string_view HeavyAttack = "HeavyAttack";
// The duel's moves: the walk back into place, the rest between turns, the knock-back.
inline constexpr std::string_view IdleWalk = "Idle_Walk";
inline constexpr std::string_view Idle2 = "Idle2";
inline constexpr std::string_view KnockedBack = "Roll_Over_Reverse(PivotPoint)";
// The bow at the end of a boss fight.
inline constexpr std::string_view End = "End";
// The gauge acts' moves.
inline constexpr std::string_view Kick = "Kick";
inline constexpr std::string_view HornBlast = "HornBlast";
inline constexpr std::string_view Bounce = "Bounce";
// The collection acts' thrust of the muzzle that pops balloons and snowmen.
inline constexpr std::string_view PopThrust = "baloon_blast_";
}  // namespace unicorn_state

// The parameters: "speed" (metres per second) and "IsGrounded" and the "jump" trigger come
// from the third-person character; "run", "flying", "rolling", "Hit" and "celebrate" from
// the runner unicorn; "InputMagnitude" from a course runner on the navmesh.
namespace unicorn_parameter {
inline constexpr std::string_view Speed = "speed";
inline constexpr std::string_view Grounded = "IsGrounded";
inline constexpr std::string_view JumpTrigger = "jump";
inline constexpr std::string_view Run = "run";
inline constexpr std::string_view Flying = "flying";
inline constexpr std::string_view Rolling = "rolling";
inline constexpr std::string_view Hit = "Hit";
inline constexpr std::string_view Celebrate = "celebrate";
// A course runner's run cycle: its agent sets 0 at rest and 0.8 on the run.
inline constexpr std::string_view InputMagnitude = "InputMagnitude";
}  // namespace unicorn_parameter

// Procedural clips for every move of the unicorn model (engine/render/models/Unicorn.h) and
// the transitions between them. `modelPath` is where the model's root sits below the object
// that carries the animator; it is lifted and turned too (rolling, rearing, lying down). With
// "" the animator is on the model's root, which then stays where it was put and only its parts
// move. Every clip poses every animated part, so a state never inherits a leg or a wing from
// the last one.
std::shared_ptr<const engine::AnimatorController> unicornMoves(const std::string& modelPath);

// The wings' own animator, on the model's wings part: at rest it holds the wings items where they
// are dressed; while its bool "Jump" is on (the happy pose) they flap.
namespace wing_state {
inline constexpr std::string_view Rest = "Rest";
inline constexpr std::string_view Flap = "Flap";
}  // namespace wing_state
std::shared_ptr<const engine::AnimatorController> wingFlaps();

// --- The stable unicorn ---------------------------------------------------------------------
// Its own small graph: "Run" to a tub, "Eat" there (which wins over "Run"), then a celebration
// that moves the care on (its wings flap with wingFlaps()).
std::shared_ptr<const engine::AnimatorController> stableUnicornMoves(const std::string& modelPath);

}  // namespace starmane::content
