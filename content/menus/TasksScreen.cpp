// The tasks screen: the goals, each with its bar and claim button, under the main bar that the
// claimed goals fill, with the chest box beside it.
#include "content/menus/MenuScreenBuilders.h"
#include "content/menus/ScreenKit.h"
#include "content/ui/Icons.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Widgets.h"
#include "game/economy/TaskDealer.h"
#include "game/economy/TaskMenuListener.h"
#include "game/economy/TaskNames.h"

namespace starmane::content::menus {
namespace {

namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;
namespace names = task_names;

constexpr float kRowHeight = 96.f;
const engine::Color kRow{0.36f, 0.26f, 0.6f, 1.f};

// A goal's row: its text on the left, its bar, and its claim button on the right.
void buildTaskRow(SceneObject& root) {
    const engine::Engine& engine = root.engine();
    root.addComponent<ui::RectTransform>().anchorAt(Vec2(0.5f), Vec2(860.f, kRowHeight));
    auto& background = root.addComponent<ui::Image>();
    background.color = kRow;
    background.sprite = "rounded";
    auto& row = root.addComponent<TaskDealer>();
    ui::Text& text = fittedLabel(root, "Discreption",
                                 {Vec2(0.f, 0.5f), Vec2(420.f, 76.f), Vec2(230.f, 0.f)}, "", 26.f);
    text.horizontalAlign = ui::HorizontalAlign::Left;
    row.Discreption = handle(text);
    row.barFilling = handle(fillBar(
        root, "Bar", {Vec2(0.f, 0.5f), Vec2(200.f, 28.f), Vec2(560.f, 0.f)}, palette::gold));
    row.ClaimButton =
        handle(button(root, "ClaimButton", {Vec2(1.f, 0.5f), Vec2(170.f, 64.f), Vec2(-100.f, 0.f)},
                      tr(engine, names::Claim.name, "CLAIM"), palette::accept));
}

}  // namespace

void buildTasksMenu(SceneObject& root) {
    screenCanvas(root, order::dialog);
    const engine::Engine& engine = root.engine();
    SceneObject& panel = dialogPanel(root, tr(engine, names::Title.name, "Tasks"), {980.f, 580.f});
    auto& screen = root.addComponent<TaskMenuListener>();
    screen.allTasks = root.engine().services().share<Tasks>();

    // The main bar, with how far it got out of 100, and the chest box it fills beside it.
    ui::Image& main =
        fillBar(panel, "ProgressBarBase", {Vec2(0.5f, 0.f), Vec2(620.f, 44.f), Vec2(-60.f, 120.f)},
                palette::primary);
    screen.ProgressBarFilling = handle(main);
    SceneObject& track = *main.object().parentObject();
    screen.ProgressBarBase = handle(*track.getComponent<ui::Image>());
    screen.MainFillingText = handle(label(
        track, "MainFillingText", {Vec2(0.5f), Vec2(120.f, 36.f), Vec2(-40.f, 0.f)}, "0", 26.f));
    label(track, "Slash", {Vec2(0.5f), Vec2(30.f, 36.f), Vec2(10.f, 0.f)}, "/", 26.f);
    screen.MainTotalFillingTexts =
        handle(label(track, "MainTotalFillingTexts",
                     {Vec2(0.5f), Vec2(80.f, 36.f), Vec2(55.f, 0.f)}, "100", 26.f));
    // The chest's outline, filled from the bottom in its own colours as the goals are claimed.
    ui::Image& chest = iconImage(panel, "ChestBoxBase",
                                 {Vec2(0.5f, 0.f), Vec2(96.f), Vec2(330.f, 120.f)}, Icon::Chest);
    chest.color = engine::Color(1.f, 1.f, 1.f, 0.35f);
    screen.ChestBoxBase = handle(chest);
    ui::Image& chestFill = iconImage(chest.object(), "ChestBoxFilling",
                                     {Vec2(0.5f), Vec2(96.f), Vec2(0.f)}, Icon::Chest);
    chestFill.fillMethod = ui::FillMethod::Vertical;
    chestFill.raycastTarget = false;
    screen.ChestBoxFilling = handle(chestFill);

    ui::ScrollView& list = widgets::scrollView(
        panel, "Tasks", {Vec2(0.5f, 1.f), Vec2(900.f, 350.f), Vec2(0.f, -205.f)});
    list.object().getComponent<ui::Image>()->color = engine::Color(0.f, 0.f, 0.f, 0.f);
    screen.TaskContent = list.content->object().handle();
    screen.TaskPrefab = engine::Template("TaskRow", buildTaskRow);

    const auto owner = engine::handleTo(screen);
    closeButton(panel).onClick.subscribe(owner, [owner] {
        if (TaskMenuListener* tasks = owner.get()) tasks->CloseButtonClicked();
    });
}

}  // namespace starmane::content::menus
