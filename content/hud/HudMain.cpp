#include "content/hud/HudMain.h"

#include "content/activities/gauge/GaugeDial.h"
#include "content/menus/ScreenKit.h"
#include "content/ui/Icons.h"
#include "content/ui/UnicornPictures.h"
#include "engine/core/Engine.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/level/FPSTest.h"
#include "game/level/HUDScript.h"
#include "game/level/MissionWaypoint.h"
#include "game/level/TutorialHint.h"
#include "game/unicorn/UnicornSkins.h"

#include <functional>
#include <string>

namespace starmane::content {
namespace {

namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;
using engine::Color;
using engine::SceneObject;
using engine::Vec2;

// The two speeds are the ends of the speed slider's range, which starts at the walking speed.
constexpr float kWalkSpeed = 6.f;
constexpr float kRunSpeed = 10.f;

const Color kPanel{0.1f, 0.12f, 0.2f, 0.75f};
const Color kTrack{0.05f, 0.05f, 0.1f, 0.8f};
const Color kHealth{0.95f, 0.3f, 0.45f, 1.f};
const Color kStamina{0.35f, 0.8f, 0.95f, 1.f};
const Color kObjective{0.45f, 0.9f, 0.4f, 1.f};
const Color kControl{0.12f, 0.14f, 0.3f, 0.55f};
const Color kAccent{0.98f, 0.6f, 0.85f, 0.9f};
constexpr float kMapHintReading = 6.f;
constexpr float kActivityHintReading = 8.f;
const Color kMarker{1.f, 0.85f, 0.2f, 1.f};

engine::Handle<SceneObject> handleOf(SceneObject& object) {
    return object.handle();
}

// Returns its argument so that a widget can be built, switched off and stored in one expression. A
// handle taken from the inactive object still refers to it.
SceneObject& hidden(SceneObject& object) {
    object.setActive(false);
    return object;
}

// A bar: a dark track with a fill image stretched inside it.
ui::Image& bar(SceneObject& parent, const std::string& name, const widgets::Place& place,
               Color color, SceneObject** trackOut = nullptr) {
    // The fill is a child of the track, so switching the track off hides the whole bar. Callers
    // get the fill back because that is the part whose amount changes; `trackOut` is for those
    // that also need to hide the bar.
    SceneObject& track = widgets::image(parent, name + "BG", place, kTrack, "rounded").object();
    auto& fill = widgets::fill(track, name, 4.f).addComponent<ui::Image>();
    fill.color = color;
    fill.sprite = "rounded";
    fill.fillMethod = ui::FillMethod::Horizontal;
    fill.raycastTarget = false;
    if (trackOut) *trackOut = &track;
    return fill;
}

// A button that calls `operation` on the HUD while both exist.
SceneObject& control(SceneObject& parent, const std::string& name, const widgets::Place& place,
                     const std::string& label, HUDScript& hud, void (HUDScript::*operation)(),
                     const std::string& sprite = "circle", Color color = kControl) {
    ui::Button& button = widgets::button(parent, name, place, label, color);
    // Replaces the sprite on the button's own Image. The pointer isn't checked, so this relies on
    // widgets::button putting an Image on the same object.
    button.object().getComponent<ui::Image>()->sprite = sprite;
    // The callback holds a handle instead of a reference, so a click that arrives after the HUD is
    // gone finds null and does nothing.
    const auto owner = engine::handleTo(hud);
    button.onClick.subscribe(owner, [owner, operation] {
        if (HUDScript* target = owner.get()) (target->*operation)();
    });
    return button.object();
}

// A hint on its pill. The pill is the hint's face, which its TutorialHint shows only beside its
// control and until what it asks is done.
TutorialHint& hint(SceneObject& parent, const std::string& name, const widgets::Place& place,
                   const std::string& text) {
    SceneObject& holder = widgets::rect(parent, name, place);
    ui::Image& pill = menus::hintPill(holder, text);
    auto& tutorial = holder.addComponent<TutorialHint>();
    tutorial.face = pill.object().handle();
    hidden(holder);
    return tutorial;
}

void buildHeader(SceneObject& root, HUDScript& hud) {
    // Across the top, so the avatar and the counters keep to the corners of any window.
    SceneObject& header = widgets::rect(root, "Header", {{0.5f, 0.f}, {0.f, 120.f}, {0.f, 60.f}});
    header.getComponent<ui::RectTransform>()->setAnchors({0.f, 0.f}, {1.f, 0.f});
    hud.Header = handleOf(header);
    hud.Avatar = engine::handleTo(widgets::image(
        header, "Avatar", {{0.f, 0.f}, {84.f, 84.f}, {62.f, 58.f}}, kAccent, "circle"));
    ui::Image& face = widgets::image(hud.Avatar->object(), "Face", {{0.5f, 0.5f}, {84.f, 84.f}, {}},
                                     Color(1.f), "circle");
    face.raycastTarget = false;
    unicornFacePicture(face, unicornSkinLook(chosenUnicorn()));
    hud.HealthBar = engine::handleTo(
        bar(header, "HealthBar", {{0.f, 0.f}, {260.f, 28.f}, {250.f, 42.f}}, kHealth));
    widgets::image(header, "HealthIcon", {{0.f, 0.f}, {34.f, 34.f}, {112.f, 42.f}}, kHealth,
                   "heart");
    SceneObject* staminaTrack = nullptr;
    hud.StaminaBar = engine::handleTo(bar(
        header, "StaminaBar", {{0.f, 0.f}, {220.f, 16.f}, {230.f, 80.f}}, kStamina, &staminaTrack));
    hidden(*staminaTrack);

    SceneObject& gems =
        widgets::image(header, "GemsPanel", {{1.f, 0.f}, {170.f, 60.f}, {-230.f, 44.f}}, kPanel,
                       "rounded")
            .object();
    iconImage(gems, "GemIcon", {{0.f, 0.5f}, {40.f, 40.f}, {32.f, 0.f}}, Icon::Gem);
    hud.Gems = engine::handleTo(
        widgets::text(gems, "Gems", {{0.5f, 0.5f}, {100.f, 50.f}, {20.f, 0.f}}, "0", 30.f));
}

// The act numbers with the objective bar between them; the bar shows while an activity
// counts progress.
void buildActProgress(SceneObject& root, HUDScript& hud) {
    SceneObject& row =
        widgets::rect(root, "ActProgress", {{0.5f, 0.f}, {520.f, 70.f}, {0.f, 48.f}});
    // Makes a disc with an empty text on it and returns the text's handle, since the number is
    // what changes. It holds `row` by reference and so must not outlive this function.
    auto actNumber = [&row](const std::string& name, float x) {
        SceneObject& disc =
            widgets::image(row, name + "Disc", {{0.5f, 0.5f}, {60.f, 60.f}, {x, 0.f}}, kAccent,
                           "circle")
                .object();
        return engine::handleTo(widgets::text(disc, name, "", 30.f));
    };
    // The discs have a radius of 30, so their inner edges lie at 195 from the middle. The bar
    // between them ends at 180, which leaves a gap of 15 on each side.
    hud.StartActNumber = actNumber("StartActNumber", -225.f);
    hud.EndActNumber = actNumber("EndActNumber", 225.f);
    SceneObject* track = nullptr;
    ui::Image& objective =
        bar(row, "Objectivebar", {{0.5f, 0.5f}, {360.f, 30.f}, {0.f, 0.f}}, kObjective, &track);
    // Emptied before it is ever shown, so the bar doesn't appear full when an activity starts.
    objective.setFillAmount(0.f);
    hud.Objectivebar = engine::handleTo(objective);
    // Unlike the stamina bar, the track gets a field of its own here, so the HUD can show and hide
    // the bar as well as fill it.
    hud.ObjectiveBG = handleOf(hidden(*track));
}

void buildMap(SceneObject& root, HUDScript& hud) {
    ui::Minimap& map =
        widgets::minimap(root, "MiniMap", {{1.f, 0.f}, {190.f, 190.f}, {-115.f, 225.f}});
    map.worldRadius = 60.f;
    map.rotateWithPlayer = true;
    hud.MiniMap = engine::handleTo(map);
    TutorialHint& mapHint = hint(root, "MiniMaptut", {{1.f, 0.f}, {300.f, 40.f}, {-170.f, 345.f}},
                                 menus::tr(root.engine(), "HintMap", "The map shows the way"));
    mapHint.controls = {map.object().handle()};
    mapHint.readFor = kMapHintReading;
    hud.MiniMaptut = handleOf(mapHint.object());
}

void buildWaypoint(SceneObject& root, HUDScript& hud) {
    ui::Image& marker =
        widgets::image(root, "Waypoint", {{0.f, 0.f}, {46.f, 46.f}, {0.f, 0.f}}, kMarker, "star");
    // The marker can lie over the controls, so it must not take touches meant for them; the plate
    // below is set the same way.
    marker.raycastTarget = false;
    // The distance sits on a dark plate so it reads against the sky and the ground.
    // Above the star, so a marker held at the bottom edge keeps its distance on screen.
    SceneObject& plate =
        widgets::image(marker.object(), "MeterPlate", {{0.5f, 0.f}, {90.f, 32.f}, {0.f, -20.f}},
                       kPanel, "rounded")
            .object();
    plate.getComponent<ui::Image>()->raycastTarget = false;
    ui::Text& meter = widgets::text(plate, "Meter", "", 22.f);
    // The component sits on the HUD's root and reaches the star and the distance text through
    // handles.
    auto& waypoint = root.addComponent<MissionWaypoint>();
    waypoint.img = engine::handleTo(marker);
    waypoint.meter = engine::handleTo(meter);
    waypoint.offset = {0.f, 3.f, 0.f};
    // The plate's top edge is 59 above the star's middle: 23 to the star's top, 20 to the plate's
    // middle and 16 to its edge. Resizing either one changes the room needed here.
    waypoint.hight = 160.f;  // the distance plate stays clear of the header
    hud.waypoint = engine::handleTo(waypoint);
}

// The charge in per cent, on a tab of its own on the dial's top rim, clear of the scale's
// numbers and of the needle's sweep.
ui::Text& chargeReadout(SceneObject& dial) {
    ui::Image& tab =
        widgets::image(dial, "SpeedometerTab", {{0.5f, 0.f}, {120.f, 42.f}, {}}, kPanel, "rounded");
    tab.outlineColor = menus::palette::gold;
    tab.outlineWidth = 2.f;
    tab.raycastTarget = false;
    ui::Text& readout = widgets::text(tab.object(), "Speedometertxt", "", 26.f);
    readout.raycastTarget = false;
    return readout;
}

void buildControls(SceneObject& root, HUDScript& hud) {
    SceneObject& controls = widgets::fill(root, "AllControls");
    hud.AllControls = handleOf(controls);
    ui::Joystick& stick =
        widgets::joystick(controls, "JoyStick", {{0.f, 1.f}, {230.f, 230.f}, {175.f, -165.f}});
    stick.object().getComponent<ui::Image>()->color = kControl;
    hud.JoyStick = handleOf(stick.object());
    hud.Jump =
        handleOf(control(controls, "Jump", {{1.f, 1.f}, {150.f, 150.f}, {-130.f, -130.f}},
                         menus::tr(root.engine(), "HudJump", "Jump"), hud, &HUDScript::jumpcall));
    hud.Shoot = handleOf(
        hidden(control(controls, "Shoot", {{1.f, 1.f}, {120.f, 120.f}, {-300.f, -110.f}},
                       menus::tr(root.engine(), "HudShoot", "Shoot"), hud, &HUDScript::ShootCall)));
    // The collection acts' pop button: the act that pops things listens to it and shows it.
    ui::Button& pop =
        widgets::button(controls, "Pop", {{1.f, 1.f}, {130.f, 130.f}, {-300.f, -130.f}},
                        menus::tr(root.engine(), "HudPop", "Pop"), kAccent);
    pop.object().getComponent<ui::Image>()->sprite = "circle";
    hud.Pop = handleOf(hidden(pop.object()));
    hud.RunButton = handleOf(
        control(controls, "RunButton", {{1.f, 1.f}, {130.f, 70.f}, {-130.f, -285.f}},
                menus::tr(root.engine(), "HudRun", "Run"), hud, &HUDScript::RunCall, "rounded"));
    ui::Slider& speed =
        widgets::slider(controls, "slider", {{0.f, 1.f}, {260.f, 30.f}, {175.f, -320.f}},
                        kWalkSpeed, kRunSpeed, kWalkSpeed);
    const auto owner = engine::handleTo(hud);
    speed.onValueChanged.subscribe(owner, [owner](float) {
        if (HUDScript* target = owner.get()) target->PlayerSpeed();
    });
    hud.slider = engine::handleTo(speed);
    hidden(speed.object());

    // The gauge acts' dial and kick button stand outside the controls, which those acts hide.
    hud.speedometer = handleOf(buildSpeedometerGauge(root));
    hud.taptapspeedometer = handleOf(
        hidden(widgets::image(controls, "taptapspeedometer",
                              {{0.5f, 1.f}, {420.f, 40.f}, {0.f, -150.f}}, kTrack, "rounded")
                   .object()));
    hud.speedometerButton = handleOf(hidden(
        widgets::button(root, "speedometerButton", {{1.f, 1.f}, {150.f, 150.f}, {-300.f, -130.f}},
                        menus::tr(root.engine(), "HudKick", "Kick"))
            .object()));
    hud.Speedometertxt = engine::handleTo(chargeReadout(*hud.speedometer));

    hud.Crosshair =
        handleOf(hidden(widgets::image(controls, "Crosshair", {{0.5f, 0.5f}, {80.f, 80.f}, {}},
                                       Color(1.f, 1.f, 1.f, 0.5f), "circle")
                            .object()));
    hud.AimDot =
        handleOf(hidden(widgets::image(controls, "AimDot", {{0.5f, 0.5f}, {12.f, 12.f}, {}},
                                       Color(1.f, 0.3f, 0.3f, 1.f), "circle")
                            .object()));
}

void buildPauseButtons(SceneObject& root, HUDScript& hud) {
    hud.RightPause = handleOf(control(root, "RightPause", {{1.f, 0.f}, {80.f, 80.f}, {-62.f, 50.f}},
                                      "||", hud, &HUDScript::pausecall, "rounded", kPanel));
    hud.CenterPause =
        handleOf(hidden(control(root, "CenterPause", {{0.5f, 0.f}, {80.f, 80.f}, {0.f, 130.f}},
                                "||", hud, &HUDScript::pausecall, "rounded", kPanel)));
}

void buildHints(SceneObject& root, HUDScript& hud) {
    SceneObject& stickHint =
        widgets::rect(root, "joysticktut", {{0.f, 1.f}, {270.f, 270.f}, {175.f, -165.f}});
    ui::Image& glow = widgets::fill(stickHint, "Glow").addComponent<ui::Image>();
    glow.color = Color(1.f, 0.95f, 0.6f, 0.35f);
    glow.sprite = "circle";
    glow.raycastTarget = false;  // the glow around the stick must not take its touches
    auto& stickTutorial = stickHint.addComponent<TutorialHint>();
    stickTutorial.face = glow.object().handle();
    hud.joysticktut = handleOf(hidden(stickHint));
    TutorialHint& move = hint(root, "MoveTut", {{0.f, 1.f}, {340.f, 40.f}, {200.f, -320.f}},
                              menus::tr(root.engine(), "HintMove", "Drag the stick to walk"));
    for (TutorialHint* walking : {&stickTutorial, &move}) {
        walking->controls = {hud.JoyStick};
        walking->action = "Move";
    }
    hud.MoveTut = handleOf(move.object());

    TutorialHint& jump = hint(root, "jumptut", {{1.f, 1.f}, {260.f, 40.f}, {-150.f, -230.f}},
                              menus::tr(root.engine(), "HintJump", "Tap to jump"));
    jump.controls = {hud.Jump};
    jump.action = "Jump";
    if (auto* button = hud.Jump->getComponent<ui::Button>()) jump.completeOnClick(*button);
    hud.jumptut = handleOf(jump.object());

    // Over the middle of the act: it leaves once read, also in an act whose camera stays put.
    TutorialHint& look = hint(root, "LookPadTut", {{0.5f, 0.5f}, {440.f, 40.f}, {0.f, 60.f}},
                              menus::tr(root.engine(), "HintLook", "Drag anywhere to look around"));
    look.readFor = kActivityHintReading;
    hud.LookPadTut = handleOf(look.object());

    // The action hint sits over the act's action button (kick, pop, shoot); an activity's
    // own words, shown with none of them on screen, stand alone until read.
    TutorialHint& action = hint(root, "Kicktut", {{1.f, 1.f}, {260.f, 40.f}, {-300.f, -230.f}},
                                menus::tr(root.engine(), "HintKick", "Tap to kick"));
    for (const auto* button : {&hud.speedometerButton, &hud.Pop, &hud.Shoot}) {
        action.controls.push_back(*button);
        if (auto* pressed = (*button)->getComponent<ui::Button>()) action.completeOnClick(*pressed);
    }
    action.readFor = kActivityHintReading;
    hud.Kicktut = handleOf(action.object());
}

// Activity pieces that start hidden: the stats panel, the shop shortcuts.
void buildActivityPieces(SceneObject& root, HUDScript& hud) {
    hud.Stats = handleOf(
        hidden(widgets::rect(root, "Stats", {{0.f, 0.f}, {300.f, 120.f}, {170.f, 190.f}})));
    hud.JumpToGamePlayShopButton =
        handleOf(widgets::button(root, "JumpToGamePlayShopButton",
                                 {{0.f, 0.f}, {120.f, 60.f}, {80.f, 150.f}},
                                 menus::tr(root.engine(), "Shop", "Shop"))
                     .object());
    hud.LevelCompleteShortcut = handleOf(hidden(
        widgets::button(root, "LevelCompleteShortcut", {{0.5f, 1.f}, {120.f, 60.f}, {0.f, -50.f}},
                        menus::tr(root.engine(), "Skip", "Skip"))
            .object()));
}

// A developer's readout: small, faint and tucked into the bottom corner under the buttons.
void buildFrameRate(SceneObject& root) {
    ui::Text& readout =
        widgets::text(root, "FPS", {{1.f, 1.f}, {150.f, 18.f}, {-79.f, -10.f}}, "", 13.f);
    readout.color = Color(1.f, 1.f, 1.f, 0.45f);
    readout.horizontalAlign = ui::HorizontalAlign::Right;
    readout.raycastTarget = false;
    readout.object().addComponent<FPSTest>();
}

}  // namespace

void buildHudMain(SceneObject& root) {
    ui::UiSystem::install(root.engine());
    root.addComponent<ui::RectTransform>().stretch();
    auto& canvas = root.addComponent<ui::Canvas>();
    // Under every screen and dialog, so a pause or summary panel covers the minimap and buttons.
    canvas.sortOrder = menus::order::hud;
    // The corners' controls never meet, beside a banner or on a tall phone.
    canvas.fitsReference = true;
    auto& hud = root.addComponent<HUDScript>();
    buildHeader(root, hud);
    buildActProgress(root, hud);
    buildMap(root, hud);
    buildControls(root, hud);
    buildPauseButtons(root, hud);
    buildHints(root, hud);
    buildActivityPieces(root, hud);
    buildWaypoint(root, hud);
    buildFrameRate(root);
}

engine::Template hudMainTemplate() {
    // Nothing is built here; buildHudMain runs each time the template is created.
    return engine::Template(std::string(kHudMain), buildHudMain);
}

}  // namespace starmane::content
