/*
 * Builds a walk-in photo booth next to an act's trail: pavilion, floating marker, stand, cameras,
 * exit spot and on-screen controls. The booth is placed and turned first, because its cameras and
 * exit are worked out from its world transform. The builders then fill one PhotoBoothArea with
 * handles to the stand, the exit, the cameras and the controls canvas. Control presses come back
 * through handles: camera, pose and exit buttons call the area, while the emote buttons call a
 * separate TestCanvasController. Cameras and controls are left inactive at the end of building.
 */
#include "content/stable/PhotoBooth.h"

#include "content/gameplay/EpisodeWorlds.h"
#include "content/menus/ScreenKit.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "engine/ui/EmotePopup.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/stable/PhotoBoothArea.h"
#include "game/stable/PhotoBoothNames.h"
#include "game/stable/TestCanvasController.h"

#include <array>
#include <functional>
#include <string>

namespace starmane::content {
namespace {

namespace names = photo_booth_names;
namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;
using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using engine::render::addPiece;
using engine::render::Material;
using engine::render::MeshKind;
using engine::render::rgb;

// Behind the act's start and to its left: the act plays ahead of its start, and its walk and
// arenas lie along the trail.
constexpr float kBehindStart = -6.f;
constexpr float kBesideTrail = -13.f;
constexpr float kHalfWidth = 2.8f;   // posts stand at the corners of a 5.6 m square
constexpr float kRoofHeight = 3.9f;  // over a rearing unicorn
// Sets both the stand's thickness and the height of StandingSpot, so the spot stays on the stand's
// top when this changes.
constexpr float kStandHeight = 0.25f;
// The exit lies out in front, past the trigger, so leaving never walks straight back in.
constexpr float kExitOut = 6.5f;
constexpr int kCameraPriority = 50;  // over the follow camera while shown
constexpr int kControlsOrder = menus::order::header + 5;

const Color kFloor = rgb(250, 236, 214);
const Color kPost = rgb(255, 255, 255);
const Color kRoof = rgb(244, 120, 176);
const Color kBackdrop = rgb(150, 110, 230);
const Color kStand = rgb(255, 214, 96);
const Color kMarker = rgb(255, 140, 200);

struct BoothCamera {
    const char* name;
    // Heights count from the booth's origin, not from the top of the stand: a lookAt height of 1.3
    // is 1.05 above the stand's surface at 0.25.
    Vec3 at;      // from the stand, in the booth's space (its front is +z)
    Vec3 lookAt;  // the point of the unicorn looked at
    engine::TermName label;
};

const std::array<BoothCamera, 4>& boothCameras() {
    static const std::array<BoothCamera, 4> cameras{{
        {"FrontCam", {0.f, 1.9f, 6.2f}, {0.f, 1.3f, 0.f}, names::Front},
        {"SideCam", {5.6f, 1.7f, 0.8f}, {0.f, 1.3f, 0.f}, names::Side},
        {"CloseCam", {1.4f, 2.3f, 3.9f}, {0.f, 1.9f, 0.6f}, names::Close},
        {"HighCam", {1.5f, 4.6f, 7.6f}, {0.f, 0.8f, 0.f}, names::High},
    }};
    return cameras;
}

struct Emote {
    engine::TermName term;
    const char* english;
    const char* sprite;
    Color color;
};

// One row per emote, in the order the popup receives them. The table is a function-local static,
// so it is filled on the first call and the same array is returned afterwards.
const std::array<Emote, 8>& emotes() {
    const Color face = rgb(255, 214, 90);
    static const std::array<Emote, 8> all{{
        {names::Heart, "Heart", "heart", rgb(250, 80, 120)},
        {names::Star, "Star", "star", rgb(255, 210, 70)},
        {names::Happy, "Happy", "happy", face},
        {names::Laugh, "Laugh", "laugh", face},
        {names::Wow, "Wow", "wow", face},
        {names::Love, "In love", "love", face},
        {names::Wink, "Wink", "wink", face},
        {names::Sleepy, "Sleepy", "sleepy", face},
    }};
    return all;
}

std::string tr(const engine::Engine& engine, engine::TermName term, std::string_view english) {
    return menus::tr(engine, term.name, english);
}

// The position is local to the parent. Callers that need a world position, such as the exit, set
// it afterwards.
SceneObject& child(SceneObject& parent, const std::string& name, const Vec3& at) {
    SceneObject& made = parent.scene().createObject(name, &parent);
    made.transform().setLocalPosition(at);
    return made;
}

void solidBox(SceneObject& piece, const Vec3& size) {
    piece.addComponent<engine::BoxCollider>().size = size;
}

// The camera floating over the roof that shows where the booth is, with its sparkle.
void buildMarker(SceneObject& booth) {
    // The marker's centre is at 3.9 + 2.4 = 6.3, which puts its underside near 5.8, just clear of
    // the roof's tip at 5.5.
    SceneObject& marker = child(booth, "Marker", {0.f, kRoofHeight + 2.4f, 0.f});
    addPiece(marker, "Body", MeshKind::Box, {{}, {}, {1.4f, 0.95f, 0.6f}},
             Material::glowing(kMarker, 0.7f));
    // The quarter turn about x lays the cylinder's axis along z, so the lens sticks out of the
    // body's front, the side facing the trail.
    addPiece(marker, "Lens", MeshKind::Cylinder, {{0.f, 0.f, 0.38f}, {90.f, 0.f, 0.f}, Vec3(0.6f)},
             Material::glowing(rgb(120, 200, 255), 0.9f));
    addPiece(marker, "Flash", MeshKind::Box, {{-0.4f, 0.6f, 0.f}, {}, {0.4f, 0.25f, 0.4f}},
             Material::glowing(rgb(255, 255, 255), 1.f));
    SceneObject& sparkle = child(marker, "Sparkles", {});
    auto& particles = sparkle.addComponent<engine::ParticleSystem>();
    // At 6 particles a second living at most 1.4 seconds, only about eight sparkles exist at once.
    // The end multiplier keeps their colour and takes alpha to zero, so they fade instead of
    // popping out.
    particles.emissionRate = 6.f;
    particles.startLifetime = {0.8f, 1.4f};
    particles.startSpeed = {0.4f, 0.9f};
    particles.startSize = {0.08f, 0.16f};
    particles.startColor = rgb(255, 240, 160);
    particles.endColorMultiplier = Color(1.f, 1.f, 1.f, 0.f);
}

// The open-fronted pavilion: a floor, four posts, a backdrop and a roof.
void buildPavilion(SceneObject& booth) {
    // The slab is centred at -0.2 and 0.6 thick, so its top is at 0.1 and it reaches down to -0.5,
    // which hides gaps where the ground dips under the booth.
    addPiece(booth, "Floor", MeshKind::Box, {{0.f, -0.2f, 0.f}, {}, {6.4f, 0.6f, 6.4f}},
             Material::solid(kFloor));
    for (const float x : {-kHalfWidth, kHalfWidth}) {
        for (const float z : {-kHalfWidth, kHalfWidth}) {
            SceneObject& post =
                addPiece(booth, "Post", MeshKind::Cylinder,
                         {{x, kRoofHeight * 0.5f, z}, {}, {0.3f, kRoofHeight, 0.3f}},
                         Material::solid(kPost));
            // The size is one because the post's real dimensions are in its own scale.
            solidBox(post, Vec3(1.f));
        }
    }
    SceneObject& backdrop =
        addPiece(booth, "Backdrop", MeshKind::Box,
                 {{0.f, 1.6f, -kHalfWidth}, {}, {2.f * kHalfWidth, 3.2f, 0.15f}},
                 Material::solid(kBackdrop));
    solidBox(backdrop, Vec3(1.f));
    // Two remainders of the index scatter the stars without random numbers, so the pattern is the
    // same every time. For i from 0 to 4 the heights are 1.2, 2.4, 2.2, 1.9 and 1.7, all within
    // the 3.2 high backdrop. Their centres lie just in front of its face, so about half of each
    // sphere shows.
    for (int i = 0; i < 5; ++i) {
        const float x = -2.f + static_cast<float>(i);
        const float y = 1.2f + 0.7f * static_cast<float>(i % 2) + 0.5f * static_cast<float>(i % 3);
        addPiece(booth, "BackdropStar", MeshKind::Sphere,
                 {{x, y, -kHalfWidth + 0.1f}, {}, Vec3(0.3f)},
                 Material::glowing(rgb(255, 236, 140), 0.6f));
    }
    addPiece(booth, "Roof", MeshKind::Cone,
             {{0.f, kRoofHeight + 0.8f, 0.f}, {0.f, 45.f, 0.f}, {9.f, 1.6f, 9.f}},
             Material::solid(kRoof));
    addPiece(booth, "Stand", MeshKind::Cylinder,
             {{0.f, kStandHeight * 0.5f, 0.f}, {}, {3.2f, kStandHeight, 3.2f}},
             Material::solid(kStand));
}

// The booth must already be in its final place and facing, since the aim point is turned into
// world space here, once. Each camera starts inactive, so its high priority has no say until it is
// switched on.
void buildCameras(SceneObject& booth, PhotoBoothArea& area) {
    for (const BoothCamera& made : boothCameras()) {
        SceneObject& camera = child(booth, made.name, made.at);
        camera.transform().lookAt(booth.transform().transformPoint(made.lookAt));
        camera.addComponent<engine::VirtualCamera>().priority = kCameraPriority;
        camera.setActive(false);
        area.Cams.push_back(camera.handle());
    }
}

// A button of the booth's controls that calls `press` while the booth exists.
ui::Button& control(SceneObject& parent, const std::string& name, const widgets::Place& place,
                    const std::string& label, Color color, PhotoBoothArea& area,
                    std::function<void(PhotoBoothArea&)> press) {
    // The controls canvas is created from the scene, not under the booth, so a button may outlast
    // the area it serves. The handler therefore holds a handle and looks the area up at each
    // press, doing nothing when it is gone; a captured reference would dangle.
    ui::Button& button = menus::button(parent, name, place, label, color);
    const auto owner = engine::handleTo(area);
    button.onClick.subscribe(owner, [owner, press] {
        if (PhotoBoothArea* booth = owner.get()) press(*booth);
    });
    return button;
}

void buildCameraButtons(SceneObject& controls, PhotoBoothArea& area) {
    const engine::Engine& engine = controls.engine();
    const auto& cameras = boothCameras();
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        const int number = static_cast<int>(i);
        // Buttons are 84 high and 100 apart, centred on the left edge: offsets -150, -50, 50 and
        // 150 leave gaps of 16, with the first camera lowest.
        const float y = -150.f + 100.f * static_cast<float>(i);
        ui::Button& button = control(
            controls, menus::numbered("BoothCam", number), {{0.f, 0.5f}, {230.f, 84.f}, {135.f, y}},
            tr(engine, cameras[i].label, cameras[i].name), menus::palette::secondary, area,
            [number](PhotoBoothArea& booth) { booth.ChangeCamAngle(number); });
        // The camera's picture, and its name beside it.
        if (auto* label = button.object().getComponentInChildren<ui::Text>()) {
            // Leaves room for the icon. On a 230 wide button the label is 230 - 72 = 158 wide and
            // shifted 28 right, so it runs from 64 to 222, while the icon covers 11 to 61.
            auto* rect = label->object().getComponent<ui::RectTransform>();
            rect->stretch();
            rect->anchoredPosition = {28.f, 0.f};
            rect->sizeDelta = {-72.f, -8.f};
        }
        menus::picture(button.object(), "Icon", {{0.f, 0.5f}, {50.f, 50.f}, {36.f, 0.f}}, "camera",
                       rgb(255, 255, 255));
    }
}

void buildEmotePicker(SceneObject& controls) {
    const engine::Engine& engine = controls.engine();
    SceneObject& picker = controls.scene().createObject("EmotePicker", &controls);
    // The row is 640 wide and its children are placed by their centres from its left edge: the
    // list covers 0 to 280, Show 295 to 455 and Hide 470 to 630. Widening one means moving those
    // after it.
    picker.addComponent<ui::RectTransform>().anchorAt({0.5f, 1.f}, {640.f, 90.f}, {0.f, -70.f});
    auto& controller = picker.addComponent<TestCanvasController>();

    ui::Image& shown =
        widgets::image(controls, "Emote", {{0.5f, 0.22f}, {170.f, 170.f}, {}}, Color(1.f), "heart");
    // The picture is large and near the middle of the screen, so it is kept from catching presses
    // meant for what lies beneath it.
    shown.raycastTarget = false;
    shown.object().setActive(false);
    // The popup sits on the canvas and reaches the picture through a handle, so switching the
    // picture off does not switch off the popup too.
    auto& popup = controls.addComponent<ui::EmotePopup>();
    popup.picture = engine::handleTo(shown);
    // Labels are translated here, while the booth is being built.
    for (const Emote& emote : emotes())
        popup.emotes.push_back({tr(engine, emote.term, emote.english), emote.sprite, emote.color});
    controller.emote = engine::handleTo(popup);

    ui::Dropdown& list =
        widgets::dropdown(picker, "EmotesDropdown", {{0.f, 0.5f}, {280.f, 72.f}, {140.f, 0.f}}, {});
    list.object().getComponent<ui::Image>()->color = menus::palette::panel;
    list.object().getComponent<ui::Image>()->sprite = "rounded";
    list.itemHeight = 52.f;
    list.listColor = menus::palette::panel;
    controller.emotesDropdown = engine::handleTo(list);
    // These buttons are owned by the picker's controller, not by the booth's area, so they do not
    // go through control() but follow the same check of the handle at each press.
    const auto owner = engine::handleTo(controller);
    menus::button(picker, "ShowEmote", {{0.f, 0.5f}, {160.f, 72.f}, {375.f, 0.f}},
                  tr(engine, names::ShowEmote, "Show"), menus::palette::accept)
        .onClick.subscribe(owner, [owner] {
            if (TestCanvasController* picked = owner.get()) picked->ShowEmote();
        });
    menus::button(picker, "HideEmote", {{0.f, 0.5f}, {160.f, 72.f}, {550.f, 0.f}},
                  tr(engine, names::HideEmote, "Hide"), menus::palette::card)
        .onClick.subscribe(owner, [owner] {
            if (TestCanvasController* picked = owner.get()) picked->HideEmote();
        });
}

SceneObject& buildControls(engine::Scene& scene, PhotoBoothArea& area) {
    ui::UiSystem::install(scene.engine());
    SceneObject& controls = widgets::canvas(scene, "PhotoBoothControls", kControlsOrder);
    const engine::Engine& engine = scene.engine();
    buildCameraButtons(controls, area);
    control(controls, std::string(names::ExitButton), {{1.f, 0.f}, {190.f, 84.f}, {-120.f, 70.f}},
            tr(engine, names::Exit, "Exit"), menus::palette::primary, area,
            [](PhotoBoothArea& booth) { booth.ExitPhotoBooth(); });
    ui::Button& pose =
        control(controls, "BoothPose", {{1.f, 1.f}, {200.f, 200.f}, {-150.f, -150.f}},
                tr(engine, names::PoseButton, "Pose!"), menus::palette::gold, area,
                [](PhotoBoothArea& booth) { booth.BuckleUp(); });
    pose.object().getComponent<ui::Image>()->sprite = "circle";
    buildEmotePicker(controls);
    // Hidden only once the whole canvas is built; the area gets its handle as ScreenControls.
    controls.setActive(false);
    return controls;
}

}  // namespace

