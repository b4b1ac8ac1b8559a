/*
 * Drives the tasks screen through the real menu scene: each test writes goal counts into the
 * store, opens the screen, taps claim buttons and lets time pass, then reads the rows, the bars
 * and the store back. The fixture supplies a short list of goals as a service, and rows are looked
 * up by number in the open screen's object tree. Counts therefore have to be stored, and the goals
 * swapped, before the screen opens. Claims feed the main bar, and the last one sets all the stored
 * keys back to zero.
 */
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/economy/TaskDealer.h"
#include "game/economy/TaskMenuListener.h"
#include "game/stable/SideActivityManager.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <memory>

namespace starmane {
namespace {

constexpr const char* kScreen = "TasksMenu(Clone)";
// The counts come first, then the claim states in the same order; a claimed goal's state is stored
// as 2.
const char* const kKeys[] = {"TASK_RUN_BONUSLEVEL",         "TASK_BATH_UNICORN",
                             "TASK_HURDLE_BONUSLEVEL",      "TASK_CONDITION_RUN_BONUSLEVEL",
                             "TASK_CONDITION_BATH_UNICORN", "TASK_CONDITION_HURDLE_BONUSLEVEL"};

// The goals of these tests: the run level three times, a bath, the hurdles twice.
std::shared_ptr<Tasks> goals(bool withAnOffGoal = false) {
    auto tasks = std::make_shared<Tasks>();
    // Put first on purpose: the run goal behind it must still come out as row 1, so a dropped goal
    // leaves no gap in the numbering.
    if (withAnOffGoal) tasks->TaskDetails.push_back({"Nothing", "TaskBathUnicorn"});
    tasks->TaskDetails.push_back(
        {"Run", "TaskRunBonusLevel", TaskState::NOT_AVALIABLE, TaskCondition::RUN_BONUSLEVEL, 3});
    if (!withAnOffGoal) {
        tasks->TaskDetails.push_back(
            {"Bath", "TaskBathUnicorn", TaskState::NOT_AVALIABLE, TaskCondition::BATH_UNICORN, 1});
        tasks->TaskDetails.push_back({"Hurdles", "TaskHurdleBonusLevel", TaskState::NOT_AVALIABLE,
                                      TaskCondition::HURDLE_BONUSLEVEL, 2});
    }
    return tasks;
}

class TasksScreenTest : public testing::GameScenesTest {
  protected:
    void SetUp() override {
        // Provided ahead of any opening of the screen, whose rows are made from this list.
        engine().services().provide<Tasks>(goals());
        menus = &enterMenu();
    }

