/*
 * Draws a scene for a frame with OpenGL, into the window and into one offscreen image per
 * requested camera. Each frame first flattens meshes, terrains and trees into one list of draw
 * items, then fills a single shadow map from it, then draws the offscreen views and last the
 * window cameras, each filtering that same list by layer and view volume. Opaque items go out in
 * instanced batches per mesh, transparent ones singly from far to near, and particles and lines
 * last as one vertex stream. Uploaded meshes, terrain surfaces and view images are kept between
 * frames and dropped once their source dies or they go unrequested. The passes share GL state, so
 * their order matters.
 */
#include "platform/render/SceneRenderer.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TerrainMesh.h"
#include "engine/terrain/Terrain.h"
#include "platform/render/GlProgram.h"
#include "platform/render/Shaders.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform {

using engine::Color;
using engine::Mat4;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using engine::render::MeshData;

namespace {

constexpr int shadowMapSize = 1024;
// Three floats of position and four of colour; weld() builds its keys in this order and GpuMesh
// declares its attributes to match.
constexpr int vertexFloats = 7;
// Three floats of position, four of colour and two of uv, in the order addQuad() writes them.
constexpr int unlitFloats = 9;

// Per-instance data, laid out as the lit shaders read it.
struct Instance {
    // Column by column, as glm stores it, so each column can be fed to the shader as one
    // four-float attribute.
    float model[16];
    float color[4];
    // The first three floats are the glow; the fourth is 1 when the object receives shadows and 0
    // when it does not.
    float emission[4];
};
// 16 + 4 + 4 = 24 floats, used as the stride of the instance attributes. The assertion catches a
// field added here without the offsets in GpuMesh being revised.
constexpr int instanceFloats = sizeof(Instance) / sizeof(float);
static_assert(instanceFloats == 24);

// A draw of one mesh: where, how it looks, and who may see it.
struct DrawItem {
    // Serves as a key into the batches and the mesh cache; the draw passes look the mesh up by
    // this address and do not read through it.
    const MeshData* mesh = nullptr;
    Instance instance{};
    Vec3 position{0.f};
    float radius = 0.f;  // of a sphere around the object, in world units
    int layer = 0;
    bool castShadows = true;
    bool transparent = false;
};

// The six planes of a view volume (normals inward), to skip what lies wholly outside it.
class Frustum {
  public:
    // Reads the planes out of the matrix: a point is inside while -w <= x <= w in clip space, and
    // likewise for y and z, so each plane is the fourth row plus or minus another row. Transposing
    // turns rows into columns, which is what glm's indexing returns.
    explicit Frustum(const Mat4& viewProjection) {
        const glm::mat4 m = glm::transpose(viewProjection);
        planes_ = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
        // Dividing by the normal's length makes the plane equation yield a distance in world
        // units, so touches() can compare it with a radius.
        for (Vec4& plane : planes_) plane /= glm::length(Vec3(plane));
    }
    // An item is rejected once its sphere lies wholly behind one plane: at distance -3 a radius of
    // 2 is out, a radius of 4 still counts. The test is conservative, so a sphere beyond a corner
    // of the volume may pass although nothing of it shows.
    bool touches(const DrawItem& item) const {
        for (const Vec4& plane : planes_) {
            if (glm::dot(Vec3(plane), item.position) + plane.w < -item.radius) return false;
        }
        return true;
    }

