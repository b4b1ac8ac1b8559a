/*
 * Bakes triangle geometry into a navigation mesh with Recast, then finds paths and moves a crowd
 * of agents on it with Detour. `bake` produces one tile of bytes and passes it to `load`, which
 * also takes the bytes from `save`, so baked and restored meshes open the same way. The tile,
 * navmesh, query and crowd live in one Mesh and are replaced together, so agent ids do not carry
 * over to a new mesh. Without a mesh, queries return empty results and agent calls do nothing.
 */
#include "platform/navigation/DetourBackend.h"

#include "engine/core/Log.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

using engine::AgentId;
using engine::AgentParams;
using engine::AgentState;
using engine::NavGeometry;
using engine::NavMeshSettings;
using engine::NavPath;
using engine::PathStatus;
using engine::Vec3;

namespace {

// Sizes both the polygon buffer in `findPath` and the corner buffer in `straighten`; a longer
// route is cut short and reported as Partial.
constexpr int maxPathPolygons = 512;
// Node pool of a path search. A search that uses it up ends with the best partial route so far.
constexpr int maxSearchNodes = 4096;
constexpr unsigned short walkableFlag = 1;
// Six is the most Detour accepts per polygon; it refuses to build a tile with more.
constexpr int vertsPerPolygon = 6;

// Lets unique_ptr release an object through the library's own free function, which must match its
// allocator.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

// Hands a Vec3 to the C-style APIs as three floats, so x, y and z must lie next to each other.
// `buildTile` also reads the whole vertex array this way, which needs a Vec3 to hold nothing else.
const float* raw(const Vec3& v) {
    return &v.x;
}
Vec3 fromRaw(const float* v) {
    return {v[0], v[1], v[2]};
}

struct Context : rcContext {
    Context() : rcContext(false) {}
};

// The poly mesh and detail mesh of one bake, in Detour's tile format.
std::vector<std::uint8_t> buildTile(const NavGeometry& geometry, const NavMeshSettings& s) {
    Context context;
    rcConfig config{};
    // The lower bound keeps the divisions below away from zero and the grid from growing without
    // limit.
    config.cs = std::max(s.cellSize, 0.05f);
    config.ch = std::max(s.cellHeight, 0.05f);
    config.walkableSlopeAngle = std::clamp(s.agentMaxSlope, 0.f, 89.f);
    // Recast counts in cells. Height and radius round up and climb rounds down, so rounding never
    // lets an agent through where it does not fit. With 0.2 cells, a radius of 0.5 becomes 3 cells
    // and a climb of 0.5 becomes 2.
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(s.agentClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Converts an area in world units to a cell count: 4 square units with 0.5 cells are 16 cells,
    // and regions below 48 cells may then be merged.
    config.minRegionArea = static_cast<int>(s.minRegionArea / (config.cs * config.cs));
    config.mergeRegionArea = config.minRegionArea * 3;
    config.maxVertsPerPoly = vertsPerPolygon;
    config.detailSampleDist = config.cs * 6.f;
    config.detailSampleMaxError = config.ch;

    const int vertexCount = static_cast<int>(geometry.vertices.size());
    const int triangleCount = static_cast<int>(geometry.triangleCount());
    // `front` needs at least one vertex; `bake` turns away geometry without triangles before this
    // point.
    const float* vertices = raw(geometry.vertices.front());
    rcCalcBounds(vertices, vertexCount, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    Owned<rcHeightfield, rcFreeHeightField> field(rcAllocHeightfield());
    if (!field || !rcCreateHeightfield(&context, *field, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch)) {
        return {};
    }
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), 0);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices, vertexCount,
                            geometry.indices.data(), triangleCount, areas.data());
    // Triangles ruled out by the geometry lose the mark that their slope earned them, but are
    // still rasterized, so they remain as obstacles. `walkable` needs one entry per triangle.
    for (int i = 0; i < triangleCount; ++i) {
        if (!geometry.walkable[static_cast<std::size_t>(i)])
            areas[static_cast<std::size_t>(i)] = RC_NULL_AREA;
    }
    if (!rcRasterizeTriangles(&context, vertices, vertexCount, geometry.indices.data(),
                              areas.data(), triangleCount, *field, config.walkableClimb)) {
        return {};
    }
    // Runs before the other two filters because it makes spans walkable when they lie within a
    // climb above walkable ground; run later, it could bring back spans the others removed.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *field);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *field);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *field);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight,
                                               config.walkableClimb, *field, *compact)) {
        return {};
    }
    // The later steps read only the compact field, so the large heightfield is freed early.
    field.reset();
    // Eroding by the agent's radius comes first, so the regions already keep that distance from
    // walls and an agent's centre can be treated as a point. The regions are grown from the
    // distance field, which must exist before them.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact) ||
        !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) {
        return {};
    }
    Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, *compact, config.maxSimplificationError,
                                      config.maxEdgeLen, *contours)) {
        return {};
    }
    Owned<rcPolyMesh, rcFreePolyMesh> polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons))
        return {};
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail)) {
        return {};
    }
    if (polygons->npolys == 0) return {};
    for (int i = 0; i < polygons->npolys; ++i) {
        // Recast leaves the flags at zero, and the query filter would skip a polygon without the
        // walkable bit.
        polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? walkableFlag : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in world units, unlike the cell counts in `config`.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};
    // The block belongs to Detour's allocator, so it is copied and then released with `dtFree`.
    std::vector<std::uint8_t> tile(data, data + size);
    dtFree(data);
    return tile;
}

}  // namespace

