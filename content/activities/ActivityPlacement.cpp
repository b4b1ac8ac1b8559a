/*
 * Works out where an activity's objects stand and creates them with markers, trigger volumes and
 * sparkles. onGround, and onWalk through it, measure along the straight line from an act's start
 * to its destination, while onTrail and trailDirection follow the episode's trail. Positions come
 * back as offsets from the act's start, so the parent object they are used under must itself stand
 * at that start.
 */
#include "content/activities/ActivityPlacement.h"

#include "content/gameplay/EpisodeWorlds.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "game/activities/kit/ActivityContext.h"

namespace starmane::content {

using engine::SceneObject;
using engine::Vec3;

Vec3 walkDirection(int episode, int act) {
    Vec3 along = actDestination(episode, act) - actStart(episode, act);
    // Height is dropped so that distances are measured on the level. A start and destination
    // within a centimetre of each other give +z, which avoids dividing by zero.
    along.y = 0.f;
    const float length = glm::length(along);
    return length > 0.01f ? along / length : Vec3(0.f, 0.f, 1.f);
}

Vec3 onGround(int episode, int act, float distance, float side) {
    const Vec3 start = actStart(episode, act);
    const Vec3 along = walkDirection(episode, act);
    // The walk's direction turned a quarter on the level. For a walk along +z it is +x, so
    // distance 5 and side 2 lead to 2 in x and 5 in z from the start.
    const Vec3 across{along.z, 0.f, -along.x};
    Vec3 world = start + along * distance + across * side;
    // The ground is looked up in world coordinates, so this has to happen before the start is
    // subtracted.
    world.y = groundHeight(episode, world.x, world.z);
    return world - start;
}

Vec3 onTrail(int episode, int act, float metres, float side) {
    return alongTrail(episode, act, metres, side) - actStart(episode, act);
}

Vec3 trailDirection(int episode, int act, float metres) {
    Vec3 heading(0.f, 0.f, 1.f);
    // The returned position is ignored; the call is made for the heading.
    alongTrail(episode, act, metres, 0.f, &heading);
    return heading;
}

WalkSpot fartherOut(const WalkSpot& at, float metres) {
    // Moves away from the middle on the side it is already on: side -2 with 1 metre becomes -3. A
    // side of 0 goes to the positive side.
    return {at.distance, at.side + (at.side < 0.f ? -metres : metres)};
}

SceneObject& onWalk(SceneObject& content, const ActivityContext& context, const std::string& name,
                    const WalkSpot& at, float height) {
    SceneObject& made = content.scene().createObject(name, &content);
    made.transform().setLocalPosition(
        onGround(context.act.episode, context.act.act, at.distance, at.side) +
        Vec3(0.f, height, 0.f));
    return made;
}

SceneObject& spot(SceneObject& parent, const std::string& name, const Vec3& at,
                  const Vec3& facing) {
    SceneObject& made = parent.scene().createObject(name, &parent);
    made.transform().setLocalPosition(at);
    // Leaving out the height keeps the object upright. When facing lies straight above or below,
    // there is no direction to turn to and the rotation is left alone.
    const Vec3 toward{facing.x - at.x, 0.f, facing.z - at.z};
    if (glm::length(toward) > 0.01f)
        made.transform().setLocalRotation(engine::lookRotation(toward));
    return made;
}

SceneObject& groundMarker(SceneObject& parent, float size) {
    namespace render = engine::render;
    return render::addPiece(parent, "Marker", render::MeshKind::Torus,
                            {{0.f, 0.2f, 0.f}, {}, Vec3(size)},
                            render::Material::glowing(render::rgb(255, 220, 90), 1.4f));
}

void arrivalVolume(SceneObject& object, const Vec3& size) {
    auto& volume = object.addComponent<engine::BoxCollider>();
    volume.size = size;
    // Raised by half its height so the box stands on the object's origin: a height of 3 reaches
    // from 0 to 3.
    volume.center = {0.f, size.y / 2.f, 0.f};
    volume.setTrigger(true);
}

engine::ParticleSystem& sparkles(SceneObject& parent, const std::string& name, const Vec3& at,
                                 const engine::Color& color) {
    SceneObject& made = parent.scene().createObject(name, &parent);
    made.transform().setLocalPosition(at);
    made.transform().setLocalEulerAngles({-90.f, 0.f, 0.f});
    auto& particles = made.addComponent<engine::ParticleSystem>();
    particles.startColor = color;
    particles.endColorMultiplier = engine::Color(1.f, 1.f, 1.f, 0.f);
    particles.sizeOverLife = {1.f, 0.2f};
    return particles;
}

}  // namespace starmane::content
