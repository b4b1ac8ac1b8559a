/*
 * Breaks a scene object into small rigid bodies that fly apart, fade and remove themselves.
 * crumble measures a world-placed box for each mesh, switches the object off, then picks boxes at
 * random by volume and passes each new piece to throwPiece. That builds the piece and gives it a
 * DebrisPiece, which ages it frame by frame and destroys it. The live DebrisPiece components are
 * themselves the budget count, so breaks in one scene share it.
 */
#include "engine/effects/Debris.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

// The space one mesh of the broken thing filled: its own box, placed in the world.
struct Part {
    Mat4 toWorld{1.f};
    Vec3 low{0.f};
    Vec3 high{0.f};
    Vec3 worldSize{0.f};
    render::Material material;
    float volume = 0.f;

    Vec3 pointAt(const Vec3& unit) const {
        return Vec3(toWorld * glm::vec4(glm::mix(low, high, unit), 1.f));
    }
    Vec3 middle() const { return pointAt(Vec3(0.5f)); }
};

std::vector<Part> partsOf(const SceneObject& object) {
    std::vector<Part> parts;
    for (const auto* renderer : object.getComponentsInChildren<render::MeshRenderer>()) {
        if (!renderer->enabled() || !renderer->mesh() || renderer->mesh()->vertices.empty())
            continue;
        Part part;
        // Starting inside out lets the first vertex set both corners; empty meshes were skipped
        // above, so there is at least one.
        part.low = Vec3(std::numeric_limits<float>::max());
        part.high = Vec3(std::numeric_limits<float>::lowest());
        for (const render::Vertex& vertex : renderer->mesh()->vertices) {
            part.low = glm::min(part.low, vertex.position);
            part.high = glm::max(part.high, vertex.position);
        }
        part.toWorld = renderer->transform().localToWorld();
        part.worldSize = (part.high - part.low) * renderer->transform().lossyScale();
        // A flat mesh has no volume; the floor keeps it pickable and keeps crumble from dividing
        // by zero.
        part.volume = std::max(part.worldSize.x * part.worldSize.y * part.worldSize.z, 1e-4f);
        part.material = renderer->material();
        parts.push_back(part);
    }
    return parts;
}

const Part& pick(Random& random, const std::vector<Part>& parts, float totalVolume) {
    float left = random.range(0.f, totalVolume);
    for (const Part& part : parts) {
        left -= part.volume;
        if (left <= 0.f) return part;
    }
    return parts.back();
}

// A piece no bigger than about the part it came from (splinters of a thin rail).
Vec3 pieceSizeFor(Random& random, const Part& part, float size) {
    const float thinnest = std::min({part.worldSize.x, part.worldSize.y, part.worldSize.z});
    // For a rail 0.1 thick the cap is 0.15; a size of 0.35 gives edges of at least 0.17, so each
    // is cut to 0.15.
    const float most = std::max(0.1f, thinnest * 1.5f);
    const float base = size * random.range(0.7f, 1.2f);
    return Vec3(std::min(base * random.range(0.7f, 1.3f), most),
                std::min(base * random.range(0.7f, 1.3f), most),
                std::min(base * random.range(0.7f, 1.3f), most));
}

render::Material shaded(Random& random, render::Material material) {
    const float light = random.range(0.85f, 1.1f);
    // Full alpha even for a see-through part: DebrisPiece lowers it later, during the fade.
    material.color = Color(glm::min(Vec3(material.color) * light, Vec3(1.f)), 1.f);
    material.transparent = false;
    return material;
}

}  // namespace

void DebrisPiece::frame() {
    age_ += engine().time().delta();
    if (age_ >= lifetime) {
        object().scene().destroy(object());
        return;
    }
    // With a lifetime of 2 and a fade of 0.6 the fade starts at 1.4, and at 1.7 alpha is 0.5.
    const float fadeFrom = lifetime - fadeSeconds;
    if (age_ < fadeFrom || fadeSeconds <= 0.f) return;
    if (auto* look = object().getComponent<render::MeshRenderer>()) {
        render::Material& material = look->material();
        material.transparent = true;
        material.color.a = std::clamp(1.f - (age_ - fadeFrom) / fadeSeconds, 0.f, 1.f);
    }
}

int liveDebris(const Scene& scene) {
    return static_cast<int>(scene.findComponents<DebrisPiece>(true).size());
}

SceneObject* throwPiece(Scene& scene, SceneObject* parent, const PieceThrow& piece) {
    if (liveDebris(scene) >= maxLiveDebris) return nullptr;
    SceneObject& made = scene.createObject("Debris", parent);
    made.setLayer(effectsLayer);
    made.transform().setPosition(piece.position);
    const Vec3 parentScale = parent ? parent->transform().lossyScale() : Vec3(1.f);
    // The parent's scale multiplies the local one, so it is divided out: size 0.3 under a parent
    // scaled by 2 needs 0.15. The floor avoids dividing by zero.
    made.transform().setLocalScale(piece.size / glm::max(parentScale, Vec3(1e-4f)));
    auto& look = made.addComponent<render::MeshRenderer>(piece.mesh, piece.material);
    look.setCastShadows(false);
    auto& body = made.addComponent<RigidBody>();
    body.setMass(piece.mass);
    body.setAngularDrag(0.4f);
    if (piece.mesh == render::MeshKind::Sphere) {
        made.addComponent<SphereCollider>();
    } else {
        made.addComponent<BoxCollider>();
    }
    body.setVelocity(piece.velocity);
    body.setAngularVelocity(piece.spin);
    made.addComponent<DebrisPiece>().lifetime = piece.lifetime;
    return &made;
}

int crumble(SceneObject& object, const CrumbleSettings& settings) {
    // Parts hold their own boxes and materials, so the pieces can still be made once the object is
    // off.
    const std::vector<Part> parts = partsOf(object);
    object.setActive(false);
    if (parts.empty()) return 0;
    float totalVolume = 0.f;
    Vec3 middle{0.f};
    for (const Part& part : parts) {
        totalVolume += part.volume;
        middle += part.middle() * part.volume;
    }
    middle /= totalVolume;
    // Its own stream: a break never shifts the game's random numbers.
    Random random(object.engine().random().seed() ^ std::hash<std::string>{}(object.name()));
    const int room = std::max(0, maxLiveDebris - liveDebris(object.scene()));
    const int count = std::min(settings.pieces, room);
    for (int i = 0; i < count; ++i) {
        const Part& part = pick(random, parts, totalVolume);
        PieceThrow piece;
        piece.material = shaded(random, part.material);
        piece.position = part.pointAt({random.value(), random.value(), random.value()});
        piece.size = pieceSizeFor(random, part, settings.pieceSize);
        Vec3 out = piece.position - middle;
        // Pieces below the middle go out level. One straight below has no direction left, so it
        // takes a random one rather than normalising a zero vector.
        out.y = std::max(out.y, 0.f);
        out = glm::length(out) > 1e-3f ? glm::normalize(out) : random.onUnitSphere();
        piece.velocity = out * settings.burst * random.range(0.6f, 1.2f) +
                         Vec3(0.f, random.range(1.f, 3.f), 0.f) + settings.push;
        piece.spin = random.onUnitSphere() * random.range(2.f, 8.f);
        piece.lifetime = settings.lifetime * random.range(0.85f, 1.f);
        // The object is inactive by now, so pieces go under its parent. The count was already held
        // to the free room.
        throwPiece(object.scene(), object.parentObject(), piece);
    }
    return count;
}

}  // namespace engine
