/*
 * Puts a walk-in shop beside the start of an act and gives its GameplayShop component handles to
 * the places and effects it works with. The stall gets its world pose first; the booth, trigger,
 * unicorn, marks and effects then hang below it in local space, where +z runs from the trail into
 * the booth. The customization screen is handed over as a template, whose builder makes the usual
 * character selection and then flags it as opened from within an act.
 */
#include "content/gameplay/ShopStall.h"

#include "content/customization/DressedUnicorn.h"
#include "content/gameplay/EpisodeWorlds.h"
#include "content/menus/MenuScreenBuilders.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "game/economy/GameplayShop.h"
#include "game/menus/CharacterSelection.h"

#include <glm/glm.hpp>

namespace starmane::content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec3;
using engine::render::addPiece;
using engine::render::Material;
using engine::render::MeshKind;
using engine::render::rgb;

// Ahead of the act's start, well to its side, so no act's way passes through.
constexpr float kAheadOfStart = 5.f;
constexpr float kBesideTrail = 14.f;
// Half the side of the square trigger. The waiting spot in buildShopStall is measured from it too,
// so a wider trigger pushes that spot outwards with it.
constexpr float kTriggerHalf = 1.6f;

SceneObject& child(SceneObject& parent, const std::string& name, const Vec3& at) {
    SceneObject& made = parent.scene().createObject(name, &parent);
    made.transform().setLocalPosition(at);
    return made;
}

// The booth opens towards the trail (its local -z): a floor, a counter at the back with the
// unicorn on show behind it, a striped roof on four posts and the sign above.
void buildBooth(SceneObject& stall) {
    // The top lies at -0.15 + 0.2 = 0.05, just above the stall's origin; the rest reaches down to
    // -0.35, which covers small dips in the ground.
    addPiece(stall, "Floor", MeshKind::Box, {{0.f, -0.15f, 1.f}, {}, {5.4f, 0.4f, 5.4f}},
             Material::solid(rgb(236, 214, 176)));
    addPiece(stall, "Counter", MeshKind::Box, {{0.f, 0.55f, 2.3f}, {}, {4.4f, 1.1f, 0.8f}},
             Material::solid(rgb(184, 120, 72)));
    for (const float x : {-2.4f, 2.4f}) {
        for (const float z : {-1.2f, 3.4f}) {
            addPiece(stall, "Post", MeshKind::Cylinder, {{x, 1.6f, z}, {}, {0.2f, 3.2f, 0.2f}},
                     Material::solid(rgb(250, 246, 240)));
        }
    }
    // Six strips 0.9 wide, centred from -2.25 to 2.25, span -2.7 to 2.7, the width of the floor. A
    // new count or width needs a new first centre as well.
    for (int stripe = 0; stripe < 6; ++stripe) {
        const Color colour = stripe % 2 == 0 ? rgb(246, 120, 180) : rgb(255, 250, 250);
        addPiece(stall, "Roof", MeshKind::Box,
                 {{-2.25f + 0.9f * static_cast<float>(stripe), 3.3f, 1.1f},
                  {8.f, 0.f, 0.f},
                  {0.9f, 0.15f, 5.2f}},
                 Material::solid(colour));
    }
    SceneObject& sign =
        addPiece(stall, "Sign", MeshKind::Box, {{0.f, 4.1f, -1.f}, {}, {3.f, 1.f, 0.2f}},
                 Material::solid(rgb(120, 70, 200)));
    addPiece(sign, "Gem", MeshKind::Sphere, {{0.f, 0.f, -0.7f}, {}, {0.45f, 0.6f, 0.3f}},
             Material::glowing(rgb(110, 200, 255), 1.f));
}

SceneObject& buildSparkles(SceneObject& stall) {
    SceneObject& sparkle = child(stall, "vfx", {0.f, 3.6f, 1.f});
    auto& particles = sparkle.addComponent<engine::ParticleSystem>();
    particles.emissionRate = 12.f;
    particles.startLifetime = {1.f, 1.8f};
    particles.startSpeed = {0.6f, 1.4f};
    particles.startSize = {0.1f, 0.2f};
    particles.startColor = rgb(255, 200, 240);
    // Alpha runs down to zero, so a sparkle fades instead of popping out of sight, while the
    // negative gravity lets it drift upwards.
    particles.endColorMultiplier = Color(1.f, 1.f, 1.f, 0.f);
    particles.gravityModifier = -0.05f;
    return sparkle;
}

