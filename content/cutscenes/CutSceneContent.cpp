#include "content/cutscenes/CutSceneContent.h"

#include "content/customization/DressedUnicorn.h"
#include "content/cutscenes/StoryScenes.h"
#include "content/cutscenes/Subtitles.h"
#include "content/gameplay/EpisodeWorlds.h"
#include "content/menus/ScreenKit.h"
#include "content/unicorn/UnicornMoves.h"
#include "engine/animation/Animator.h"
#include "engine/camera/ScreenFade.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/i18n/Localization.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "engine/render/models/Unicorn.h"
#include "engine/ui/Widgets.h"
#include "game/level/CutSceneActors.h"
#include "game/level/CutSceneEmbedderScript.h"
#include "game/level/CutScenesManager.h"
#include "game/level/EndCutSceneEmbedde.h"
#include "game/level/GameManagerScript.h"
#include "game/level/Level.h"
#include "game/unicorn/vThirdPersonCamera2.h"

#include <array>
#include <optional>
#include <string>

namespace starmane::content {
namespace {

namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using Shot = CutSceneShots::Shot;

// The typing: the first line after half a second, the second one six seconds in; the scene
// ends four seconds later, time enough to read it.
constexpr float kFirstLineDelay = 0.5f;
// Counted from the first line, not from the start of the scene: 0.5 + 5.5 puts the second line at
// 6 seconds.
constexpr float kSecondLineDelay = 5.5f;
// The last shot of each opening staging is also at 10 seconds; change them together, or the
// camera's path and the scene will end at different times.
constexpr float kOpeningSeconds = 10.f;
constexpr float kClosingSeconds = 6.f;
// Above the follow camera, so the cut scene's camera is the one shown while it exists.
constexpr int kCutSceneCameraPriority = 100;
// The players' own canvases use this order plus one, which keeps the skip button above the story
// band.
constexpr int kCutSceneCanvasOrder = 15;

// Any index is valid; the same index gives the same friend each time.
engine::render::UnicornLook friendLook(int index) {
    using engine::render::rgb;
    static const std::array<std::array<engine::Color, 2>, 4> looks{{
        {rgb(255, 214, 232), rgb(140, 90, 220)},
        {rgb(200, 226, 255), rgb(255, 150, 90)},
        {rgb(255, 240, 196), rgb(90, 190, 240)},
        {rgb(214, 255, 220), rgb(250, 110, 160)},
    }};
    // In C++ the remainder of a negative number is negative, so 4 is added before the second
    // remainder: -1 gives -1, then 3, the last look. 5 gives 1.
    const auto& [coat, mane] = looks[static_cast<std::size_t>(((index % 4) + 4) % 4)];
    engine::render::UnicornLook look;
    look.coat = coat;
    look.mane = mane;
    // Taken from the index itself, not the wrapped one. The closing scene's friends use 1, 2 and
    // 3, so only the middle one has wings.
    look.wingsVisible = index % 2 == 0;
    return look;
}

// Where the story happens: the act's start, the way ahead on the ground and its side.
struct Stage {
    int episode = 0;
    Vec3 start{0.f};
    Vec3 ahead{0.f, 0.f, 1.f};
    Vec3 side{1.f, 0.f, 0.f};

