/*
 * Runs the story loader on the shipped episodes file and on broken copies of it. The loader
 * returns a variant, so one test takes the GameData side and the other takes the error text. Apart
 * from one handwritten text that isn't JSON, each broken file is the shipped JSON with a single
 * change, so its error has one cause. The copies share one temporary path and replace each other
 * in turn.
 */
#include "content/ContentPaths.h"
#include "content/story/StoryContent.h"
#include "tests/support/TempPath.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;
using starmane::content::loadGameData;

TEST(StoryContent, TheShippedStoryHasFourEpisodesOfTenActs) {
    auto loaded = loadGameData(starmane::content::contentFile("story/episodes.json"));
    // The message after << is evaluated just when the check fails, so std::get doesn't throw while
    // the variant holds data.
    ASSERT_TRUE(std::holds_alternative<starmane::GameData>(loaded))
        << std::get<std::string>(loaded);
    const auto& data = std::get<starmane::GameData>(loaded);
    ASSERT_EQ(data.EpisodeData.size(), 4u);
    for (const auto& episode : data.EpisodeData) EXPECT_EQ(episode.Levels.size(), 10u);
    // Both indices count from zero: (3, 9) is the tenth act of the fourth episode. One step past
    // either end, or below zero, gives null rather than a wrong level.
    EXPECT_EQ(data.level(3, 9)->LevelName, "The Spider Queen");
    EXPECT_EQ(data.level(4, 0), nullptr);
    EXPECT_EQ(data.level(0, 10), nullptr);
    EXPECT_EQ(data.level(-1, 0), nullptr);
}

// Each broken file names itself and what is wrong.
TEST(StoryContent, BrokenFilesAreClearErrors) {
    const fs::path shipped = starmane::content::contentFile("story/episodes.json");
    const nlohmann::json good = nlohmann::json::parse(std::ifstream(shipped));
    // The text is built by a function, so the JSON is copied and changed when the case's turn
    // comes. The lambdas refer to good, which outlives them.
    struct Case {
        const char* name;
        std::function<std::string()> text;
        const char* says;
    };
    // Places in the errors count from zero, but lines count from one: the stray word stands on the
    // third line and gives ":3:".
    const Case cases[] = {
        {"bad json", [] { return std::string("{\n  \"EpisodeData\": [\n  oops\n"); },
         ":3: not valid JSON"},
        {"three episodes",
         [&] {
             // Working on a copy leaves good whole for the cases that follow.
             auto j = good;
             j["EpisodeData"].erase(3);
             return j.dump();
         },
         "\"EpisodeData\" must list exactly 4 entries"},
        {"missing act",
         [&] {
             auto j = good;
             j["EpisodeData"][2]["Levels"].erase(9);
             return j.dump();
         },
         "EpisodeData[2]: \"Levels\" must list exactly 10 entries"},
        {"empty name",
         [&] {
             auto j = good;
             j["EpisodeData"][1]["Levels"][4]["LevelName"] = "";
             return j.dump();
         },
         "Levels[4]: \"LevelName\" is empty"},
        {"wrong number",
         [&] {
             auto j = good;
             // An episode's number has to equal its place in the list, so 3 in the first entry is
             // refused with 0 as the expected value.
             j["EpisodeData"][0]["EpisodeNumber"] = 3;
             return j.dump();
         },
         "\"EpisodeNumber\" must be 0"},
        {"wrong type",
         [&] {
             auto j = good;
             j["EpisodeData"][0]["Levels"][0]["LevelNumber"] = "zero";
             return j.dump();
         },
         "\"LevelNumber\" has the wrong type"},
    };
    const fs::path file = starmane::testing::testTempPath("episodes", ".json");
    for (const Case& c : cases) {
        // Opening the stream drops the previous case's text, and the unnamed stream closes at the
        // end of the statement, before the loader reads the file.
        std::ofstream(file) << c.text();
        auto loaded = loadGameData(file);
        ASSERT_TRUE(std::holds_alternative<std::string>(loaded)) << c.name;
        const auto& error = std::get<std::string>(loaded);
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(file.string()), std::string::npos) << c.name << ": " << error;
    }
    // A path that doesn't exist is a different failure from bad content and has its own wording.
    auto missing = loadGameData(file.string() + ".missing");
    EXPECT_NE(std::get<std::string>(missing).find("cannot be read"), std::string::npos);
    fs::remove(file);
}

}  // namespace
