/*
 * Builds the chest box menu: a dialog with a row of keys, a grid of chests that hide gems, and a
 * bottom strip with a tap hint and two buttons. buildChestBoxMenu puts a ChestBoxMenuListener on
 * the root first, and the helpers then fill its handles as they create the objects, so the
 * listener can reach them by index. Motion comes from three animator controllers: one for a chest,
 * one for a key and one for the whole grid. The grid's clip finds the slots by object name, so
 * clip and slots take their names from the same function.
 */
#include "content/menus/MenuScreenBuilders.h"
#include "content/menus/ScreenKit.h"
#include "content/ui/Icons.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/economy/ChestBoxMenuListener.h"

#include <memory>
#include <string>

namespace starmane::content::menus {
namespace {

namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;
namespace names = chest_box_names;
using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::Vec3;
using Listener = ChestBoxMenuListener;

// Cell of the chest grid. A slot is 10 smaller each way (200 by 150), and the Chests area is 4 by
// 2 cells, 840 by 320.
const Vec2 kCell(210.f, 160.f);
// The stagger is shorter than the pop, so neighbours overlap: chest 0 grows from 0.3 to 0.8 s, and
// chest 1 already starts at 0.6 s.
constexpr float kChestPopSeconds = 0.5f;
constexpr float kChestStagger = 0.3f;

// Used both for the key paths of the opening clip and for the slot objects. If the two differed,
// the clip would miss a slot, which is built at scale zero and would stay invisible.
std::string slotName(int chest) {
    return numbered("Slot", chest);
}

// A chest at rest, and its opening: it wobbles, swells and pops away, leaving its gems.
std::shared_ptr<const engine::AnimatorController> chestController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    auto still = std::make_shared<AnimationClip>(std::string(names::Closed), 1.f, true);
    // The rest state sets both properties that the opening clip moves. That clip ends at scale 0,
    // so a return to rest has to restore the size as well as the angle.
    still->key("", AnimatedProperty::Scale, 0.f, Vec3(1.f));
    still->key("", AnimatedProperty::Rotation, 0.f, Vec3(0.f));
    controller->addState(std::string(names::Closed), still);
    auto open = std::make_shared<AnimationClip>(
        std::string(names::Open), static_cast<float>(Listener::GemsFlySeconds), false);
    // Degrees about z, one key every 0.1 s, so the chest is upright again at 0.5 s, just when the
    // scale keys below start to swell it. The loop bound of 6 is the length of this array; change
    // both together.
    const float wobble[] = {0.f, -12.f, 12.f, -12.f, 12.f, 0.f};
    for (int i = 0; i < 6; ++i) {
        open->key("", AnimatedProperty::Rotation, 0.1f * static_cast<float>(i),
                  Vec3(0.f, 0.f, wobble[i]));
    }
    // Scale holds at 1 through the wobble, peaks at 1.3 at 0.8 s and is 0 at 1 s. The clip lasts
    // GemsFlySeconds, which must be at least 1 for the chest to vanish within it.
    open->key("", AnimatedProperty::Scale, 0.f, Vec3(1.f))
        .key("", AnimatedProperty::Scale, 0.5f, Vec3(1.f))
        .key("", AnimatedProperty::Scale, 0.8f, Vec3(1.3f))
        .key("", AnimatedProperty::Scale, 1.f, Vec3(0.f));
    controller->addState(std::string(names::Open), open);
    return controller;
}

// A key swinging on its ring, and a key used up: it spins, grows and is gone.
std::shared_ptr<const engine::AnimatorController> keyController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    auto idle = std::make_shared<AnimationClip>(std::string(names::KeyIdle), 1.6f, true);
    idle->swing("", AnimatedProperty::Rotation, Vec3(0.f, 0.f, -10.f), Vec3(0.f, 0.f, 10.f));
    idle->key("", AnimatedProperty::Scale, 0.f, Vec3(1.f));
    controller->addState(std::string(names::KeyIdle), idle);
    auto used = std::make_shared<AnimationClip>(std::string(names::KeyUsed), 0.6f, false);
    // The half turn takes the full 0.6 s while the size peaks at 0.25 s, so the key is still
    // turning as it shrinks away.
    used->key("", AnimatedProperty::Rotation, 0.f, Vec3(0.f))
        .key("", AnimatedProperty::Rotation, 0.6f, Vec3(0.f, 0.f, 180.f))
        .key("", AnimatedProperty::Scale, 0.f, Vec3(1.f))
        .key("", AnimatedProperty::Scale, 0.25f, Vec3(1.5f))
        .key("", AnimatedProperty::Scale, 0.6f, Vec3(0.f));
    controller->addState(std::string(names::KeyUsed), used);
    return controller;
}