    TaskMenuListener& open() {
        menus->open(menus->TasksMenu);
        // Lets the new screen set itself up and its rows appear before anything is looked up in
        // it.
        step(2);
        TaskMenuListener* screen = TaskMenuListener::Instance.get();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    void close(TaskMenuListener& screen) {
        screen.CloseButtonClicked();
        step();
    }

    // Rows count from 1, in the order of the goals that are kept.
    static std::string row(int number) {
        return std::string(kScreen) + "/Panel/Tasks/Viewport/Content/TaskRow" +
               std::to_string(number);
    }
    // Needs the screen open and the row present, as the lookup is dereferenced unchecked.
    TaskDealer& dealer(int number) {
        return *scene().findPath(row(number))->getComponent<TaskDealer>();
    }
    float bar(int number) { return dealer(number).barFilling->fillAmount(); }
    std::string buttonText(int number) {
        return dealer(number)
            .ClaimButton->object()
            .getComponentInChildren<engine::ui::Text>()
            ->text;
    }
    void claim(int number) { tap(row(number) + "/ClaimButton"); }

    MenuManagerScript* menus = nullptr;
};

TEST_F(TasksScreenTest, TheMainMenusSideStripOpensTheTasksOverTheMenu) {
    tap("MainMenu(Clone)/SideButtons/PopOutButton");
    stepSeconds(0.5);
    tap("MainMenu(Clone)/SideButtons/TasksButton");
    ASSERT_TRUE(exists(kScreen));
    EXPECT_TRUE(exists("MainMenu(Clone)")) << "a dialog over the menu, not in its place";
    EXPECT_EQ(scene().findComponents<TaskDealer>().size(), 3u);
    EXPECT_EQ(buttonText(1), "CLAIM");
    // Nothing has been counted yet, so the button already reads CLAIM but takes no press.
    EXPECT_FALSE(dealer(1).ClaimButton->interactable);

    tap(std::string(kScreen) + "/Panel/CloseButton");
    EXPECT_FALSE(exists(kScreen));
    EXPECT_TRUE(exists("MainMenu(Clone)"));
}

TEST_F(TasksScreenTest, TheRowsSayHowOftenTheirGoalIsToHappen) {
    open();
    EXPECT_EQ(dealer(1).Discreption->text, "1-Play the run bonus level 3 TIMES");
    EXPECT_EQ(dealer(2).Discreption->text, "2-Give your unicorn a bath 1 TIME");
}

// Bars fill by real time: as fast at 30 frames a second as at 60, and while the game is paused.
TEST_F(TasksScreenTest, BarsFillInRealTimeAtAnyFrameRateWhilePaused) {
    for (const int fps : {60, 30}) {
        SCOPED_TRACE(fps);
        store().setInt("TASK_RUN_BONUSLEVEL", 1);
        store().setInt("TASK_BATH_UNICORN", 1);
        // The first pass leaves the bath claimed; without this the second pass would have nothing
        // to claim.
        store().setInt("TASK_CONDITION_BATH_UNICORN", 0);
        time().setTimeScale(0.f);
        time().setTargetFrameRate(fps);
        TaskMenuListener& screen = open();
        stepSeconds(0.5);
        EXPECT_NEAR(bar(1), 0.15f, 0.02f) << "0.3 of a bar a second";
        stepSeconds(1.5);
        // Two seconds at 0.3 would reach 0.6, but one run of three holds the bar at a third.
        EXPECT_FLOAT_EQ(bar(1), 1.f / 3.f) << "and no further than the count";

        claim(2);
        // The bath's bar had only climbed to about 0.6 by now; the claim itself fills the rest.
        EXPECT_FLOAT_EQ(bar(2), 1.f);
        stepSeconds(1.0);
        EXPECT_NEAR(screen.ProgressBarFilling->fillAmount(), 0.1f, 0.02f)
            << "0.1 of the main bar a second";
        EXPECT_NEAR(screen.ChestBoxFilling->fillAmount(), 0.1f, 0.02f);
        stepSeconds(4.0);
        // Five seconds at 0.1 would make 0.5; one claimed goal of three stops both the bar and its
        // text at a third.
        EXPECT_FLOAT_EQ(screen.ProgressBarFilling->fillAmount(), 1.f / 3.f);
        EXPECT_EQ(screen.MainFillingText->text, "33.3");
        // The next pass needs this screen gone, because a second one removes itself.
        close(screen);
    }
}

// The cycle starts over at the last claim: a screen closed before its bar is full neither puts
// it off nor, on a later opening, erases what was counted since.
TEST_F(TasksScreenTest, TheLastClaimStartsEveryGoalOverAndLaterCountsAreKept) {
    store().setInt("TASK_RUN_BONUSLEVEL", 4);  // past its number
    store().setInt("TASK_BATH_UNICORN", 1);
    store().setInt("TASK_HURDLE_BONUSLEVEL", 2);
    store().setInt("TASK_CONDITION_HURDLE_BONUSLEVEL", 2);  // claimed before
    TaskMenuListener& screen = open();
    EXPECT_EQ(buttonText(3), "CLAIMED");
    // The hurdles claimed earlier count as soon as the screen opens, so two more claims end the
    // cycle.
    EXPECT_FLOAT_EQ(screen.CompletedTasks, 1.f);
    claim(1);
    EXPECT_EQ(buttonText(1), "CLAIMED");
    EXPECT_FALSE(dealer(1).ClaimButton->interactable);
    EXPECT_EQ(store().getInt("TASK_CONDITION_RUN_BONUSLEVEL", -1), 2);
    claim(2);
    EXPECT_EQ(screen.MainFillingText->text, "100");
    // Checked with no time given for the main bar to climb. The default of -1 tells a stored zero
    // from a missing key.
    for (const char* key : kKeys) EXPECT_EQ(store().getInt(key, -1), 0) << key;

    close(screen);
    store().setInt("TASK_BATH_UNICORN", 1);  // a bath after the claim
    TaskMenuListener& again = open();
    EXPECT_EQ(store().getInt("TASK_BATH_UNICORN", -1), 1);
    EXPECT_TRUE(dealer(2).ClaimButton->interactable);
    // Its claimed state went with the cycle, and with a count of zero it can't be claimed yet.
    EXPECT_EQ(buttonText(1), "CLAIM");
    EXPECT_FALSE(dealer(1).ClaimButton->interactable);
    EXPECT_FLOAT_EQ(again.CompletedTasks, 0.f);
}

TEST_F(TasksScreenTest, TheMainBarClimbsToFullAfterTheLastClaim) {
    store().setInt("TASK_RUN_BONUSLEVEL", 3);
    store().setInt("TASK_BATH_UNICORN", 1);
    store().setInt("TASK_HURDLE_BONUSLEVEL", 2);
    TaskMenuListener& screen = open();
    for (int number : {1, 2, 3}) claim(number);
    // A full bar at 0.1 a second takes ten seconds; the extra half is margin.
    stepSeconds(10.5);
    EXPECT_FLOAT_EQ(screen.ProgressBarFilling->fillAmount(), 1.f);
    EXPECT_FLOAT_EQ(screen.ChestBoxFilling->fillAmount(), 1.f);
    EXPECT_EQ(screen.MainTotalFillingTexts->text, "100");
}

// A goal on no condition has no row and is not counted: the one real goal fills the bar.
TEST_F(TasksScreenTest, AGoalOnNoConditionIsDroppedAndLeftOutOfTheMainBar) {
    // Replaces the goals from SetUp, which works because the screen has not been opened yet.
    engine().services().provide<Tasks>(goals(true));
    store().setInt("TASK_RUN_BONUSLEVEL", 3);
    TaskMenuListener& screen = open();
    EXPECT_EQ(scene().findComponents<TaskDealer>().size(), 1u);
    EXPECT_EQ(dealer(1).Condition, TaskCondition::RUN_BONUSLEVEL);
    claim(1);
    EXPECT_EQ(screen.MainFillingText->text, "100");
    EXPECT_EQ(store().getInt("TASK_RUN_BONUSLEVEL", -1), 0) << "the cycle started over";
}

TEST_F(TasksScreenTest, ASecondTasksScreenRemovesItself) {
    // Both are opened with no frame between them, so the two steps below must leave one screen and
    // three rows, not six.
    menus->open(menus->TasksMenu);
    menus->open(menus->TasksMenu);
    step(2);
    EXPECT_EQ(scene().findComponents<TaskMenuListener>().size(), 1u);
    EXPECT_EQ(scene().findComponents<TaskDealer>().size(), 3u);
}

TEST_F(TasksScreenTest, ABathsEndIsCountedOnItsGoal) {
    // Chosen before the activity ends, since it tells which goal the ending counts for.
    menus->SelectedMiniActivity = MiniActivities::Watering_BathLevel;
    auto& side = scene().createObject("SideActivity").addComponent<SideActivityManager>();
    step();
    side.SendEndingAnalytics();
    open();
    EXPECT_TRUE(dealer(2).ClaimButton->interactable);
    // One bath of one is a full bar, which takes about 3.3 seconds at 0.3 a second.
    stepSeconds(4.0);
    EXPECT_FLOAT_EQ(bar(2), 1.f);
}

}  // namespace
}  // namespace starmane
