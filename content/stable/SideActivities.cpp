/*
 * Turns the side-activity JSON file into a checked catalogue, and builds the scene content in
 * which those activities run. Loading passes each row through readRow, and the first fault found
 * is returned as a string in place of the catalogue. The catalogue reaches the scene through the
 * engine's services: loadShippedSideActivities provides it, and buildContent hands it to the
 * manager. That fixes an order: register the templates that the rows name, load the catalogue, and
 * only then build the content.
 */
#include "content/stable/SideActivities.h"

#include "content/ContentPaths.h"
#include "content/JsonFile.h"
#include "content/cutscenes/CutSceneContent.h"
#include "content/gameplay/GamePlayScene.h"
#include "content/hud/HudMain.h"
#include "content/unicorn/UnicornTemplates.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "engine/render/models/Scenery.h"
#include "game/level/GameManagerScript.h"
#include "game/stable/SideActivityManager.h"

#include <array>
#include <cmath>
#include <memory>
#include <set>

namespace starmane::content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using json = nlohmann::json;
using namespace engine::render;

constexpr float kIslandRadius = 28.f;
const Color kMeadow = rgb(104, 200, 84);
const Color kSkyZenith = rgb(120, 190, 255);
// Also the camera's clear colour and the fog colour, so distant water fades into the sky behind
// it.
const Color kSkyHorizon = rgb(226, 244, 255);

// --- the catalogue --------------------------------------------------------------------------

using RowOrError = std::variant<SideActivitiesData, std::string>;

// An absent switch leaves the target at the value it already has. The optional carries an error,
// so an empty result means success, as in readStart.
std::optional<std::string> readSwitch(const json& row, const char* name, bool& into) {
    if (!row.contains(name)) return std::nullopt;
    if (!row[name].is_boolean()) return engine::format("\"{}\" must be true or false", name);
    into = row[name].get<bool>();
    return std::nullopt;
}

std::optional<std::string> readStart(const json& row, PlayerStart& into) {
    if (!row.contains("PlayerTransforms")) return std::nullopt;
    const json& start = row["PlayerTransforms"];
    // A start that is no object, or has no position, becomes null here and fails the array test,
    // so it gets the same message as a malformed position. Nothing is written to the target until
    // position and yaw have both passed.
    const json position = start.is_object() ? start.value("position", json()) : json();
    const bool numbers =
        position.is_array() && position.size() == 3 &&
        std::all_of(position.begin(), position.end(), [](const json& v) { return v.is_number(); });
    const json yaw = start.is_object() ? start.value("yaw", json(0.0)) : json();
    if (!numbers || !yaw.is_number()) {
        return std::string(
            "\"PlayerTransforms\" must be {\"position\": [x, y, z], \"yaw\": degrees}");
    }
    into.position = {position[0].get<float>(), position[1].get<float>(), position[2].get<float>()};
    into.rotation = engine::fromEulerDegrees({0.f, yaw.get<float>(), 0.f});
    return std::nullopt;
}

RowOrError readRow(const json& row, const engine::TemplateLibrary& templates) {
    static const std::set<std::string> known{
        "ActivityState", "ActivityPrefab",   "NeedEnvironment", "NeedCF2Controls",
        "NeedPlayer",    "PlayerTransforms", "PlayerPrefab"};
    if (!row.is_object()) return std::string("a row must be an object");
    // Unknown keys are refused, so a misspelt optional field is reported instead of silently
    // keeping its default. A new field has to be added to the known set as well as read below.
    for (const auto& [key, value] : row.items()) {
        if (!known.contains(key)) return engine::format("\"{}\" is no field of a row", key);
    }
    SideActivitiesData data;
    const json state = row.value("ActivityState", json());
    const auto activity =
        state.is_string() ? miniActivityNamed(state.get<std::string>()) : std::nullopt;
    if (!activity || *activity == MiniActivities::OFF) {
        return std::string("\"ActivityState\" must name a side activity (not OFF)");
    }
    data.ActivityState = *activity;
    const json prefab = row.value("ActivityPrefab", json());
    // The type is tested before get, which throws on a value that is no string. A missing field
    // shows up as null in the message.
    if (!prefab.is_string() || !templates.has(prefab.get<std::string>())) {
        return engine::format("\"ActivityPrefab\" {} names no template", prefab.dump());
    }
    data.ActivityPrefab = templates.find(prefab.get<std::string>());
    if (row.contains("PlayerPrefab")) {
        const json& player = row["PlayerPrefab"];
        if (!player.is_string() || !templates.has(player.get<std::string>())) {
            return engine::format("\"PlayerPrefab\" {} names no template", player.dump());
        }
        data.PlayerPrefab = templates.find(player.get<std::string>());
    }
    // Pairs each key with the address of its member, so the three switches share one check. A row
    // that fails here is dropped whole, along with the switches already set.
    for (const auto& [name, into] : {std::pair{"NeedEnvironment", &data.NeedEnvironment},
                                     std::pair{"NeedCF2Controls", &data.NeedCF2Controls},
                                     std::pair{"NeedPlayer", &data.NeedPlayer}}) {
        if (auto error = readSwitch(row, name, *into)) return *error;
    }
    if (auto error = readStart(row, data.PlayerTransforms)) return *error;
    return data;
}

