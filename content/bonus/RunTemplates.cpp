/*
 * Describes the run bonus tracks as data and registers the templates that turn them into levels.
 * Two function-local tables hold the courses; registerRunLevels wraps each course in a template
 * that calls buildCourse, then registers two level templates that use those track templates. A
 * level template first builds the on-screen controls, whose controller component receives handles
 * to the widgets it works with, and then sets up its course: one level hands five tracks to a
 * LevelInitializer, the other instantiates its single track directly. The runner is a template of
 * its own, looked up by name when the five-track level is built.
 */
#include "content/bonus/RunTemplates.h"

#include "content/activities/collect/CollectDressing.h"
#include "content/bonus/RunCourse.h"
#include "content/menus/ScreenKit.h"
#include "content/ui/Icons.h"
#include "content/unicorn/UnicornTemplates.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/Confetti.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/bonus/LevelInitializer.h"
#include "game/bonus/RunButton.h"
#include "game/bonus/RunbBounusLevelinputController.h"
#include "game/unicorn/PlayerController.h"

#include <array>
#include <string>

namespace starmane::content::bonus {
namespace {

namespace render = engine::render;
namespace ui = engine::ui;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using menus::palette::gold;
using Cams = CameraController::Cams;
using Option = CameraController::Option;
using render::rgb;

// buildControls shows these five terms with an English fallback beside each, and runLevelNames
// lists them again. A new term has to go into both places, or the list no longer matches what the
// screen shows.
constexpr engine::TermName kHoldToRun{"HoldToRun"};
constexpr engine::TermName kRunCollected{"RunCollected"};
constexpr engine::TermName kRunClaim{"RunClaim"};
constexpr engine::TermName kRunSkip{"RunSkip"};
constexpr engine::TermName kRunWellDone{"RunWellDone"};
constexpr int kRunnerLayer = 8;

// --- the runner --------------------------------------------------------------------------------

// A camera that follows the runner from `offset` and looks at `lookAt` from it (both in the
// runner's own frame: +z ahead); `priority` decides which of the shown ones is live.
SceneObject& runnerCamera(SceneObject& unicorn, const char* name, const Vec3& offset,
                          const Vec3& lookAt, int priority, bool shown) {
    SceneObject& rig = unicorn.scene().createObject(name, &unicorn);
    auto& camera = rig.addComponent<engine::VirtualCamera>();
    camera.priority = priority;
    camera.follow = unicorn.handle();
    camera.lookAt = unicorn.handle();
    // The follow offset is passed on unchanged in the runner's frame, while the look-at offset
    // below is turned half round the upright axis. PlayerCam sits 8 m behind the runner and 4.6 m
    // up, and its look-at {0, 1, 7} becomes {0, 1, -7} in the world, which is 7 m ahead of a
    // runner heading towards −z.
    camera.followOffset = offset;
    // The look-at offset is the world's; every track runs towards −z, the runner's own +z.
    camera.lookAtOffset = {-lookAt.x, lookAt.y, -lookAt.z};
    camera.positionDamping = 0.25f;
    camera.rotationDamping = 0.15f;
    // PlayerCam is the one camera built shown, and it has the lowest priority, 20. The others wait
    // hidden at 25 to 40, so one of them takes over when it is switched on and gives way again
    // when it is switched off.
    rig.setActive(shown);
    return rig;
}

// Builds the unicorn first, because the cameras, the trail and the effects are all stored in the
// PlayerController that buildRunnerUnicorn returns.
void buildRunner(SceneObject& root) {
    PlayerController& runner = buildRunnerUnicorn(root, kRunnerLayer);
    runner.PlayerCam =
        runnerCamera(root, "PlayerCam", {0.f, 4.6f, -8.f}, {0.f, 1.f, 7.f}, 20, true).handle();
    // The runner faces the world's −z, so its own −x is the world's +x: RightCam at −6.5 stands on
    // the track's +x side, and LeftCam mirrors it. Both have priority 25, so priority cannot
    // choose between them while both are shown.
    runner.RightCam =
        runnerCamera(root, "RightCam", {-6.5f, 3.5f, -3.f}, {0.f, 1.f, 3.f}, 25, false).handle();
    runner.LeftCam =
        runnerCamera(root, "LeftCam", {6.5f, 3.5f, -3.f}, {0.f, 1.f, 3.f}, 25, false).handle();
    runner.FlyingCam =
        runnerCamera(root, "FlyingCam", {-9.f, 6.f, -9.f}, {0.f, 0.f, 8.f}, 30, false).handle();
    runner.LevelEndingCam =
        runnerCamera(root, "LevelEndingCam", {-7.5f, 3.6f, 1.2f}, {0.f, 1.f, 2.4f}, 30, false)
            .handle();
    // Priority 35 against 30 lets this closer view win over LevelEndingCam while that one is still
    // shown, so the first need not be hidden for the change.
    runner.LevelEndingCamCloser =
        runnerCamera(root, "LevelEndingCamCloser", {-5.8f, 2.8f, 1.4f}, {0.f, 1.f, 2.f}, 35, false)
            .handle();
    // The positive z puts this camera 5.5 m ahead of the runner, looking back at it. At 40 it
    // outranks the rest of the set.
    runner.FrontCam =
        runnerCamera(root, "FrontCam", {-2.5f, 5.5f, 5.5f}, {0.f, 1.f, 0.f}, 40, false).handle();
    SceneObject& trail = root.scene().createObject("Trial", &root);
    auto& sparks = trail.addComponent<engine::ParticleSystem>();
    // With 60 sparks a second living 0.6 to 0.9 seconds, some 36 to 54 are in the air at once.
    sparks.emissionRate = 60.f;
    sparks.startLifetime = {0.6f, 0.9f};
    sparks.startSpeed = {0.2f, 0.6f};
    sparks.startSize = {0.15f, 0.3f};
    sparks.startColor = rgb(255, 220, 255);
    // White with zero alpha keeps a spark's colour and fades it out over its life, so it does not
    // vanish abruptly.
    sparks.endColorMultiplier = engine::Color(1.f, 1.f, 1.f, 0.f);
    // One metre up and 0.8 m behind, since +z is ahead in the runner's frame.
    trail.transform().setLocalPosition({0.f, 1.f, -0.8f});
    // Built switched off, so no sparks fly until the object is activated through the handle stored
    // below.
    trail.setActive(false);
    runner.Trial = trail.handle();
    runner.pickEffect = sparkBurst("HurdleBump", rgb(255, 120, 110));
    runner.gemCollectEffect = sparkBurst("StarDust", rgb(120, 220, 255));
    // A template made on the spot from a lambda, not through the library's add as the levels below
    // are.
    runner.Confetti = engine::Template("ConfettiBlastRainbow", [](engine::SceneObject& root) {
        root.addComponent<engine::Confetti>();
    });
}

}  // namespace

// Declared in the header, so it has to sit outside the unnamed namespaces around it. The vane's
// middle is 0.12 above the quill's, which leaves more of the quill bare at the bottom than at the
// top.
void buildFeatherModel(SceneObject& at) {
    render::addPiece(at, "Quill", render::MeshKind::Cylinder,
                     {{0.f, 0.f, 0.f}, {}, {0.04f, 0.7f, 0.04f}},
                     render::Material::solid(rgb(250, 240, 220)));
    render::addPiece(at, "Vane", render::MeshKind::Sphere,
                     {{0.f, 0.12f, 0.f}, {}, {0.22f, 0.55f, 0.05f}},
                     render::Material::glowing(rgb(255, 190, 235), 0.35f));
}

namespace {

// --- the controls and the end panel -------------------------------------------------------------

void buildControls(SceneObject& root, Bonuslevel level) {
    const engine::Engine& engine = root.engine();
    SceneObject& canvas = root.scene().createObject("RunControls", &root);
    // One step above the HUD's order, so the controls and the end panel draw over the HUD.
    menus::screenCanvas(canvas, menus::order::hud + 1, menus::ScreenKind::Overlay);
    // The controller is added before the widgets because the ones it works with are stored in its
    // fields as they are made. SelectLevel tells it which of the two levels it serves.
    auto& controls = canvas.addComponent<RunbBounusLevelinputController>();
    controls.SelectLevel = level;
    controls.SelectState = State::GamePlay;

    ui::Image& counter =
        menus::picture(canvas, "GemImage", {Vec2(0.5f, 0.f), Vec2(200.f, 70.f), Vec2(0.f, 60.f)},
                       "rounded", menus::palette::shade);
    iconImage(counter.object(), "Icon", {Vec2(0.f, 0.5f), Vec2(50.f), Vec2(40.f, 0.f)}, Icon::Gem);
    controls.GemCountText =
        menus::handle(menus::label(counter.object(), "GemCountText",
                                   {Vec2(0.5f), Vec2(120.f, 60.f), Vec2(25.f, 0.f)}, " 0", 34.f));
    controls.GemImage = counter.object().handle();
    controls.LevelText = menus::handle(menus::label(
        canvas, "LevelText", {Vec2(0.5f, 0.f), Vec2(300.f, 40.f), Vec2(0.f, 116.f)}, "", 24.f));

    // At 0.28 alpha the pad leaves the track visible through it. RunButton goes on the pad's own
    // object, so the whole 560 by 150 area is the control.
    ui::Image& pad = ui::widgets::image(canvas, "MoveButton",
                                        {Vec2(0.5f, 1.f), Vec2(560.f, 150.f), Vec2(0.f, -110.f)},
                                        engine::Color(1.f, 1.f, 1.f, 0.28f), "rounded");
    pad.object().addComponent<RunButton>();
    menus::label(pad.object(), "Label", {Vec2(0.5f), Vec2(520.f, 50.f), Vec2(0.f, -18.f)},
                 menus::tr(engine, kHoldToRun.name, "Hold to run, slide to steer"), 28.f);
    // side is −1 or 1, which puts an arrow 230 either side of the pad's middle; at 46 wide they
    // end at 253, inside the pad's half width of 280.
    for (const float side : {-1.f, 1.f}) {
        menus::picture(pad.object(), side < 0.f ? "ArrowLeft" : "ArrowRight",
                       {Vec2(0.5f), Vec2(46.f), Vec2(side * 230.f, 0.f)}, "hand",
                       menus::palette::hand);
    }
    controls.MoveButton = pad.object().handle();
    // The handle is stored first and the pad then hidden, so the controller still has a way to
    // show it.
    pad.object().setActive(false);

    // The end panel.
    SceneObject& panel =
        menus::picture(canvas, "GemPanel", {Vec2(0.5f), Vec2(720.f, 460.f), Vec2(0.f, 20.f)},
                       "rounded", menus::palette::panel)
            .object();
    // This handle is to the object that holds the total, the labels and both buttons, so showing
    // or hiding it takes them along.
    controls.GemPanel = panel.handle();
    menus::label(panel, "Title", {Vec2(0.5f, 0.f), Vec2(640.f, 60.f), Vec2(0.f, 50.f)},
                 menus::tr(engine, kRunWellDone.name, "Well done!"), 42.f);
    ui::Image& total = iconImage(panel, "TotalGemImage",
                                 {Vec2(0.5f, 0.f), Vec2(80.f), Vec2(-120.f, 140.f)}, Icon::Gem);
    controls.TotalGemImage = total.object().handle();
    menus::label(panel, "Collected", {Vec2(0.5f, 0.f), Vec2(300.f, 40.f), Vec2(60.f, 115.f)},
                 menus::tr(engine, kRunCollected.name, "Gems collected"), 24.f);
    controls.TotalGemText = menus::handle(menus::label(
        panel, "TotalGemText", {Vec2(0.5f, 0.f), Vec2(200.f, 60.f), Vec2(60.f, 160.f)}, "0", 48.f));
    // The button's own caption is empty because it carries two separate lines: a word at the top
    // and an amount at the bottom, which starts blank. The two buttons are 300 wide and stand 165
    // either side of the middle, which leaves a gap of 30 between them.
    ui::Button& claim = menus::button(panel, "NextButton",
                                      {Vec2(0.5f, 1.f), Vec2(300.f, 96.f), Vec2(-165.f, -80.f)}, "",
                                      menus::palette::accept);
    menus::videoBadge(claim.object(), "AdLabel", {Vec2(1.f, 0.f), Vec2(48.f, 30.f), Vec2(0.f)});
    menus::label(claim.object(), "ClaimLabel",
                 {Vec2(0.5f, 0.f), Vec2(280.f, 34.f), Vec2(0.f, 24.f)},
                 menus::tr(engine, kRunClaim.name, "Claim"), 24.f);
    controls.MultiplyCoinText = menus::handle(
        menus::label(claim.object(), "MultiplyCoinText",
                     {Vec2(0.5f, 1.f), Vec2(280.f, 50.f), Vec2(0.f, -30.f)}, "", 40.f));
    ui::Button& skip =
        menus::button(panel, "SkipButton", {Vec2(0.5f, 1.f), Vec2(300.f, 96.f), Vec2(165.f, -80.f)},
                      "", menus::palette::secondary);
    menus::label(skip.object(), "SkipLabel", {Vec2(0.5f, 0.f), Vec2(280.f, 34.f), Vec2(0.f, 24.f)},
                 menus::tr(engine, kRunSkip.name, "Skip"), 24.f);
    controls.ClaimAmountText = menus::handle(
        menus::label(skip.object(), "ClaimAmountText",
                     {Vec2(0.5f, 1.f), Vec2(280.f, 50.f), Vec2(0.f, -30.f)}, "0", 40.f));
    controls.NextButton = menus::handle(claim);
    controls.SkipButton = menus::handle(skip);
    // Hidden last, once its contents are built and their handles stored, so the level starts
    // without it.
    panel.setActive(false);
}

// --- the courses
// ----------------------------------------------------------------------------------

using M = maths;

// Each row is filled by position in the order of Course's fields, so a field added in the middle
// of the struct would shift the values after it. In the first track the gems {6, 8, 2.5, 0} are
// eight from 6 m to 6 + 7 × 2.5 = 23.5 m, and the hurdle {20, −1.8, 3.4} covers x from −3.5 to
// −0.1 on a lane reaching from −3.5 to 3.5, so the runner passes on the +x side.
const std::array<Course, 5>& runCourses() {
    // Static, so the rows are built at the first call and live until the program ends;
    // registerRunLevels keeps references to them. In these rows a camera switched on at a bridge's
    // start is switched off at its end, and the ground runs on 8 to 16 m past the finish line. A
    // new track should keep to both, or a side view stays on and the chest has no ground under it.
    static const std::array<Course, 5> courses{{
        // 1: one wide lane and a bridge; two hurdles, gates that only add.
        {"RunTrack1",
         rgb(110, 204, 90),
         {{0.f, 30.f, 0.f, 7.f}, {30.f, 42.f, 0.f, 4.f, true}, {42.f, 86.f, 0.f, 7.f}},
         {{20.f, -1.8f, 3.4f}, {52.f, 1.8f, 3.4f}},
         {{6.f, 8, 2.5f, 0.f}, {31.f, 4, 2.6f, 0.f}, {44.f, 6, 2.5f, 1.8f}},
         {{62.f, -1.8f, 3.2f, M::plus, 5}, {62.f, 1.8f, 3.2f, M::multiply, 2}},
         {44.f},
         {{30.f, Cams::Right, Option::On}, {42.f, Cams::Right, Option::Off}},
         {},
         70.f,
         0,
         7.f,
         2.5f},
        // 2: two bridges side by side over a lake, half-blocks to steer round.
        {"RunTrack2",
         rgb(150, 210, 90),
         {{0.f, 25.f, 0.f, 7.f},
          {25.f, 55.f, -2.5f, 3.f, true},
          {25.f, 55.f, 2.5f, 3.f, true},
          {55.f, 100.f, 0.f, 7.f}},
         {{14.f, 1.5f, 4.f},
          {38.f, -3.2f, 1.6f},
          {46.f, 3.2f, 1.6f},
          {68.f, -1.5f, 4.f},
          {78.f, 2.f, 3.f}},
         {{5.f, 5, 2.f, -1.5f},
          {27.f, 10, 2.6f, -2.5f},
          {27.f, 10, 2.6f, 2.5f},
          {58.f, 8, 2.5f, 0.f, 2.f}},
         {{86.f, -1.8f, 3.2f, M::minus, 3}, {86.f, 1.8f, 3.2f, M::plus, 8}},
         {24.f, 57.f},
         {{25.f, Cams::Left, Option::On}, {55.f, Cams::Left, Option::Off}},
         {},
         92.f,
         0,
         7.5f,
         2.5f},
        // 3: bridges that zigzag from side to side.
        {"RunTrack3",
         rgb(96, 190, 120),
         {{0.f, 18.f, 0.f, 6.f},
          {18.f, 32.f, 2.f, 3.f, true},
          {32.f, 44.f, 0.f, 6.f},
          {44.f, 58.f, -2.f, 3.f, true},
          {58.f, 70.f, -1.f, 5.f},
          {70.f, 82.f, 1.f, 3.f, true},
          {82.f, 122.f, 0.f, 6.f}},
         {{10.f, -1.5f, 3.f},
          {38.f, 1.5f, 3.f},
          {64.f, -2.5f, 2.f},
          {90.f, 1.5f, 3.f},
          {97.f, -1.5f, 3.f}},
         {{4.f, 5, 1.6f, 1.5f},
          {19.f, 5, 2.6f, 2.f},
          {33.f, 4, 2.f, -1.5f},
          {45.f, 5, 2.6f, -2.f},
          {59.f, 4, 2.5f, 0.f},
          {71.f, 5, 2.4f, 1.f},
          {84.f, 8, 2.4f, 0.f, 2.f}},
         {{106.f, -1.5f, 3.f, M::divide, 2}, {106.f, 1.5f, 3.f, M::plus, 10}},
         {33.f, 59.f, 83.f},
         {{18.f, Cams::Right, Option::On},
          {32.f, Cams::Right, Option::Off},
          {44.f, Cams::Left, Option::On},
          {58.f, Cams::Left, Option::Off}},
         {},
         110.f,
         0,
         8.f,
         2.5f},
        // 4: an alley of hurdles, narrow bridges, gates that take away.
        {"RunTrack4",
         rgb(120, 180, 80),
         {{0.f, 40.f, 0.f, 5.f},
          {40.f, 52.f, 0.f, 2.5f, true},
          {52.f, 80.f, 0.f, 5.f},
          {80.f, 94.f, 0.f, 2.5f, true},
          {94.f, 134.f, 0.f, 5.f}},
         {{10.f, -1.3f, 2.4f},
          {17.f, 1.3f, 2.4f},
          {24.f, -1.3f, 2.4f},
          {31.f, 1.3f, 2.4f},
          {58.f, 0.f, 2.2f},
          {64.f, -1.5f, 2.f},
          {70.f, 1.5f, 2.f},
          {100.f, 1.2f, 2.6f},
          {106.f, -1.2f, 2.6f}},
         {{5.f, 8, 3.5f, 0.f, 1.5f},
          {41.f, 5, 2.4f, 0.f},
          {53.f, 10, 2.6f, 0.f, 1.8f},
          {81.f, 6, 2.2f, 0.f},
          {95.f, 4, 1.2f, 0.f}},
         {{76.f, -1.3f, 2.4f, M::multiply, 2},
          {76.f, 1.3f, 2.4f, M::minus, 5},
          {115.f, -1.3f, 2.4f, M::plus, 6},
          {115.f, 1.3f, 2.4f, M::divide, 3}},
         {36.f, 53.f, 95.f},
         {{40.f, Cams::Left, Option::On},
          {52.f, Cams::Left, Option::Off},
          {80.f, Cams::Right, Option::On},
          {94.f, Cams::Right, Option::Off}},
         {},
         118.f,
         0,
         8.5f,
         2.5f},
        // 5: high in the sky, four narrow bridges that wind, hurdles in pairs.
        {"RunTrack5",
         rgb(170, 200, 110),
         {{0.f, 16.f, 0.f, 5.f},
          {16.f, 30.f, 0.f, 2.2f, true},
          {30.f, 40.f, 1.5f, 4.f},
          {40.f, 54.f, 2.f, 2.2f, true},
          {54.f, 64.f, 0.f, 5.f},
          {64.f, 78.f, -2.f, 2.2f, true},
          {78.f, 88.f, -1.f, 4.f},
          {88.f, 104.f, 0.f, 2.f, true},
          {104.f, 150.f, 0.f, 4.5f}},
         {{8.f, -1.2f, 2.4f},
          {12.f, 1.2f, 2.4f},
          {35.f, 2.5f, 2.f},
          {58.f, -1.2f, 2.6f},
          {61.f, 1.4f, 2.2f},
          {83.f, -2.f, 2.f},
          {110.f, -1.1f, 2.3f},
          {116.f, 1.1f, 2.3f},
          {122.f, -1.1f, 2.3f}},
         {{3.f, 4, 1.2f, 0.f},
          {17.f, 6, 2.2f, 0.f},
          {31.f, 3, 1.4f, 0.5f},
          {41.f, 6, 2.2f, 2.f},
          {55.f, 2, 1.2f, 0.f},
          {65.f, 6, 2.2f, -2.f},
          {79.f, 3, 1.2f, 0.f},
          {89.f, 7, 2.2f, 0.f},
          {105.f, 5, 4.f, 0.f, 1.4f}},
         {{128.f, -1.1f, 2.2f, M::multiply, 3}, {128.f, 1.1f, 2.2f, M::minus, 10}},
         {31.f, 55.f, 79.f, 105.f},
         {{16.f, Cams::Right, Option::On},
          {30.f, Cams::Right, Option::Off},
          {64.f, Cams::Left, Option::On},
          {78.f, Cams::Left, Option::Off}},
         {},
         134.f,
         0,
         9.f,
         2.5f},
    }};
    return courses;
}

// Six feathers, hurdles and gems, then the flight to the spot the feathers earned.
const Course& hurdleCourse() {
    // Four of the feathers show the open side of the next hurdle: the one at 10 m lies at x −1.5,
    // while the hurdle at 14 m covers x from 0 to 3 on a lane from −3 to 3. With landing spots
    // above zero, the line at 80 m leads to the launch pad and not to a chest.
    static const Course course{
        "HurdleTrack",
        rgb(130, 210, 110),
        {{0.f, 40.f, 0.f, 6.f}, {40.f, 52.f, 0.f, 3.f, true}, {52.f, 92.f, 0.f, 6.f}},
        {{14.f, 1.5f, 3.f},
         {24.f, -1.5f, 3.f},
         {35.f, 1.5f, 3.f},
         {57.f, 0.f, 2.5f},
         {65.f, -1.5f, 3.f},
         {74.f, 1.5f, 3.f}},
        {{5.f, 6, 2.f, 0.f, 1.5f}, {41.f, 5, 2.4f, 0.f}, {53.f, 10, 2.5f, 0.f, 2.f}},
        {},
        {38.f, 53.f},
        {{40.f, Cams::Right, Option::On}, {52.f, Cams::Right, Option::Off}},
        {{10.f, -1.5f}, {19.f, 1.5f}, {30.f, 0.f}, {46.f, 0.f}, {61.f, 1.5f}, {70.f, -1.5f}},
        80.f,
        // Six feathers raise the multiplier to 7, which rolls on to spot 8.
        9,
        7.5f,
        2.5f};
    return course;
}

}  // namespace

// The track templates have to be added before the level templates, which capture them. The runner
// is looked up by name only when a level is built, so its place in the order is free.
void registerRunLevels(engine::Engine& engine) {
    engine::TemplateLibrary& templates = engine.templates();
    templates.add(std::string(kRunnerUnicorn), buildRunner);
    templates.add(std::string(kRunnerFeather), [](SceneObject& root) { buildFeatherModel(root); });
    std::vector<engine::Template> tracks;
    for (const Course& course : runCourses()) {
        // Capturing the course by reference works because runCourses returns a static array; a
        // reference to a local copy would dangle by the time the template is built.
        tracks.push_back(templates.add(
            course.name, [&course](SceneObject& root) { buildCourse(root, course); }));
    }
    // Needs no capture, since hurdleCourse returns the same static course at every call.
    const engine::Template hurdleTrack = templates.add(
        hurdleCourse().name, [](SceneObject& root) { buildCourse(root, hurdleCourse()); });
    // The vector is local to this function, so the lambda takes its own copy. The tracks stay in
    // the order of the table.
    templates.add(std::string(kRunBonusLevel), [tracks](SceneObject& root) {
        buildControls(root, Bonuslevel::Bonus);
        auto& course = root.addComponent<LevelInitializer>();
        course.Levels = tracks;
        course.Player = root.engine().templates().find(std::string(kRunnerUnicorn));
        // kStartLine is measured from the track's root, so the origin is added: the runner starts
        // 2 m down the track from it and 0.05 above the ground's top.
        course.PlayerStartPoint = LevelInitializer::TrackOrigin + kStartLine;
    });
    templates.add(std::string(kHurdleBonusLevel), [hurdleTrack](SceneObject& root) {
        buildControls(root, Bonuslevel::hurdle);
        // This level has one fixed track, so it needs no LevelInitializer: the track is placed at
        // the same origin, unturned, as a child of the level's root.
        root.scene().instantiate(hurdleTrack, LevelInitializer::TrackOrigin,
                                 engine::identityRotation(), &root);
    });
}

engine::ContentNames runLevelNames() {
    engine::ContentNames names{"the run bonus levels", {}};
    names.add(kHoldToRun, kRunCollected, kRunClaim, kRunSkip, kRunWellDone);
    return names;
}

}  // namespace starmane::content::bonus
