#include "content/menus/MenuScreenBuilders.h"

#include "content/menus/ScreenKit.h"
#include "content/menus/TimedRewardButtons.h"
#include "content/ui/Icons.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Shapes.h"
#include "engine/ui/Text.h"
#include "game/economy/SpinningWheelController.h"
#include "game/economy/WheelPrizes.h"

#include <array>
#include <cmath>
#include <string>

namespace starmane::content::menus {
namespace {

namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;
namespace terms = timed_reward_terms;

constexpr float kWheelSize = 400.f;
const Vec2 kWheelCentre(-230.f, 40.f);

// One colour per sector, in the wheel's order; the last is the decoration's.
const std::array<engine::Color, WheelSectorCount> kSectorColors{{
    {0.96f, 0.45f, 0.72f, 1.f},
    {0.35f, 0.6f, 0.95f, 1.f},
    {0.98f, 0.7f, 0.22f, 1.f},
    {0.3f, 0.74f, 0.42f, 1.f},
    {0.62f, 0.4f, 0.92f, 1.f},
    {1.f, 0.55f, 0.4f, 1.f},
}};

// Turns a widget clockwise (as seen) by `degrees`: the wheel's sectors run clockwise from the
// pointer, so that turning the wheel back by a sector's angle brings the sector under it.
void turnClockwise(SceneObject& widget, float degrees) {
    widget.transform().setLocalEulerAngles(engine::Vec3(0.f, 0.f, -degrees));
}

// What a sector shows: its picture and its words (the energy and free-spin words are the ones
// the result names the prize with).
struct SectorFace {
    engine::ui::Picture picture;
    std::string text;
};

SectorFace faceOf(const engine::Engine& engine, const WheelPrize* prize) {
    if (!prize) return {icon(Icon::Unicorn), ""};
    if (prize->rewardType == "coins") return {icon(Icon::Gem), std::to_string(prize->gems)};
    if (prize->rewardType == "energy") {
        return {icon(Icon::Energy), tr(engine, terms::Energy, "Energy")};
    }
    return {icon(Icon::Spin), tr(engine, terms::FreeSpin, "Free Spin")};
}

// A sector: a sixth of a pie from the pointer clockwise, turned to its place, with its prize
// read from the rim inwards.
ui::Text* buildSector(SceneObject& wheel, int sector) {
    const engine::Engine& engine = wheel.engine();
    SceneObject& slice = widgets::fill(wheel, numbered("Sector", sector));
    turnClockwise(slice, static_cast<float>(sector * WheelSectorDegrees));
    ui::Image& pie = widgets::image(slice, "Slice", {Vec2(0.5f), Vec2(kWheelSize), Vec2(0.f)},
                                    kSectorColors[static_cast<std::size_t>(sector)], "circle");
    pie.raycastTarget = false;
    pie.fillMethod = ui::FillMethod::Radial;
    pie.setFillAmount(1.f / static_cast<float>(WheelSectorCount));

    const SectorFace face = faceOf(engine, prizeOnSector(sector));
    SceneObject& middle = widgets::fill(slice, "Middle");
    turnClockwise(middle, WheelSectorDegrees / 2.f);
    picture(middle, "Icon", {Vec2(0.5f), Vec2(58.f), Vec2(0.f, -150.f)}, face.picture.sprite,
            face.picture.color);
    if (face.text.empty()) return nullptr;
    ui::Text& words = fittedLabel(
        middle, "Prize", {Vec2(0.5f), Vec2(120.f, 40.f), Vec2(0.f, -98.f)}, face.text, 26.f);
    words.raycastTarget = false;
    return &words;
}

void buildWheel(SceneObject& panel, SpinningWheelController& controller) {
    picture(panel, "Rim", {Vec2(0.5f), Vec2(kWheelSize + 28.f), kWheelCentre}, "circle",
            palette::gold);
    SceneObject& wheel =
        widgets::rect(panel, "Wheel", {Vec2(0.5f), Vec2(kWheelSize), kWheelCentre});
    controller.spinningWheel = wheel.handle();
    std::array<ui::Text*, WheelSectorCount> words{};
    for (int sector = 0; sector < WheelSectorCount; ++sector) {
        words[static_cast<std::size_t>(sector)] = buildSector(wheel, sector);
    }
    for (const char* prize : {"energy", "retry"}) {
        for (const WheelPrize& shown : wheelPrizes()) {
            ui::Text* text = words[static_cast<std::size_t>(shown.sector)];
            if (shown.rewardType == prize && text) controller.RewardText.push_back(handle(*text));
        }
    }
    picture(wheel, "Hub", {Vec2(0.5f), Vec2(70.f), Vec2(0.f)}, "circle", palette::panel);
    picture(wheel, "HubStar", {Vec2(0.5f), Vec2(48.f), Vec2(0.f)}, "star", palette::gold);
    // The pointer at the top, a drop hanging tip down onto the rim.
    turnClockwise(picture(panel, "Pointer",
                          {Vec2(0.5f), Vec2(56.f), kWheelCentre + Vec2(0.f, -kWheelSize / 2.f)},
                          std::string(engine::ui::shapes::Drop), palette::text)
                      .object(),
                  180.f);
}

// The controls at the right: the spins left, the spin with its price tag, and a video for a
// free spin.
void buildControls(SceneObject& panel, SpinningWheelController& controller) {
    const engine::Engine& engine = panel.engine();
    const float x = 250.f;
    SceneObject& spinsLeft =
        widgets::image(panel, "RemainingSpins", {Vec2(0.5f), Vec2(300.f, 64.f), Vec2(x, -100.f)},
                       palette::shade, "rounded")
            .object();
    controller.RemainingSpins = spinsLeft.handle();
    label(spinsLeft, "FreeSpins", {Vec2(0.4f, 0.5f), Vec2(200.f, 50.f), Vec2(0.f)},
          tr(engine, terms::FreeSpins, "Free spins"), 26.f);
    controller.RemaininSpins = handle(label(
        spinsLeft, "RemaininSpins", {Vec2(0.85f, 0.5f), Vec2(60.f, 50.f), Vec2(0.f)}, "0", 32.f));

    ui::Button& spin = button(panel, "SpinButton", {Vec2(0.5f), Vec2(300.f, 110.f), Vec2(x, 10.f)},
                              "", palette::accept);
    controller.spinBtn = handle(spin);
    // The price tag must be the button's first child.
    SceneObject& price = widgets::image(spin.object(), "PriceTag",
                                        {Vec2(0.5f, 1.f), Vec2(130.f, 44.f), Vec2(0.f, 4.f)},
                                        palette::shade, "rounded")
                             .object();
    iconImage(price, "Gem", {Vec2(0.f, 0.5f), Vec2(32.f), Vec2(26.f, 0.f)}, Icon::Gem);
    label(price, "Price", {Vec2(0.6f, 0.5f), Vec2(70.f, 40.f), Vec2(0.f)},
          std::to_string(SpinningWheelController::SpinPrice), 28.f);
    label(spin.object(), "Label", {Vec2(0.5f, 0.4f), Vec2(280.f, 70.f), Vec2(0.f)},
          tr(engine, terms::Spin, "Spin!"), 46.f);

    ui::Button& watch =
        button(panel, "WatchAdButton", {Vec2(0.5f), Vec2(300.f, 76.f), Vec2(x, 150.f)},
               tr(engine, terms::FreeSpin, "Free Spin"), palette::primary);
    controller.watchAdbtn = handle(watch);
    controller.adLable =
        videoBadge(watch.object(), "AdLabel", {Vec2(1.f, 0.f), Vec2(56.f, 34.f), Vec2(-18.f, 6.f)})
            .handle();
    controller.adLable->setActive(false);
    controller.backBtn = handle(closeButton(panel, "BackButton"));
}

// What the wheel stopped on, over the wheel until it is taken.
void buildResult(SceneObject& panel, SpinningWheelController& controller) {
    const engine::Engine& engine = panel.engine();
    SceneObject& box = widgets::fill(panel, "DialogueBox");
    // The shade takes the taps meant for the wheel's controls until the prize is taken.
    auto& shade = widgets::fill(box, "Shade").addComponent<ui::Image>();
    shade.color = palette::backdrop;
    shade.sprite = "rounded";
    ui::Image& card = widgets::image(box, "Card", {Vec2(0.5f), Vec2(480.f, 400.f), Vec2(0.f)},
                                     palette::card, "rounded");
    label(card.object(), "YouWon", {Vec2(0.5f, 0.f), Vec2(440.f, 60.f), Vec2(0.f, 50.f)},
          tr(engine, terms::YouWon, "You won!"), 40.f);
    controller.rewardImage = handle(iconImage(
        card.object(), "RewardImage", {Vec2(0.5f, 0.4f), Vec2(120.f), Vec2(0.f)}, Icon::Gem));
    controller.rewardText = handle(label(
        card.object(), "RewardText", {Vec2(0.5f, 0.64f), Vec2(400.f, 60.f), Vec2(0.f)}, "", 42.f));
    ui::Button& take =
        button(card.object(), "ClaimButton", {Vec2(0.5f, 1.f), Vec2(220.f, 76.f), Vec2(0.f, -60.f)},
               tr(engine, terms::Claim, "Claim"), palette::accept);
    take.onClick.subscribe(handle(controller), [wheel = handle(controller)] {
        if (wheel) wheel->CloseDialogueBox();
    });
    controller.dialogueBox = box.handle();
    controller.rewardImages = {icon(Icon::Gem), icon(Icon::Spin), icon(Icon::Energy)};
}

}  // namespace

void buildSpinWheel(SceneObject& root) {
    screenCanvas(root, order::screen);
    SceneObject& panel =
        dialogPanel(root, tr(root.engine(), terms::SpinWheel, "Spin the Wheel"), {1000.f, 560.f});
    auto& controller = root.addComponent<SpinningWheelController>();
    auto& sound = root.addComponent<engine::AudioSource>();
    controller.audioSource = engine::handleTo(sound);
    controller.audioClips = {"wheel_spin", "wheel_prize", "wheel_energy"};
    buildWheel(panel, controller);
    buildControls(panel, controller);
    buildResult(panel, controller);
}

}  // namespace starmane::content::menus