// --- the content ----------------------------------------------------------------------------

SceneObject& child(SceneObject& parent, const std::string& name, const Vec3& position) {
    SceneObject& made = parent.scene().createObject(name, &parent);
    made.transform().setLocalPosition(position);
    return made;
}

// The rainbow that arches over the island: the place no story world has.
void buildRainbow(SceneObject& environment) {
    SceneObject& rainbow = addGroup(environment, "Landmark", {0.f, 0.f, 16.f});
    const std::array<Color, 6> bands{rgb(255, 96, 110),  rgb(255, 170, 80),  rgb(255, 232, 90),
                                     rgb(120, 220, 120), rgb(100, 170, 255), rgb(180, 120, 240)};
    // Each band is 1.6 smaller than the one outside it: band 0 gets 22 and band 5 gets 22 - 8 =
    // 14. The quarter turn about x stands the ring upright, and as its centre is at height 0, its
    // lower half lies below the ground.
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const float radius = 22.f - 1.6f * static_cast<float>(i);
        addPiece(rainbow, "Band" + std::to_string(i), MeshKind::Torus,
                 {{0.f, 0.f, 0.f}, {90.f, 0.f, 0.f}, {radius, 6.f, radius}},
                 Material::glowing(bands[i], 0.35f));
    }
    for (float side : {-1.f, 1.f}) {
        addPiece(rainbow, side < 0.f ? "CloudLeft" : "CloudRight", MeshKind::Sphere,
                 {{side * 18.f, 1.f, 0.f}, {}, {7.f, 4.f, 5.f}},
                 Material::solid(rgb(255, 255, 255)));
    }
}

void buildIsland(SceneObject& environment) {
    engine::Scene& scene = environment.scene();
    // Heights are matched to each other: the water is at -0.6, the beach's top at -1.3 + 1 = -0.3
    // and the meadow's top at -1 + 1 = 0, so sand shows between grass and sea. Water and trees are
    // set in world space, which agrees with the local positions of the other pieces only while the
    // environment stands at the origin.
    SceneObject& water = buildWater(scene, Vec2(260.f), &environment);
    water.transform().setPosition({0.f, -0.6f, 0.f});
    SceneObject& island =
        addPiece(environment, "Island", MeshKind::Cylinder,
                 {{0.f, -1.f, 0.f}, {}, {kIslandRadius * 2.f, 2.f, kIslandRadius * 2.f}},
                 Material::solid(kMeadow));
    auto& ground = island.addComponent<engine::BoxCollider>();
    ground.size = {1.4f, 1.f, 1.4f};  // the square inside the round top, in the piece's units
    addPiece(environment, "Beach", MeshKind::Cylinder,
             {{0.f, -1.3f, 0.f}, {}, {kIslandRadius * 2.2f, 2.f, kIslandRadius * 2.2f}},
             Material::solid(rgb(250, 230, 170)));
    Variation vary(17);
    const std::array<Color, 3> petals{rgb(255, 140, 200), rgb(255, 240, 120), rgb(200, 160, 255)};
    // Flowers stay between 4 and 25 units from the middle, which keeps the centre and the
    // outermost strip of grass free.
    for (int i = 0; i < 40; ++i) {
        const float angle = vary.range(0.f, 6.2831853f);
        const float distance = vary.range(4.f, kIslandRadius - 3.f);
        addPiece(environment, "Flower" + std::to_string(i), MeshKind::Sphere,
                 {{std::cos(angle) * distance, 0.15f, std::sin(angle) * distance}, {}, Vec3(0.35f)},
                 Material::solid(petals[static_cast<std::size_t>(i) % petals.size()]));
    }
    // Trees stand 23 units out at angles from 0.6 to 5.7 radians, 0.85 apart. They do not close
    // the circle: about 1.18 radians stay open around the +x side. The size argument runs 4, 5, 6
    // and starts over.
    for (int i = 0; i < 7; ++i) {
        const float angle = 0.6f + 0.85f * static_cast<float>(i);
        SceneObject& tree = buildTree(scene, TreeKind::Round, 40u + static_cast<std::uint32_t>(i),
                                      4.f + static_cast<float>(i % 3), &environment);
        tree.transform().setPosition({std::cos(angle) * (kIslandRadius - 5.f), 0.f,
                                      std::sin(angle) * (kIslandRadius - 5.f)});
    }
}

