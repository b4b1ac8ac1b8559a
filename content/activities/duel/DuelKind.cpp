#include "content/activities/ActivityPlacement.h"
#include "content/unicorn/UnicornMoves.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "engine/render/models/Unicorn.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/activities/duel/DuelAutoplay.h"
#include "game/activities/duel/DuelNames.h"
#include "game/activities/duel/EnemyMethods.h"
#include "game/activities/duel/StartFight.h"
#include "game/activities/duel/TurnBattle.h"
#include "game/activities/gauge/ActivityManager.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/kit/ActivityKinds.h"
#include "game/unicorn/Stats.h"

#include <cmath>
#include <string>

// A duel of magic: the unicorn and an opponent take turns on the swinging gauge. With "snake"
// set, the snake duel: each hit knocks the unicorn back, and it leaves through a door.
namespace starmane::content::duel {
namespace {

namespace render = engine::render;
namespace names = duel_names;
using engine::Color;
using engine::SceneObject;
using engine::Vec3;

// Where the duel stands along the walk, and its spots along its own length (local z).
constexpr float kTriggerDistance = 9.f;
constexpr float kDuelDistance = 13.f;
constexpr float kEnemyAhead = 8.f;
constexpr float kKnockBackLine = -3.f;
constexpr float kDoorAhead = 11.f;
constexpr float kExitLine = 14.f;

// What an act may set.
constexpr std::string_view kOpponent = "opponent";
constexpr std::string_view kSnake = "snake";
constexpr std::string_view kEnemyHealth = "enemyHealth";
constexpr std::string_view kLowerRange = "LowerRange";
constexpr std::string_view kUpperRange = "UpperRange";

render::Material solid(int r, int g, int b) {
    return render::Material::solid(render::rgb(r, g, b));
}

void shadowUnicorn(SceneObject& enemy) {
    render::UnicornLook look;
    look.coat = render::rgb(70, 56, 96);
    look.mane = render::rgb(30, 20, 40);
    look.horn = render::rgb(180, 90, 255);
    look.eyes = render::rgb(255, 200, 60);
    look.wings = render::rgb(60, 50, 80);
    look.hornGlow = 0.9f;
    render::buildUnicorn(enemy.scene(), look, &enemy);
}

void frostImp(SceneObject& enemy) {
    render::addPiece(enemy, "Body", render::MeshKind::Sphere, {{0.f, 0.9f, 0.f}, {}, Vec3(1.2f)},
                     solid(150, 210, 255));
    render::addPiece(enemy, "Head", render::MeshKind::Sphere, {{0.f, 1.8f, 0.1f}, {}, Vec3(0.8f)},
                     solid(190, 230, 255));
    for (const float side : {-1.f, 1.f}) {
        render::addPiece(
            enemy, side < 0.f ? "HornLeft" : "HornRight", render::MeshKind::Cone,
            {{0.25f * side, 2.25f, 0.1f}, {0.f, 0.f, -20.f * side}, {0.18f, 0.5f, 0.18f}},
            render::Material::glowing(render::rgb(220, 245, 255), 0.6f));
        render::addPiece(enemy, side < 0.f ? "EyeLeft" : "EyeRight", render::MeshKind::Sphere,
                         {{0.16f * side, 1.88f, 0.44f}, {}, Vec3(0.14f)}, solid(30, 40, 90));
        render::addPiece(enemy, side < 0.f ? "FootLeft" : "FootRight", render::MeshKind::Sphere,
                         {{0.35f * side, 0.2f, 0.1f}, {}, {0.4f, 0.3f, 0.55f}},
                         solid(110, 170, 230));
    }
}

void stormSprite(SceneObject& enemy) {
    SceneObject& body = render::addGroup(enemy, "Float", {0.f, 1.4f, 0.f});
    render::addPiece(body, "Core", render::MeshKind::Sphere, {{}, {}, Vec3(1.1f)},
                     render::Material::glowing(render::rgb(255, 230, 90), 1.2f));
    for (int spike = 0; spike < 6; ++spike) {
        const float around = 60.f * static_cast<float>(spike);
        render::addPiece(body, "Spike" + std::to_string(spike), render::MeshKind::Cone,
                         {{}, {0.f, around, 90.f}, {0.25f, 1.6f, 0.25f}},
                         render::Material::glowing(render::rgb(120, 170, 255), 0.8f));
    }
    engine::tween::Tweens::install(enemy.engine())
        .moveLocal(body, {0.f, 1.7f, 0.f}, 1.2f)
        .loops(-1, engine::tween::LoopType::PingPong);
}

void snake(SceneObject& enemy) {
    for (int segment = 0; segment < 6; ++segment) {
        const float t = static_cast<float>(segment);
        render::addPiece(
            enemy, "Coil" + std::to_string(segment), render::MeshKind::Sphere,
            {{std::sin(t) * 0.5f, 0.35f + 0.22f * t, -0.3f * t + 0.6f}, {}, Vec3(0.9f - 0.06f * t)},
            solid(segment % 2 == 0 ? 80 : 120, 170, 70));
    }
    render::addPiece(enemy, "Head", render::MeshKind::Sphere,
                     {{0.f, 1.75f, 0.5f}, {}, {0.8f, 0.6f, 1.f}}, solid(90, 190, 80));
    for (const float side : {-1.f, 1.f}) {
        render::addPiece(enemy, side < 0.f ? "EyeLeft" : "EyeRight", render::MeshKind::Sphere,
                         {{0.2f * side, 1.9f, 0.9f}, {}, Vec3(0.16f)}, solid(250, 220, 40));
    }
}

// The opponent on its spot: its look, its body, its stats and its attack.
EnemyMethods& buildEnemy(SceneObject& parent, const ActParameters& settings) {
    SceneObject& enemy = parent.scene().createObject("Enemy", &parent);
    enemy.setTag("Enemy");
    const std::string look = settings.text(kOpponent, "shadow");
    if (look == "frost_imp") {
        frostImp(enemy);
    } else if (look == "storm_sprite") {
        stormSprite(enemy);
    } else if (look == "snake") {
        snake(enemy);
    } else {
        shadowUnicorn(enemy);
    }
    auto& body = enemy.addComponent<engine::RigidBody>();
    body.setKinematic(true);
    auto& box = enemy.addComponent<engine::BoxCollider>();
    box.size = {1.6f, 2.6f, 1.6f};
    box.center = {0.f, 1.3f, 0.f};
    // Its attack clips call the magic at the casting point and move what parts it has; the
    // snake has none, and its magic leaves after the snake duel's own delay.
    if (look != "snake") {
        const engine::Transform* model = enemy.transform().find("Unicorn");
        enemy.addComponent<engine::Animator>().controller =
            unicornMoves(model ? model->object().name() : "");
    }
    auto& stats = enemy.addComponent<Stats>();
    stats.maxHealth = settings.number(kEnemyHealth, 80.f);
    stats.currentHealth = stats.maxHealth;
    stats.HitStyle = std::string(names::Hit.name);
    stats.LoseStyle = std::string(names::Lose.name);
    auto& attack = enemy.addComponent<EnemyMethods>();
    attack.LowerRange = static_cast<int>(settings.number(kLowerRange, 110.f));
    attack.UpperRange = static_cast<int>(settings.number(kUpperRange, 170.f));
    return attack;
}

// The snake's cave door, shut behind it until the duel is won.
SceneObject& buildDoor(SceneObject& duelObject) {
    SceneObject& frame = render::addGroup(duelObject, "DoorFrame", {0.f, 0.f, kDoorAhead});
    for (const float side : {-1.f, 1.f}) {
        render::addPiece(frame, side < 0.f ? "PostLeft" : "PostRight", render::MeshKind::Box,
                         {{1.7f * side, 1.6f, 0.f}, {}, {0.5f, 3.2f, 0.5f}}, solid(120, 100, 90));
    }
    render::addPiece(frame, "Lintel", render::MeshKind::Box,
                     {{0.f, 3.3f, 0.f}, {}, {3.9f, 0.4f, 0.6f}}, solid(120, 100, 90));
    SceneObject& hinge = render::addGroup(frame, "Door", {-1.45f, 0.f, 0.f});
    render::addPiece(hinge, "Planks", render::MeshKind::Box,
                     {{1.45f, 1.5f, 0.f}, {}, {2.9f, 3.f, 0.2f}}, solid(150, 95, 60));
    return hinge;
}

SceneObject& cameraPost(SceneObject& parent, const std::string& name, const Vec3& eye,
                        const Vec3& lookAt) {
    SceneObject& post = parent.scene().createObject(name, &parent);
    post.transform().setLocalPosition(eye);
    post.transform().setLocalRotation(engine::lookRotation(lookAt - eye));
    return post;
}

void buildDuel(SceneObject& content, ActivityContext& context) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    const ActParameters& settings = context.act.parameters;
    const bool snakeDuel = settings.text(kSnake, "false") == "true";
    content.addComponent<ActivityManager>();

