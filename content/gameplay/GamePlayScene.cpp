/*
 * Registers the "GamePlay" scene and the templates it hands on: the unicorn, one template per
 * episode and the side activities. Loading the scene makes the managers and gives an
 * EpisodeManager these templates; the world, shop, hub, cameras and cut-scene rigs are built when
 * an episode's template is. Each act's content is a further template, kept in that act's Level on
 * the hub. A kind chosen through playEveryActAs travels as an engine service, which the episode
 * builder reads each time it runs.
 */
#include "content/gameplay/GamePlayScene.h"

#include "content/activities/ActTable.h"
#include "content/activities/ActivityKindList.h"
#include "content/activities/collect/ActPickups.h"
#include "content/analytics/AnalyticsManagers.h"
#include "content/customization/DressedUnicorn.h"
#include "content/cutscenes/CutSceneContent.h"
#include "content/gameplay/EpisodeWorlds.h"
#include "content/gameplay/ShopStall.h"
#include "content/hud/HudMain.h"
#include "content/menus/MenuTemplates.h"
#include "content/scenes/SceneList.h"
#include "content/stable/PhotoBooth.h"
#include "content/stable/SideActivities.h"
#include "content/story/StoryContent.h"
#include "content/unicorn/UnicornTemplates.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/models/Unicorn.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/kit/ActivityKinds.h"
#include "game/level/CameraShy.h"
#include "game/level/EpisodeManager.h"
#include "game/level/GameManagerScript.h"
#include "game/menus/MenuManagerScript.h"
#include "game/state/GameConstants.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace starmane::content {
namespace {

using engine::SceneObject;
using engine::Vec3;

// The kind every act plays instead of its own, when one was chosen (--act-kind).
struct ActKindChoice {
    std::string kind;
};

// Places by local position, while actContent places by setPosition: an act's marker and its
// content coincide as long as the episode's root is at the origin, unturned and unscaled.
SceneObject& child(SceneObject& parent, const std::string& name, const Vec3& position) {
    SceneObject& made = parent.scene().createObject(name, &parent);
    made.transform().setLocalPosition(position);
    return made;
}

void buildPlayer(SceneObject& root) {
    buildStoryUnicorn(root, kPlayerLayer);
}

void buildCameras(SceneObject& root, GameManagerScript& hub, int episode) {
    SceneObject& camera = child(root, "Main Camera", {0.f, 10.f, -10.f});
    camera.setTag("MainCamera");
    applySky(camera.addComponent<engine::render::Camera>(), episode);
    camera.addComponent<engine::CameraBrain>();
    hub.cam = camera.handle();

    hub.vcam = engine::handleTo(
        buildFollowCamera(child(root, "Follow Camera", {0.f, 10.f, -10.f}), kPlayerLayer));
}

// What an act plays: the activity kind the act table gives it (or the one chosen in its place,
// with that kind's own settings), built on the act's context.
engine::Template actContent(const ActivityKinds& kinds, const ActKindChoice* choice, int episode,
                            int act) {
    // The row may be null for an episode and act the table doesn't list; everything below has a
    // default for that.
    const ActRow* row = ActTable::shipped().row(episode, act);
    // Parameters belong to a kind, so the row's are used only when its own kind is played. With
    // "race" chosen, an act whose row says "race" keeps its parameters, and one whose row says
    // "surf" starts from default ones.
    const bool ownKind = row && (!choice || choice->kind == row->kind);
    std::shared_ptr<const ActivityKind> kind = kinds.share(choice ? choice->kind
                                                           : row  ? row->kind
                                                                  : kWalkKind);
    // A kind name that isn't registered ends as the plain walk. If that is missing too, kind stays
    // null and the act gets its context and pickups without a build step.
    if (!kind) kind = kinds.share(kWalkKind);
    ActSetup setup{episode, act, ownKind ? row->parameters : ActParameters()};
    const ActRow offers = row ? *row : ActRow{};
    const std::string name = "Act" + std::to_string(episode) + std::to_string(act);
    // Everything is captured by value because the builder runs after this function has returned;
    // the shared pointer keeps the kind alive until then.
    return engine::Template(name, [kind, setup, offers](SceneObject& content) {
        content.transform().setPosition(actStart(setup.episode, setup.act));
        auto& context = content.addComponent<ActivityContext>();
        context.kind = kind;
        // Kind and setup go into the context before build, which receives that context.
        context.act = setup;
        if (kind) kind->build(content, context);
        buildActPickups(content, context, offers);
    });
}

// Young unicorns in their own colours who gather near the first act's start to watch.
engine::Template crowd(int episode) {
    return engine::Template("Crowd1", [episode](SceneObject& root) {
        using engine::render::rgb;
        const engine::Color coats[] = {rgb(255, 214, 232), rgb(200, 226, 255), rgb(255, 240, 196),
                                       rgb(214, 255, 220)};
        const engine::Color manes[] = {rgb(140, 90, 220), rgb(255, 150, 90), rgb(90, 190, 240),
                                       rgb(250, 110, 160)};
        // Beside the first act's trail, on both sides of it halfway to its destination, facing
        // it; far enough out that the unicorn and the camera behind it pass them by.
        const float length = glm::length(actDestination(episode, 0) - actStart(episode, 0));
        // The count must match the four coats and four manes, which are indexed together.
        for (int i = 0; i < 4; ++i) {
            engine::render::UnicornLook look;
            look.coat = coats[i];
            look.mane = manes[i];
            SceneObject& place = root.scene().createObject("Bystander", &root);
            // The four stand at 0.30, 0.42, 0.54 and 0.66 of the straight distance from start to
            // destination: on a 100 metre act, at 30, 42, 54 and 66 metres. Even ones are on the
            // right, odd ones on the left.
            const float metres = length * (0.3f + 0.12f * static_cast<float>(i));
            const float side = i % 2 == 0 ? 7.f : -7.f;
            const Vec3 at = alongTrail(episode, 0, metres, side);
            place.transform().setPosition(at);
            const Vec3 facing = alongTrail(episode, 0, metres);
            // Looks at the trail at the bystander's own height, so it turns without tilting where
            // the ground slopes.
            place.transform().lookAt({facing.x, at.y, facing.z});
            place.transform().setLocalScale(engine::Vec3(0.75f));
            place.addComponent<CameraShy>().look =
                customization::buildComputerUnicornModel(root.scene(), look, &place).handle();
        }
    });
}

// A stop at the shop would spoil races, chases, rides and fights: their acts have no stall.
bool shopFits(const ActRow* row) {
    // Names are compared whole with the row's kind, so a new hurried kind has to be added here,
    // and the array's size with it. An act without a row gets the stall.
    static const std::array<std::string_view, 9> hurried{
        "race", "chase", "obstacle_run", "surf", "journey", "hurdles", "duel", "bear", "spider"};
    return !row || std::find(hurried.begin(), hurried.end(), row->kind) == hurried.end();
}

// One episode's content: its world, the hub and the ten acts' records.
engine::TemplateBuilder episodeContent(int episode, engine::Template unicorn,
                                       engine::Engine& engine) {
    // The engine is held by reference and must outlive the template. ActivityKinds::of is
    // dereferenced unchecked, which relies on registerActivityKinds having run first.
    return [episode, unicorn, &engine](SceneObject& root) {
        const ActivityKinds& kinds = *ActivityKinds::of(engine);
        // Null when no kind was chosen, and then the act table decides.
        const auto* choice = engine.services().get<ActKindChoice>();
        buildEpisodeWorld(root, episode);
        // The act played in this load has the world's photo booth near its start.
        const int played = ((GameConstants::getCurrentAct() % kActsPerEpisode) + kActsPerEpisode) %
                           kActsPerEpisode;
        buildPhotoBooth(root, episode, played);
        SceneObject& shop = buildShopStall(root, episode, played);
        SceneObject& hubObject = child(root, "GameManager", {0.f, 0.f, 0.f});
        auto& hub = hubObject.addComponent<GameManagerScript>();
        hub.EpID = episode;
        hub.playerPrefeb = unicorn;
        hub.Crowd1 = crowd(episode);
        hub.ControlsHUD = hudMainTemplate();
        hub.CustomizationShopMenu = shop.handle();
        for (int act = 0; act < kActsPerEpisode; ++act) {
            auto& level = child(hubObject, "Act " + std::to_string(act), {}).addComponent<Level>();
            SceneObject& start =
                child(root, "ActPosition " + std::to_string(act), actStart(episode, act));
            start.transform().lookAt(actDestination(episode, act));
            level.ActPosition = start.handle();
            level.ActObject = actContent(kinds, choice, episode, act);
            configureActCutScenes(level, episode, act);
            level.HasInGameCustomizationMenu = shopFits(ActTable::shipped().row(episode, act));
            if (const ActRow* row = ActTable::shipped().row(episode, act); row && row->gift) {
                level.YesGift = true;
                level.YesGiftNumber = row->gift->number;
            }
            // Pushed in act order, so an act's number is also its index in hub.levels.
            hub.levels.push_back(engine::handleTo(level));
        }
        buildCameras(root, hub, episode);
        // Finds both cameras by the names buildCameras gave them and dereferences the results, so
        // it has to come after that call and the names must stay the same in both places.
        buildCutSceneRigs(root, hub, *root.child("Main Camera"), *root.child("Follow Camera"));
    };
}

}  // namespace