  private:
    std::array<Vec4, 6> planes_;
};

// Measured from the mesh's own origin, not from the middle of its vertices, because the culling
// sphere is centred on the object's position. A mesh with its origin at one corner therefore gets
// a large but still covering sphere. An empty mesh gives 0.
float boundingRadius(const MeshData& mesh) {
    float radius = 0.f;
    for (const auto& vertex : mesh.vertices)
        radius = std::max(radius, glm::length(vertex.position));
    return radius;
}

// Packs the look of one object for the shaders, or returns nothing when the matrix has almost no
// volume. The determinant is the product of the scales, so scale (1, 0, 1) is rejected, and so is
// a uniform scale below about 0.0001.
std::optional<Instance> makeInstance(const Mat4& model, const Color& color, const Color& emission,
                                     bool receiveShadows) {
    // A zero scale flattens the object to nothing: nothing to draw.
    if (std::abs(glm::determinant(glm::mat3(model))) < 1e-12f) return std::nullopt;
    Instance instance{};
    std::copy_n(glm::value_ptr(model), 16, instance.model);
    std::copy_n(glm::value_ptr(color), 4, instance.color);
    const Vec4 glow(Vec3(emission), receiveShadows ? 1.f : 0.f);
    std::copy_n(glm::value_ptr(glow), 4, instance.emission);
    return instance;
}

// A mesh uploaded once, drawn with any number of instances.
// Corners shared by triangles of the same colour become one vertex: faces get their flat
// normal in the fragment shader, so the vertex stage (on the CPU with software GL) runs
// once per corner instead of three times per triangle.
struct WeldedMesh {
    std::vector<float> vertices;
    std::vector<std::uint32_t> indices;
};

// Walks the indices and gives each distinct position and colour pair a new vertex the first time
// it appears. Two triangles forming a one-colour quad, with six separate vertices, end up with
// four vertices and indices such as 0 1 2 0 2 3. The index count and triangle order do not change,
// and vertices no index refers to are left out. Each index must lie within mesh.vertices.
WeldedMesh weld(const MeshData& mesh) {
    using Key = std::array<float, vertexFloats>;
    struct KeyHash {
        // Mixes in the bit pattern of each float in turn, so the same numbers in another order
        // normally hash differently.
        std::size_t operator()(const Key& key) const {
            std::size_t hash = 1469598103934665603ull;
            for (float value : key)
                hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 1099511628211ull;
            return hash;
        }
    };
    std::unordered_map<Key, std::uint32_t, KeyHash> seen;
    WeldedMesh welded;
    welded.indices.reserve(mesh.indices.size());
    for (std::uint32_t index : mesh.indices) {
        const auto& v = mesh.vertices[index];
        const Key key{v.position.x, v.position.y, v.position.z, v.color.r,
                      v.color.g,    v.color.b,    v.color.a};
        // The size is read before the insertion, so a new key receives the next free vertex
        // number: the first gets 0, the second 1. For a known key the map stays as it is and the
        // earlier number is reused.
        auto [it, added] = seen.try_emplace(key, static_cast<std::uint32_t>(seen.size()));
        if (added) welded.vertices.insert(welded.vertices.end(), key.begin(), key.end());
        welded.indices.push_back(it->second);
    }
    return welded;
}

// Holds the static vertex and index buffers of one mesh plus an instance buffer that is refilled
// on each draw. The vertex array remembers how all three are read, so drawing needs no attribute
// setup.
class GpuMesh {
  public:
    // Needs a current GL context. An attribute is tied to whichever array buffer is bound when it
    // is declared, so the vertex attributes are declared before the instance buffer is bound, and
    // the instance attributes after.
    explicit GpuMesh(const MeshData& mesh)
        : vao_(gl::makeVertexArray()),
          vertices_(gl::makeBuffer()),
          indices_(gl::makeBuffer()),
          instances_(gl::makeBuffer()),
          indexCount_(static_cast<GLsizei>(mesh.indices.size())),
          radius_(boundingRadius(mesh)) {
        const WeldedMesh welded = weld(mesh);
        glBindVertexArray(vao_.get());
        glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(welded.vertices.size() * sizeof(float)),
                     welded.vertices.data(), GL_STATIC_DRAW);
        gl::floatAttribute(0, 3, vertexFloats, 0);
        gl::floatAttribute(11, 4, vertexFloats, 3);
        // The vertex array itself records this binding, so it must be made while the vertex array
        // is bound and must not be undone before the array is released.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(welded.indices.size() * sizeof(std::uint32_t)),
                     welded.indices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, instances_.get());
        // A matrix attribute occupies one location per column: locations 2 to 5 start at float
        // offsets 0, 4, 8 and 12 of the instance. Colour follows at 16 and emission at 20.
        for (GLuint column = 0; column < 4; ++column) {
            gl::floatAttribute(2 + column, 4, instanceFloats, static_cast<int>(column) * 4, true);
        }
        gl::floatAttribute(9, 4, instanceFloats, 16, true);
        gl::floatAttribute(10, 4, instanceFloats, 20, true);
        glBindVertexArray(0);
    }

    // Draws all instances in one call with whatever program and state the caller has set. An empty
    // list returns early, which lets callers keep emptied batches around.
    void draw(const Instance* instances, std::size_t count, RenderStats& stats) const {
        if (count == 0 || indexCount_ == 0) return;
        glBindVertexArray(vao_.get());
        glBindBuffer(GL_ARRAY_BUFFER, instances_.get());
        // Specifying the whole store anew lets the driver hand out fresh memory instead of waiting
        // for an earlier draw that still reads the old contents, as happens when shadow and camera
        // passes draw the same mesh.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Instance)), instances,
                     GL_STREAM_DRAW);
        glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(count));
        ++stats.drawCalls;
        stats.meshInstances += static_cast<int>(count);
        // Counted per draw, so a mesh seen by the shadow pass and two cameras counts three times.
        // Ten instances of a 36-index mesh add 10 * 12 = 120 triangles.
        stats.triangles += static_cast<long long>(count) * (indexCount_ / 3);
    }

    float radius() const { return radius_; }

  private:
    gl::VertexArray vao_;
    gl::Buffer vertices_;
    gl::Buffer indices_;
    gl::Buffer instances_;
    GLsizei indexCount_;
    float radius_;
};