// Member order matters: destruction runs in reverse, so the crowd and query go before the navmesh
// they point to, and the tile bytes go last.
struct DetourBackend::Mesh {
    std::vector<std::uint8_t> tile;
    Owned<dtNavMesh, dtFreeNavMesh> navMesh;
    Owned<dtNavMeshQuery, dtFreeNavMeshQuery> query;
    Owned<dtCrowd, dtFreeCrowd> crowd;
    dtQueryFilter filter;
    float extents[3] = {2.f, 4.f, 2.f};

    // The navmesh is initialized first because the query and crowd attach to it. The crowd takes
    // agents of up to four times the baked radius, at least 0.4. On failure the object is left
    // half open and `load` discards it.
    bool open(std::vector<std::uint8_t> data, const NavMeshSettings& settings) {
        tile = std::move(data);
        navMesh.reset(dtAllocNavMesh());
        query.reset(dtAllocNavMeshQuery());
        crowd.reset(dtAllocCrowd());
        // Detour keeps using the bytes; they stay ours (in `tile`) rather than its.
        if (!navMesh || !query || !crowd ||
            dtStatusFailed(navMesh->init(tile.data(), static_cast<int>(tile.size()), 0)) ||
            dtStatusFailed(query->init(navMesh.get(), maxSearchNodes)) ||
            !crowd->init(std::max(settings.maxAgents, 1),
                         std::max(settings.agentRadius, 0.1f) * 4.f, navMesh.get())) {
            return false;
        }
        filter.setIncludeFlags(walkableFlag);
        filter.setExcludeFlags(0);
        // Half sizes of the default search box around a point. A radius of 0.5 and a height of 2
        // reach 2 units sideways and 4 up and down.
        const float reach = std::max(settings.agentRadius * 4.f, 1.f);
        extents[0] = extents[2] = reach;
        extents[1] = std::max(settings.agentHeight * 2.f, 2.f);
        return true;
    }

    // Returns 0 when no polygon lies in the search box; `onMesh` has a meaningful value only when
    // the result is not 0.
    dtPolyRef nearest(const Vec3& point, float* onMesh, const float* halfExtents = nullptr) const {
        dtPolyRef ref = 0;
        query->findNearestPoly(raw(point), halfExtents ? halfExtents : extents, &filter, &ref,
                               onMesh);
        return ref;
    }

    // Turns an id into a live agent, or null. `getAgentCount` is the size of the pool, not the
    // number in use, so the active flag must be checked too. A freed slot can be reused, so an old
    // id may name a newer agent.
    const dtCrowdAgent* agent(AgentId id) const {
        if (!crowd || id < 0 || id >= crowd->getAgentCount()) return nullptr;
        const dtCrowdAgent* found = crowd->getAgent(id);
        return found && found->active ? found : nullptr;
    }

    // The straight path along a corridor of polygons.
    void straighten(const float* from, const float* to, const dtPolyRef* path, int count,
                    std::vector<Vec3>& corners) const {
        float points[maxPathPolygons * 3];
        int pointCount = 0;
        query->findStraightPath(from, to, path, count, points, nullptr, nullptr, &pointCount,
                                maxPathPolygons);
        // Corners are added to what the vector already holds; callers that want only this path
        // must pass it empty.
        for (std::size_t i = 0; i < static_cast<std::size_t>(pointCount); ++i) {
            corners.push_back(fromRaw(points + 3 * i));
        }
    }
};

