/*
 * Lays out a board ride along a winding trail and registers it as an activity kind. registerKind
 * hands over two builders: buildSurfRide makes the world (river, fences, board, course and camera)
 * and buildSurfControls makes the HUD button. Places are given in metres along the trail and
 * turned into positions by onTrail, so water, fences and course follow the same bends. The HUD
 * builder finds the board by searching under the context's object, so the world has to exist first
 * for the button to work. A press then reaches jumpstarter on the board's lifting part through a
 * handle.
 */
#include "content/activities/ActivityPlacement.h"
#include "content/activities/chase/ChaseDressing.h"
#include "content/activities/collect/CollectDressing.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/kit/ActivityKinds.h"
#include "game/activities/surf/SurfAutoplay.h"
#include "game/activities/surf/SurfBoard.h"
#include "game/activities/surf/SurfJumpControl.h"
#include "game/activities/surf/SurfNames.h"
#include "game/activities/surf/SurfRotate.h"
#include "game/activities/surf/surfHitFence.h"
#include "game/activities/surf/surfjump.h"

#include <array>
#include <memory>
#include <string>

// The surf ride: a river runs along the trail, the unicorn rides a board down it, and the
// player taps Jump to hop the board over the fences across the water.
namespace starmane::content::surf {
namespace {

namespace render = engine::render;
namespace names = surf_names;
namespace widgets = engine::ui::widgets;
using engine::Color;
using engine::SceneObject;
using engine::Vec3;

// Metres along the trail from the act's start.
constexpr float kRiverFrom = -4.f;
// The river reaches past the last course point: the points end at 9 + 9 * 10 = 99, which leaves 5
// metres of water beyond it.
constexpr float kRiverTo = 104.f;
constexpr float kRiverStep = 4.f;
constexpr float kRiverWidth = 7.f;
constexpr float kWaterHeight = 0.15f;
constexpr float kBoardStart = 2.f;
constexpr float kCourseFrom = 9.f;
constexpr float kCourseStep = 9.f;
constexpr int kCoursePoints = 11;
// The distances fall between course points, for example 24 between 18 and 27, and 84 between 81
// and 90. The array size is part of the type, so a fifth fence needs the 4 changed too.
constexpr std::array<float, 4> kFences{24.f, 44.f, 64.f, 84.f};
constexpr float kFenceHeight = 1.1f;

Color waterColor(int episode) {
    return episode == 3 ? render::rgb(150, 120, 255) : render::rgb(70, 150, 230);
}

render::Material water(int episode) {
    render::Material surface = render::Material::glowing(waterColor(episode), 0.25f);
    // Set after glowing() has built the material, so the water ends at 0.8 alpha whichever colour
    // the episode picked.
    surface.color.a = 0.8f;
    surface.transparent = true;
    return surface;
}

// Flat stretches of water laid end to end along the winding trail.
void buildRiver(SceneObject& content, ActivityContext& context) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    SceneObject& river = content.scene().createObject("River", &content);
    int piece = 0;
    // Steps of -4, 0, 4 and so on up to 100 give 27 stretches. Each is placed at the middle of its
    // step because the box is centred on its object: the first step, -4 to 0, sits at -2.
    for (float metres = kRiverFrom; metres < kRiverTo; metres += kRiverStep) {
        const Vec3 at = onTrail(episode, act, metres + kRiverStep / 2.f);
        // The last argument is a point to look at, not a direction, so the trail direction is
        // added to the position. That turns local z along the trail and local x across the water,
        // which the box sizes below depend on.
        SceneObject& stretch = spot(river, "Stretch" + std::to_string(piece++), at,
                                    at + trailDirection(episode, act, metres + kRiverStep / 2.f));
        // The box is 4.6 long for a step of 4, so neighbours overlap by about 0.6. Without the
        // overlap, wedges would open between the straight boxes where the trail bends.
        render::addPiece(stretch, "Water", render::MeshKind::Box,
                         {{0.f, kWaterHeight, 0.f}, {}, {kRiverWidth, 0.05f, kRiverStep + 0.6f}},
                         water(episode));
    }
}

// A low fence of posts and rails across the river, with the volume the unicorn must clear.
void buildFence(SceneObject& content, int index, float metres, ActivityContext& context) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    const Vec3 at = onTrail(episode, act, metres);
    SceneObject& fence = spot(content, "Fence" + std::to_string(index), at,
                              at + trailDirection(episode, act, metres));
    const render::Material wood = render::Material::solid(render::rgb(170, 110, 70));
    // Five posts stand at x = -3, -1.5, 0, 1.5 and 3, inside the 7 metre width. Their centres are
    // at half height so that their feet rest at the fence's origin.
    for (int post = 0; post < 5; ++post) {
        render::addPiece(fence, "Post" + std::to_string(post), render::MeshKind::Box,
                         {{-3.f + 1.5f * static_cast<float>(post), kFenceHeight / 2.f, 0.f},
                          {},
                          {0.2f, kFenceHeight, 0.2f}},
                         wood);
    }
    for (const float height : {0.45f, 0.9f}) {
        // The height also picks the name: 0.45 is below 0.5 and gives RailLow, 0.9 gives RailHigh.
        // A third height would repeat one of these names.
        render::addPiece(fence, height < 0.5f ? "RailLow" : "RailHigh", render::MeshKind::Box,
                         {{0.f, height, 0.f}, {}, {kRiverWidth, 0.14f, 0.1f}}, wood);
    }
    // Width and height come from the same constants as the posts and rails, so changing
    // kFenceHeight changes the look and the height to clear together.
    arrivalVolume(fence, {kRiverWidth, kFenceHeight, 0.6f});
    fence.addComponent<surfHitFence>().HitVFX = sparkBurst("FenceHit", render::rgb(255, 220, 150));
}