// The chests come in one after another, each popping up to size, and then it is the player's
// turn.
std::shared_ptr<const engine::AnimatorController> boxesController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    auto opening = std::make_shared<AnimationClip>(
        std::string(names::Opening), static_cast<float>(Listener::OpeningSeconds), false);
    for (int chest = 0; chest < Listener::ChestCount; ++chest) {
        // Chest 2 starts at 0.9 s, overshoots to 1.15 at 1.25 s and settles at 1.4 s. The last
        // chest settles at 0.8 + 0.3 * (ChestCount - 1) seconds, which has to fit into
        // OpeningSeconds.
        const float from = 0.3f + kChestStagger * static_cast<float>(chest);
        const std::string slot = slotName(chest);
        // The second zero key holds the slot hidden until its turn; with only the key at time 0,
        // the later chests would creep up slowly from the start.
        opening->key(slot, AnimatedProperty::Scale, 0.f, Vec3(0.f))
            .key(slot, AnimatedProperty::Scale, from, Vec3(0.f))
            .key(slot, AnimatedProperty::Scale, from + kChestPopSeconds * 0.7f, Vec3(1.15f))
            .key(slot, AnimatedProperty::Scale, from + kChestPopSeconds, Vec3(1.f));
    }
    controller->addState(std::string(names::Opening), opening);
    return controller;
}

void buildKeys(SceneObject& panel, Listener& box) {
    SceneObject& row =
        widgets::rect(panel, "Keys", {Vec2(0.5f, 0.f), Vec2(300.f, 70.f), Vec2(0.f, 120.f)});
    const auto controller = keyController();
    for (int key = 0; key < Listener::KeyCount; ++key) {
        ui::Image& icon =
            iconImage(row, numbered("Key", key),
                      {Vec2(0.5f), Vec2(64.f), gridCell(key, 3, 3, Vec2(90.f, 0.f))}, Icon::Key);
        // The listener gets the animators rather than the images, in the order the icons stand.
        // They share one controller, so a change to it shows on the whole row.
        box.Keys[static_cast<std::size_t>(key)] = handle(uiAnimator(icon.object(), controller));
    }
}

// A slot: the chest's gems (a gem and the amount) under the chest that hides them.
void buildSlot(SceneObject& chests, Listener& box, int chest,
               const std::shared_ptr<const engine::AnimatorController>& controller) {
    const auto at = static_cast<std::size_t>(chest);
    // The grid's opening clip scales this outer object, while the lid inside has an animator of
    // its own, so the two never write to the same transform.
    SceneObject& slot = widgets::rect(
        chests, slotName(chest),
        {Vec2(0.5f), kCell - Vec2(10.f), gridCell(chest, 4, Listener::ChestCount, kCell)});
    // Small until the opening clip brings it in.
    slot.transform().setLocalScale(Vec3(0.f));
    // Gem and amount are created before the lid, so the lid is drawn over them. They are its
    // siblings, not its children, and so keep their size when the opening clip shrinks the lid to
    // nothing.
    ui::Image& gem = iconImage(slot, numbered("GemsImg", chest),
                               {Vec2(0.5f, 0.38f), Vec2(72.f), Vec2(0.f)}, Icon::Gem);
    box.GemsImg[at] = gem.object().handle();
    box.ChestBoxGemText[at] =
        handle(label(slot, numbered("ChestBoxGemText", chest),
                     {Vec2(0.5f, 0.8f), Vec2(160.f, 44.f), Vec2(0.f)}, "", 36.f));
    // Hidden under the chest until it opens.
    gem.object().setActive(false);
    box.ChestBoxGemText[at]->object().setActive(false);
    ui::Button& lid =
        button(slot, numbered("Chest", chest), {Vec2(0.5f), Vec2(170.f, 140.f), Vec2(0.f)}, "",
               icon(Icon::Chest).color);
    // Replaces the button's plain face with the chest picture. This relies on button() putting an
    // Image on the button's own object.
    lid.object().getComponent<ui::Image>()->sprite = icon(Icon::Chest).sprite;
    lid.object().getComponent<ui::Image>()->preserveAspect = true;
    uiAnimator(lid.object(), controller);
    box.ChestBoxButton[at] = handle(lid);
}

}  // namespace

