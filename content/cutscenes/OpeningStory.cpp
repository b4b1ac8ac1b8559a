#include "content/cutscenes/OpeningStory.h"

#include "content/customization/DressedUnicorn.h"
#include "content/cutscenes/Subtitles.h"
#include "content/unicorn/UnicornMoves.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/level/CutSceneActors.h"

#include <array>

namespace starmane::content {
namespace {

using engine::Vec3;
using Shot = CutSceneShots::Shot;
using Beat = CutSceneBeats::Beat;

namespace terms {
inline constexpr engine::TermName Wakes{"OpeningStory1"};
inline constexpr engine::TermName Sets{"OpeningStory2"};
}  // namespace terms

// The unicorn lies in the middle of the meadow and walks out between the trees.
const Vec3 kBed{0.f, 0.f, 3.f};
const Vec3 kWalkTo{1.5f, 0.f, 7.5f};

// Wide and high at first, down beside it as it gets up, along its side on the walk, then
// before it for the leap; always 6 m or more away, and aimed at its middle so it stands
// above the words.
const std::array<Shot, 4> kShots{{
    {0.f, {6.f, 5.5f, -9.f}, {0.f, 0.6f, 3.5f}},
    {3.f, {5.f, 2.6f, -2.8f}, {0.3f, 0.8f, 4.f}},
    {6.f, {-5.5f, 2.2f, 4.f}, {1.f, 0.9f, 6.5f}},
    {9.f, {-2.f, 2.f, 14.f}, {1.5f, 0.9f, 7.5f}},
}};

}  // namespace

Vec3 openingCameraStart() {
    return kShots.front().position;
}

Vec3 openingCameraLooksAt() {
    return kShots.front().lookAt;
}

void stageOpeningStory(engine::SceneObject& camera, engine::SceneObject& canvas) {
    engine::Scene& scene = camera.scene();
    engine::SceneObject& body = scene.createObject("Unicorn");
    body.transform().setPosition(kBed);
    body.transform().lookAt(kWalkTo);
    const engine::SceneObject& model = customization::buildPlayerUnicornModel(scene, &body);
    auto& moves = body.addComponent<engine::Animator>();
    moves.controller = unicornMoves(model.name());
    auto& beats = body.addComponent<CutSceneBeats>();
    beats.animator = engine::handleTo(moves);
    beats.speedParameter = std::string(unicorn_parameter::Speed);
    beats.walkSpeed = 1.3f;
    // It starts lying down, as it went to sleep.
    beats.beats = {{0.f, std::string(unicorn_state::LieDown), 1.f, {}},
                   {2.f, "", 0.f, kWalkTo},
                   {6.3f, std::string(unicorn_state::Celebrate), 0.f, {}}};

    camera.addComponent<CutSceneShots>().shots.assign(kShots.begin(), kShots.end());

    subtitles(canvas).lines = {
        {0.5f, std::string(terms::Wakes.name)}, {4.2f, ""}, {4.6f, std::string(terms::Sets.name)}};
}

engine::ContentNames openingStoryNames() {
    engine::ContentNames names{"the opening story", {}};
    names.add(terms::Wakes, terms::Sets);
    names.add(engine::StateName(unicorn_state::LieDown),
              engine::StateName(unicorn_state::Celebrate));
    return names;
}

}  // namespace starmane::content