// The board's own move: its nose lifts as it jumps, then it settles.
std::shared_ptr<const engine::AnimatorController> boardMoves() {
    using engine::AnimatedProperty;
    auto moves = std::make_shared<engine::AnimatorController>();
    auto rest = std::make_shared<engine::AnimationClip>("BoardRest", 1.f, true);
    rest->key("", AnimatedProperty::Rotation, 0.f, Vec3(0.f));
    moves->addState("Idle", rest);
    auto rise = std::make_shared<engine::AnimationClip>(std::string(names::SurfRise), 0.5f, false);
    // The nose tips by -14 degrees within 0.15 seconds and takes the remaining 0.35 to come level.
    // The clip ends at the zero rotation that BoardRest holds, so going back to Idle causes no
    // jerk.
    rise->key("", AnimatedProperty::Rotation, 0.f, Vec3(0.f))
        .key("", AnimatedProperty::Rotation, 0.15f, Vec3(-14.f, 0.f, 0.f))
        .key("", AnimatedProperty::Rotation, 0.5f, Vec3(0.f));
    moves->addState(std::string(names::SurfRise), rise).transition({"Idle", {}, true, 1.f, 0.1f});
    return moves;
}

// The board on its agent, its lifting part with the deck, and where the unicorn stands on it.
SurfBoard& buildBoard(SceneObject& content, ActivityContext& context) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    const Vec3 at = onTrail(episode, act, kBoardStart);
    SceneObject& boardObject =
        spot(content, "SurfBoard", at, at + trailDirection(episode, act, kBoardStart));
    auto& agent = boardObject.addComponent<engine::NavMeshAgent>();
    agent.acceleration = 30.f;
    agent.angularSpeed = 360.f;
    agent.radius = 0.8f;
    // Lift separates the hop from the ride: the agent sits on the root, surfjump on this child, so
    // the two do not share a transform. Deck and stand both hang under Lift and rise together.
    SceneObject& lift = boardObject.scene().createObject("Lift", &boardObject);
    auto& jumper = lift.addComponent<surfjump>();
    SceneObject& deck = lift.scene().createObject("Deck", &lift);
    deck.transform().setLocalPosition({0.f, kWaterHeight + 0.1f, 0.f});
    render::addPiece(deck, "Board", render::MeshKind::Sphere, {{}, {}, {1.1f, 0.16f, 2.8f}},
                     render::Material::solid(render::rgb(255, 230, 120)));
    render::addPiece(deck, "Stripe", render::MeshKind::Box,
                     {{0.f, 0.07f, 0.f}, {}, {0.25f, 0.03f, 2.4f}},
                     render::Material::solid(render::rgb(250, 110, 160)));
    // The Animator goes on Deck rather than Lift, so the tilt turns the board and its stripe but
    // not the stand, which is Deck's sibling.
    deck.addComponent<engine::Animator>().controller = boardMoves();
    deck.addComponent<SurfRotate>();
    // The Animator must already be on Deck here, since the result of the lookup is dereferenced
    // directly.
    jumper.SurfBoardAnimator = engine::handleTo(*deck.getComponent<engine::Animator>());
    SceneObject& stand = lift.scene().createObject("PlayeStandPosition", &lift);
    // 0.15 + 0.18 = 0.33 is the top of the board: the deck's centre is at 0.25 and half of the
    // 0.16 thickness adds 0.08. A thicker or higher deck needs this value moved with it.
    stand.transform().setLocalPosition({0.f, kWaterHeight + 0.18f, -0.1f});

    auto& board = boardObject.addComponent<SurfBoard>();
    board.agent = engine::handleTo(agent);
    board.Parent = lift.handle();
    board.PlayeStandPosition = stand.handle();
    SceneObject& course = content.scene().createObject("SurfCourse", &content);
    for (int k = 0; k < kCoursePoints; ++k) {
        const float metres = kCourseFrom + kCourseStep * static_cast<float>(k);
        // Points are added in trail order, 9, 18, 27 and on to 99, so the order of paths is the
        // order of the course.
        board.paths.push_back(
            spot(course, "Point" + std::to_string(k), onTrail(episode, act, metres), {}).handle());
    }
    // The camera gets the root, which the agent moves, and not Lift, which hops. Its offset is 4.5
    // up and 9 back.
    board.Vcam = rideCamera(content, boardObject, {0.f, 4.5f, -9.f}).handle();
    return board;
}