// Uploaded meshes by the address of their data; entries whose data died are dropped.
class MeshCache {
  public:
    // Uploads the mesh on first sight and returns the stored copy afterwards. Only identity is
    // compared, so a change made inside an already uploaded mesh is not noticed; changed geometry
    // has to arrive as a new object.
    const GpuMesh& get(const std::shared_ptr<const MeshData>& mesh) {
        auto it = entries_.find(mesh.get());
        // An address alone is not enough: once a mesh is freed, a new one may be allocated in the
        // same place. The weak pointer then no longer locks to the given mesh, and the stale
        // upload is replaced.
        if (it == entries_.end() || it->second.source.lock() != mesh) {
            it =
                entries_.insert_or_assign(mesh.get(), Entry{mesh, std::make_unique<GpuMesh>(*mesh)})
                    .first;
        }
        return *it->second.gpu;
    }
    // Looks up without uploading, for the draw passes. Returns null for a mesh that get() has not
    // seen or that was dropped since.
    const GpuMesh* find(const MeshData* mesh) const {
        auto it = entries_.find(mesh);
        return it == entries_.end() ? nullptr : it->second.gpu.get();
    }
    // Deletes GL objects, so it needs the context, and must run after the frame's last draw
    // because the items refer to entries by address.
    void dropUnused() {
        std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
    }

  private:
    struct Entry {
        // Weak, so that the cache does not keep mesh data alive and can tell when its owners have
        // let go.
        std::weak_ptr<const MeshData> source;
        std::unique_ptr<GpuMesh> gpu;
    };
    std::unordered_map<const MeshData*, Entry> entries_;
};

// The drawn surface of one terrain, rebuilt when its heights or layers change.
struct TerrainSurface {
    std::weak_ptr<engine::TerrainData> data;
    std::uint64_t fingerprint = 0;
    std::shared_ptr<const MeshData> mesh;
};

// An offscreen image one camera draws into, for a widget that shows it.
struct ViewTarget {
    // The GL names are created along with the map entry in drawView(), which therefore needs a
    // current context. Storage follows only when a size is set.
    gl::Framebuffer framebuffer = gl::makeFramebuffer();
    gl::Texture color = gl::makeTexture();
    gl::Texture depth = gl::makeTexture();
    // Starts at zero, which no accepted view size equals, so the first draw allocates the
    // textures.
    glm::ivec2 size{0};
    // Cleared at the start of a frame and set when the view is requested; targets still unset at
    // the end of a drawn frame are erased.
    bool used = false;
    // The still picture's version this image holds, once drawn.
    std::optional<std::uint64_t> drawnVersion;
};

// The direction is the way the light travels, from the sun towards the scene. With no enabled
// light these defaults stand: black light without shadows, which leaves the ambient and emitted
// light.
struct Sun {
    Vec3 direction{0.3f, -1.f, 0.4f};
    Vec3 color{0.f};
    bool shadows = false;
    float shadowDistance = 60.f;
};

struct Air {
    Vec3 ambient{0.42f, 0.45f, 0.55f};
    bool fog = false;
    Vec3 fogColor{1.f};
    float fogStart = 0.f;
    float fogEnd = 1.f;
};

// Returns the first active component in the order findComponents() gives, or null when there is
// none. Further lights or atmospheres in the scene have no effect.
template <class T>
T* firstEnabled(const engine::Scene& scene) {
    for (T* component : scene.findComponents<T>()) {
        if (component->activeAndEnabled()) return component;
    }
    return nullptr;
}

}  // namespace

// Holds the GL resources and the working lists that are reused from frame to frame. Its members
// compile shaders and create GL objects as they are initialised, so the context must be current
// before construction.
struct SceneRenderer::Impl {
    gl::Program lit{shaders::litVertex, shaders::litFragment};
    gl::Program shadow{shaders::shadowVertex, shaders::shadowFragment};
    gl::Program sky{shaders::skyVertex, shaders::skyFragment};
    gl::Program unlit{shaders::unlitVertex, shaders::unlitFragment};
    // A core profile refuses to draw without a bound vertex array, even when the vertex shader
    // reads no attributes, as for the sky.
    gl::VertexArray emptyVao = gl::makeVertexArray();
    gl::VertexArray unlitVao = gl::makeVertexArray();
    gl::Buffer unlitBuffer = gl::makeBuffer();
    gl::Texture shadowMap = gl::makeTexture();
    gl::Framebuffer shadowFramebuffer = gl::makeFramebuffer();
    MeshCache meshes;
    std::unordered_map<const engine::TerrainData*, TerrainSurface> terrains;
    // Filled once per frame by gather() and left unchanged until the next, because seeThrough
    // holds pointers into it.
    std::vector<DrawItem> items;
    // Shared by the shadow and opaque passes, each of which empties the lists before filling them.
    // Clearing the lists rather than the map keeps their allocated memory for the next pass.
    std::unordered_map<const MeshData*, std::vector<Instance>> batches;
    std::vector<const DrawItem*> seeThrough;
    std::vector<float> unlitVertices;
    RenderStats stats;
    // Written by drawShadows() and read by drawCamera(). In a frame without shadows it keeps its
    // former value, and uShadows is sent as 0.
    Mat4 lightViewProjection{1.f};
    std::unordered_map<const engine::render::Camera*, ViewTarget> views;

    Impl() {
        glBindTexture(GL_TEXTURE_2D, shadowMap.get());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowMapSize, shadowMapSize, 0,
                     GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Sampling returns the result of comparing a reference depth with the stored one instead
        // of the depth itself; with linear filtering the results of neighbouring texels can be
        // blended, softening shadow edges.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer.get());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap.get(),
                               0);
        // The framebuffer has depth only, so drawing and reading of colour are switched off. The
        // setting belongs to the framebuffer bound here and does not touch the window's.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);