// The names from chest_box_names plus the four terms that buildChestBoxMenu translates; a new term
// used there has to be added here as well.
engine::ContentNames chestBoxNames() {
    engine::ContentNames names = chest_box_names::declare();
    names.add(chest_box_terms::Title, chest_box_terms::TapHint, chest_box_terms::MoreKeys,
              chest_box_terms::Close);
    return names;
}

// The controllers are built anew here, so they are separate objects from those the menu attaches.
// Both come from the same functions, so an edit to a clip reaches both.
std::map<std::string, std::shared_ptr<const engine::AnimatorController>> chestBoxAnimators() {
    return {{std::string(names::ChestAnimator), chestController()},
            {std::string(names::KeyAnimator), keyController()},
            {std::string(names::BoxesAnimator), boxesController()}};
}

void buildChestBoxMenu(SceneObject& root) {
    screenCanvas(root, order::screen);
    const engine::Engine& engine = root.engine();
    namespace terms = chest_box_terms;
    SceneObject& panel =
        dialogPanel(root, tr(engine, terms::Title, "Chest Boxes"), {1000.f, 580.f});
    // Must exist before buildKeys and buildSlot run, since they write their handles straight into
    // it.
    auto& box = root.addComponent<Listener>();
    box.ChestBG = panel.handle();
    buildKeys(panel, box);
    SceneObject& chests = widgets::rect(
        panel, "Chests", {Vec2(0.5f), Vec2(4.f * kCell.x, 2.f * kCell.y), Vec2(0.f, 40.f)});
    // The clip names the slots relative to this object, so they have to be its direct children.
    box.ChestBoxesAnimation = handle(uiAnimator(chests, boxesController()));
    const auto controller = chestController();
    for (int chest = 0; chest < Listener::ChestCount; ++chest) {
        buildSlot(chests, box, chest, controller);
    }
    // The hint and the two buttons are all centred 56 above the panel's bottom edge, so they
    // overlap whenever they are active together.
    SceneObject& hint =
        widgets::rect(panel, "TouchPlay", {Vec2(0.5f, 1.f), Vec2(700.f, 60.f), Vec2(0.f, -56.f)});
    label(hint, "Hint", {Vec2(0.5f), Vec2(700.f, 60.f), Vec2(0.f)},
          tr(engine, terms::TapHint, "Tap a chest to open it!"), 32.f);
    box.TouchPlay = hint.handle();
    const Vec2 size(300.f, 76.f);
    ui::Button& more = button(panel, "GetButton", {Vec2(0.5f, 1.f), size, Vec2(-170.f, -56.f)},
                              tr(engine, terms::MoreKeys, "3 more keys"), palette::primary);
    videoBadge(more.object(), "AdLabel", {Vec2(1.f, 0.f), Vec2(48.f, 30.f), Vec2(0.f)});
    box.GetButton = handle(more);
    box.CloseButton =
        handle(button(panel, "CloseButton", {Vec2(0.5f, 1.f), size, Vec2(170.f, -56.f)},
                      tr(engine, terms::Close, "Close"), palette::accept));
}

}  // namespace starmane::content::menus