DetourBackend::DetourBackend() = default;
DetourBackend::~DetourBackend() = default;

bool DetourBackend::bake(const NavGeometry& geometry, const NavMeshSettings& settings) {
    // The old mesh goes first, so a failed bake leaves none rather than one that no longer fits
    // the geometry.
    mesh_.reset();
    if (geometry.triangleCount() == 0) {
        engine::log::warn("Navmesh bake skipped: no geometry");
        return false;
    }
    auto tile = buildTile(geometry, settings);
    if (tile.empty()) {
        engine::log::warn("Navmesh bake found nothing walkable in {} triangles",
                          geometry.triangleCount());
        return false;
    }
    return load(tile, settings);
}

std::vector<std::uint8_t> DetourBackend::save() const {
    return mesh_ ? mesh_->tile : std::vector<std::uint8_t>{};
}

// Builds the new mesh aside and swaps it in once it opens. A failure drops the current mesh as
// well, and success discards its agents, which must be added again. The settings size the crowd
// and the search box, so they should match those of the bake.
bool DetourBackend::load(const std::vector<std::uint8_t>& data, const NavMeshSettings& settings) {
    auto mesh = std::make_unique<Mesh>();
    if (data.empty() || !mesh->open(data, settings)) {
        engine::log::warn("Navmesh data could not be opened");
        mesh_.reset();
        return false;
    }
    mesh_ = std::move(mesh);
    return true;
}

bool DetourBackend::ready() const {
    return mesh_ != nullptr;
}

std::size_t DetourBackend::polygonCount() const {
    if (!mesh_) return 0;
    // The cast selects Detour's public const `getTile`; the other overload is private. The only
    // tile sits in slot 0.
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh_->navMesh.get())->getTile(0);
    return tile && tile->header ? static_cast<std::size_t>(tile->header->polyCount) : 0;
}