        glBindVertexArray(unlitVao.get());
        glBindBuffer(GL_ARRAY_BUFFER, unlitBuffer.get());
        gl::floatAttribute(0, 3, unlitFloats, 0);
        gl::floatAttribute(1, 4, unlitFloats, 3);
        gl::floatAttribute(2, 2, unlitFloats, 7);
        glBindVertexArray(0);
    }

    void render(engine::Scene& scene, glm::ivec2 size, const std::vector<CameraView>& offscreen);
    void gather(engine::Scene& scene);
    void gatherMeshes(engine::Scene& scene);
    void gatherTerrains(engine::Scene& scene);
    void add(const std::shared_ptr<const MeshData>& mesh, const Mat4& model, const Color& color,
             const Color& emission, int layer, bool castShadows, bool transparent,
             bool receiveShadows = true);
    void drawShadows(const Sun& sun, const engine::render::Camera& focus);
    void drawCamera(const engine::render::Camera& camera, const glm::ivec4& pixels, const Sun& sun,
                    const Air& air, engine::Scene& scene);
    void drawView(const CameraView& view, const Sun& sun, const Air& air, engine::Scene& scene);
    void drawSky(const engine::render::Camera& camera, const Mat4& viewProjection);
    void drawOpaque(const engine::render::Camera& camera, const Frustum& view);
    void drawSeeThrough(const engine::render::Camera& camera, const Frustum& view, const Vec3& eye);
    void drawEffects(engine::Scene& scene, const engine::render::Camera& camera, const Mat4& view,
                     const Mat4& viewProjection);
    void addQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& ca,
                 const Color& cb, bool round);
};