// The order matters: the kinds are registered before any episode can be built, and the unicorn
// template exists before it is handed to the episodes.
void registerGamePlayScene(engine::Engine& engine) {
    registerActivityKinds(engine);
    const engine::Template unicorn = engine.templates().add("Unicorn", buildPlayer);
    std::vector<engine::Template> episodes;
    for (int episode = 0; episode < kEpisodeCount; ++episode) {
        // Added in episode order, so the position in the list the EpisodeManager receives is the
        // episode number.
        episodes.push_back(engine.templates().add("Episode" + std::to_string(episode),
                                                  episodeContent(episode, unicorn, engine)));
    }
    const engine::Template sideActivities = registerSideActivitiesContent(engine);
    engine.scenes().registerScene(
        "GamePlay", buildIndexOf("GamePlay"), [episodes, sideActivities](engine::Scene& scene) {
            // The run's sound manager, unless an earlier scene made it (later copies remove
            // themselves).
            scene.instantiate("SoundManager");
            ensureAnalyticsManagers(scene);
            auto& manager = scene.createObject("EpisodeManager").addComponent<EpisodeManager>();
            manager.EPISODE = episodes;
            manager.SideActivities = sideActivities;
        });
}

void serveActScreensWithoutMenus(engine::Engine& engine) {
    // An existing menu manager is left as it is, so a run that came through the menus is
    // unaffected.
    if (MenuManagerScript::instance.get()) return;
    // Set up before it wakes, so it opens no menu.
    engine::Scene::Construction construction(engine.scene());
    // The construction guard lives until the function returns, so both the flag and the
    // configuration below are in place before the component wakes.
    auto& menus = engine.scene().createObject("MenuManager").addComponent<MenuManagerScript>();
    menus.OpensMenus = false;
    configureMenuManager(menus, engine.templates());
}

// Returns nothing on success and a message on failure, in which case an earlier choice stays in
// force. The kinds must already be registered: before that every name is refused, with an empty
// list of known ones.
std::optional<std::string> playEveryActAs(engine::Engine& engine, const std::string& kind) {
    const ActivityKinds* kinds = ActivityKinds::of(engine);
    if (!kinds || !kinds->find(kind)) {
        std::string known;
        if (kinds) {
            for (const auto& each : kinds->all()) known += (known.empty() ? "" : ", ") + each->name;
        }
        return "\"" + kind + "\" is no activity kind; known kinds: " + known;
    }
    engine.services().provide<ActKindChoice>(std::make_shared<ActKindChoice>(ActKindChoice{kind}));
    return std::nullopt;
}

}  // namespace starmane::content