    const Vec3 duelAt = onGround(episode, act, kDuelDistance);
    SceneObject& duelObject =
        spot(content, "Duel", duelAt, onGround(episode, act, kDuelDistance + kEnemyAhead));
    auto& battle = duelObject.addComponent<TurnBattle>();
    battle.SnakeLevel = snakeDuel;
    battle.ActStatement = context.term(snakeDuel ? names::SnakeWon : names::Won);
    battle.playerPosition = spot(duelObject, "PlayerPosition", {}, {0.f, 0.f, 1.f}).handle();
    battle.enemyPostion =
        spot(duelObject, "EnemyPosition", {0.f, 0.f, kEnemyAhead}, {0.f, 0.f, 0.f}).handle();
    battle.playerhitPosition =
        spot(duelObject, "PlayerHitPosition", {0.f, 0.f, kKnockBackLine}, {0.f, 0.f, 1.f}).handle();
    battle.playerEndPosition =
        spot(duelObject, "PlayerEndPosition", {0.f, 0.f, kExitLine}, {0.f, 0.f, 20.f}).handle();
    const Vec3 middle{0.f, 1.2f, kEnemyAhead / 2.f};
    battle.fightCamPost =
        cameraPost(duelObject, "FightCamPost", {6.5f, 3.2f, -2.5f}, middle).handle();
    battle.HitCamPost =
        cameraPost(duelObject, "HitCamPost", {4.f, 4.5f, -9.f}, {0.f, 1.f, kKnockBackLine})
            .handle();