// Turns one object into a draw item and uploads its mesh if needed. A missing or empty mesh, or a
// matrix flattened to nothing, adds no item.
void SceneRenderer::Impl::add(const std::shared_ptr<const MeshData>& mesh, const Mat4& model,
                              const Color& color, const Color& emission, int layer,
                              bool castShadows, bool transparent, bool receiveShadows) {
    if (!mesh || mesh->indices.empty()) return;
    const auto instance = makeInstance(model, color, emission, receiveShadows);
    if (!instance) return;
    // The longest matrix column is the largest scale, so the sphere still covers an unevenly
    // stretched object: radius 0.5 under scale (1, 3, 2) becomes 1.5.
    const float scale = std::max(
        {glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    const float radius = meshes.get(mesh).radius() * scale;
    items.push_back(
        {mesh.get(), *instance, Vec3(model[3]), radius, layer, castShadows, transparent});
}

void SceneRenderer::Impl::gatherMeshes(engine::Scene& scene) {
    for (auto* renderer : scene.findComponents<engine::render::MeshRenderer>()) {
        if (!renderer->activeAndEnabled()) continue;
        const auto& material = renderer->material();
        // A material marked transparent but with alpha 1 goes through the opaque pass, so it
        // writes depth, is batched and can cast shadows. Alpha in the vertex colours is not
        // considered here.
        add(renderer->mesh(), renderer->transform().localToWorld(), material.color,
            material.emission, renderer->object().layer(), renderer->castShadows(),
            material.transparent && material.color.a < 1.f, material.receiveShadows);
    }
}

// Adds the ground of each active terrain and two primitives per tree. The ground mesh is rebuilt
// only when the terrain data is another object or its fingerprint has changed.
void SceneRenderer::Impl::gatherTerrains(engine::Scene& scene) {
    using engine::render::MeshKind;
    using engine::render::primitiveMesh;
    for (auto* terrain : scene.findComponents<engine::Terrain>()) {
        if (!terrain->activeAndEnabled() || !terrain->data) continue;
        const engine::TerrainData& data = *terrain->data;
        TerrainSurface& surface = terrains[&data];
        const std::uint64_t fingerprint = engine::render::terrainFingerprint(data);
        if (!surface.mesh || surface.data.lock() != terrain->data ||
            surface.fingerprint != fingerprint) {
            // Assigning releases the surface's hold on the old mesh. If nobody else holds it, the
            // mesh cache sees it expire and drops its buffers at the end of the frame.
            surface = {terrain->data, fingerprint, engine::render::terrainMesh(data)};
        }
        const Vec3 origin = terrain->transform().position();
        const int layer = terrain->object().layer();
        // Only the position of the terrain's transform is applied; its rotation and scale do not
        // reach the ground mesh. The ground casts no shadow but receives them.
        add(surface.mesh, glm::translate(Mat4(1.f), origin), Color(1.f), Color(0.f), layer, false,
            false);
        if (!terrain->drawTrees) continue;
        for (const engine::TreeInstance& tree : data.trees) {
            // Trees whose prototype number falls outside the list are skipped instead of being
            // read out of bounds.
            if (tree.prototype < 0 ||
                static_cast<std::size_t>(tree.prototype) >= data.treePrototypes.size()) {
                continue;
            }
            const engine::TreePrototype& kind = data.treePrototypes[tree.prototype];
            // The trunk takes 40% of the height and the crown the rest. With kind.height 5 and
            // heightScale 1.2 the tree is 6 high: the trunk is 2.4 with its middle at 1.2, the
            // crown 3.6 with its middle at 2.4 + 1.8 = 4.2.
            const float height = kind.height * tree.heightScale;
            const float trunkHeight = height * 0.4f;
            const Mat4 base =
                glm::rotate(glm::translate(Mat4(1.f), terrain->worldTreePosition(tree)),
                            glm::radians(tree.rotation), engine::axis::up);
            const float trunkWidth = 2.f * kind.trunkRadius * tree.widthScale;
            const float crownWidth = 2.f * kind.crownRadius * tree.widthScale;
            add(primitiveMesh(MeshKind::Cylinder),
                glm::scale(glm::translate(base, {0.f, trunkHeight * 0.5f, 0.f}),
                           {trunkWidth, trunkHeight, trunkWidth}),
                kind.trunkColor, Color(0.f), layer, true, false);
            add(primitiveMesh(MeshKind::Cone),
                glm::scale(
                    glm::translate(base, {0.f, trunkHeight + (height - trunkHeight) * 0.5f, 0.f}),
                    {crownWidth, height - trunkHeight, crownWidth}),
                kind.crownColor, Color(0.f), layer, true, false);
        }
    }
    std::erase_if(terrains, [](const auto& entry) { return entry.second.data.expired(); });
}

// Rebuilds the list shared by all passes of the frame. Layers and view volumes are not tested
// here, since they differ from camera to camera.
void SceneRenderer::Impl::gather(engine::Scene& scene) {
    items.clear();
    gatherMeshes(scene);
    gatherTerrains(scene);
}

// Renders the depth of the casters from the sun into the shadow map, for a square region around
// the focus camera's view. The other cameras of the frame use the same map, so it favours what
// lies near the focus.
void SceneRenderer::Impl::drawShadows(const Sun& sun, const engine::render::Camera& focus) {
    const Vec3 eye = focus.transform().position();
    // The region is pushed ahead of the eye because little behind it is seen. At a shadow distance
    // of 60 the centre lies 21 units ahead and the square reaches 30 to each side, which makes one
    // texel about 60 / 1024 = 0.06 units wide.
    const Vec3 centre = eye + focus.transform().forward() * (sun.shadowDistance * 0.35f);
    const float half = sun.shadowDistance * 0.5f;
    // lookAt() needs an up vector that is not parallel to the viewing direction, so an almost
    // vertical sun uses the forward axis instead.
    const Vec3 up = std::abs(sun.direction.y) > 0.99f ? engine::axis::forward : engine::axis::up;
    // With a direction of unit length the light stands 150 units before the centre, about the
    // middle of the depth range from 1 to 300, so casters well above the region are still caught.
    const Mat4 view = glm::lookAt(centre - sun.direction * 150.f, centre, up);
    lightViewProjection = glm::ortho(-half, half, -half, half, 1.f, 300.f) * view;
    const Frustum light(lightViewProjection);

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer.get());
    glViewport(0, 0, shadowMapSize, shadowMapSize);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The light's view is not mirrored, so outward faces run counter-clockwise there.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths slightly away from the light, so that lit surfaces do not shadow
    // themselves through rounding. It is switched off again below, as it would shift the camera
    // passes too.
    glPolygonOffset(1.5f, 2.f);
    shadow.use();
    glUniformMatrix4fv(shadow.uniform("uLightViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(lightViewProjection));
    for (auto& [mesh, list] : batches) list.clear();
    for (const DrawItem& item : items) {
        // Layers are not consulted, so an object hidden from a camera by its layer still casts its
        // shadow there.
        if (item.castShadows && !item.transparent && light.touches(item)) {
            batches[item.mesh].push_back(item.instance);
        }
    }
    for (const auto& [mesh, list] : batches) {
        if (const GpuMesh* gpu = meshes.find(mesh)) gpu->draw(list.data(), list.size(), stats);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Fills the background without testing or writing depth, so everything drawn afterwards covers it.
// It leaves its own program bound and culling off, and drawCamera() sets both anew.
void SceneRenderer::Impl::drawSky(const engine::render::Camera& camera,
                                  const Mat4& viewProjection) {
    glDepthMask(GL_FALSE);
    glDisable(GL_DEPTH_TEST);
    // The camera drawn before may have left back faces culled with the mirrored winding, which
    // would drop the sky's one triangle: every camera after the first would lose its sky.
    glDisable(GL_CULL_FACE);
    sky.use();
    glUniformMatrix4fv(sky.uniform("uInverseViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(glm::inverse(viewProjection)));
    glUniform3fv(sky.uniform("uZenith"), 1, glm::value_ptr(Vec3(camera.skyZenith)));
    glUniform3fv(sky.uniform("uHorizon"), 1, glm::value_ptr(Vec3(camera.skyHorizon)));
    glBindVertexArray(emptyVao.get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

// Groups the visible opaque items by mesh and draws each group in one call. The lit program and
// its uniforms must already be set. Order among the groups does not matter, as the depth test
// sorts them out.
void SceneRenderer::Impl::drawOpaque(const engine::render::Camera& camera, const Frustum& view) {
    for (auto& [mesh, list] : batches) list.clear();
    for (const DrawItem& item : items) {
        if (!item.transparent && camera.seesLayer(item.layer) && view.touches(item)) {
            batches[item.mesh].push_back(item.instance);
        }
    }
    for (const auto& [mesh, list] : batches) {
        if (const GpuMesh* gpu = meshes.find(mesh)) gpu->draw(list.data(), list.size(), stats);
    }
}

// Blending depends on order, so the items are drawn one at a time from far to near: distances 4, 9
// and 6 go out as 9, 6, 4. The distance is taken to the object's position, not to its nearest
// surface.
void SceneRenderer::Impl::drawSeeThrough(const engine::render::Camera& camera, const Frustum& view,
                                         const Vec3& eye) {
    seeThrough.clear();
    for (const DrawItem& item : items) {
        if (item.transparent && camera.seesLayer(item.layer) && view.touches(item)) {
            seeThrough.push_back(&item);
        }
    }
    if (seeThrough.empty()) return;
    std::sort(seeThrough.begin(), seeThrough.end(), [&eye](const DrawItem* a, const DrawItem* b) {
        return glm::distance(a->position, eye) > glm::distance(b->position, eye);
    });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested, so opaque objects hide what is behind them, but not written, so one
    // transparent surface does not cut out another.
    glDepthMask(GL_FALSE);
    for (const DrawItem* item : seeThrough) {
        if (const GpuMesh* gpu = meshes.find(item->mesh)) gpu->draw(&item->instance, 1, stats);
    }
    // Must be restored, because glClear() obeys the depth mask and the next camera's depth clear
    // would otherwise do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Appends two triangles, a b c and a c d, so the corners must be given in order around the edge.
// That makes 6 vertices of 9 floats, 54 in all. A quad that is not round has the same middle uv at
// each corner, so it stays constant across the face.
void SceneRenderer::Impl::addQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                                  const Color& ca, const Color& cb, bool round) {
    // a, b carry colour ca; c, d colour cb. Round quads get corner uvs so they draw as discs.
    auto vertex = [this](const Vec3& p, const Color& color, Vec2 uv) {
        unlitVertices.insert(unlitVertices.end(),
                             {p.x, p.y, p.z, color.r, color.g, color.b, color.a, uv.x, uv.y});
    };
    const Vec2 centre(0.5f);
    const Vec2 uvA = round ? Vec2(0.f, 0.f) : centre;
    const Vec2 uvB = round ? Vec2(1.f, 0.f) : centre;
    const Vec2 uvC = round ? Vec2(1.f, 1.f) : centre;
    const Vec2 uvD = round ? Vec2(0.f, 1.f) : centre;
    vertex(a, ca, uvA);
    vertex(b, ca, uvB);
    vertex(c, cb, uvC);
    vertex(a, ca, uvA);
    vertex(c, cb, uvC);
    vertex(d, cb, uvD);
}

// Builds particles and lines as quads for this camera and draws them in a single blended call. It
// runs last in drawCamera(), since it replaces the lit program and turns culling off.
void SceneRenderer::Impl::drawEffects(engine::Scene& scene, const engine::render::Camera& camera,
                                      const Mat4& view, const Mat4& viewProjection) {
    unlitVertices.clear();
    // The columns of the inverse view are the camera's right and up axes and its position in the
    // world; spanning the particle quads with the first two makes them face the camera.
    const Mat4 cameraToWorld = glm::inverse(view);
    const Vec3 right(cameraToWorld[0]);
    const Vec3 up(cameraToWorld[1]);
    const Vec3 eye(cameraToWorld[3]);
    for (auto* system : scene.findComponents<engine::ParticleSystem>()) {
        if (!system->activeAndEnabled() || !camera.seesLayer(system->object().layer())) continue;
        for (const engine::Particle& particle : system->particles()) {
            const Vec3 r = right * (particle.size * 0.5f);
            const Vec3 u = up * (particle.size * 0.5f);
            const Vec3& p = particle.position;
            addQuad(p - r - u, p + r - u, p + r + u, p - r + u, particle.color, particle.color,
                    true);
            ++stats.particles;
        }
    }
    for (auto* line : scene.findComponents<engine::LineRenderer>()) {
        if (!line->activeAndEnabled() || !camera.seesLayer(line->object().layer())) continue;
        std::vector<Vec3> points = line->worldPositions();
        if (points.size() < 2) continue;
        // Repeating the first point closes the line: four points become five, giving four segments
        // at t = 0, 0.25, 0.5, 0.75 and 1.
        if (line->loop) points.push_back(points.front());
        const Vec3 facing = line->transform().forward();
        const float segments = static_cast<float>(points.size() - 1);
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const Vec3& a = points[i];
            const Vec3& b = points[i + 1];
            const Vec3 along = b - a;
            // The ribbon is widened at right angles to both the segment and this vector. With View
            // alignment it turns towards the eye, otherwise it keeps facing the transform's
            // forward direction.
            const Vec3 normal = line->alignment == engine::LineAlignment::View ? eye - a : facing;
            Vec3 side = glm::cross(along, normal);
            // A segment of no length, or one running along the facing vector, has no sideways
            // direction; normalising it would give invalid numbers.
            if (glm::length(side) < 1e-6f) continue;
            side = glm::normalize(side);
            const float t0 = static_cast<float>(i) / segments;
            const float t1 = static_cast<float>(i + 1) / segments;
            const Vec3 sa = side * (line->widthAt(t0) * 0.5f);
            const Vec3 sb = side * (line->widthAt(t1) * 0.5f);
            addQuad(a - sa, a + sa, b + sb, b - sb, line->colorAt(t0), line->colorAt(t1), false);
            ++stats.lineSegments;
        }
    }
    if (unlitVertices.empty()) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // A ribbon may show either side to the camera, so neither may be culled.
    glDisable(GL_CULL_FACE);
    unlit.use();
    glUniformMatrix4fv(unlit.uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glBindVertexArray(unlitVao.get());
    glBindBuffer(GL_ARRAY_BUFFER, unlitBuffer.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(unlitVertices.size() * sizeof(float)),
                 unlitVertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(unlitVertices.size() / unlitFloats));
    ++stats.drawCalls;
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

namespace {

// Turns a viewport given in fractions into whole pixels, rounded to the nearest: (0.5, 0, 0.5, 1)
// on a 1280 by 720 window gives x 640, y 0, width 640, height 720.
glm::ivec4 viewportPixels(const engine::render::ViewportRect& rect, glm::ivec2 size) {
    auto scaled = [](float fraction, int pixels) {
        return static_cast<int>(std::lround(fraction * static_cast<float>(pixels)));
    };
    return {scaled(rect.x, size.x), scaled(rect.y, size.y), scaled(rect.width, size.x),
            scaled(rect.height, size.y)};
}

}  // namespace

// Draws one camera into its own image, creating or resizing that image first if needed. Views
// without a camera or with an empty size are ignored.
void SceneRenderer::Impl::drawView(const CameraView& view, const Sun& sun, const Air& air,
                                   engine::Scene& scene) {
    if (view.camera == nullptr || view.size.x <= 0 || view.size.y <= 0) return;
    ViewTarget& target = views[view.camera];
    // Set before the early return below, so a still picture that needs no redraw keeps its image.
    // It must still be requested in each drawn frame, or its target is erased.
    target.used = true;
    const bool still = view.camera->stillPicture;
    if (still && target.size == view.size && target.drawnVersion == view.camera->pictureVersion())
        return;  // the picture shows nothing new
    // A live view stores no version, so a camera that later becomes a still picture is redrawn at
    // least once.
    target.drawnVersion = still ? std::optional(view.camera->pictureVersion()) : std::nullopt;
    if (target.size != view.size) {
        target.size = view.size;
        glBindTexture(GL_TEXTURE_2D, target.color.get());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, view.size.x, view.size.y, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter expects mipmaps, which are not made here; without this the
        // texture would be incomplete and could not be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glBindTexture(GL_TEXTURE_2D, target.depth.get());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, view.size.x, view.size.y, 0,
                     GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer.get());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               target.color.get(), 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D,
                               target.depth.get(), 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer.get());
    drawCamera(*view.camera, {0, 0, view.size.x, view.size.y}, sun, air, scene);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws the gathered items for one camera into the given pixel rectangle of whichever framebuffer
// is bound. A rectangle without area is skipped and not counted.
void SceneRenderer::Impl::drawCamera(const engine::render::Camera& camera, const glm::ivec4& pixels,
                                     const Sun& sun, const Air& air, engine::Scene& scene) {
    const auto [x, y, width, height] = std::array{pixels.x, pixels.y, pixels.z, pixels.w};
    if (width <= 0 || height <= 0) return;
    ++stats.cameras;
    glViewport(x, y, width, height);
    glScissor(x, y, width, height);
    // glClear() ignores the viewport but obeys the scissor, so this keeps a camera's clear from
    // wiping the rest of the window.
    glEnable(GL_SCISSOR_TEST);

    const Mat4 view = camera.viewMatrix();
    const Mat4 viewProjection = camera.projectionMatrix(static_cast<float>(width) / height) * view;
    // Each mode clears depth, so what an earlier camera drew cannot hide this one's objects.
    // DepthOnly keeps the colours already there and so overlays them; Transparent leaves alpha 0
    // where nothing is drawn.
    switch (camera.clearMode) {
        case engine::render::ClearMode::SolidColor:
            glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, 1.f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case engine::render::ClearMode::SkyGradient:
            glClear(GL_DEPTH_BUFFER_BIT);
            drawSky(camera, viewProjection);
            break;
        case engine::render::ClearMode::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case engine::render::ClearMode::Transparent:
            glClearColor(0.f, 0.f, 0.f, 0.f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
    }

    const Vec3 eye = camera.transform().position();
    // Uniforms go to the program in use, so this has to follow drawSky(), which binds another one.
    // The opaque and transparent passes both rely on it staying bound.
    lit.use();
    glUniformMatrix4fv(lit.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(lit.uniform("uLightViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(lightViewProjection));
    glUniform3fv(lit.uniform("uLightDirection"), 1, glm::value_ptr(sun.direction));
    glUniform3fv(lit.uniform("uLightColor"), 1, glm::value_ptr(sun.color));
    glUniform3fv(lit.uniform("uAmbient"), 1, glm::value_ptr(air.ambient));
    glUniform3fv(lit.uniform("uCameraPosition"), 1, glm::value_ptr(eye));
    glUniform3fv(lit.uniform("uFogColor"), 1, glm::value_ptr(air.fogColor));
    glUniform3f(lit.uniform("uFog"), air.fogStart, air.fogEnd, air.fog ? 1.f : 0.f);
    glUniform1i(lit.uniform("uShadows"), sun.shadows ? 1 : 0);
    glUniform1i(lit.uniform("uShadowMap"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowMap.get());

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The view flips Z to turn the world's +Z forward into OpenGL's -Z, which mirrors the
    // winding: faces counter-clockwise around their outward normal reach the screen clockwise.
    glFrontFace(GL_CW);
    const Frustum frustum(viewProjection);
    drawOpaque(camera, frustum);
    drawSeeThrough(camera, frustum, eye);
    drawEffects(scene, camera, view, viewProjection);
    glDisable(GL_SCISSOR_TEST);
}

// Runs the whole frame: clear, gather, shadows, offscreen views, window cameras, clean-up. A
// camera listed in offscreen is left out of the window.
void SceneRenderer::Impl::render(engine::Scene& scene, glm::ivec2 size,
                                 const std::vector<CameraView>& offscreen) {
    stats = {};
    std::vector<engine::render::Camera*> cameras;
    for (auto* camera : scene.findComponents<engine::render::Camera>()) {
        const bool inImage =
            std::any_of(offscreen.begin(), offscreen.end(),
                        [camera](const CameraView& v) { return v.camera == camera; });
        // A still picture's camera draws only into its image, shown or not.
        if (camera->activeAndEnabled() && !inImage && !camera->stillPicture)
            cameras.push_back(camera);
    }
    // Lower depth draws first, so higher ones end up on top. Cameras of equal depth keep the order
    // in which they were found.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const auto* a, const auto* b) { return a->depth < b->depth; });

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    // The cameras' viewports may not cover the whole window, so the uncovered part is made opaque
    // black first.
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (auto& [camera, target] : views) target.used = false;
    if (cameras.empty() && offscreen.empty()) return;

    gather(scene);
    Sun sun;
    if (auto* light = firstEnabled<engine::render::DirectionalLight>(scene)) {
        // The shadow distance is kept at 1 or more because it becomes the width of the light's
        // box, and a width of 0 would divide by zero in the projection.
        sun = {light->direction(), Vec3(light->color) * light->intensity, light->castShadows,
               std::max(light->shadowDistance, 1.f)};
    }
    Air air;
    if (auto* atmosphere = firstEnabled<engine::render::Atmosphere>(scene)) {
        air = {Vec3(atmosphere->ambient), atmosphere->fog, Vec3(atmosphere->fogColor),
               atmosphere->fogStart, atmosphere->fogEnd};
    } else {
        // Without an enabled atmosphere the colours come from a default-constructed one, and fog
        // is off whatever that one says.
        const engine::render::Atmosphere defaults;
        air = {Vec3(defaults.ambient), false, Vec3(defaults.fogColor), 0.f, 1.f};
    }
    // Must come before any camera is drawn, since they all sample this map. After sorting, the
    // front window camera is the one with the lowest depth.
    if (sun.shadows)
        drawShadows(sun, cameras.empty() ? *offscreen.front().camera : *cameras.front());
    for (const CameraView& view : offscreen) drawView(view, sun, air, scene);
    glViewport(0, 0, size.x, size.y);
    for (const auto* camera : cameras) {
        drawCamera(*camera, viewportPixels(camera->viewport, size), sun, air, scene);
    }
    // Leaves no vertex array bound, so a later index buffer binding elsewhere cannot alter one of
    // the meshes.
    glBindVertexArray(0);
    meshes.dropUnused();
    std::erase_if(views, [](const auto& entry) { return !entry.second.used; });
}

SceneRenderer::SceneRenderer() : impl_(std::make_unique<Impl>()) {}
// Defined here because destroying the unique_ptr needs the complete Impl type.
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::render(engine::Scene& scene, glm::ivec2 framebufferSize,
                           const std::vector<CameraView>& offscreen) {
    impl_->render(scene, framebufferSize, offscreen);
}

// Returns the colour texture of the camera's image, or 0 if it has none. The name survives a
// resize but is deleted once render() drops the view, so ask for it again after each frame.
unsigned SceneRenderer::viewTexture(const engine::render::Camera* camera) const {
    auto it = impl_->views.find(camera);
    return it == impl_->views.end() ? 0u : it->second.color.get();
}

// Refers to the live counters, which the next render() resets; copy them to compare frames.
const RenderStats& SceneRenderer::stats() const {
    return impl_->stats;
}

}  // namespace platform
