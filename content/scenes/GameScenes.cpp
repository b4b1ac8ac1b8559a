#include "content/scenes/GameScenes.h"

#include "content/analytics/AnalyticsManagers.h"
#include "content/customization/DressedUnicorn.h"
#include "content/cutscenes/OpeningStory.h"
#include "content/economy/CalendarRewards.h"
#include "content/gameplay/GamePlayScene.h"
#include "content/menus/MenuTemplates.h"
#include "content/menus/ScreenKit.h"
#include "content/scenes/SceneList.h"
#include "content/scenes/SplashScene.h"
#include "content/stable/StableCare.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/models/Scenery.h"
#include "engine/render/models/Unicorn.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "game/economy/DailyReward.h"
#include "game/economy/IntegrationDailyRewards.h"
#include "game/menus/LaunchHandover.h"
#include "game/menus/MenuManagerScript.h"
#include "game/menus/SceneShifter.h"
#include "game/menus/UnicornFraming.h"
#include "game/stable/StableSceneManager.h"

#include <string>

namespace starmane::content {
namespace {

namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;
namespace render = engine::render;
using engine::Scene;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using namespace menus;

// The run's UI, sound manager and analytics managers, unless an earlier scene made them: any
// scene may be the first of a run.
void runWideManagers(Scene& scene) {
    ui::UiSystem::install(scene.engine());
    // Instantiated on each call, so keeping a single sound manager over several scenes is up to
    // the template, not to this function.
    scene.instantiate(std::string_view("SoundManager"));
    ensureAnalyticsManagers(scene);
}

SceneObject& cameraAt(Scene& scene, const Vec3& position, const Vec3& target) {
    SceneObject& camera = scene.createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.addComponent<render::Camera>();
    camera.transform().setPosition(position);
    // Comes after setPosition because the direction to the target depends on where the camera
    // stands.
    camera.transform().lookAt(target);
    return camera;
}

render::DirectionalLight& sunlight(Scene& scene) {
    SceneObject& sun = scene.createObject("Sun");
    sun.transform().setEulerAngles({50.f, -30.f, 0.f});
    return sun.addComponent<render::DirectionalLight>();
}

// The position is the centre of the box and the size its full extent, both relative to the parent
// if there is one. The meadow's ground is 0.1 thick and centred at -0.05, so its top lies at
// height 0, where the trees stand.
SceneObject& block(Scene& scene, std::string name, const Vec3& position, const Vec3& size,
                   engine::Color color, SceneObject* parent = nullptr) {
    SceneObject& object = scene.createObject(std::move(name), parent);
    object.addComponent<render::MeshRenderer>(render::MeshKind::Box,
                                              render::Material::solid(color));
    object.transform().setLocalPosition(position);
    object.transform().setLocalScale(size);
    return object;
}

// A meadow with a few trees around the origin: the backdrop of the menu and the cut scene. It
// reaches to the horizon, with a ring of woods far out, so no shot meets its edge.
void meadow(Scene& scene) {
    block(scene, "Ground", {0.f, -0.05f, 0.f}, {600.f, 0.1f, 600.f},
          engine::Color(0.45f, 0.75f, 0.4f, 1.f));
    constexpr int kWoods = 28;
    for (int i = 0; i < kWoods; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / kWoods;
        const float radius = 34.f + static_cast<float>((i * 7) % 4) * 5.f;
        SceneObject& tree = render::buildTree(
            scene, i % 3 == 0 ? render::TreeKind::Pine : render::TreeKind::Round,
            100u + static_cast<std::uint32_t>(i), 6.f + static_cast<float>(i % 3));
        tree.transform().setPosition({std::cos(angle) * radius, 0.f, std::sin(angle) * radius});
    }
    const Vec3 trees[] = {
        {-8.f, 0.f, 6.f}, {7.f, 0.f, 9.f}, {-4.f, 0.f, 14.f}, {12.f, 0.f, 3.f}, {-13.f, 0.f, -2.f}};
    std::uint32_t seed = 3;
    for (const Vec3& at : trees) {
        SceneObject& tree = render::buildTree(scene, render::TreeKind::Round, seed++, 4.5f);
        tree.transform().setPosition(at);
    }
    render::buildRock(scene, 11, 1.2f).transform().setPosition({3.f, 0.f, 5.f});
}

// Where the ad controller runs its first connectivity check; its router then loads the next
// scene. A build without the ad controller goes on at once.
void buildAdBoot(Scene& scene) {
    runWideManagers(scene);
    buildLaunchCard(scene);
    constexpr std::string_view adController = "AdController";
    // Decided while the scene is built, by whether the template is registered. An ad controller
    // registered later than that is passed over and the launch takes the other branch.
    if (scene.engine().templates().has(adController)) {
        scene.instantiate(adController);
    } else {
        scene.createObject("AdBoot").addComponent<LaunchHandover>().waitSeconds = 0.0;
    }
}

void buildOpeningCutscene(Scene& scene) {
    runWideManagers(scene);
    sunlight(scene);
    meadow(scene);
    SceneObject& camera = cameraAt(scene, openingCameraStart(), openingCameraLooksAt());
    SceneObject& canvas = scene.createObject("Canvas");
    screenCanvas(canvas, 0, ScreenKind::Overlay);
    stageOpeningStory(camera, canvas);
    ui::Button& skip =
        button(canvas, "SkipButton", {Vec2(1.f, 0.f), Vec2(180.f, 70.f), Vec2(-120.f, 60.f)},
               tr(scene.engine(), "Skip", "Skip"), palette::primary);

    SceneObject& timelineObject = scene.createObject("TimeLine");
    auto& timeline = timelineObject.addComponent<OpeningTimeline>();

    // Only the timeline activates the shifter.
    SceneObject& shifterObject = scene.createObject("SceneShifter");
    auto& shifter = shifterObject.addComponent<SceneShifter>();
    shifter.setEnabled(false);
    shifter.LoadingScreen = scene.engine().templates().find("LoadingScreen");
    shifter.TimeLine = timelineObject.handle();
    shifter.SkipButton = engine::handleTo(skip);
    timeline.shifter = engine::handleTo(shifter);
}

void buildMainMenu(Scene& scene) {
    runWideManagers(scene);
    // Crisp shadows near the close-up; the meadow beyond needs none.
    sunlight(scene).shadowDistance = 20.f;
    meadow(scene);
    SceneObject& camera = cameraAt(scene, {0.f, 3.f, -7.f}, {0.f, 1.2f, 4.f});
    // Turned towards the player, in the window's room that the buttons leave: left of them in
    // a wide window, under them in a tall one.
    SceneObject& unicorn = customization::buildPlayerUnicornModel(scene);
    unicorn.getComponent<render::UnicornModel>()->setReceivesShadows(false);
    unicorn.transform().setPosition({-2.f, 0.f, 3.f});
    unicorn.transform().setEulerAngles({0.f, 140.f, 0.f});
    auto& framing = camera.addComponent<UnicornFraming>();
    framing.Unicorn = unicorn.handle();
    framing.unicornHeight = 2.9f;
    framing.wide = {Vec2(0.36f, 0.59f), 0.5f};
    framing.tall = {Vec2(0.6f, 0.76f), 0.7f};
    SceneObject& menus = scene.createObject("MenuManager");
    // The calendar comes first, so its stored offset is read before the first screen asks.
    auto& calendar = menus.addComponent<DailyReward>();
    calendar.rewards = calendarRewards();
    menus.addComponent<IntegrationDailyRewards>();
    auto& manager = menus.addComponent<MenuManagerScript>();
    manager.DailyRewardScript = engine::handleTo(calendar);
    configureMenuManager(manager, scene.engine().templates());
}

// The stable: a barn with a water tub and a food machine; the care visit when the game came
// through the menus, else a slow tour of the barn.
void buildHorseStable(Scene& scene) {
    runWideManagers(scene);
    sunlight(scene);
    block(scene, "Meadow", {0.f, -0.12f, 0.f}, {80.f, 0.1f, 80.f},
          engine::Color(0.45f, 0.75f, 0.4f, 1.f));
    SceneObject& stable = scene.createObject("Stable");
    buildBarn(stable, kStableBarn, true);
    auto& contents = scene.createObject("StableSceneManager").addComponent<StableSceneManager>();
    SceneObject& visit = scene.createObject("StableBoostScene");
    SceneObject& camera = cameraAt(scene, {0.f, 3.5f, -6.f}, {0.f, 1.2f, 4.f});
    camera.transform().setParent(&visit.transform());
    buildStableCare(stable, visit, camera, true);
    contents.StableBoostScene = visit.handle();
    SceneObject& tour = scene.createObject("GameplayCutScene");
    SceneObject& pivot = scene.createObject("TourPivot", &tour);
    pivot.transform().setPosition({0.f, 0.f, 3.f});
    pivot.transform().setEulerAngles({0.f, -50.f, 0.f});
    SceneObject& tourCamera = cameraAt(scene, {0.f, 4.f, -6.f}, {0.f, 1.5f, 3.f});
    tourCamera.transform().setParent(&pivot.transform());
    engine::tween::Tweens::install(scene.engine())
        .rotateLocal(pivot, engine::fromEulerDegrees({0.f, 50.f, 0.f}), 12.f)
        .ease(engine::tween::Ease::InOutQuad)
        .loops(0, engine::tween::LoopType::PingPong);
    contents.GameplayCutScene = tour.handle();
}

void add(engine::Engine& engine, std::string_view name, engine::SceneBuilder builder) {
    // A name that is not in sceneList would be registered with the index -1, so a new scene needs
    // its entry there first.
    engine.scenes().registerScene(std::string(name), buildIndexOf(name), std::move(builder));
}

// The tracking-consent splash, with this build's settings read once at start.
void addSplash(engine::Engine& engine) {
    // The builder keeps its own copy of the settings, so it can run long after this function has
    // returned, and a changed settings file counts only from the next start.
    add(engine, "Splash", [config = shippedSplashConfig()](Scene& scene) {
        runWideManagers(scene);
        buildTrackingSplash(scene, config);
    });
}

}  // namespace

void registerGameScenes(engine::Engine& engine) {
    registerMenuTemplates(engine);
    addSplash(engine);
    // The order of these calls does not decide the launch order; the build indices in sceneList
    // do.
    add(engine, "AdBoot", buildAdBoot);
    add(engine, "OpeningCutscene", buildOpeningCutscene);
    add(engine, "MainMenu", buildMainMenu);
    add(engine, "HorseStable", buildHorseStable);
}

void serveScreensToSceneAlone(engine::Engine& engine, std::string_view scene) {
    if (scene == "GamePlay" || scene == "HorseStable") serveActScreensWithoutMenus(engine);
}

}  // namespace starmane::content