NavPath DetourBackend::findPath(const Vec3& from, const Vec3& to) const {
    NavPath path;
    if (!mesh_) return path;
    float start[3], end[3];
    const dtPolyRef startRef = mesh_->nearest(from, start);
    const dtPolyRef endRef = mesh_->nearest(to, end);
    if (!startRef || !endRef) return path;
    dtPolyRef polygons[maxPathPolygons];
    int count = 0;
    const dtStatus status = mesh_->query->findPath(startRef, endRef, start, end, &mesh_->filter,
                                                   polygons, &count, maxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return path;
    // Besides Detour's own flag, a last polygon other than the target's means the route stops
    // short. A route of 700 polygons, for example, is cut at 512 and ends before `endRef`.
    const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polygons[count - 1] != endRef;
    // Pulls the end back onto the last polygon reached, so the corners do not lead to a point
    // outside the corridor.
    if (partial) mesh_->query->closestPointOnPoly(polygons[count - 1], end, end, nullptr);
    mesh_->straighten(start, end, polygons, count, path.corners);
    path.status = partial ? PathStatus::Partial : PathStatus::Complete;
    return path;
}

std::optional<Vec3> DetourBackend::nearestPoint(const Vec3& point, float reach) const {
    if (!mesh_) return std::nullopt;
    // `reach` sizes a box, not a sphere, so the point found may be farther away than `reach`.
    const float halfExtents[3] = {reach, reach, reach};
    float onMesh[3];
    if (!mesh_->nearest(point, onMesh, halfExtents)) return std::nullopt;
    return fromRaw(onMesh);
}

namespace {
// Shared by adding and updating, so both derive the same values. The ranges grow with the agent: a
// radius of 0.5 looks 6 units around for neighbours and walls and 15 units along its path for
// shortcuts.
dtCrowdAgentParams crowdParams(const AgentParams& params) {
    dtCrowdAgentParams p{};
    p.radius = params.radius;
    p.height = params.height;
    p.maxSpeed = params.maxSpeed;
    p.maxAcceleration = params.maxAcceleration;
    p.collisionQueryRange = params.radius * 12.f;
    p.pathOptimizationRange = params.radius * 30.f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 0;
    p.separationWeight = 2.f;
    return p;
}
}  // namespace

AgentId DetourBackend::addAgent(const Vec3& position, const AgentParams& params) {
    if (!mesh_) return engine::noAgent;
    const dtCrowdAgentParams p = crowdParams(params);
    const int id = mesh_->crowd->addAgent(raw(position), &p);
    // The negative id is still returned. `agent` rejects it, so later calls with it have no
    // effect.
    if (id < 0) engine::log::warn("The navmesh crowd is full; an agent stays off the mesh");
    return id;
}

void DetourBackend::removeAgent(AgentId id) {
    if (mesh_ && mesh_->agent(id)) mesh_->crowd->removeAgent(id);
}

void DetourBackend::setAgentParams(AgentId id, const AgentParams& params) {
    if (!mesh_ || !mesh_->agent(id)) return;
    const dtCrowdAgentParams p = crowdParams(params);
    mesh_->crowd->updateAgentParameters(id, &p);
}

// The target is moved to the nearest point on the mesh. True means that the request was accepted,
// not that a route exists; `agent` reports the outcome after later updates.
bool DetourBackend::setTarget(AgentId id, const Vec3& target) {
    if (!mesh_ || !mesh_->agent(id)) return false;
    float onMesh[3];
    const dtPolyRef ref = mesh_->nearest(target, onMesh);
    return ref && mesh_->crowd->requestMoveTarget(id, ref, onMesh);
}

void DetourBackend::clearTarget(AgentId id) {
    if (mesh_ && mesh_->agent(id)) mesh_->crowd->resetMoveTarget(id);
}

// Rewrites the agent's crowd state in place instead of removing and adding it, so its id and
// parameters survive the jump. If no mesh is near the position, the agent stays as it was.
bool DetourBackend::warp(AgentId id, const Vec3& position) {
    if (!mesh_ || !mesh_->agent(id)) return false;
    float onMesh[3];
    const dtPolyRef ref = mesh_->nearest(position, onMesh);
    if (!ref) return false;
    dtCrowdAgent* moved = mesh_->crowd->getEditableAgent(id);
    // The corridor restarts as the single polygon at the new place. The wall segments and
    // neighbours found at the old place are cleared too, since they would still affect steering.
    moved->corridor.reset(ref, onMesh);
    moved->boundary.reset();
    moved->partial = false;
    moved->topologyOptTime = 0.f;
    moved->targetReplanTime = 0.f;
    moved->nneis = 0;
    dtVset(moved->dvel, 0.f, 0.f, 0.f);
    dtVset(moved->nvel, 0.f, 0.f, 0.f);
    dtVset(moved->vel, 0.f, 0.f, 0.f);
    dtVcopy(moved->npos, onMesh);
    // An agent added off the mesh is in an invalid state, which the crowd does not move; this
    // brings it back into play.
    moved->state = DT_CROWDAGENT_STATE_WALKING;
    // The old target is dropped, so the caller must set one again for the agent to walk on.
    mesh_->crowd->resetMoveTarget(id);
    return true;
}

AgentState DetourBackend::agent(AgentId id) const {
    AgentState state;
    const dtCrowdAgent* found = mesh_ ? mesh_->agent(id) : nullptr;
    if (!found) return state;
    state.position = fromRaw(found->npos);
    state.velocity = fromRaw(found->vel);
    const unsigned char target = found->targetState;
    // Planning takes several stages, all reported as pending. An agent without a target has
    // neither a pending nor a found path but still reads as Complete, so `hasPath` must be checked
    // along with the status.
    state.pathPending = target == DT_CROWDAGENT_TARGET_REQUESTING ||
                        target == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
                        target == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
    state.hasPath = target == DT_CROWDAGENT_TARGET_VALID;
    state.status = target == DT_CROWDAGENT_TARGET_FAILED ? PathStatus::Invalid
                   : found->partial                      ? PathStatus::Partial
                                                         : PathStatus::Complete;
    return state;
}

void DetourBackend::agentCorners(AgentId id, std::vector<Vec3>& corners) const {
    const dtCrowdAgent* found = mesh_ ? mesh_->agent(id) : nullptr;
    if (!found || found->targetState != DT_CROWDAGENT_TARGET_VALID) return;
    const dtPathCorridor& corridor = found->corridor;
    // Straightens the whole remaining corridor from the agent's current position, where the crowd
    // itself keeps only the next few corners for steering.
    mesh_->straighten(found->npos, corridor.getTarget(), corridor.getPath(),
                      corridor.getPathCount(), corners);
}

void DetourBackend::update(float seconds) {
    // Target requests are also worked on in this step, so a pending path stays pending until
    // updates with a positive time run.
    if (mesh_ && seconds > 0.f) mesh_->crowd->update(seconds, nullptr);
}

}  // namespace platform
