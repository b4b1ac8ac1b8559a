/*
 * Builds a showcase scene around a unicorn standing at the world origin. One height function
 * shapes the ground, and its samples fill terrain data that the Terrain component shares. Scenery,
 * path and camera then ask that same data for the ground height, so it has to be complete before
 * they are placed. World coordinates are centred on the meadow while terrain coordinates start at
 * its corner, so lookups shift by half the meadow size. Once the scene runs, the camera circles,
 * music plays, and a button reaches the horn's sparkles through a handle.
 */
#include "content/demo/RenderDemo.h"

#include "content/scenes/SceneList.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/haptics/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/models/Scenery.h"
#include "engine/render/models/Unicorn.h"
#include "engine/terrain/Terrain.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <array>
#include <cmath>

namespace starmane::content {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using namespace engine::render;

constexpr float meadowSize = 90.f;
// The hollow, the sand around it and the water surface all use this centre and the radius below,
// so the pond can be moved in one place. The water's height is a separate number in buildWorld.
constexpr Vec2 pondCentre{9.f, 6.f};
constexpr float pondRadius = 5.f;

// Circles the camera slowly around the unicorn.
class Orbit : public engine::Component {
  public:
    // buildRenderDemo replaces the y value with the real ground height plus 1.2, so the default
    // only matters for ground at zero.
    Vec3 centre{0.f, 1.2f, 0.f};
    float radius = 9.f;
    float height = 3.2f;
    float degreesPerSecond = 6.f;

    // At 6 degrees a second a full circle takes 60 seconds, starting from 35 degrees. Angle 0 lies
    // on the +z side of the centre. The position is set before lookAt, because the view direction
    // depends on where the camera now stands.
    void frame() override {
        angle_ += degreesPerSecond * engine().time().delta();
        const float a = glm::radians(angle_);
        transform().setPosition(centre + Vec3(std::sin(a) * radius, height, std::cos(a) * radius));
        transform().lookAt(centre);
    }

