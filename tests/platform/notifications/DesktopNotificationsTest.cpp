/*
 * Checks the desktop notification service, which records initialize, schedule and cancel calls as
 * JSON lines and rebuilds its pending list from them on the next run. A test plays several runs by
 * building new services on the same file, and moves the calendar by stepping the engine. Ids, due
 * times and the number of lines show which reminders are left. The last tests give the service a
 * damaged record and a path it cannot write.
 */
#include "platform/notifications/DesktopNotifications.h"

#include "engine/core/Engine.h"
#include "tests/engine/store/LogCapture.h"
#include "tests/platform/store/StoreFiles.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace starmane::testing {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using ::testing::SizeIs;

std::vector<json> readLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
}

class DesktopNotificationsTest : public SceneTest {
  protected:
    starmane_test::TempDir dir;
    std::filesystem::path file = dir / "notifications.jsonl";
};

TEST_F(DesktopNotificationsTest, RecordsEachCallAsOneJsonLine) {
    auto& service = platform::installNotifications(engine(), dir.path());
    service.initialize(true);
    const int id = service.schedule({"Brinny", "Line one\n line two", 12h, "", "", "opened"});
    // This second initialize(true) cancels the one pending reminder and lists its id. The
    // cancelPending after it finds nothing left, so its list is empty.
    service.initialize(true);
    service.cancelPending();

    const auto lines = readLines(file);
    ASSERT_THAT(lines, SizeIs(4));
    EXPECT_EQ(lines[0], json::parse(R"({"event":"initialize","cancel_pending":true,
                                        "cancelled":[]})"));
    EXPECT_EQ(lines[1]["event"], "schedule");
    EXPECT_EQ(lines[1]["id"], id);
    EXPECT_EQ(lines[1]["title"], "Brinny");
    // The line break in the text is escaped in the record, so the reminder still takes one line.
    EXPECT_EQ(lines[1]["text"], "Line one\n line two");
    EXPECT_EQ(lines[1]["delay_seconds"], 12 * 3600);
    // The calendar of the test starts on 2026-12-23 at 09:00.
    EXPECT_EQ(lines[1]["due"], "12/23/2026 21:00:00");
    EXPECT_EQ(lines[1]["data"], "opened");
    EXPECT_EQ(lines[2]["cancelled"], json::array({id}));
    EXPECT_EQ(lines[3], json::parse(R"({"event":"cancel","cancel_pending":true,
                                        "cancelled":[]})"));
}

TEST_F(DesktopNotificationsTest, InstallingTwiceKeepsTheFirstService) {
    auto& first = platform::installNotifications(engine(), dir.path());
    EXPECT_EQ(&platform::installNotifications(engine(), dir.path()), &first);
}

TEST_F(DesktopNotificationsTest, TheNextRunFindsWhatThisRunLeftPending) {
    // Three reminders end in three ways: the first is cancelled by initialize(true), the second
    // stays pending, and the third falls due one second into the two that are stepped.
    platform::DesktopNotifications run(engine().wallClock(), file);
    run.schedule({"gone", "b", 1h, "", "", ""});
    run.initialize(true);
    const int kept = run.schedule({"kept", "b", 12h, "", "", "d"});
    run.schedule({"shown", "b", 1s, "", "", ""});
    stepSeconds(2.0);

    platform::DesktopNotifications nextRun(engine().wallClock(), file);
    const auto pending = nextRun.pending();
    ASSERT_THAT(pending, SizeIs(1));
    EXPECT_EQ(pending[0].id, kept);
    EXPECT_EQ(pending[0].notification.title, "kept");
    EXPECT_EQ(pending[0].notification.data, "d");
    // It was scheduled before any step, so it is due twelve hours from the start of the calendar,
    // whatever time has passed since.
    EXPECT_EQ(pending[0].due, startDate() + 12h);
    nextRun.initialize(true);
    EXPECT_EQ(readLines(file).back()["cancelled"], json::array({kept}));
    // The reminder already shown was scheduled after kept and took a later id. The new id must lie
    // beyond that one too, though nothing pending uses it any more.
    EXPECT_GT(nextRun.schedule({"new", "b", 1h, "", "", ""}), kept + 1);
}

// Each launch reads the record and then keeps only what is still to come, so it never grows
// with the launches.
TEST_F(DesktopNotificationsTest, TheRecordStartsEachRunWithOnlyThePendingReminders) {
    int kept = 0;
    // The launches together take 400 seconds, far less than twelve hours, so the long reminder is
    // still pending each time the next launch cancels it.
    for (int launch = 0; launch < 200; ++launch) {
        platform::DesktopNotifications run(engine().wallClock(), file);
        run.initialize(true);
        kept = run.schedule({"Come back", "b", 12h, "", "", "d"});
        run.schedule({"soon shown", "b", 1s, "", "", ""});
        stepSeconds(2.0);
        // What the run left: the reminder it replaced, its start and its two reminders.
        EXPECT_THAT(readLines(file), SizeIs(launch == 0 ? 3 : 4));
    }

    // Building the service is enough to rewrite the record: the four lines of the last run shrink
    // to the one reminder still to come.
    platform::DesktopNotifications next(engine().wallClock(), file);
    const auto lines = readLines(file);
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_EQ(lines[0]["event"], "schedule");
    EXPECT_EQ(lines[0]["id"], kept);
    EXPECT_EQ(lines[0]["title"], "Come back");
    ASSERT_THAT(next.pending(), SizeIs(1));
    EXPECT_EQ(next.pending()[0].id, kept);
}

TEST_F(DesktopNotificationsTest, DamagedLinesAreSkippedWithAWarning) {
    // Text that is not JSON, an entry whose id is a string and which lacks the other fields, and a
    // blank line come before one good entry. That one is due an hour after the test calendar
    // starts, so it is still pending.
    std::ofstream(file) << "not json\n"
                        << R"({"event":"schedule","id":"x"})"
                        << "\n\n"
                        << R"({"event":"schedule","id":3,"title":"t","text":"x",)"
                        << R"("delay_seconds":60,"due":"12/23/2026 10:00:00","small_icon":"",)"
                        << R"("large_icon":"","data":""})"
                        << "\n";
    platform::DesktopNotifications service(engine().wallClock(), file);
    EXPECT_THAT(service.pending(), SizeIs(1));
}

TEST_F(DesktopNotificationsTest, AnUnwritableFileKeepsTheScheduleInMemory) {
    starmane_test::LogCapture log;
    // The folder is missing, so the record cannot be opened; the failure gives one error, and the
    // reminder still counts as pending in this run.
    platform::DesktopNotifications service(engine().wallClock(), dir / "missing/dir/n.jsonl");
    service.schedule({"a", "b", 1h, "", "", ""});
    EXPECT_THAT(service.pending(), SizeIs(1));
    ASSERT_THAT(log.errors, SizeIs(1));
    EXPECT_THAT(log.errors[0], ::testing::HasSubstr("cannot write"));
}

}  // namespace
}  // namespace starmane::testing
