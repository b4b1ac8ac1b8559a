#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Scene;
class SceneObject;

// One piece of show: a small rigid body on the effects layer (it lands on the world and meets
// nothing else), fading over its last moments and gone at the end of its life.
class DebrisPiece : public Component {
  public:
    float lifetime = 2.f;
    float fadeSeconds = 0.6f;

    float age() const { return age_; }
    void frame() override;

  private:
    float age_ = 0.f;
};

// At most this many pieces live in a scene at once: a break past it makes fewer pieces, so
// no frame ever spawns hundreds, whatever breaks at once.
inline constexpr int maxLiveDebris = 64;
int liveDebris(const Scene& scene);

// A piece to throw: its look, where it starts and how it flies.
struct PieceThrow {
    render::MeshKind mesh = render::MeshKind::Box;
    render::Material material;
    Vec3 position{0.f};
    Vec3 size{0.3f};
    Vec3 velocity{0.f};
    Vec3 spin{0.f};  // radians per second
    float lifetime = 2.f;
    float mass = 0.2f;
};

// One piece under `parent` (it goes when its parent does; at the scene's root when null); null
// once the budget is spent.
SceneObject* throwPiece(Scene& scene, SceneObject* parent, const PieceThrow& piece);

// How a thing breaks apart.
struct CrumbleSettings {
    int pieces = 12;
    float pieceSize = 0.35f;  // edge of a piece before its random stretch
    float burst = 3.5f;       // speed outwards from the middle, m/s
    Vec3 push{0.f};           // added to every piece: the blow's direction
    float lifetime = 2.f;
};

// Breaks `object` into debris: it is switched off, and pieces in its colours, spread through
// the space its meshes filled, fly apart from its middle. Returns the pieces made (none once
// the budget is spent: the object still goes).
int crumble(SceneObject& object, const CrumbleSettings& settings = {});

}  // namespace engine