// The hub is filled in as the objects it refers to come into being. Both cameras have to exist
// before buildCutSceneRigs, which takes them together with the hub.
void buildContent(SceneObject& root) {
    SceneObject& environment = child(root, "Environment", {});
    buildIsland(environment);
    buildRainbow(environment);
    buildSideActivityLight(environment);

    SceneObject& hubObject = child(root, "GameManager", {});
    auto& hub = hubObject.addComponent<GameManagerScript>();
    hub.EpID = -1;  // no story world: no crowd comes to watch
    hub.playerPrefeb = root.engine().templates().find("Unicorn");
    hub.ControlsHUD = hudMainTemplate();
    SceneObject& camera = child(root, "Main Camera", {0.f, 9.f, -22.f});
    camera.setTag("MainCamera");
    camera.transform().lookAt({0.f, 3.f, 8.f});
    auto& lens = camera.addComponent<Camera>();
    lens.skyZenith = kSkyZenith;
    lens.skyHorizon = kSkyHorizon;
    lens.clearColor = kSkyHorizon;
    camera.addComponent<engine::CameraBrain>();
    hub.cam = camera.handle();
    SceneObject& follow = child(root, "Follow Camera", {0.f, 9.f, -22.f});
    hub.vcam = engine::handleTo(buildFollowCamera(follow, kPlayerLayer));
    buildCutSceneRigs(root, hub, camera, follow);

    auto& manager = child(root, "SideActivityManager", {}).addComponent<SideActivityManager>();
    manager.Environment = environment.handle();
    // Fetched when the content is built, not when the template is registered, so the catalogue has
    // to be provided before that.
    manager.AllSideActivities = root.engine().services().share<SideActivity>();
}

}  // namespace

std::variant<SideActivity, std::string> loadSideActivities(
    const std::filesystem::path& file, const engine::TemplateLibrary& templates) {
    auto read = readJsonFile(file);
    if (auto* error = std::get_if<std::string>(&read)) return *error;
    const json& root = std::get<json>(read);
    // A root that is no object, or lacks the key, becomes null and fails the list test. An empty
    // list passes and gives an empty catalogue.
    const json rows = root.is_object() ? root.value("SideActivityData", json()) : json();
    if (!rows.is_array()) {
        return engine::format("{}: \"SideActivityData\" must be a list of rows", file.string());
    }
    SideActivity catalogue;
    // One bad row rejects the whole catalogue, including rows already accepted. The messages count
    // rows from 0.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RowOrError row = readRow(rows[i], templates);
        if (auto* error = std::get_if<std::string>(&row)) {
            return engine::format("{}: row {}: {}", file.string(), i, *error);
        }
        const auto& data = std::get<SideActivitiesData>(row);
        // Rows are looked up by activity, so each activity may have only one. readRow has already
        // ruled out OFF.
        if (catalogue.rowFor(data.ActivityState)) {
            return engine::format("{}: row {}: a second row for \"{}\"", file.string(), i,
                                  miniActivityName(data.ActivityState));
        }
        catalogue.SideActivityData.push_back(data);
    }
    return catalogue;
}

void buildSideActivityLight(SceneObject& environment) {
    SceneObject& sun = child(environment, "Sun", {});
    sun.transform().setEulerAngles({55.f, -20.f, 0.f});
    auto& light = sun.addComponent<DirectionalLight>();
    light.color = rgb(255, 248, 230);
    light.intensity = 1.f;
    auto& air = child(environment, "Atmosphere", {}).addComponent<Atmosphere>();
    air.ambient = rgb(150, 170, 190);
    air.fogColor = kSkyHorizon;
    // Seen from the main camera's start at z = -22, the island's far rim at z = 28 is about 51
    // units away, so the fog leaves the island clear and takes only what lies well beyond it.
    air.fogStart = 80.f;
    air.fogEnd = 240.f;
}

engine::Template registerSideActivitiesContent(engine::Engine& engine) {
    return engine.templates().add("SideActivities", buildContent);
}

std::optional<std::string> loadShippedSideActivities(engine::Engine& engine) {
    auto catalogue =
        loadSideActivities(contentFile("stable/side_activities.json"), engine.templates());
    // On failure nothing is provided to the services, and the caller gets the message.
    if (auto* error = std::get_if<std::string>(&catalogue)) return *error;
    engine.services().provide<SideActivity>(
        std::make_shared<SideActivity>(std::move(std::get<SideActivity>(catalogue))));
    return std::nullopt;
}

}  // namespace starmane::content
