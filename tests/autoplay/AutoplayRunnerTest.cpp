// --autoplay as a shell or CI runs it: the flags, the exit code and the report's fields.
#include "tests/support/WalkActs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

namespace fs = std::filesystem;

class AutoplayRunnerTest : public ::testing::Test {
  protected:
    AutoplayRunnerTest()
        : dir_(fs::temp_directory_path() / ("starmane-autoplay-" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~AutoplayRunnerTest() override { fs::remove_all(dir_); }

    // The exit code of the game run with `arguments` in a fresh data dir.
    int run(const std::string& arguments) {
        fs::remove_all(dir_ / "data");
        const std::string command = std::string(STARMANE_BINARY) + " " + arguments +
                                    " --data-dir " + (dir_ / "data").string() + " --report " +
                                    report().string() + " > " + (dir_ / "out.txt").string() +
                                    " 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path report() const { return dir_ / "report.json"; }

    struct KindCase {
        int episode, act;
        const char* strategy;
    };
    // Each act, started directly from a fresh store, is won by the strategy named.
    void expectWonByTheirOwnStrategy(std::initializer_list<KindCase> cases) {
        for (const KindCase& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.episode << "/" << c.act);
            ASSERT_EQ(run("--headless --scene GamePlay --episode " + std::to_string(c.episode) +
                          " --act " + std::to_string(c.act) + " --autoplay --autoplay-acts 1"),
                      0);
            const auto json = readReport();
            EXPECT_EQ(json["acts_won"],
                      nlohmann::json::array({{{"episode", c.episode}, {"act", c.act}}}));
            const auto& strategies = json["autoplay"]["acts"][0]["strategies"];
            EXPECT_NE(std::find(strategies.begin(), strategies.end(), c.strategy), strategies.end())
                << strategies.dump();
            EXPECT_EQ(std::find(strategies.begin(), strategies.end(), "walk"), strategies.end())
                << strategies.dump();
            EXPECT_TRUE(json["errors"].empty()) << json["errors"].dump();
        }
    }
    nlohmann::json readReport() const { return nlohmann::json::parse(std::ifstream(report())); }

    fs::path dir_;
};

// Acts started directly, as the bot plays them: cut scene, objective, then the act's own play.
TEST_F(AutoplayRunnerTest, ActsWonEndTheRunCleanlyAndAreReported) {
    struct Case {
        int episode;
        int act;
        const char* lastStrategy;
        const char* flags = "";
    };
    // A walk, the charge, the trampoline, a duel, the snake duel, the bear and the spider.
    const auto [walkEpisode, walkAct] = starmane::testing::kWalkAct;
    const Case cases[] = {{walkEpisode, walkAct, "walk", starmane::testing::kWalkFlag},
                          {0, 2, "gauge"},
                          {0, 4, "gauge"},
                          {0, 1, "duel"},
                          {1, 9, "duel"},
                          {0, 9, "bear"},
                          {3, 9, "spider"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.act);
        ASSERT_EQ(run("--headless " + std::string(c.flags) + " --scene GamePlay --episode " +
                      std::to_string(c.episode) + " --act " + std::to_string(c.act) +
                      " --autoplay --autoplay-acts 1"),
                  0);
        const auto json = readReport();
        EXPECT_EQ(json["acts_won"],
                  nlohmann::json::array({{{"episode", c.episode}, {"act", c.act}}}));
        EXPECT_TRUE(json["autoplay"]["stuck"].is_null());
        EXPECT_EQ(json["autoplay"]["acts"][0]["strategies"].back(), c.lastStrategy);
        EXPECT_NEAR(json["autoplay"]["game_seconds_per_wall_second"].get<double>(),
                    json["game_seconds"].get<double>() / json["wall_seconds"].get<double>(), 1e-6);
        EXPECT_GT(json["autoplay"]["acts_per_wall_second"].get<double>(), 0.0);
        EXPECT_TRUE(json["errors"].empty()) << json["errors"].dump();
    }
}

// An act started on its own still ends with its summary, and the last act of an episode goes on
// to the next episode in play order (0, 2, 1, 3), not back to the first act.
TEST_F(AutoplayRunnerTest, AnActStartedOnItsOwnEndsWithItsSummaryAndFollowsThePlayOrder) {
    ASSERT_EQ(run("--headless --scene GamePlay --episode 1 --act 9 --autoplay --autoplay-acts 2"),
              0);
    const auto json = readReport();
    EXPECT_EQ(json["acts_won"],
              nlohmann::json::array({{{"episode", 1}, {"act", 9}}, {{"episode", 3}, {"act", 0}}}));
    const auto& next = json["autoplay"]["acts"][1]["strategies"];
    EXPECT_NE(std::find(next.begin(), next.end(), "summary"), next.end()) << next.dump();
    EXPECT_TRUE(json["errors"].empty()) << json["errors"].dump();
}

// The collection and target acts from a fresh store: each is won by its own kind's strategy,
// never by the plain walk.
TEST_F(AutoplayRunnerTest, CollectionActsAreWonByTheirOwnStrategy) {
    expectWonByTheirOwnStrategy({{0, 3, "rings"},
                                 {3, 0, "rings"},
                                 {2, 0, "gem hunt"},
                                 {3, 2, "gem hunt"},
                                 {1, 5, "hurdles"},
                                 {2, 3, "hide and seek"},
                                 {3, 5, "hide and seek"}});
}

// The same for the chase, race and surf acts.
TEST_F(AutoplayRunnerTest, ChaseActsAreWonByTheirOwnStrategy) {
    expectWonByTheirOwnStrategy({{0, 7, "obstacle run"},
                                 {2, 7, "obstacle run"},
                                 {1, 8, "obstacle run"},
                                 {0, 8, "race"},
                                 {2, 8, "race"},
                                 {2, 1, "journey"},
                                 {1, 1, "journey"},
                                 {3, 1, "journey"},
                                 {1, 3, "surf"},
                                 {3, 3, "surf"}});
}

// The boss fights are real-time: whatever the seed, each is won by its own strategy.
TEST_F(AutoplayRunnerTest, TheBossFightsAreWonByTheirStrategyForEverySeed) {
    struct Case {
        int episode, act;
        const char* strategy;
    };
    for (const Case c : {Case{0, 9, "bear"}, Case{3, 9, "spider"}}) {
        for (const int seed : {3, 11, 42}) {
            SCOPED_TRACE(::testing::Message() << c.strategy << ", seed " << seed);
            ASSERT_EQ(run("--headless --scene GamePlay --episode " + std::to_string(c.episode) +
                          " --act " + std::to_string(c.act) + " --seed " + std::to_string(seed) +
                          " --autoplay --autoplay-acts 1"),
                      0);
            const auto json = readReport();
            EXPECT_EQ(json["acts_won"],
                      nlohmann::json::array({{{"episode", c.episode}, {"act", c.act}}}));
            EXPECT_EQ(json["autoplay"]["acts"][0]["strategies"].back(), c.strategy);
        }
    }
}

TEST_F(AutoplayRunnerTest, ARunThatEndsShortOfItsActsOrWithoutTheBotFails) {
    struct Case {
        const char* arguments;
        int exitCode;
    };
    const Case cases[] = {
        {"--headless --scene GamePlay --autoplay --autoplay-acts 2 --frames 60", 1},
        {"--headless --autoplay-acts 2 --frames 60", 2},  // bad flags: no bot to count them
        {"--headless --autoplay --autoplay-acts 0", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.arguments), c.exitCode) << c.arguments;
    }
}

}  // namespace
