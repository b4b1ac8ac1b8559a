// Runs the real executable, as a player's shell or CI would.
#include "content/ContentPaths.h"
#include "content/customization/ItemCatalogue.h"
#include "platform/store/FileStore.h"
#include "tests/support/TempPath.h"
#include "tests/support/WalkActs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <tuple>

namespace {

namespace fs = std::filesystem;

// What a finished command left behind. The exit code stays -1 when the command could not be
// started or did not exit by itself, and no test expects that value.
struct Outcome {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

Outcome runCommand(const std::string& command) {
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    std::array<char, 4096> buffer{};
    // Reads to the end of the output before pclose waits for the command; a command with more to
    // say than the pipe holds would otherwise block. fread returns 0 at the end, which ends the
    // loop.
    while (const std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) {
        outcome.output.append(buffer.data(), n);
    }
    const int status = pclose(pipe);
    // pclose gives a wait status, not the exit code, and the code in it is valid only after a
    // normal exit.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// The environment text goes in front of the binary on a shell line, so it may be an assignment
// such as NAME=value or a whole command ending in a semicolon, as in "umask 000;".
Outcome runStarmane(const std::string& arguments, const std::string& environment = "") {
    return runCommand(environment + " " + std::string(STARMANE_BINARY) + " " + arguments + " 2>&1");
}

// A game left running in the background, its output dropped.
pid_t startStarmane(const std::string& arguments) {
    const std::string command = std::string(STARMANE_BINARY) + " " + arguments + " >/dev/null 2>&1";
    const pid_t pid = fork();
    if (pid == 0) {
        // With exec the shell is replaced by the game, so the returned pid is the game's own.
        // Otherwise a kill could end the shell and leave the game running.
        execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
        // Reached only if the shell could not be started. _exit leaves out the exit handlers and
        // buffers copied from the test process, which belong to the parent.
        _exit(127);
    }
    // The caller has to check for -1, when the fork failed, and to end the game and wait for it.
    return pid;
}

// Each file's name, size and bytes.
std::map<std::string, std::string> folderContents(const fs::path& folder) {
    // Keyed by file name, so comparing two of these maps shows a file added, removed or changed by
    // a single byte.
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        contents[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in),
                                                      std::istreambuf_iterator<char>()};
    }
    return contents;
}

class RunnerTest : public ::testing::Test {
  protected:
    RunnerTest() {
        dir_ = starmane::testing::testTempPath("runner");
        // Clears what an earlier run that was cut short may have left, so the test starts from an
        // empty folder.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~RunnerTest() override { fs::remove_all(dir_); }

    // Only the path: the folder is not made here, so the game makes it itself unless a test does
    // so first.
    std::string dataDir() const { return (dir_ / "data").string(); }
    std::string file(const std::string& name, const std::string& text) const {
        const fs::path path = dir_ / name;
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // disk before the game reads it.
        std::ofstream(path) << text;
        return path.string();
    }
    fs::path dir_;
};

TEST_F(RunnerTest, BadFlagsPrintUsageAndExitTwo) {
    // The data dir flag follows these texts, so "--frames" alone has another flag where its value
    // should be.
    for (const std::string flags :
         {"--bogus", "--frames", "--frames -3", "--frames many", "--seconds 0", "--seed x",
          "--headless extra", "--episode 4", "--act 10", "--act -1", "--episode two",
          "--now tomorrow", "--now 2026-13-01T00:00:00", "--now 2026-12-24T25:00:00"}) {
        const Outcome outcome = runStarmane(flags + " --data-dir " + dataDir());
        // Exit code 2 stands for a bad command line; a start or run that fails ends with 1, as the
        // tests below expect.
        EXPECT_EQ(outcome.exitCode, 2) << flags << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find("Usage"), std::string::npos) << flags;
    }
}

TEST_F(RunnerTest, BadNumbersAndMissingValuesAreNamedShortly) {
    struct Case {
        std::string flags;
        std::string says;
    };
    for (const Case& c : {
             Case{"--seconds nan", "--seconds: must be a number"},
             Case{"--seconds inf", "--seconds: must be a number"},
             Case{"--frames 1e400", "--frames: must be a whole number"},
             Case{"--frames 0", "--frames: must be \u2265 1"},
             Case{"--ads-fill nan", "--ads-fill: must be a number"},
             Case{"--ads-fill 1.5", "--ads-fill: must be \u2264 1"},
             Case{"--autoplay --autoplay-acts 0", "--autoplay-acts: must be \u2265 1"},
             // The value left out is not taken from the flag after it.
             Case{"--seconds --frames 3", "--seconds needs a value"},
             Case{"--frames", "--frames needs a value"},
         }) {
        const Outcome outcome = runStarmane("--headless " + c.flags + " --data-dir " + dataDir());
        EXPECT_EQ(outcome.exitCode, 2) << c.flags << "\n" << outcome.output;
        // The line break is part of the text looked for, so the message must end right there with
        // nothing added.
        EXPECT_NE(outcome.output.find("starmane: " + c.says + "\n"), std::string::npos)
            << c.flags << "\n"
            << outcome.output;
        // These are the first digits of the largest double, 1.79769e308, which a message quoting
        // the full range of the type would print.
        EXPECT_EQ(outcome.output.find("179769"), std::string::npos) << c.flags;
    }
}

TEST_F(RunnerTest, AReportThatCannotBeWrittenFailsTheRun) {
    // On Linux /dev/full can be opened, but writing to it fails as on a full disk, so the error
    // shows only when the report is written.
    const Outcome outcome =
        runStarmane("--headless --frames 3 --report /dev/full --data-dir " + dataDir());
    EXPECT_EQ(outcome.exitCode, 1) << outcome.output;
    EXPECT_NE(outcome.output.find("cannot write the report /dev/full"), std::string::npos);
}

// Values out of bounds cost their own line, reported; the rest of the script plays.
TEST_F(RunnerTest, ScriptLinesOutOfBoundsAreReportedAndSkipped) {
    // The first four lines are out of bounds and the last two are good. 2147483647 is the largest
    // 32-bit int, and -1e39 is beyond the range of a float, about 3.4e38, though a double holds
    // it.
    const std::string script = file("bounds.jsonl",
                                    "{\"t\": 0.1, \"drag\": \"Canvas\", \"steps\": 2147483647}\n"
                                    "{\"t\": 0.1, \"drag\": \"Canvas\", \"dx\": 1e300}\n"
                                    "{\"t\": 0.1, \"joystick\": \"Canvas\", \"x\": -1e39}\n"
                                    "{\"t\": -1, \"key\": \"space\"}\n"
                                    "{\"t\": 0.5, \"key\": \"space\"}\n"
                                    "{\"t\": 1.0, \"key\": \"space\"}\n");
    const std::string report = (dir_ / "report.json").string();
    const Outcome run = runStarmane("--headless --scene Demo --seconds 2 --script " + script +
                                    " --report " + report + " --data-dir " + dataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto errors = nlohmann::json::parse(std::ifstream(report))["errors"];
    // The exact count has to hold before the loop, which uses the index of an error to look into
    // the four texts of `says`.
    ASSERT_EQ(errors.size(), 4u) << errors.dump();
    const char* const says[] = {"bounds.jsonl:1: \"steps\" must be a whole number from 1 to 1000",
                                "bounds.jsonl:2: \"dx\" must be from -10000 to 10000",
                                "bounds.jsonl:3: \"x\" must be from -10000 to 10000",
                                "bounds.jsonl:4: \"t\" must be a number of seconds, 0 or more"};
    for (std::size_t i = 0; i < errors.size(); ++i) {
        EXPECT_NE(errors[i].get<std::string>().find(says[i]), std::string::npos) << errors[i];
    }
    const Outcome dump = runStarmane("--dump-store --data-dir " + dataDir());
    // Both good lines were played: one jump at 0.5 s and one at 1.0 s.
    EXPECT_EQ(nlohmann::json::parse(dump.output)["DemoJumps"], 2);
}

TEST_F(RunnerTest, UnknownSceneOrActKindListsTheKnownOnes) {
    const Outcome scene =
        runStarmane("--headless --frames 2 --scene Nowhere --data-dir " + dataDir());
    EXPECT_EQ(scene.exitCode, 2);
    EXPECT_NE(scene.output.find(
                  "known scenes: Splash (0), AdBoot (1), OpeningCutscene (2), MainMenu (3)"),
              std::string::npos)
        << scene.output;
    const Outcome kind =
        runStarmane("--headless --frames 2 --act-kind dance --data-dir " + dataDir());
    EXPECT_EQ(kind.exitCode, 2);
    EXPECT_NE(kind.output.find("\"dance\" is no activity kind; known kinds: "), std::string::npos)
        << kind.output;
    EXPECT_NE(kind.output.find("walk"), std::string::npos) << kind.output;
}

TEST_F(RunnerTest, UnusableDataDirAndUnreadableScriptsExitOne) {
    // A folder cannot be made below a plain file, whoever runs the test; a folder without write
    // permission would not stop root.
    const std::string notAFolder = file("plain-file", "x");
    struct Case {
        std::string flags;
        std::string says;
    };
    for (const Case& c : {
             Case{"--data-dir " + notAFolder + "/sub", "cannot create the data dir"},
             Case{"--data-dir " + dataDir() + " --script " + (dir_ / "missing.jsonl").string(),
                  "cannot read the script"},
             Case{"--data-dir " + dataDir() + " --script " +
                      file("bad.jsonl", "{\"t\": 1}\nnot json\n"),
                  "bad.jsonl:1: unknown event"},
             Case{"--data-dir " + dataDir() + " --script " +
                      file("bad2.jsonl", "{\"t\": 1, \"key\": \"space\"}\n[1]\n"),
                  "bad2.jsonl:2: not a JSON object"},
         }) {
        const Outcome outcome = runStarmane("--headless --frames 5 " + c.flags);
        EXPECT_EQ(outcome.exitCode, 1) << c.flags << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find(c.says), std::string::npos) << outcome.output;
    }
}

TEST_F(RunnerTest, BrokenContentStopsTheStartWithTheFileNamed) {
    struct Case {
        std::string file;
        std::string text;
        std::string says;
    };
    for (const Case& c : {
             Case{"story/episodes.json", "{ \"EpisodeData\": [] }",
                  "episodes.json: \"EpisodeData\" must list exactly 4"},
             // A number no double holds is a parse error, not an abort.
             Case{"ui/EnergyWidget.json", "{\n  \"MaxHealthBitsAllowedPerCount\": 1e999\n}",
                  "EnergyWidget.json:2: not valid JSON (number overflow parsing '1e999')"},
         }) {
        // Each case gets a fresh copy of the content; otherwise the file broken by the first case
        // would still be there in the second.
        fs::remove_all(dir_ / "content");
        fs::copy(starmane::content::contentDir(), dir_ / "content", fs::copy_options::recursive);
        // Overwrites the one file in the copy, so everything else the game loads is sound and the
        // error can come from this file alone.
        file("content/" + c.file, c.text);
        // The variable points the game at the copy, and the real content stays untouched.
        const Outcome run = runStarmane("--headless --frames 3 --data-dir " + dataDir(),
                                        "STARMANE_CONTENT_DIR=" + (dir_ / "content").string());
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
}

TEST_F(RunnerTest, ScriptedKeysReachTheGameAndTheStoreAndTheReport) {
    const std::string script =
        file("jumps.jsonl", "{\"t\": 0.5, \"key\": \"space\"}\n{\"t\": 1.0, \"key\": \"space\"}\n");
    const std::string report = (dir_ / "report.json").string();
    const Outcome run = runStarmane("--headless --scene Demo --seconds 2 --seed 7 --script " +
                                    script + " --report " + report + " --data-dir " + dataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const auto json = nlohmann::json::parse(std::ifstream(report));
    // Two seconds at 60 frames a second.
    EXPECT_EQ(json["frames"], 120);
    EXPECT_NEAR(json["game_seconds"].get<double>(), 2.0, 1e-6);
    EXPECT_EQ(json["scene"], "Demo");
    EXPECT_TRUE(json["errors"].is_array() && json["errors"].empty());
    EXPECT_GT(json["wall_seconds"].get<double>(), 0.0);
    EXPECT_GT(json["frames_per_wall_second"].get<double>(), 0.0);

    // A second process reads the store, so the jumps must have reached the disk and not just the
    // memory of the first run.
    const Outcome dump = runStarmane("--dump-store --data-dir " + dataDir());
    ASSERT_EQ(dump.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(dump.output)["DemoJumps"], 2);
}

TEST_F(RunnerTest, EpisodeAndActFlagsChooseTheActThatPlays) {
    const Outcome run = runStarmane(
        "--headless --frames 30 --scene GamePlay --episode 2 --act 3 "
        "--data-dir " +
        dataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Outcome dump = runStarmane("--dump-store --data-dir " + dataDir());
    const auto store = nlohmann::json::parse(dump.output);
    // The run's flags are found in the store afterwards, read by a separate process.
    EXPECT_EQ(store["EPISODE"], 2);
    EXPECT_EQ(store["CurrentActivity"], 3);
}

// --side-activity boots as usual and plays the choice in "GamePlay" (without the bot the bath is
// still on when the run stops). An unknown name is a bad flag.
TEST_F(RunnerTest, TheSideActivityFlagPlaysItsChoiceAndTheReportListsIt) {
    const std::string report = (dir_ / "report.json").string();
    const Outcome run = runStarmane(
        "--headless --seconds 20 --side-activity Watering_BathLevel "
        "--report " +
        report + " --data-dir " + dataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto json = nlohmann::json::parse(std::ifstream(report));
    EXPECT_EQ(json["scene"], "GamePlay");
    EXPECT_TRUE(json["errors"].empty()) << json["errors"];
    // The list holds the one activity chosen, and it has not ended when the 20 seconds are over.
    EXPECT_EQ(json["side_activities"],
              nlohmann::json::parse(R"([{"activity": "Watering_BathLevel", "ended": false}])"));
    const Outcome bad = runStarmane("--side-activity Swim --data-dir " + dataDir());
    EXPECT_EQ(bad.exitCode, 2) << bad.output;
    EXPECT_NE(bad.output.find("\"Swim\" is no side activity"), std::string::npos) << bad.output;
}

TEST_F(RunnerTest, AScriptedWalkWinsAWalkActAndTheNextOneLoads) {
    // The act opens with its cut scene (skipped once its button shows after the first story
    // line), then its objective is typed and Play starts it.
    const auto [episode, act] = starmane::testing::kWalkAct;
    const std::string number = std::to_string(episode);
    // The times follow the act's opening: the cut scene is skipped at 3.2 s, Play is tapped at 9.5
    // s, and the key is held from 10 s to 16 s to walk. If the opening gets longer or shorter,
    // these have to move with it.
    const std::string walk =
        file("walk.jsonl", "{\"t\": 3.2, \"tap\": \"EpisodeManager/Episode" + number +
                               "(Clone)/CutSceneMaker/SkipButton\"}\n"
                               "{\"t\": 9.5, \"tap\": \"ObjectivePanel(Clone)/Panel/PlayButton\"}\n"
                               "{\"t\": 10.0, \"key\": \"w\", \"down\": true}\n"
                               "{\"t\": 16.0, \"key\": \"w\", \"down\": false}\n");
    const std::string report = (dir_ / "report.json").string();
    const Outcome run = runStarmane("--headless " + std::string(starmane::testing::kWalkFlag) +
                                    " --scene GamePlay --episode " + number + " --act " +
                                    std::to_string(act) + " --seconds 20 --script " + walk +
                                    " --report " + report + " --data-dir " + dataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto json = nlohmann::json::parse(std::ifstream(report));
    EXPECT_EQ(json["scene"], "GamePlay");
    // A tap that could not be made is listed among the errors, so an empty list shows that both
    // buttons were there at their times.
    EXPECT_TRUE(json["errors"].empty()) << json["errors"].dump();
    const auto store =
        nlohmann::json::parse(runStarmane("--dump-store --data-dir " + dataDir()).output);
    // The win moves the current act on by one and opens the lock up to the same act.
    EXPECT_EQ(store["CurrentActivity"], act + 1);
    EXPECT_EQ(store["ACTLOCKS" + number], act + 1);

    // The act's story in the analytics file, in order, with its level number.
    constexpr int kEpisodeBase[] = {0, 20, 10, 30};
    // An episode's base plus the act counted from 1: episode 1, act 3 gives 20 + 3 + 1 = 24, and
    // episode 2, act 0 gives 10 + 0 + 1 = 11. The bases do not rise with the episode number.
    const std::string level = std::to_string(kEpisodeBase[episode] + act + 1);
    std::vector<std::string> events;
    std::ifstream analytics(fs::path(dataDir()) / "analytics-engine.jsonl");
    for (std::string line; std::getline(analytics, line);) {
        const auto event = nlohmann::json::parse(line);
        // An event without a level gets an empty text in its place instead of ending the test with
        // an exception.
        events.push_back(event["event"].get<std::string>() + " " +
                         event["parameters"].value("level_index", ""));
    }
    // Without four events the range below would run past the end of the vector.
    ASSERT_GE(events.size(), 4u);
    // Just the first four are compared, since the next act loads in the same run and may add
    // events of its own.
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 4),
              (std::vector<std::string>{"cutscene_start " + level, "cutscene_complete " + level,
                                        "level_start " + level, "level_complete " + level}));
}

// The daily-reward calendar across launches at given dates: day 1 on a fresh install, day 2
// the next day, and day 1 again once a day was missed; each claimed by a tap.
TEST_F(RunnerTest, TheCalendarPaysDayByDayAtTheDatesGiven) {
    const std::string claim =
        file("claim.jsonl",
             "{\"t\": 1.0, \"tap\": \"DailyRewardMenu(Clone)/Panel/ClaimButton\"}\n"
             "{\"t\": 2.0, \"quit\": true}\n");
    struct Launch {
        const char* now;
        int day;
        int gems;
    };
    // The third launch comes three days after the second, so days were missed and the count starts
    // again at 1. Day 1 then adds 50 gems, from 55 to 105, while day 2 leaves the gems as they
    // are.
    const Launch launches[] = {
        {"2027-01-10T09:00:00", 1, 55},
        {"2027-01-11T09:30:00", 2, 55},
        {"2027-01-14T10:00:00", 1, 105},
    };
    // The launches share one data dir, so each goes on from what the one before it saved; their
    // order matters.
    for (const Launch& launch : launches) {
        const std::string report = (dir_ / "report.json").string();
        const Outcome run =
            runStarmane("--headless --scene MainMenu --now " + std::string(launch.now) +
                        " --script " + claim + " --report " + report + " --data-dir " + dataDir());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto json = nlohmann::json::parse(std::ifstream(report));
        EXPECT_TRUE(json["errors"].empty()) << launch.now << ": " << json["errors"].dump();
        const auto store =
            nlohmann::json::parse(runStarmane("--dump-store --data-dir " + dataDir()).output);
        EXPECT_EQ(store["LastReward"], launch.day) << launch.now;
        EXPECT_EQ(store["GEMS_KEY"], launch.gems) << launch.now;
    }
}

// From a launch with gems saved: every item panel opened, wings bought, a horn unlocked with two
// test videos, the act started; the store keeps both, worn.
TEST_F(RunnerTest, AScriptDressesTheUnicornInTheCharacterSelection) {
    {
        // The store lives in a block of its own, so it is closed again before the game opens the
        // same file.
        auto opened = platform::openFileStore(fs::path(dataDir()) / "progress.db");
        ASSERT_TRUE(opened.store) << opened.error;
        opened.store->setInt("GEMS_KEY", 1000);
        ASSERT_TRUE(opened.store->save());
    }
    // The main menu is up, past the launch scenes, the interstitial that greets it and the
    // calendar (closed unclaimed).
    constexpr double menu = 26.0;
    std::string lines;
    // Adds one script line, with the time counted from when the menu is up: at(1.5, ...) is played
    // at 27.5 s. A later menu needs a change to `menu` alone.
    const auto at = [&lines](double t, const std::string& what, const std::string& target) {
        lines +=
            "{\"t\": " + std::to_string(menu + t) + ", \"" + what + "\": \"" + target + "\"}\n";
    };
    const auto tap = [&at](double t, const std::string& path) {
        at(t, "tap", "CharacterSelection(Clone)/Panel/" + path);
    };
    at(-0.5, "tap", "DailyRewardMenu(Clone)/Panel/CloseButton");
    at(0, "tapText", "Play");
    at(1.5, "tapText", "Green Meadows");
    at(3, "tapText", "The Old Oak");
    // Opens the five panels in turn, half a second apart, from 4.5 to 6.5.
    for (int kind = 1; kind <= 5; ++kind) tap(4 + 0.5 * kind, "Tabs/Tab" + std::to_string(kind));
    tap(7, "Tabs/Tab1");
    // The item is tapped first and its Buy button half a second later.
    tap(7.5, "WingsPanel/bar/Viewport/Content/Row0/Item1");
    tap(8, "WingsPanel/Buy1");
    tap(9, "Tabs/Tab3");
    tap(9.5, "HornsPanel/bar/Viewport/Content/Row1/Item3");
    tap(10, "HornsPanel/Buy3");
    // The second video starts 7 s after the first, and the act 7 s after that, so each has time to
    // play to its end.
    tap(17, "HornsPanel/Buy3");
    tap(24, "StartLevelreal");
    const std::string report = (dir_ / "report.json").string();
    // The run lasts 56 s and the last tap comes at 50 s, which leaves 6 s for the act to load.
    const Outcome run = runStarmane("--headless --seconds " + std::to_string(menu + 30) +
                                    " --script " + file("dress.jsonl", lines) + " --report " +
                                    report + " --data-dir " + dataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto json = nlohmann::json::parse(std::ifstream(report));
    EXPECT_TRUE(json["errors"].empty()) << json["errors"].dump();
    EXPECT_EQ(json["scene"], "GamePlay");
    const auto store =
        nlohmann::json::parse(runStarmane("--dump-store --data-dir " + dataDir()).output);
    // The price of the wings is the whole difference: the horn was paid for with videos and took
    // no gems.
    EXPECT_EQ(store["GEMS_KEY"], 1000 - starmane::content::customization::gemPrice(
                                            starmane::CharaterCustomization::Items::Wings));
    EXPECT_EQ(store["Char_CustomizationWings1"], 1);
    EXPECT_EQ(store["Item_Wings"], 1);
    // The horn's entry counts the two videos, while the wings bought with gems are checked by
    // their own owned entry above.
    EXPECT_EQ(store["Horns3"], 2);
    EXPECT_EQ(store["Char_CustomizationHorns3"], 1);
    EXPECT_EQ(store["Item_Horns"], 3);
    // The hair panel was opened like the others but nothing was chosen in it, so its item stays 0.
    EXPECT_EQ(store["Item_Hair"], 0);
}

TEST_F(RunnerTest, TheStressSceneReportsTimingsAndMemory) {
    const std::string report = (dir_ / "report.json").string();
    const Outcome run = runStarmane(
        "--headless --scene Stress --stress-components 200 --stress-bodies 30 --frames 40 "
        "--report " +
        report + " --data-dir " + dataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto json = nlohmann::json::parse(std::ifstream(report));
    EXPECT_EQ(json["scene"], "Stress");
    EXPECT_GT(json["peak_rss_mb"].get<double>(), 1.0);
    EXPECT_GT(json["startup_ms"].get<double>(), 0.0);
    for (const char* phase : {"components", "physics", "sequences", "ui"}) {
        ASSERT_TRUE(json["frame_ms"].contains(phase)) << phase;
        const auto& times = json["frame_ms"][phase];
        // The slowest frames cannot be quicker than the middle one, so this holds on a fast or a
        // slow machine, where a fixed limit in milliseconds would not.
        EXPECT_GE(times["p99"].get<double>(), times["median"].get<double>()) << phase;
    }
    ASSERT_TRUE(json["scene_loads"].contains("Stress"));
    EXPECT_EQ(json["scene_loads"]["Stress"]["loads"], 1);
    EXPECT_GT(json["scene_loads"]["Stress"]["first_ms"].get<double>(), 0.0);
    // The run is otherwise a valid one, so the exit code 2 comes from the value of the flag.
    for (const std::string flags : {"--stress-components -1", "--stress-bodies many"}) {
        EXPECT_EQ(
            runStarmane("--headless --frames 1 " + flags + " --data-dir " + dataDir()).exitCode, 2)
            << flags;
    }
}

TEST_F(RunnerTest, ACorruptStoreIsSetAsideAndTheGameStarts) {
    fs::create_directories(dataDir());
    // The folder is made by the test here, so that the damaged file is in place before the first
    // start.
    std::ofstream(fs::path(dataDir()) / "progress.db") << "certainly not a database";
    const Outcome run = runStarmane("--headless --frames 3 --data-dir " + dataDir());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    bool setAside = false;
    for (const auto& entry : fs::directory_iterator(dataDir())) {
        // rfind with position 0 looks at the very start of the name, so this asks whether the name
        // begins with the prefix, whatever follows it.
        setAside |= entry.path().filename().string().rfind("progress.db.corrupt-", 0) == 0;
    }
    EXPECT_TRUE(setAside);
}

// The second game on a data dir would overwrite the first one's progress when it saves.
TEST_F(RunnerTest, ASecondGameOnADataDirIsRefusedAndAKilledOneFreesIt) {
    // Long enough for the first game to be still running while the second one starts.
    const pid_t first = startStarmane("--headless --seconds 100000 --data-dir " + dataDir());
    ASSERT_GT(first, 0);
    // The log is opened once the data dir is held.
    for (int i = 0; i < 500 && !fs::exists(fs::path(dataDir()) / "starmane.log"); ++i) {
        // At most 500 waits of 10 ms, five seconds. Starting the second game before the first
        // holds the dir would let the wrong one be refused.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const Outcome second = runStarmane("--headless --frames 3 --data-dir " + dataDir());
    EXPECT_EQ(second.exitCode, 1) << second.output;
    EXPECT_NE(
        second.output.find("the data dir " + dataDir() + " is in use by another running game"),
        std::string::npos)
        << second.output;
    // Reading the store needs no lock.
    EXPECT_EQ(runStarmane("--dump-store --data-dir " + dataDir()).exitCode, 0);

    // SIGKILL leaves the first game no chance to tidy up, so its hold on the data dir has to end
    // with the process itself.
    kill(first, SIGKILL);
    int status = 0;
    // Returns once the process is gone; without the wait the next start could still find the dir
    // held. It also clears the dead child from the process table.
    waitpid(first, &status, 0);
    const Outcome after = runStarmane("--headless --frames 3 --data-dir " + dataDir());
    EXPECT_EQ(after.exitCode, 0) << after.output;
}

TEST_F(RunnerTest, DumpingTheStoreChangesNothingInTheDataDir) {
    ASSERT_EQ(runStarmane("--headless --frames 3 --data-dir " + dataDir()).exitCode, 0);
    // Taken after a normal run, so there is a real store, and the comparison would also show a new
    // log or side file made by the dump.
    const auto healthy = folderContents(dataDir());
    const Outcome dump = runStarmane("--dump-store --data-dir " + dataDir());
    EXPECT_EQ(dump.exitCode, 0) << dump.output;
    EXPECT_EQ(folderContents(dataDir()), healthy);

    std::ofstream(fs::path(dataDir()) / "progress.db", std::ios::trunc) << "not a database at all";
    const auto damaged = folderContents(dataDir());
    const Outcome refused = runStarmane("--dump-store --data-dir " + dataDir());
    EXPECT_EQ(refused.exitCode, 1) << refused.output;
    EXPECT_NE(refused.output.find("progress.db\" is damaged"), std::string::npos) << refused.output;
    // An empty object is what a dir with nothing stored prints, as checked below, so a damaged
    // store must not look like one.
    EXPECT_EQ(refused.output.find("{}"), std::string::npos) << refused.output;
    EXPECT_EQ(folderContents(dataDir()), damaged);

    // No data dir yet: nothing stored, and nothing made.
    const std::string none = (dir_ / "none").string();
    const Outcome empty = runStarmane("--dump-store --data-dir " + none);
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(empty.output), nlohmann::json::object());
    // Reading from a dir that does not exist must not create it.
    EXPECT_FALSE(fs::exists(none));
}

TEST_F(RunnerTest, TheDataDirIsItsPlayersAloneWhateverTheUmask) {
    // Into an act, so the navmesh cache is written too.
    const Outcome run = runStarmane(
        "--headless --frames 30 --scene GamePlay --data-dir " + dataDir(), "umask 000;");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The folder is 0700; below, folders are 0700 too and files 0600.
    EXPECT_EQ(fs::status(dataDir()).permissions(), fs::perms::owner_all);
    for (const auto& entry : fs::recursive_directory_iterator(dataDir())) {
        EXPECT_EQ(entry.status().permissions(),
                  entry.is_directory() ? fs::perms::owner_all
                                       : fs::perms::owner_read | fs::perms::owner_write)
            << entry.path();
    }
}

// A small disk of its own, in a mount namespace of the test's.
TEST_F(RunnerTest, AFullDiskAtStartIsNamedWithTheDataDir) {
    // Tries out whether a user and mount namespace can be had, since some kernels and containers
    // refuse it. The test is then skipped instead of failing for a reason outside the game.
    if (runCommand("unshare -rm true 2>&1").exitCode != 0) {
        GTEST_SKIP() << "no mount namespace can be made here for a small disk";
    }
    const fs::path disk = dir_ / "disk";
    // The mount point has to exist before the command below mounts the small disk on it.
    fs::create_directories(disk);
    const std::string data = (disk / "data").string();
    // The disk of 16 KiB exists only inside the namespace and goes when the command ends, so
    // nothing has to be unmounted. If the mount fails, the && keeps the game from starting, and
    // the texts looked for below are missing.
    const Outcome run =
        runCommand("unshare -rm sh -c 'mount -t tmpfs -o size=16k tmpfs " + disk.string() + " && " +
                   STARMANE_BINARY + " --headless --frames 3 --data-dir " + data + "' 2>&1");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(data), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("the disk is full"), std::string::npos) << run.output;
}

// The timed rewards scripted as a player plays them on two days, the calendar set by --now: the
// first day takes the gift, spins the wheel and visits the stable; the next day the gift and
// the boost are ready again, and an hour later the gift is not.
TEST_F(RunnerTest, NowPlaysTheTimedRewardsOnTheDayItNames) {
    const std::string closeCalendar =
        "{\"t\": 1.0, \"tap\": \"DailyRewardMenu(Clone)/Panel/CloseButton\"}\n";
    const std::string gift = "{\"t\": 1.5, \"tap\": \"MainMenu(Clone)/Menu/DailyGiftButton\"}\n";
    const std::string wheel = "SpinWheel(Clone)/Panel/";
    // The wheel is spun at 2.5 s and its prize claimed at 12.0 s, which leaves the spin 9.5 s to
    // come to rest. The boost is tapped last, at 13.0 s.
    const std::string firstDay =
        closeCalendar + gift + "{\"t\": 2.0, \"tap\": \"MainMenu(Clone)/Menu/SpinWheelButton\"}\n" +
        "{\"t\": 2.5, \"tap\": \"" + wheel + "SpinButton\"}\n" + "{\"t\": 12.0, \"tap\": \"" +
        wheel + "DialogueBox/Card/ClaimButton\"}\n" + "{\"t\": 12.5, \"tap\": \"" + wheel +
        "BackButton\"}\n" + "{\"t\": 13.0, \"tap\": \"MainMenu(Clone)/Menu/BoostButton\"}\n";
    // Plays one launch and returns the report's errors with the store as it is afterwards. The
    // launches share the data dir, so they must be called in the order of their dates.
    const auto play = [this](const std::string& now, const std::string& name,
                             const std::string& script, int seconds) {
        const std::string report = (dir_ / (name + ".json")).string();
        const Outcome run =
            runStarmane("--headless --scene MainMenu --now " + now + " --seconds " +
                        std::to_string(seconds) + " --script " + file(name + ".jsonl", script) +
                        " --report " + report + " --data-dir " + dataDir());
        // An EXPECT, because the fatal ASSERT can be used only in functions that return nothing,
        // and this one returns a pair.
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const auto errors = nlohmann::json::parse(std::ifstream(report))["errors"];
        const Outcome dump = runStarmane("--dump-store --data-dir " + dataDir());
        return std::make_pair(errors, nlohmann::json::parse(dump.output));
    };

    const auto [firstErrors, first] = play("2026-12-23T09:00:00", "first", firstDay, 16);
    EXPECT_TRUE(firstErrors.empty()) << firstErrors;
    EXPECT_EQ(first["S_PlayingDay"], 1);
    // The clock started at 09:00:00 and the gift was tapped at 1.5 s; the fraction is cut off,
    // which gives 09:00:01. In the same way the boost at 13.0 s gives 09:00:13.
    EXPECT_EQ(first["PlayDate"], "12/23/2026 09:00:01");
    EXPECT_EQ(first["Stable_PlayDate"], "12/23/2026 09:00:13");
    EXPECT_TRUE(first.contains("PlayTime")) << "the wheel was spun";

    const std::string boost = "{\"t\": 2.0, \"tap\": \"MainMenu(Clone)/Menu/BoostButton\"}\n";
    // The start at 09:00:30 puts both taps more than 24 hours after those of the day before, at
    // 09:00:01 and 09:00:13.
    const auto [nextErrors, next] =
        play("2026-12-24T09:00:30", "next", closeCalendar + gift + boost, 4);
    EXPECT_TRUE(nextErrors.empty()) << nextErrors;
    EXPECT_EQ(next["S_PlayingDay"], 2);
    // The first ten characters are the date; the time of day is left out of the check.
    EXPECT_EQ(next["Stable_PlayDate"].get<std::string>().substr(0, 10), "12/24/2026");

    const auto [laterErrors, later] = play("2026-12-24T10:00:00", "later", closeCalendar + gift, 3);
    // The gift is not ready, so its tap is reported. That it is the one error shows that closing
    // the calendar still worked.
    ASSERT_EQ(laterErrors.size(), 1u) << laterErrors;
    EXPECT_NE(laterErrors[0].get<std::string>().find("not interactable"), std::string::npos);
    EXPECT_EQ(later["S_PlayingDay"], 2);
}

// A log and analytics files grown to their size move aside when the next run writes; the newest
// lines are in the files of the names the game always writes.
TEST_F(RunnerTest, FullLogAndAnalyticsFilesMoveAsideForTheNewestLines) {
    fs::create_directories(dataDir());
    // 99 characters and the line break make 100 bytes a line.
    const std::string oldLine(99, 'o');
    for (const char* name : {"starmane.log", "analytics-engine.jsonl"}) {
        std::ofstream old(fs::path(dataDir()) / name);
        // 1048576 / 100 gives 10485 whole lines, or 1048500 bytes, 76 short of 1 MiB, so the files
        // are all but full when the game begins to write.
        for (int i = 0; i < 1024 * 1024 / 100; ++i) old << oldLine << '\n';
    }
    // Long enough for the first analytics events.
    const Outcome run = runStarmane("--headless --seconds 8 --data-dir " + dataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const auto& [current, older, newest] :
         {std::tuple{"starmane.log", "starmane.1.log", "scene \"AdBoot\" loaded"},
          std::tuple{"analytics-engine.jsonl", "analytics-engine.1.jsonl",
                     "\"service\":\"engine\""}}) {
        const auto text = folderContents(dataDir());
        ASSERT_TRUE(text.contains(older)) << older;
        // The old lines must stand at the very start of the file set aside, so it was moved whole
        // and not written anew.
        EXPECT_EQ(text.at(older).rfind(oldLine, 0), 0u) << older;
        // No old line may be left in the current file, while the next check finds a line that this
        // run wrote there.
        EXPECT_EQ(text.at(current).find(oldLine), std::string::npos) << current;
        EXPECT_NE(text.at(current).find(newest), std::string::npos) << current;
    }
}

}  // namespace
