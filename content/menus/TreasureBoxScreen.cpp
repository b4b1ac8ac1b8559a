/*
 * Builds two treasure box displays, a small progress box for an existing panel and a full dialog,
 * and the animation controllers that move them. Each builder creates its widgets and puts their
 * handles into a game component, BoxManager or TressureBoxmanager, that works on them afterwards.
 * The clips find their targets by child name, so the names given to widgets here and the paths
 * keyed in the clips have to change together. Gifts are matched by position across several lists.
 */
#include "content/customization/ItemCatalogue.h"
#include "content/menus/MenuScreenBuilders.h"
#include "content/menus/ScreenKit.h"
#include "content/ui/Icons.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/economy/BoxManager.h"
#include "game/economy/TressureBoxmanager.h"

#include <memory>
#include <string>

namespace starmane::content::menus {
namespace {

namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;
namespace names = treasure_box_names;
namespace terms = treasure_box_terms;
using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::Vec3;
using Items = CharaterCustomization::Items;

// The scale keys at 0.7 and 1 second are absolute times, so this has to stay above 1 for the
// closing key to come last.
constexpr float kOpenSeconds = 1.2f;
constexpr float kFillSeconds = 2.5f;

// The chest breathes until it is told to open; then it wobbles, swells and pops, and the end of
// the clip shows the gift.
std::shared_ptr<const engine::AnimatorController> chestController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->addParameter(std::string(names::Claimed), engine::ParameterType::Bool);
    auto idle = std::make_shared<AnimationClip>(std::string(names::ChestIdle), 1.4f, true);
    idle->swing("", AnimatedProperty::Scale, Vec3(1.f), Vec3(1.06f));
    idle->key("", AnimatedProperty::Rotation, 0.f, Vec3(0.f));
    engine::AnimatorState& rest = controller->addState(std::string(names::ChestIdle), idle);
    // The Claimed bool is the one way out of the idle loop, and the open state gets no transition
    // back, so the chest opens once.
    rest.transition({std::string(names::ChestOpen),
                     {{std::string(names::Claimed), engine::ConditionMode::If, 0.f}},
                     false,
                     1.f,
                     0.f});
    auto open = std::make_shared<AnimationClip>(std::string(names::ChestOpen), kOpenSeconds, false);
    // Degrees about z, one every 0.1 seconds: index 3 gives -14 at 0.3 seconds. The last is 0 at
    // 0.6 seconds, so the chest is upright before it swells. The loop's count of 7 must match this
    // list.
    const float wobble[] = {0.f, -14.f, 14.f, -14.f, 14.f, -8.f, 0.f};
    for (int i = 0; i < 7; ++i) {
        open->key("", AnimatedProperty::Rotation, 0.1f * static_cast<float>(i),
                  Vec3(0.f, 0.f, wobble[i]));
    }
    // Two equal keys hold the size still through the wobble; it then grows to 1.35 at 1 second and
    // shrinks to nothing at 1.2, which uncovers the gift behind.
    open->key("", AnimatedProperty::Scale, 0.f, Vec3(1.f))
        .key("", AnimatedProperty::Scale, 0.7f, Vec3(1.f))
        .key("", AnimatedProperty::Scale, 1.f, Vec3(1.35f))
        .key("", AnimatedProperty::Scale, kOpenSeconds, Vec3(0.f));
    // An event's time is a fraction of its clip, not seconds: 1 here means 1.2 seconds, when the
    // chest has shrunk away.
    controller->addState(std::string(names::ChestOpen), open).event(1.f, "AnimationCompleteEvent");
    return controller;
}

// The pause screen's box: its bar fills (half-way it sparkles), then the box opens; a box
// already given this act stays full.
std::shared_ptr<const engine::AnimatorController> progressController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    auto fill = std::make_shared<AnimationClip>(std::string(names::Filling), kFillSeconds, false);
    // Paths start at the object holding the animator. Only x is scaled, so the bar keeps its
    // height, and the chest's second zero key keeps it still until the bar is nearly full.
    fill->key("Bar/Fill", AnimatedProperty::Scale, 0.f, Vec3(0.f, 1.f, 1.f))
        .key("Bar/Fill", AnimatedProperty::Scale, kFillSeconds, Vec3(1.f))
        .key("Chest", AnimatedProperty::Rotation, 0.f, Vec3(0.f))
        .key("Chest", AnimatedProperty::Rotation, kFillSeconds - 0.4f, Vec3(0.f))
        .key("Chest", AnimatedProperty::Rotation, kFillSeconds - 0.3f, Vec3(0.f, 0.f, -12.f))
        .key("Chest", AnimatedProperty::Rotation, kFillSeconds - 0.15f, Vec3(0.f, 0.f, 12.f))
        .key("Chest", AnimatedProperty::Rotation, kFillSeconds, Vec3(0.f));
    controller->addState(std::string(names::Filling), fill)
        .event(0.5f, "FillHalf")
        .event(1.f, "FillCompleted");
    auto full = std::make_shared<AnimationClip>(std::string(names::Full), 1.f, false);
    // Overrides the zero width that buildProgressBox gives the fill, so the bar is full from the
    // first frame of this state.
    full->key("Bar/Fill", AnimatedProperty::Scale, 0.f, Vec3(1.f));
    controller->addState(std::string(names::Full), full);
    return controller;
}

// The index in the list is the item's number; all entries share the kind's sprite and differ only
// in colour.
std::vector<ui::Picture> itemPictures(Items kind) {
    std::vector<ui::Picture> pictures;
    for (int number = 0; number < CharaterCustomization::ItemCount; ++number) {
        pictures.push_back({icon(itemIcon(kind)).sprite, customization::cardColor(kind, number)});
    }
    return pictures;
}

}  // namespace

