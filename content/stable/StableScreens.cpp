/*
 * Builds the care HUD and the panel that ends the care, each under a root object handed in by the
 * caller. A build makes the canvas, adds the screen's component and stores handles to the new
 * widgets in its fields, so the component has to exist before the widgets meant for it. A place is
 * an anchor in the parent, a size, and an offset from that anchor to the widget's middle; y grows
 * downwards, so offsets from a bottom edge are negative.
 */
#include "content/stable/StableScreens.h"

#include "content/menus/ScreenKit.h"
#include "content/ui/Icons.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widgets.h"
#include "game/stable/AlertEvaporationPosition.h"
#include "game/stable/StableCareNames.h"
#include "game/stable/StableCompleteListener.h"
#include "game/stable/StableExit.h"
#include "game/stable/UniCornStableHudManager.h"
#include "game/state/UniversalHealthManger.h"

#include <algorithm>
#include <string>

namespace starmane::content {
namespace {

namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;
namespace names = stable_names;
using namespace menus;

const engine::Color kWater{0.3f, 0.66f, 1.f, 1.f};

// A big care button in the bottom right corner, where a thumb rests, with a picture of what it
// gives for those who do not read yet.
ui::Button& careButton(SceneObject& root, std::string name, std::string text, engine::Color color,
                       std::string icon, engine::Color iconColor) {
    // The water and the food button both take this spot, so they cover each other if both are
    // active.
    const Place corner{Vec2(1.f, 1.f), Vec2(250.f, 110.f), Vec2(-170.f, -110.f)};
    // The button's own text stays empty, as the label below has to sit beside the picture: of the
    // 250 width the picture covers 18 to 94 and the label 90 to 240.
    ui::Button& made = menus::button(root, std::move(name), corner, "", color);
    made.pressScale = 0.92f;
    menus::picture(made.object(), "Icon", {Vec2(0.f, 0.5f), Vec2(76.f), Vec2(56.f, 0.f)},
                   std::move(icon), iconColor)
        .raycastTarget = false;
    menus::label(made.object(), "Label", {Vec2(0.5f), Vec2(150.f, 60.f), Vec2(40.f, 0.f)},
                 std::move(text), 32.f);
    return made;
}

// A bar for the meal under way: its first child the fill.
SceneObject& progressBar(SceneObject& root, std::string name, const Place& place) {
    ui::Image& fill = menus::fillBar(root, std::move(name), place, kWater);
    // fillBar returns the fill, but the HUD needs the whole bar to show or hide, which is the
    // fill's parent.
    return fill.object().transform().parent()->object();
}

// Fills two fields of a hud that is already on the root. The hint is a child of the slider and so
// vanishes with it, while the hand hangs on the root and has to be switched through its own
// handle.
void buildFoodSlider(SceneObject& root, UniCornStableHudManager& hud) {
    const Place place{Vec2(0.5f, 1.f), Vec2(520.f, 56.f), Vec2(0.f, -90.f)};
    ui::Slider& slider = widgets::slider(root, "FoodSlider", place);
    // On a hint's pill, as thin words on the light straw do not read.
    SceneObject& hint = widgets::rect(slider.object(), "SlideHint",
                                      {Vec2(0.5f, 0.f), Vec2(460.f, 44.f), Vec2(0.f, -36.f)});
    hintPill(hint, tr(root.engine(), names::FoodHint.name, "Slide all the way to pour food!"));
    hud.FoodSlider = handle(slider);
    hud.SliderTutorial =
        tutorialHand(root, "SliderTutorial", {Vec2(0.5f, 1.f), Vec2(80.f), Vec2(-200.f, -40.f)})
            .handle();
}

void buildAlert(SceneObject& root) {
    auto& alert = root.addComponent<AlertEvaporationPosition>();
    // Below the header, the whole alert on screen at either side.
    const auto spot = [&root](std::string name, float across) {
        // The offset pulls the outer spots inwards: across 0 gives 400 from the left edge, 0.5
        // gives 0, and 1 gives 400 from the right edge. Half of the 620 wide hint is 310, so 90
        // stays free beside it.
        const Place place{Vec2(across, 0.f), Vec2(10.f), Vec2((0.5f - across) * 800.f, 190.f)};
        auto* rect = widgets::rect(root, std::move(name), place).getComponent<ui::RectTransform>();
        return engine::handleTo(*rect);
    };
    alert.LeftPosition = spot("LeftPosition", 0.f);
    alert.MidPosition = spot("MidPosition", 0.5f);
    alert.RightPosition = spot("RightPosition", 1.f);
    // On a hint's pill: the barn's walls and hay are light, and its window is white.
    SceneObject& hint =
        widgets::rect(root, "Alert", {Vec2(0.5f, 0.f), Vec2(620.f, 52.f), Vec2(0.f, 190.f)});
    hintPill(hint, tr(root.engine(), names::WaterHint.name, "Give your unicorn water and food!"));
    alert.MovePoint = engine::handleTo(*hint.getComponent<ui::RectTransform>());
}

}  // namespace

void buildStableHud(SceneObject& root) {
    const engine::Engine& engine = root.engine();
    screenCanvas(root, order::hud, ScreenKind::Overlay);
    auto& hud = root.addComponent<UniCornStableHudManager>();
    hud.HomeButton =
        handle(button(root, "HomeButton", {Vec2(0.f, 1.f), Vec2(170.f, 76.f), Vec2(110.f, -70.f)},
                      tr(engine, "Home", "Home"), palette::primary));
    hud.WaterButton = handle(careButton(root, "WaterButton", tr(engine, "Water", "Water"), kWater,
                                        "drop", engine::Color(0.85f, 0.95f, 1.f, 1.f)));
    hud.ButtonTutorail =
        tutorialHand(root, "ButtonTutorail", {Vec2(1.f, 1.f), Vec2(90.f), Vec2(-250.f, -190.f)})
            .handle();
    hud.FoodButton =
        handle(careButton(root, "FoodButton", tr(engine, "Food", "Food"), palette::gold, "apple",
                          engine::Color(0.9f, 0.2f, 0.2f, 1.f)));
    buildFoodSlider(root, hud);
    ui::Button& energy =
        iconButton(root, "StaminaButton", {Vec2(1.f, 0.f), Vec2(200.f, 70.f), Vec2(-130.f, 180.f)},
                   "+ " + tr(engine, "Energy", "Energy"), palette::accept, Icon::Energy);
    hud.StaminaButton = handle(energy);
    hud.AdLabel =
        videoBadge(energy.object(), "AdLabel", {Vec2(1.f, 0.f), Vec2(48.f, 30.f), Vec2(0.f)})
            .handle();
    hud.AdLabel->setActive(false);
    // This bar and GameplaySlider have the same place and size, so showing both at once would
    // stack them.
    hud.Slider = progressBar(root, "Slider", {Vec2(0.5f, 0.f), Vec2(480.f, 34.f), Vec2(0.f, 250.f)})
                     .handle();
    SceneObject& inLevel =
        progressBar(root, "GameplaySlider", {Vec2(0.5f, 0.f), Vec2(480.f, 34.f), Vec2(0.f, 250.f)});
    // One empty label goes outside each end of the bar: side -1 spans 70 to 10 left of the left
    // end, and side 1 mirrors it. They are added after the fill, which therefore stays the first
    // child.
    for (const float side : {-1.f, 1.f}) {
        label(inLevel, side < 0.f ? "StartActNumber" : "EndActNumber",
              {Vec2(side < 0.f ? 0.f : 1.f, 0.5f), Vec2(60.f, 40.f), Vec2(side * 40.f, 0.f)}, "",
              28.f);
    }
    hud.GameplaySlider = inLevel.handle();
    buildAlert(root);
}

// Two components share the continue button: the listener holds it as HomeButton, the exit holds
// the two captions on it, and the listener gets a handle to the exit.
void buildStableCompleted(SceneObject& root) {
    const engine::Engine& engine = root.engine();
    screenCanvas(root, order::screen);
    SceneObject& panel = dialogPanel(root, tr(engine, "WellDone", "Well Done!"), {820.f, 520.f});
    auto& listener = root.addComponent<StableCompleteListener>();
    iconImage(panel, "HealthIcon", {Vec2(0.5f, 0.3f), Vec2(70.f), Vec2(-60.f, 0.f)}, Icon::Energy);
    listener.HealthCount = handle(label(
        panel, "HealthCount", {Vec2(0.5f, 0.3f), Vec2(120.f, 60.f), Vec2(40.f, 0.f)}, "", 44.f));
    // Read once while building, so the number of icons is fixed from here on. The clamp keeps it
    // within the row: 0 would draw 1 icon and 20 would draw 12.
    const int perUnit = std::clamp(UniversalHealthManger::MaxHealthBitsAllowedPerCount(), 1, 12);
    SceneObject& bits =
        widgets::rect(panel, "Bits", {Vec2(0.5f, 0.52f), Vec2(720.f, 70.f), Vec2(0.f)});
    // Pushed in index order, so Bits[i] belongs to the bit with index i. Icons 52 wide and 62
    // apart leave gaps of 10 in a single row.
    for (int i = 0; i < perUnit; ++i) {
        listener.Bits.push_back(
            iconImage(bits, numbered("Bit", i),
                      {Vec2(0.5f), Vec2(52.f), gridCell(i, perUnit, perUnit, Vec2(62.f, 0.f))},
                      Icon::Energy)
                .object()
                .handle());
    }
    // The listener gets the fill itself here, not the object around it as progressBar returns.
    listener.HealthBitsRemaing =
        handle(fillBar(panel, "HealthBitsRemaing",
                       {Vec2(0.5f, 0.68f), Vec2(420.f, 26.f), Vec2(0.f)}, palette::gold));
    listener.HealthBits = handle(label(
        panel, "HealthBits", {Vec2(0.5f, 0.68f), Vec2(120.f, 40.f), Vec2(270.f, 0.f)}, "", 28.f));
    ui::Button& next =
        button(panel, "ContinueButton", {Vec2(0.5f, 1.f), Vec2(240.f, 76.f), Vec2(110.f, -56.f)},
               "", palette::accept);
    listener.HomeButton = handle(next);
    picture(next.object(), "ButtonIcon", {Vec2(0.5f), Vec2(44.f), Vec2(-78.f, 0.f)}, "unicorn");
    auto& exit = root.addComponent<StableExit>();
    const Place face{Vec2(0.5f), Vec2(160.f, 60.f), Vec2(22.f, 0.f)};
    // Both captions lie on the same place of the button, so just one may be active; it starts with
    // the home face.
    exit.homeFace = menus::label(next.object(), "home", face, tr(engine, "Home", "Home"), 30.f)
                        .object()
                        .handle();
    exit.nextFace = menus::label(next.object(), "Next", face, tr(engine, "Next", "Next"), 30.f)
                        .object()
                        .handle();
    exit.nextFace->setActive(false);
    listener.exit = handle(exit);
    listener.BoostButton = handle(
        button(panel, "BoostButton", {Vec2(0.5f, 1.f), Vec2(240.f, 76.f), Vec2(-150.f, -56.f)},
               "+ " + tr(engine, "Energy", "Energy"), palette::secondary));
}

}  // namespace starmane::content
