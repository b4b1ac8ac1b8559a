/*
 * Checks the analytics services that write events as JSON lines. The tests log through the app and
 * engine services, or straight through JsonLinesFile, into a temporary folder, then read the files
 * back and parse them. A scripted calendar supplies the timestamps, so a whole line can be
 * compared as text. Later tests cover a second run, text that is not UTF-8, a folder that does not
 * exist yet and files that reach their size limit.
 */
#include "platform/analytics/JsonLinesAnalytics.h"

#include "engine/core/Clock.h"
#include "tests/engine/analytics/WarningCapture.h"
#include "tests/platform/store/StoreFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// Json::parse throws on a broken or blank line, so a half-written record fails the test that reads
// it. A file that does not open gives an empty list.
std::vector<Json> readLines(const std::filesystem::path& file) {
    std::vector<Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    return lines;
}

class JsonLinesAnalyticsTest : public ::testing::Test {
  protected:
    JsonLinesAnalyticsTest()
        : calendar(std::chrono::sys_days{std::chrono::year{2026} / 12 / 23}, frameClock) {}

    // The calendar is built from this clock and moves with it, so the clock must be declared
    // first.
    engine::VirtualClock frameClock;
    engine::ScriptedWallClock calendar;
    starmane_test::TempDir dir;
};

TEST_F(JsonLinesAnalyticsTest, EachEventIsOneLineWithTimeServiceEventAndParameters) {
    JsonLinesAppAnalytics app(dir / "app.jsonl", calendar);
    JsonLinesEngineAnalytics engineService(dir / "engine.jsonl", calendar);
    app.logEvent("Levels", {{"Level_Started", "1"}});
    frameClock.advance(1.5);
    app.logEvent("paid_ad_impressions", {{"valueMicros", "5"}, {"currency", "USD"}});
    engineService.customEvent("level_start", {{"level_index", "1"}, {"b", "2"}});

    const auto appLines = readLines(dir / "app.jsonl");
    ASSERT_EQ(appLines.size(), 2u);
    EXPECT_EQ(appLines[0].dump(), R"({"time":"2026-12-23T00:00:00.0000000+00:00","service":"app",)"
                                  R"("event":"Levels","parameters":{"Level_Started":"1"}})");
    EXPECT_EQ(appLines[1]["time"], "2026-12-23T00:00:01.5000000+00:00");
    EXPECT_EQ(appLines[1]["parameters"].dump(), R"({"valueMicros":"5","currency":"USD"})")
        << "app parameters keep the order they were given in";

    const auto engineLines = readLines(dir / "engine.jsonl");
    ASSERT_EQ(engineLines.size(), 1u);
    EXPECT_EQ(engineLines[0]["service"], "engine");
    EXPECT_EQ(engineLines[0]["event"], "level_start");
    // The engine service writes b first although it was given second. ordered_json compares
    // objects in entry order, so this checks the order too.
    EXPECT_EQ(engineLines[0]["parameters"], (Json{{"b", "2"}, {"level_index", "1"}}));
}

TEST_F(JsonLinesAnalyticsTest, ANewRunAppendsToTheFile) {
    // Each temporary is gone at the end of its statement, so the second one starts on a file that
    // already holds a line.
    JsonLinesAppAnalytics(dir / "app.jsonl", calendar).logEvent("First", {});
    JsonLinesAppAnalytics(dir / "app.jsonl", calendar).logEvent("Second", {});
    const auto lines = readLines(dir / "app.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "First");
    EXPECT_EQ(lines[1]["event"], "Second");
    EXPECT_EQ(lines[1]["parameters"], Json::object());
}

TEST_F(JsonLinesAnalyticsTest, TextThatIsNotUtf8IsWrittenWithReplacementsNotThrown) {
    JsonLinesEngineAnalytics engineService(dir / "engine.jsonl", calendar);
    // 0xFF and 0xFE cannot occur in UTF-8, and 0xC3 needs another byte after it. By default the
    // JSON library throws when it writes such text; here the bad byte comes out as U+FFFD, which
    // is EF BF BD in UTF-8.
    EXPECT_NO_THROW(engineService.customEvent("bad\xff", {{"k\xfe", "v\xc3"}}));
    const auto lines = readLines(dir / "engine.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "bad\xEF\xBF\xBD");
}

TEST_F(JsonLinesAnalyticsTest, AFileThatCannotBeWrittenIsReportedOnceAndRetried) {
    starmane_test::WarningCapture log;
    const auto folder = dir.path() / "not-yet";
    JsonLinesAppAnalytics app(folder / "app.jsonl", calendar);
    EXPECT_NO_THROW(app.logEvent("Lost1", {}));
    EXPECT_NO_THROW(app.logEvent("Lost2", {}));
    EXPECT_EQ(log.lines.size(), 1u) << "one warning while it keeps failing";
    EXPECT_TRUE(log.mentions("app.jsonl"));

    // The same object writes as soon as the folder exists, so a failure does not shut it off. The
    // two lost events are not written later.
    std::filesystem::create_directories(folder);
    app.logEvent("Kept", {});
    const auto lines = readLines(folder / "app.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "Kept");
}

// Two old files kept: the current file and its two older ones hold the newest lines, in order,
// each file within its size.
TEST_F(JsonLinesAnalyticsTest, AFullFileMovesAsideAndTheNewestLinesAreKept) {
    const std::filesystem::path file = dir / "app.jsonl";
    JsonLinesFile lines(file, "app", calendar, {400, 2});
    for (int i = 0; i < 40; ++i) lines.append("Event", {{"n", std::to_string(i)}});

    std::vector<int> kept;
    // Oldest file first, so the numbers should climb by one from file to file.
    for (const auto* name : {"app.2.jsonl", "app.1.jsonl", "app.jsonl"}) {
        ASSERT_TRUE(std::filesystem::exists(dir / name)) << name;
        EXPECT_LE(std::filesystem::file_size(dir / name), 400u) << name;
        for (const auto& line : readLines(dir / name)) {
            kept.push_back(std::stoi(line["parameters"]["n"].get<std::string>()));
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "app.3.jsonl"));
    // A line with a two-digit number takes about 101 bytes, so three fit in 400. Two full older
    // files and at least one line in the current one make seven.
    ASSERT_GT(kept.size(), 6u);
    EXPECT_EQ(kept.back(), 39);
    for (std::size_t i = 1; i < kept.size(); ++i) EXPECT_EQ(kept[i], kept[i - 1] + 1);
}

}  // namespace
}  // namespace platform