engine::ContentNames treasureBoxNames() {
    engine::ContentNames names = treasure_box_names::declare();
    names.add(terms::Title, terms::Open, terms::Claim, terms::Filling, terms::Gems, terms::Energy);
    return names;
}

std::map<std::string, std::shared_ptr<const engine::AnimatorController>> treasureBoxAnimators() {
    return {{std::string(names::ChestAnimator), chestController()},
            {std::string(names::ProgressAnimator), progressController()}};
}

void buildProgressBox(SceneObject& panel, const Place& place) {
    const engine::Engine& engine = panel.engine();
    SceneObject& root = widgets::rect(panel, "ProgressBox", place);
    label(root, "Label", {Vec2(0.5f, 0.f), Vec2(place.size.x, 36.f), Vec2(0.f, 18.f)},
          tr(engine, terms::Filling, "Treasure"), 24.f);
    ui::Image& glow = picture(root, "Sparkle", {Vec2(0.5f, 0.45f), Vec2(130.f), Vec2(0.f)}, "star",
                              palette::gold);
    glow.object().setActive(false);
    iconImage(root, "Chest", {Vec2(0.5f, 0.45f), Vec2(96.f), Vec2(0.f)}, Icon::Chest);
    ui::Image& fill =
        fillBar(root, "Bar", {Vec2(0.5f, 1.f), Vec2(place.size.x - 20.f, 22.f), Vec2(0.f, -18.f)},
                palette::gold, 1.f);
    // The fill grows from the bar's left end, inside the track's margin.
    auto* rect = fill.object().getComponent<ui::RectTransform>();
    // Scaling works around the pivot, so with the pivot at the left edge the bar grows rightwards;
    // a centred one would spread it both ways.
    rect->pivot = Vec2(0.f, 0.5f);
    rect->anchoredPosition = Vec2(4.f, 0.f);
    // Matches the first key of the filling clip, so the bar is empty before the animator has run.
    fill.object().transform().setLocalScale(Vec3(0.f, 1.f, 1.f));
    ui::Image& check = picture(root, "Collected", {Vec2(1.f, 0.f), Vec2(44.f), Vec2(-20.f, 50.f)},
                               "check", palette::accept);
    auto& box = root.addComponent<BoxManager>();
    box.Object = glow.object().handle();
    box.Collected = check.object().handle();
    check.object().setActive(false);
    // The animator goes on the box's root because "Bar/Fill" and "Chest" are looked up from there.
    uiAnimator(root, progressController());
}

void buildTreasureBox(SceneObject& root) {
    screenCanvas(root, order::notice);
    const engine::Engine& engine = root.engine();
    SceneObject& panel =
        dialogPanel(root, tr(engine, terms::Title, "Treasure Box"), {760.f, 540.f});
    auto& box = root.addComponent<TressureBoxmanager>();
    const Place middle{Vec2(0.5f, 0.45f), Vec2(150.f), Vec2(0.f)};
    picture(panel, "Shine", {Vec2(0.5f, 0.45f), Vec2(300.f), Vec2(0.f)}, "star",
            engine::Color(1.f, 0.85f, 0.35f, 0.7f));
    // This order is shared by Gifts and GiftNames, and the image handles below take hair from
    // index 2 and tails from 3. All four pictures lie on the same spot.
    const std::array<std::pair<const char*, ui::Picture>, 4> gifts{{
        {"GemsGift", icon(Icon::Gem)},
        {"EnergyGift", icon(Icon::Energy)},
        {"HairGift", icon(itemIcon(Items::Hair))},
        {"TailGift", icon(itemIcon(Items::Tails))},
    }};
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        ui::Image& gift =
            picture(panel, gifts[i].first, middle, gifts[i].second.sprite, gifts[i].second.color);
        box.Gifts[i] = gift.object().handle();
    }
    box.GiftNames = {
        tr(engine, terms::Gems, "Gems"), tr(engine, terms::Energy, "Energy"),
        tr(engine, customization::kindTerm(Items::Hair), customization::kindEnglish(Items::Hair)),
        tr(engine, customization::kindTerm(Items::Tails),
           customization::kindEnglish(Items::Tails))};
    box.HairsImage = handle(*box.Gifts[2]->getComponent<ui::Image>());
    box.TailImage = handle(*box.Gifts[3]->getComponent<ui::Image>());
    box.Hairs = itemPictures(Items::Hair);
    box.Tails = itemPictures(Items::Tails);
    box.Reward =
        handle(label(panel, "Reward", {Vec2(0.5f, 0.72f), Vec2(300.f, 60.f), Vec2(0.f)}, "", 48.f));
    // Added after the gifts and larger than they are, 240 against 150, so the closed chest is
    // drawn over them.
    ui::Image& chest =
        iconImage(panel, "Chest", {Vec2(0.5f, 0.45f), Vec2(240.f), Vec2(0.f)}, Icon::Chest);
    box.AnimChest = handle(uiAnimator(chest.object(), chestController()));
    // Sits on the animator's own object, with a handle back to the manager on the root.
    chest.object().addComponent<BoxManager>().TB_Manager = handle(box);
    // Both buttons share this place; Claim is added later, so it lies over Open whenever both are
    // active.
    const Place foot{Vec2(0.5f, 1.f), Vec2(260.f, 76.f), Vec2(0.f, -56.f)};
    box.OpenButton = handle(
        menus::button(panel, "OpenButton", foot, tr(engine, terms::Open, "Open"), palette::accept));
    box.Claimbutton = handle(menus::button(panel, "ClaimButton", foot,
                                           tr(engine, terms::Claim, "Claim"), palette::gold));
}

}  // namespace starmane::content::menus
