/*
 * Checks the plain rules behind a row of the task list, without a scene or a store. A count, a
 * goal number and the stored state go in; the new state, the value to store, the look of the
 * button and the ends of the bar's movement come out. The row's text and the names of the
 * conditions are checked on their own.
 */
#include "game/economy/Tasks.h"

#include <gtest/gtest.h>

namespace starmane {
namespace {

TEST(TasksTest, ARowShowsHowFarItsGoalGotAndWhetherItCanBeClaimed) {
    struct Case {
        const char* goal;
        int count, times, stored;
        TaskState state;
        int storedAfter;
        bool claimed, interactable;
        float barFrom, barTo;
        bool countsAsClaimed;
    };
    // The stored value is 0 for open, 1 for reached and 2 for claimed. A claimed row whose count
    // is short again falls back to 0, which is how a new cycle reopens it. The bar ends at count /
    // times held to 1, so 7 of 3 fills it just once, and a claimed row starts full instead of
    // growing from 0.
    const Case cases[] = {
        {"never happened", 0, 3, 0, TaskState::NOT_AVALIABLE, 0, false, false, 0.f, 0.f, false},
        {"a third of the way", 1, 3, 0, TaskState::NOT_AVALIABLE, 0, false, false, 0.f, 1.f / 3.f,
         false},
        {"short after a reset of the cycle", 2, 3, 2, TaskState::NOT_AVALIABLE, 0, false, false,
         0.f, 2.f / 3.f, false},
        {"just reached", 3, 3, 0, TaskState::AVALIABLE_UNCLAIMED, 1, false, true, 0.f, 1.f, false},
        {"reached, shown before", 3, 3, 1, TaskState::AVALIABLE_UNCLAIMED, 1, false, true, 0.f, 1.f,
         false},
        {"counted past its number", 7, 3, 1, TaskState::AVALIABLE_UNCLAIMED, 1, false, true, 0.f,
         1.f, false},
        {"claimed", 3, 3, 2, TaskState::CLAIMED, 2, true, false, 1.f, 1.f, true},
        {"claimed, counted past", 9, 3, 2, TaskState::CLAIMED, 2, true, false, 1.f, 1.f, true},
        {"once, reached", 1, 1, 0, TaskState::AVALIABLE_UNCLAIMED, 1, false, true, 0.f, 1.f, false},
    };
    for (const Case& c : cases) {
        const TaskRowLook look = evaluateTask(c.count, c.times, c.stored);
        EXPECT_EQ(look.state, c.state) << c.goal;
        EXPECT_EQ(look.stored, c.storedAfter) << c.goal;
        EXPECT_EQ(look.claimed, c.claimed) << c.goal;
        EXPECT_EQ(look.interactable, c.interactable) << c.goal;
        EXPECT_FLOAT_EQ(look.barFrom, c.barFrom) << c.goal;
        EXPECT_FLOAT_EQ(look.barTo, c.barTo) << c.goal;
        EXPECT_EQ(look.countsAsClaimed, c.countsAsClaimed) << c.goal;
    }
}

TEST(TasksTest, TheRowTextCountsInTimes) {
    EXPECT_EQ(taskRowText(1, "Give your unicorn a bath", 1, "TIME", "TIMES"),
              "1-Give your unicorn a bath 1 TIME");
    EXPECT_EQ(taskRowText(3, "Play the run bonus level", 3, "TIME", "TIMES"),
              "3-Play the run bonus level 3 TIMES");
}

TEST(TasksTest, EveryConditionHasItsNameBothWays) {
    // Covers the values 0 to 16; a condition added after 16 needs this bound raised to be checked.
    for (int value = 0; value <= 16; ++value) {
        const auto condition = static_cast<TaskCondition>(value);
        EXPECT_EQ(taskConditionNamed(taskConditionName(condition)), condition) << value;
    }
    EXPECT_EQ(taskConditionName(TaskCondition::BATH_UNICORN), "BATH_UNICORN");
    // A mere beginning of a name must not match, so "BATH" gives no condition.
    EXPECT_EQ(taskConditionNamed("BATH"), std::nullopt);
}

}  // namespace
}  // namespace starmane