    Vec3 ground(const Vec3& at) const { return {at.x, groundHeight(episode, at.x, at.z), at.z}; }
    // `forward` along the way, `right` across it, `up` above the ground there.
    Vec3 at(float forward, float right, float up = 0.f) const {
        return ground(start + ahead * forward + side * right) + Vec3(0.f, up, 0.f);
    }
    // The same as a way from a point, for shots that follow the actors.
    Vec3 offset(float forward, float right, float up) const {
        return ahead * forward + side * right + Vec3(0.f, up, 0.f);
    }
    // A shot from `from` (an offset from the actors' middle) at the actors, whose middle it
    // aims a little above the ground so that they stand above the words.
    Shot shot(float time, const Vec3& from, float lookForward = 0.f, float lookUp = 0.7f) const {
        return {time, from, offset(lookForward, 0.f, lookUp)};
    }
};

Stage stageOf(int episode, const Vec3& start, const Vec3& towards) {
    Stage stage;
    stage.episode = episode;
    stage.start = start;
    Vec3 way = towards - start;
    way.y = 0.f;
    if (glm::length(way) > 0.01f) stage.ahead = glm::normalize(way);
    stage.side = Vec3(stage.ahead.z, 0.f, -stage.ahead.x);
    // The shots stand to the right of the way: make that the lower side, so no hill rises
    // between the camera and the actors.
    constexpr float kAcross = 9.f;
    if (stage.at(0.f, kAcross).y > stage.at(0.f, -kAcross).y) stage.side = -stage.side;
    return stage;
}

// A unicorn that walks on the navmesh: the animator's walk follows the agent's speed. With no
// look of its own it is the player's unicorn.
CutSceneWalker& actor(SceneObject& root, const std::string& name,
                      const std::optional<engine::render::UnicornLook>& look, const Vec3& at,
                      const Vec3& facing, float scale = 1.f) {
    SceneObject& body = root.scene().createObject(name, &root);
    body.transform().setPosition(at);
    body.transform().lookAt({facing.x, at.y, facing.z});
    body.transform().setLocalScale(Vec3(scale));
    const SceneObject& model =
        look ? customization::buildComputerUnicornModel(root.scene(), *look, &body)
             : customization::buildPlayerUnicornModel(root.scene(), &body);
    auto& moves = body.addComponent<engine::Animator>();
    moves.controller = unicornMoves(model.name());
    auto& agent = body.addComponent<engine::NavMeshAgent>();
    agent.speed = 2.2f;
    agent.radius = 0.6f;
    auto& walker = body.addComponent<CutSceneWalker>();
    walker.agent = engine::handleTo(agent);
    walker.animator = engine::handleTo(moves);
    walker.speedParameter = std::string(unicorn_parameter::Speed);
    return walker;
}

// The camera follows the actors, framing their middle from each shot's side.
void cameraMoves(SceneObject& root, std::vector<Shot> shots,
                 const std::vector<const CutSceneWalker*>& actors) {
    SceneObject& camera = root.scene().createObject("CutSceneCamera", &root);
    camera.addComponent<engine::VirtualCamera>().priority = kCutSceneCameraPriority;
    auto& moves = camera.addComponent<CutSceneShots>();
    moves.shots = std::move(shots);
    for (const CutSceneWalker* actor : actors) moves.subjects.push_back(actor->object().handle());
}

// The pill at the bottom of the screen the story lines are typed into.
void storyText(SceneObject& root) {
    SceneObject& canvas = root.scene().createObject("StoryCanvas", &root);
    menus::screenCanvas(canvas, kCutSceneCanvasOrder, menus::ScreenKind::Overlay);
    root.addComponent<CutsceneObjective>().ObjectiveText = subtitles(canvas).text;
}

// The camera follows the unicorn up the way from behind, then turns to meet it.
void arrive(SceneObject& root, const Stage& stage) {
    CutSceneWalker& hero = actor(root, "Unicorn", {}, stage.at(-9.f, 0.f), stage.at(0.f, 0.f));
    hero.points = {stage.at(0.f, 0.f)};
    hero.arrivalState = "For_the_buck";
    cameraMoves(root,
                {stage.shot(0.f, stage.offset(-7.f, 2.f, 4.f), 1.f),
                 stage.shot(4.5f, stage.offset(3.f, 5.5f, 2.4f)),
                 stage.shot(10.f, stage.offset(5.f, 3.f, 2.f))},
                {&hero});
}

// Seen from the side while the friend comes up, closer once they stand together.
void meet(SceneObject& root, const Stage& stage, int look) {
    CutSceneWalker& hero = actor(root, "Unicorn", {}, stage.at(0.f, 0.f), stage.at(5.f, 0.f));
    CutSceneWalker& buddy =
        actor(root, "Friend", friendLook(look), stage.at(12.f, 1.f), stage.at(0.f, 0.f), 0.8f);
    buddy.points = {stage.at(2.8f, 0.4f)};
    buddy.arrivalState = "For_the_buck";
    cameraMoves(root,
                {stage.shot(0.f, stage.offset(-3.f, 10.f, 3.5f)),
                 stage.shot(5.f, stage.offset(0.5f, 6.5f, 2.2f)),
                 stage.shot(10.f, stage.offset(-1.5f, 5.5f, 1.8f))},
                {&hero, &buddy});
}

// From the front as it sets off, then from behind it, looking down the way ahead.
void gaze(SceneObject& root, const Stage& stage) {
    CutSceneWalker& hero = actor(root, "Unicorn", {}, stage.at(-1.f, 0.f), stage.at(4.f, 0.f));
    hero.points = {stage.at(4.f, 0.f)};
    hero.startDelay = 1.f;
    cameraMoves(root,
                {stage.shot(0.f, stage.offset(6.f, 3.5f, 2.2f)),
                 stage.shot(5.f, stage.offset(-3.5f, 5.5f, 2.6f)),
                 stage.shot(10.f, stage.offset(-6.f, 1.5f, 3.2f), 2.f)},
                {&hero});
}

// Captures only the two numbers, so the story, the start and the destination are looked up when
// the scene is instantiated. Episode 1, act 2 is named "CutScene12".
engine::Template openingScene(int episode, int act) {
    return engine::Template("CutScene" + std::to_string(episode) + std::to_string(act),
                            [episode, act](SceneObject& root) {
                                const StoryScene& scene = storyScene(episode, act);
                                const Stage stage = stageOf(episode, actStart(episode, act),
                                                            actDestination(episode, act));
                                switch (scene.staging) {
                                    case Staging::Arrive:
                                        arrive(root, stage);
                                        break;
                                    case Staging::Meet:
                                        meet(root, stage, scene.friendLook);
                                        break;
                                    case Staging::Gaze:
                                        gaze(root, stage);
                                        break;
                                }
                                storyText(root);
                            });
}

// Friends come running back along the way to cheer the unicorn where it won the act.
engine::Template closingScene(int episode, int act) {
    return engine::Template(
        "EndCutScene" + std::to_string(episode) + std::to_string(act),
        [episode, act](SceneObject& root) {
            const GameManagerScript* hub = GameManagerScript::instance.get();
            const Vec3 place = hub && hub->currentPlayer
                                   ? hub->currentPlayer->transform().position()
                                   : actDestination(episode, act);
            const Stage stage = stageOf(episode, place, actStart(episode, act));
            CutSceneWalker& hero =
                actor(root, "Unicorn", {}, stage.at(0.f, 0.f), stage.at(5.f, 0.f));
            hero.arrivalState = "For_the_buck";
            for (int i = 0; i < 3; ++i) {
                const float across = static_cast<float>(i - 1) * 3.f;
                CutSceneWalker& buddy =
                    actor(root, "Friend" + std::to_string(i), friendLook(i + 1),
                          stage.at(8.f + static_cast<float>(i) * 1.5f, across * 1.5f),
                          stage.at(0.f, 0.f), 0.8f);
                buddy.points = {stage.at(3.f, across)};
                buddy.startDelay = 0.4f * static_cast<float>(i);
                buddy.arrivalState = "For_the_buck";
            }
            // Over the unicorn's shoulder, looking the way its friends come.
            cameraMoves(root,
                        {stage.shot(0.f, stage.offset(-6.f, -2.5f, 3.5f), 5.f, 0.2f),
                         stage.shot(kClosingSeconds, stage.offset(-5.f, -3.5f, 3.f), 3.f, 0.5f)},
                        {&hero});
        });
}

ui::Button& skipButton(SceneObject& canvas) {
    ui::Button& skip = menus::button(canvas, "SkipButton",
                                     {Vec2(1.f, 1.f), Vec2(180.f, 70.f), Vec2(-120.f, -190.f)},
                                     "Skip", menus::palette::primary);
    // The label is found by its child name; without such a child the button keeps the plain word
    // "Skip" and is not translated.
    if (SceneObject* label = skip.object().child("Label")) {
        label->addComponent<engine::i18n::LocalizedText>().term = "Skip";
    }
    skip.object().setActive(false);
    return skip;
}

// Builds either player. `Player` must have SkipButton and SideButtons, which take a button's
// handle and an object's handle.
template <class Player>
Player& player(SceneObject& root, const std::string& name) {
    SceneObject& holder = root.scene().createObject(name, &root);
    menus::screenCanvas(holder, kCutSceneCanvasOrder + 1, menus::ScreenKind::Overlay);
    auto& made = holder.addComponent<Player>();
    made.SkipButton = engine::handleTo(skipButton(holder));
    SceneObject& side = widgets::rect(holder, "SideButtons",
                                      {Vec2(0.f, 0.5f), Vec2(120.f, 300.f), Vec2(80.f, 0.f)});
    // An empty holder, hidden like the skip button, so that the player's SideButtons handle has an
    // object to refer to.
    side.setActive(false);
    made.SideButtons = side.handle();
    holder.setActive(false);  // the hub starts it
    return made;
}

}  // namespace

// `followRig` may lack either camera component; the matching handle in the manager then stays
// unset.
void buildCutSceneRigs(SceneObject& root, GameManagerScript& hub, SceneObject& mainCamera,
                       SceneObject& followRig) {
    SceneObject& managerObject = root.scene().createObject("CutScenesManager", &root);
    auto& manager = managerObject.addComponent<CutScenesManager>();
    manager.anime = engine::handleTo(managerObject.addComponent<engine::ScreenFade>());
    manager.mainCamera = mainCamera.handle();
    if (auto* camera = followRig.getComponent<engine::VirtualCamera>()) {
        manager.followCamera = engine::handleTo(*camera);
    }
    if (auto* camera = followRig.getComponent<vThirdPersonCamera2>()) {
        manager.followCamera2 = engine::handleTo(*camera);
    }
    // The hub gets the object's handle, not the component's, because the object is built inactive
    // and has to be switched on.
    hub.CutSceneMaker = player<CutSceneEmbedderScript>(root, "CutSceneMaker").object().handle();
    hub.EndCutSceneManager =
        player<EndCutSceneEmbedde>(root, "EndCutSceneManager").object().handle();
}

// Gives every act an opening scene with two story lines; a closing scene depends on the act's
// story.
void configureActCutScenes(Level& level, int episode, int act) {
    level.HasCutScene = true;
    level.CutScenePrefeb = openingScene(episode, act);
    level.CutSceneTime = kOpeningSeconds;
    level.hasTwoStoryLine = true;
    level.FirstStoryLineDelay = kFirstLineDelay;
    level.SecondStoryLineDelay = kSecondLineDelay;
    // Leaves the level's closing fields as they were, so a level that is configured again is not
    // reset by this.
    if (!storyScene(episode, act).closing) return;
    level.HasEndCutScene = true;
    level.EndCutScenePrefeb = closingScene(episode, act);
    level.EndCutSceneTime = kClosingSeconds;
}

}  // namespace starmane::content