// Passing null for facing skips the direction and returns just the place.
Vec3 photoBoothPlace(int episode, int act, Vec3* facing) {
    const Vec3 at = alongTrail(episode, act, kBehindStart, kBesideTrail);
    if (facing) {
        // The same distance along the trail but with no sideways offset, so the difference points
        // straight from the booth to the trail. Dropping its height keeps the booth upright on a
        // slope. Should the two points coincide, normalizing would divide by zero, so +z is used
        // instead.
        const Vec3 trail = alongTrail(episode, act, kBehindStart, 0.f);
        Vec3 towards = trail - at;
        towards.y = 0.f;
        *facing = glm::length(towards) > 1e-3f ? glm::normalize(towards) : Vec3(0.f, 0.f, 1.f);
    }
    return at;
}

SceneObject& buildPhotoBooth(SceneObject& root, int episode, int act) {
    Vec3 facing{0.f, 0.f, 1.f};
    const Vec3 at = photoBoothPlace(episode, act, &facing);
    SceneObject& booth = root.scene().createObject("PhotoBooth", &root);
    booth.transform().setPosition(at);
    // Must come before the cameras and the exit, which convert booth points to world space. It
    // turns the booth's +z, its open front, towards the trail.
    booth.transform().lookAt(at + facing);
    buildMarker(booth);  // the first child, as the booth expects
    buildPavilion(booth);
    auto& area = booth.addComponent<PhotoBoothArea>();
    auto& trigger = booth.addComponent<engine::BoxCollider>();
    // Each side is 5.6 - 0.8 = 4.8, so the trigger ends 2.4 from the centre, inside the posts at
    // 2.8: brushing past a post from outside does not set it off. It spans heights 0 to 2.
    trigger.size = {2.f * kHalfWidth - 0.8f, 2.f, 2.f * kHalfWidth - 0.8f};
    trigger.center = {0.f, 1.f, 0.f};
    trigger.setTrigger(true);

    SceneObject& stand = child(booth, "StandingSpot", {0.f, kStandHeight, 0.f});
    area.StandingSpot = stand.handle();
    // The exit is 6.5 in front of the centre, 4.1 beyond the trigger's front face. Only x and z
    // are kept from this point; the height is taken from the ground there, which may be above or
    // below the booth's own level.
    const Vec3 out = booth.transform().transformPoint({0.f, 0.f, kExitOut});
    SceneObject& exit = child(booth, "EndSpot", {});
    exit.transform().setPosition({out.x, groundHeight(episode, out.x, out.z), out.z});
    area.EndSpot = exit.handle();
    buildCameras(booth, area);
    area.ScreenControls = buildControls(root.scene(), area).handle();
    return booth;
}

}  // namespace starmane::content