    EnemyMethods& enemy = buildEnemy(duelObject, settings);
    enemy.transform().setLocalPosition(battle.enemyPostion->transform().localPosition());
    enemy.transform().setLocalRotation(battle.enemyPostion->transform().localRotation());
    battle.Enemy = engine::handleTo(enemy);
    if (auto* stats = enemy.object().getComponent<Stats>()) stats->SnakeLevel = snakeDuel;
    if (snakeDuel) battle.DoorHandle = buildDoor(duelObject).handle();

    SceneObject& trigger =
        spot(content, "StartFight", onGround(episode, act, kTriggerDistance), duelAt);
    arrivalVolume(trigger, {5.f, 4.f, 5.f});
    groundMarker(trigger, 4.f);
    auto& start = trigger.addComponent<StartFight>();
    start.battle = engine::handleTo(battle);
    context.walkUpSpot = trigger.handle();
}

// The opponent's health: a named bar at the top of the screen.
void buildEnemyHealth(SceneObject& part, ActivityContext& context) {
    namespace ui = engine::ui;
    namespace widgets = engine::ui::widgets;
    part.addComponent<ui::RectTransform>().anchorAt({0.5f, 0.f}, {420.f, 70.f}, {0.f, 130.f});
    widgets::image(part, "Track", {{0.5f, 1.f}, {400.f, 30.f}, {0.f, -20.f}},
                   Color(0.05f, 0.05f, 0.1f, 0.8f), "rounded");
    ui::Image& fill = widgets::image(part, "Fill", {{0.5f, 1.f}, {392.f, 22.f}, {0.f, -20.f}},
                                     Color(0.75f, 0.35f, 0.95f, 1.f), "rounded");
    fill.fillMethod = ui::FillMethod::Horizontal;
    fill.raycastTarget = false;
    const bool snakeDuel = context.act.parameters.text(kSnake, "false") == "true";
    ui::Text& title =
        widgets::text(part, "Name", {{0.5f, 0.f}, {400.f, 30.f}, {0.f, 14.f}},
                      context.term(snakeDuel ? names::SnakeName : names::RivalName), 22.f);
    title.raycastTarget = false;
}

}  // namespace

void registerKind(engine::Engine& engine) {
    ActivityKinds::install(engine).add(
        {.name = std::string(names::Kind),
         .build = buildDuel,
         .hudParts = {{std::string(names::EnemyHealth), buildEnemyHealth, false}},
         .parameters = {std::string(kOpponent), std::string(kSnake), std::string(kEnemyHealth),
                        std::string(kLowerRange), std::string(kUpperRange)},
         .names = names::declare(),
         .strategy = autoplay::duelAutoplay});
}

}  // namespace starmane::content::duel