  private:
    float angle_ = 35.f;
};

// Starts the menu music with a fade once the scene runs.
class Music : public engine::Component {
  public:
    void started() override {
        if (auto* audio = engine::Audio::of(engine())) audio->playMusic("music_menu", 1.5f, 0.6f);
    }
};

// Takes world coordinates and returns a height in metres, blending a base of 2 with the hills by
// distance from the origin. At the origin the blend weight, pond and edge are all 0, so the
// unicorn stands at exactly 2.
float meadowHeight(float x, float z) {
    const float hills = 1.6f * std::sin(x * 0.11f) * std::cos(z * 0.09f) +
                        0.9f * std::sin(x * 0.23f + z * 0.17f) + 2.4f;
    // Flat where the unicorn stands, a hollow for the pond, rising towards the edges.
    const float centre = glm::smoothstep(8.f, 20.f, glm::length(Vec2(x, z)));
    // The weight is 1 within 4 m of the pond's centre and falls to 0 at 7 m, which gives the
    // hollow a sloping shore instead of a step.
    const float pond = 1.f - glm::smoothstep(pondRadius - 1.f, pondRadius + 2.f,
                                             glm::length(Vec2(x, z) - pondCentre));
    const float edge = glm::smoothstep(25.f, 45.f, glm::length(Vec2(x, z)));
    // At the pond's centre the hills add about 0.22 and the hollow takes 1.4 away, leaving a bed
    // near 0.82. The highest possible sum is 4.9 from the hills plus 5 from the edge, 9.9, which
    // stays under the terrain's height of 12.
    return 2.f + (hills - 2.f) * centre - 1.4f * pond + 5.f * edge;
}

std::shared_ptr<engine::TerrainData> makeMeadow() {
    constexpr int resolution = 73;
    auto data =
        std::make_shared<engine::TerrainData>(resolution, Vec3(meadowSize, 12.f, meadowSize));
    // The order matters: setLayer below picks these by index, 0 for Grass up to 3 for Hill.
    data->layers = {{"Grass", rgb(118, 186, 86), {2.f, 2.f}},
                    {"Meadow", rgb(96, 168, 78), {2.f, 2.f}},
                    {"Sand", rgb(226, 206, 150), {2.f, 2.f}},
                    {"Hill", rgb(136, 170, 92), {2.f, 2.f}}};
    for (int iz = 0; iz < resolution; ++iz) {
        for (int ix = 0; ix < resolution; ++ix) {
            // Grid steps count from the terrain's corner, so half the size comes off to get the
            // world coordinates that meadowHeight expects.
            const float x = static_cast<float>(ix) * data->spacingX() - meadowSize * 0.5f;
            const float z = static_cast<float>(iz) * data->spacingZ() - meadowSize * 0.5f;
            const float height = meadowHeight(x, z);
            data->setNormalizedHeight(ix, iz, height / data->size().y);
            const float toPond = glm::length(Vec2(x, z) - pondCentre);
            const bool patch = std::sin(x * 0.31f + 1.7f) * std::cos(z * 0.27f) > 0.35f;
            // The first match wins. Sand within 6.5 m of the pond's centre beats the height test,
            // which beats the sine-shaped patches, and plain grass is what remains.
            const int layer = toPond < pondRadius + 1.5f ? 2 : height > 4.5f ? 3 : patch ? 1 : 0;
            data->setLayer(ix, iz, layer);
        }
    }
    data->treePrototypes = {{"Pine", {}, 6.f, 1.6f, 0.25f, rgb(110, 76, 50), rgb(44, 118, 72)},
                            {"Spruce", {}, 8.f, 1.9f, 0.3f, rgb(98, 70, 48), rgb(36, 100, 66)}};
    // A ring of forest beyond the meadow, scattered by a fixed pattern.
    for (int i = 0; i < 70; ++i) {
        // This step in radians is the golden angle, about 137.5 degrees, so successive trees
        // spread round the ring without lining up in spokes.
        const float angle = static_cast<float>(i) * 2.399963f;
        // The remainder gives whole distances from 24 to 40, inside the meadow's half size of 45.
        // For i = 1, 37 % 17 is 3, so the tree stands 27 m out; for i = 2 it is 30 m.
        const float distance = 24.f + static_cast<float>((i * 37) % 17);
        const float x = std::cos(angle) * distance;
        const float z = std::sin(angle) * distance;
        engine::TreeInstance tree;
        tree.prototype = i % 2;
        tree.position = {x + meadowSize * 0.5f, 0.f, z + meadowSize * 0.5f};
        // The height lookup needs the terrain samples, so the trees come after the grid loop. Tree
        // positions are in terrain coordinates and need no further shift here.
        tree.position.y = data->heightAt(tree.position.x, tree.position.z);
        // The remainder runs from 0 to 6, so the scale lies between 0.8 and 1.22. Width uses the
        // same value to keep the tree's proportions.
        tree.heightScale = 0.8f + static_cast<float>((i * 13) % 7) * 0.07f;
        tree.widthScale = tree.heightScale;
        tree.rotation = static_cast<float>((i * 53) % 360);
        data->trees.push_back(tree);
    }
    return data;
}

// Undoes the half-size offset at which buildRenderDemo places the terrain: world (0, 0) is read at
// (45, 45). The terrain object sits at y = 0, so the result also serves as a world height.
float groundAt(const engine::TerrainData& meadow, float x, float z) {
    return meadow.heightAt(x + meadowSize * 0.5f, z + meadowSize * 0.5f);
}

void placeOnGround(engine::SceneObject& object, const engine::TerrainData& meadow, float x,
                   float z) {
    object.transform().setPosition({x, groundAt(meadow, x, z), z});
}

void buildWorld(engine::Scene& scene, const engine::TerrainData& meadow) {
    struct Placed {
        TreeKind kind;
        Vec2 at;
    };
    constexpr std::array<Placed, 7> trees{{{TreeKind::Round, {-7.f, -5.f}},
                                           {TreeKind::Pine, {-10.f, 2.f}},
                                           {TreeKind::Birch, {-4.f, 9.f}},
                                           {TreeKind::Round, {6.f, -9.f}},
                                           {TreeKind::Pine, {12.f, -3.f}},
                                           {TreeKind::Birch, {15.f, 10.f}},
                                           {TreeKind::Round, {-14.f, -11.f}}}};
    // One counter gives each tree and rock its own seed: the trees take 1 to 7 and the rocks 8 to
    // 12. Adding a tree thus changes the seeds and sizes of the rocks after it.
    std::uint32_t seed = 1;
    for (const Placed& tree : trees) {
        placeOnGround(buildTree(scene, tree.kind, seed++, 4.5f), meadow, tree.at.x, tree.at.y);
    }
    constexpr std::array<Vec2, 5> rocks{
        {{4.f, 11.f}, {13.f, 4.f}, {-3.f, -8.f}, {7.5f, 1.5f}, {-9.f, 8.f}}};
    for (const Vec2& at : rocks) {
        // The size is taken from the seed before it advances. Seed 8 gives 8 % 3 = 2 and a size of
        // 1.6; seed 9 gives 0.8.
        const float size = 0.8f + static_cast<float>(seed % 3) * 0.4f;
        placeOnGround(buildRock(scene, seed++, size), meadow, at.x, at.y);
    }
    auto& fence = buildFence(scene, 9.f);
    placeOnGround(fence, meadow, -6.f, -3.f);
    fence.transform().setEulerAngles({0.f, 25.f, 0.f});
    auto& pond = buildWater(scene, Vec2(pondRadius * 2.6f));
    // The surface at 1.1 lies about 0.28 above the bed at the pond's centre. It is a fixed level
    // and does not follow groundAt, which would return the bottom of the hollow.
    pond.transform().setPosition({pondCentre.x, 1.1f, pondCentre.y});
}

// The emitter is a child of the horn, so it moves with the model. The caller keeps the returned
// reference for the button, which adds extra particles on a press.
engine::ParticleSystem& addSparkles(engine::SceneObject& horn) {
    auto& object = horn.scene().createObject("Sparkles", &horn);
    object.transform().setLocalPosition({0.f, 0.5f, 0.f});
    // The map camera looks down with +90 degrees about x; this opposite turn points the cone up
    // along the horn.
    object.transform().setLocalEulerAngles({-90.f, 0.f, 0.f});
    auto& sparkles = object.addComponent<engine::ParticleSystem>();
    sparkles.emissionRate = 14.f;
    sparkles.shape = engine::EmitterShape::Cone;
    sparkles.coneAngle = 35.f;
    sparkles.startLifetime = {0.8f, 1.6f};
    sparkles.startSpeed = {0.6f, 1.4f};
    sparkles.startSize = {0.08f, 0.16f};
    sparkles.startColor = Color(1.f, 0.86f, 0.45f, 1.f);
    sparkles.endColorMultiplier = Color(1.f, 0.6f, 1.f, 0.f);
    sparkles.gravityModifier = -0.05f;
    sparkles.bursts = {{0.f, 12}};
    return sparkles;
}

// Samples 25 points along a wave, with x running from -2 to 8. Each point takes its own ground
// height, so the line follows the slopes between its ends.
void addPath(engine::Scene& scene, const engine::TerrainData& meadow) {
    auto& object = scene.createObject("GlowPath");
    auto& line = object.addComponent<engine::LineRenderer>();
    std::vector<Vec3> points;
    for (int i = 0; i <= 24; ++i) {
        const float t = static_cast<float>(i) / 24.f;
        const float x = -2.f + t * 10.f;
        const float z = 2.5f + std::sin(t * 6.f) * 1.5f;
        // The small lift keeps the line from lying in the same plane as the grass.
        points.push_back({x, groundAt(meadow, x, z) + 0.08f, z});
    }
    line.setPositions(std::move(points));
    line.startWidth = 0.25f;
    line.endWidth = 0.1f;
    line.startColor = Color(0.6f, 0.9f, 1.f, 0.9f);
    line.endColor = Color(1.f, 0.5f, 0.9f, 0.2f);
}

// A round map in the top right corner, drawn by a second camera looking straight down.
void addMinimap(engine::Scene& scene, engine::SceneObject& canvas, const Vec3& centre) {
    using namespace engine::ui;
    auto& mapCamera = scene.createObject("Map Camera");
    mapCamera.transform().setPosition(centre + Vec3(0.f, 45.f, 0.f));
    mapCamera.transform().setEulerAngles({90.f, 0.f, 0.f});
    auto& camera = mapCamera.addComponent<Camera>();
    camera.fieldOfView = 40.f;
    camera.clearMode = ClearMode::SolidColor;
    camera.clearColor = rgb(96, 168, 78);

    auto& frame = scene.createObject("MinimapFrame", &canvas);
    frame.addComponent<RectTransform>().anchorAt({1.f, 0.f}, {232.f, 232.f}, {-136.f, 136.f});
    auto& ring = frame.addComponent<Image>();
    ring.sprite = "circle";
    ring.color = Color(1.f, 1.f, 1.f, 0.9f);
    auto& map = scene.createObject("Minimap", &frame);
    map.addComponent<RectTransform>().stretch(8.f);
    auto& view = map.addComponent<Image>();
    view.sprite = "circle";
    // The image shows what the map camera sees, taking it by handle. The map is inset in the white
    // frame, which remains visible as a ring around it.
    view.cameraView = mapCamera.handle();
}

void addScreen(engine::Scene& scene, engine::ParticleSystem& sparkles, const Vec3& centre) {
    using namespace engine::ui;
    auto& canvas = scene.createObject("Canvas");
    canvas.addComponent<RectTransform>().stretch();
    canvas.addComponent<Canvas>();
    addMinimap(scene, canvas, centre);

    auto& title = scene.createObject("Title", &canvas);
    title.addComponent<RectTransform>().anchorAt({0.5f, 0.f}, {800.f, 80.f}, {0.f, 60.f});
    auto& titleText = title.addComponent<Text>();
    titleText.text = "Starmane";
    titleText.fontSize = 56.f;
    titleText.color = Color(1.f, 1.f, 1.f, 0.95f);

    auto& button = scene.createObject("SoundButton", &canvas);
    button.addComponent<RectTransform>().anchorAt({0.5f, 1.f}, {340.f, 100.f}, {0.f, -90.f});
    auto& image = button.addComponent<Image>();
    image.sprite = "button";
    image.color = rgb(150, 82, 214);
    auto& press = button.addComponent<Button>();
    press.pressScale = 0.95f;
    auto& label = scene.createObject("Label", &button);
    auto& labelRect = label.addComponent<RectTransform>();
    labelRect.stretch();
    labelRect.sizeDelta.x = -70.f;  // room for the star on the left
    labelRect.anchoredPosition.x = 30.f;
    auto& text = label.addComponent<Text>();
    text.text = "Play a sound";
    text.fontSize = 38.f;
    auto& icon = scene.createObject("Star", &button);
    icon.addComponent<RectTransform>().anchorAt({0.f, 0.5f}, {54.f, 54.f}, {40.f, -4.f});
    auto& star = icon.addComponent<Image>();
    star.sprite = "star";
    star.color = rgb(255, 214, 80);
    // The star lies on top of the button, so it is left out of hit tests and a press on it still
    // goes to the button.
    star.raycastTarget = false;

    auto sparklesHandle = engine::handleTo(sparkles);
    engine::Engine& engine = scene.engine();
    // The sparkles are looked up through the handle at press time, and audio and haptics are
    // fetched afresh. Whichever of the three is absent is skipped and the others still respond.
    press.onClick.subscribe(button.handle(), [&engine, sparklesHandle] {
        if (auto* audio = engine::Audio::of(engine)) audio->playOneShot("magic");
        if (auto* haptics = engine::Haptics::of(engine)) haptics->impact(engine::Impact::Light);
        if (auto* burst = sparklesHandle.get()) burst->emit(40);
    });
}

void buildRenderDemo(engine::Scene& scene) {
    auto meadow = makeMeadow();
    auto& terrain = scene.createObject("Meadow");
    terrain.transform().setPosition({-meadowSize * 0.5f, 0.f, -meadowSize * 0.5f});
    terrain.addComponent<engine::Terrain>().data = meadow;

    auto& sun = scene.createObject("Sun");
    sun.transform().setEulerAngles({48.f, -35.f, 0.f});
    sun.addComponent<DirectionalLight>().shadowDistance = 50.f;
    auto& atmosphere = scene.createObject("Atmosphere");
    atmosphere.addComponent<Music>();
    auto& air = atmosphere.addComponent<Atmosphere>();
    air.fogStart = 30.f;
    air.fogEnd = 110.f;

    auto& camera = scene.createObject("Main Camera");
    camera.addComponent<Camera>();
    auto& orbit = camera.addComponent<Orbit>();
    // The orbit centre is raised by the ground height: 2 + 1.2 = 3.2, with the camera another 3.2
    // above that.
    orbit.centre.y = groundAt(*meadow, 0.f, 0.f) + 1.2f;

    auto& unicorn = buildUnicorn(scene);
    // The unicorn is placed before addScreen runs, because the map camera's position is computed
    // once from the unicorn's position.
    placeOnGround(unicorn, *meadow, 0.f, 0.f);
    auto* model = unicorn.getComponent<UnicornModel>();
    auto& sparkles = addSparkles(*model->part(UnicornPart::Horn));

    buildWorld(scene, *meadow);
    addPath(scene, *meadow);
    addScreen(scene, sparkles, unicorn.transform().position());
}

}  // namespace

void registerRenderDemo(engine::Engine& engine) {
    engine.scenes().registerScene("RenderDemo", buildIndexOf("RenderDemo"), buildRenderDemo);
}

}  // namespace starmane::content
