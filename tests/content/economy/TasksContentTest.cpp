/*
 * Checks how a goals file is read. loadTasks returns either a Tasks or a text that tells why the
 * file was refused, and the tests look at both outcomes. The shipped file is read from the content
 * folder, while the made-up ones go through loadText, which puts them on disk for the same loader.
 */
#include "content/ContentPaths.h"
#include "content/economy/TasksContent.h"
#include "tests/support/TempPath.h"

#include <gtest/gtest.h>

#include <fstream>

namespace starmane::content {
namespace {

// The stream is a temporary that closes at the end of its own statement, so the whole text is on
// disk before loadTasks opens the file. The file is removed whether it loaded or was refused.
std::variant<Tasks, std::string> loadText(const std::string& text) {
    const auto file = testing::testTempPath("tasks", ".json");
    std::ofstream(file) << text;
    auto loaded = loadTasks(file);
    std::filesystem::remove(file);
    return loaded;
}

TEST(TasksContentTest, TheShippedGoalsAreOnTheConditionsTheGameCounts) {
    auto loaded = loadTasks(contentFile("economy/tasks.json"));
    ASSERT_TRUE(std::holds_alternative<Tasks>(loaded)) << std::get<std::string>(loaded);
    const Tasks& tasks = std::get<Tasks>(loaded);
    ASSERT_GT(tasks.totalTasks(), 0);
    for (const TaskDetail& goal : tasks.TaskDetails) {
        // The loader also accepts a goal on OFF, as the last test shows, so the shipped goals need
        // this narrower check of their own.
        EXPECT_TRUE(goal.Condition == TaskCondition::RUN_BONUSLEVEL ||
                    goal.Condition == TaskCondition::BATH_UNICORN ||
                    goal.Condition == TaskCondition::HURDLE_BONUSLEVEL)
            << goal.Name << " can never be reached";
        EXPECT_GE(goal.Times, 1) << goal.Name;
    }
}

TEST(TasksContentTest, AFileTheScreenCouldNotShowIsRefusedSayingWhy) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each error is a fragment looked for inside the message, not the whole of it. Goals count
    // from 0, so the repeated BATH_UNICORN is reported at goal 1, the second entry.
    const Case cases[] = {
        {R"({"TaskDetails": [{"Name": "A", "Discreption": "T", "Condition": "BATH_UNICORN"},
                             {"Name": "B", "Discreption": "T", "Condition": "BATH_UNICORN"}]})",
         "goal 1: a second goal on \"BATH_UNICORN\""},
        {R"({"TaskDetails": [{"Name": "A", "Discreption": "T", "Condition": "BATH_UNICORN", "Times": 0}]})",
         "goal 0: \"Times\" 0 must be a whole number from 1"},
        {R"({"TaskDetails": [{"Name": "A", "Discreption": "T", "Condition": "BATH_UNICORN", "Times": 2.5}]})",
         "\"Times\" 2.5 must be a whole number from 1"},
        {R"({"TaskDetails": [{"Name": "A", "Discreption": "T", "Condition": "SWIM"}]})",
         "\"Condition\" \"SWIM\" names no condition"},
        {R"({"TaskDetails": [{"Name": "A", "Condition": "BATH_UNICORN"}]})",
         "\"Discreption\" must be a text"},
        {R"({"TaskDetails": [{"Name": "A", "Discreption": "T", "Condition": "BATH_UNICORN", "Reward": 5}]})",
         "\"Reward\" is no field of a goal"},
        {R"({"Goals": []})", "\"TaskDetails\" must be a list of goals"},
        {R"({"TaskDetails": [)", "tasks"},
    };
    for (const Case& c : cases) {
        auto loaded = loadText(c.text);
        ASSERT_TRUE(std::holds_alternative<std::string>(loaded)) << c.text;
        EXPECT_NE(std::get<std::string>(loaded).find(c.error), std::string::npos)
            << std::get<std::string>(loaded);
    }
}

TEST(TasksContentTest, GoalsOnNoConditionMayRepeatAndTimesDefaultsToOnce) {
    auto loaded = loadText(R"({"TaskDetails": [
        {"Name": "A", "Discreption": "T", "Condition": "OFF"},
        {"Name": "B", "Discreption": "T", "Condition": "OFF"},
        {"Name": "C", "Discreption": "T", "Condition": "RUN_BONUSLEVEL"}]})");
    ASSERT_TRUE(std::holds_alternative<Tasks>(loaded)) << std::get<std::string>(loaded);
    const Tasks& tasks = std::get<Tasks>(loaded);
    EXPECT_EQ(tasks.totalTasks(), 3);
    // Goal C, at index 2, gives no "Times" and reads as 1, the smallest number the loader takes.
    EXPECT_EQ(tasks.TaskDetails[2].Times, 1);
}

}  // namespace
}  // namespace starmane::content