void buildSurfRide(SceneObject& content, ActivityContext& context) {
    buildRiver(content, context);
    for (std::size_t k = 0; k < kFences.size(); ++k)
        buildFence(content, static_cast<int>(k), kFences[k], context);
    buildBoard(content, context);
    context.showHint(context.term(names::Hint));
}

// The round jump button the ride is played with.
void buildSurfControls(SceneObject& part, ActivityContext& context) {
    namespace ui = engine::ui;
    // The anchor is the lower right corner, and the negative offsets bring the button inward from
    // it.
    part.addComponent<ui::RectTransform>().anchorAt({1.f, 1.f}, {190.f, 190.f}, {-150.f, -150.f});
    auto& button = widgets::button(part, "Button", {{0.5f, 0.5f}, {190.f, 190.f}, {}},
                                   context.term(names::Button), Color(0.45f, 0.75f, 1.f, 0.9f));
    button.object().getComponent<ui::Image>()->sprite = "circle";
    button.pressScale = 0.92f;
    auto& control = button.object().addComponent<SurfJumpControl>();
    // If no surfjump is found, the button is still drawn but has no press handler and
    // control.board stays unset.
    if (auto* lift = context.object().getComponentInChildren<surfjump>(true)) {
        control.board = engine::handleTo(*lift);
        const auto jumper = engine::handleTo(*lift);
        // The handle is captured instead of the pointer and resolved at each press, so pressing
        // after the board is gone does nothing.
        button.onClick.subscribe(button.object().handle(), [jumper] {
            if (surfjump* board = jumper.get()) board->jumpstarter();
        });
    }
    // The link back: the board learns which HUD part holds its controls.
    if (auto* board = context.object().getComponentInChildren<SurfBoard>(true))
        board->SurfControls = part.handle();
}

}  // namespace

void registerKind(engine::Engine& engine) {
    // No scene object is made here. The entry stores the two builders as functions to be called
    // later.
    ActivityKinds::install(engine).add(
        {.name = std::string(names::Kind),
         .build = buildSurfRide,
         .hudParts = {{std::string(names::Controls), buildSurfControls, true}},
         .parameters = {},
         .names = names::declare(),
         .strategy = autoplay::surfAutoplay});
}

}  // namespace starmane::content::surf