// The in-level face of the character selection: dress the unicorn and go back to the act.
void buildInLevelCustomization(SceneObject& root) {
    menus::buildCharacterSelection(root);
    // The builder above is what adds this component to the root, so the flag can be set only after
    // it has run.
    if (auto* screen = root.getComponent<CharacterSelection>())
        screen->GamePlayCustomization = true;
}

}  // namespace

SceneObject& buildShopStall(SceneObject& root, int episode, int act) {
    SceneObject& holder = root.scene().createObject("CustomizationShopMenu", &root);
    Vec3 heading{0.f, 0.f, 1.f};
    const Vec3 at = alongTrail(episode, act, kAheadOfStart, kBesideTrail, &heading);
    // The point of the trail level with the stall: same distance ahead, no sideways offset.
    // Subtracting it from the stall's position gives the direction away from the trail.
    const Vec3 trail = alongTrail(episode, act, kAheadOfStart, 0.f);
    SceneObject& stall = root.scene().createObject("ShopStall", &holder);  // the first child
    // The position comes before the turn, which aims from it. The target mirrors the trail point
    // through the stall: trail (0, 0, 5) and stall (14, 1, 5) give (28, 1, 5), so +z looks away
    // from the trail. Dropping the y difference keeps the booth upright on a slope.
    stall.transform().setPosition(at);
    // Its open side, local -z, faces the trail.
    stall.transform().lookAt(at + (at - trail) * Vec3(1.f, 0.f, 1.f));
    buildBooth(stall);

    auto& shop = stall.addComponent<GameplayShop>();
    shop.Menu = engine::Template("GamePlayCustomization", buildInLevelCustomization);
    auto& trigger = stall.addComponent<engine::BoxCollider>();
    // Covers -1.6 to 1.6 in x and z and 0 to 2 in height, ending short of the counter, whose front
    // is at z = 1.9.
    trigger.size = {2.f * kTriggerHalf, 2.f, 2.f * kTriggerHalf};
    trigger.center = {0.f, 1.f, 0.f};
    trigger.setTrigger(true);

    SceneObject& display =
        customization::buildShopUnicornModel(root.scene(), engine::render::UnicornLook{}, &stall);
    // Behind the counter, whose back is at z = 2.7, and turned round to look over it at the
    // visitor.
    display.transform().setLocalPosition({0.f, 0.f, 3.f});
    display.transform().setLocalEulerAngles({0.f, 180.f, 0.f});
    display.transform().setLocalScale(Vec3(0.8f));

    SceneObject& stand = child(stall, "standingPostion", {0.f, 0.f, 0.6f});
    shop.standingPostion = stand.handle();
    SceneObject& camera = child(stall, "cutCamPosition", {2.2f, 2.4f, -4.2f});
    // lookAt takes a world point, so the spot just before the counter top is converted through the
    // stall, which must already have its final pose.
    camera.transform().lookAt(stall.transform().transformPoint({0.f, 1.1f, 1.6f}));
    shop.cutCamPosition = camera.handle();
    // Outside the trigger, facing the trail: switched back on, the trigger does not fire.
    SceneObject& wait = child(stall, "playerPosition", {0.f, 0.f, -(kTriggerHalf + 2.5f)});
    wait.transform().setLocalEulerAngles({0.f, 180.f, 0.f});
    // The world position is read after the local one is set. Its height is then replaced by the
    // ground's, because 4.1 units in front of the stall the terrain may lie higher or lower than
    // under it.
    const Vec3 ground = wait.transform().position();
    wait.transform().setPosition({ground.x, groundHeight(episode, ground.x, ground.z), ground.z});
    shop.playerPosition = wait.handle();
    shop.vfx = buildSparkles(stall).handle();

    // Turned upside down to point at the stall, its lower end at 6.2 - 0.6 = 5.6, one unit clear
    // of the sign's top.
    SceneObject& pointer = addPiece(stall, "Pointer", MeshKind::Cone,
                                    {{0.f, 6.2f, 0.f}, {180.f, 0.f, 0.f}, {0.9f, 1.2f, 0.9f}},
                                    Material::glowing(rgb(255, 220, 90), 1.f));
    shop.Pointer = pointer.handle();
    shop.mapMarker = child(stall, "mapMarker", {}).handle();
    return holder;
}

}  // namespace starmane::content
