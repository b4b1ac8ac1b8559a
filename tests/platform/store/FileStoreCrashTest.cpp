#include "platform/store/FileStore.h"

#include "tests/platform/store/StoreFiles.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

// Kills a process that is busy saving, at random moments, and checks that the store it leaves
// always opens and holds exactly some completed save: never a part of one.
namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 12;
constexpr int kSlots = 20;
constexpr int kLongestWaitMs = 20;

std::string numberedKey(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

// Save n sets "counter" and "k<n>" to n and rewrites every slot with n. After each completed
// save the child reports n through the pipe. Runs in the forked child: no test macros.
[[noreturn]] void saveUntilKilled(const fs::path& file, int reportFd) {
    auto store = openFileStore(file).store;
    if (!store) _exit(2);
    for (int n = store->getInt("counter") + 1;; ++n) {
        store->setInt("counter", n);
        store->setInt(numberedKey("k", n), n);
        for (int slot = 0; slot < kSlots; ++slot) store->setInt(numberedKey("slot", slot), n);
        if (!store->save()) _exit(3);
        if (write(reportFd, &n, sizeof n) != sizeof n) _exit(4);
    }
}

// The last save the child finished, or `fallback` when it finished none.
int lastReported(int readFd, int fallback) {
    int n = 0;
    int last = fallback;
    while (read(readFd, &n, sizeof n) == sizeof n) last = n;
    return last;
}

int killWhileSaving(const fs::path& file, std::chrono::milliseconds wait, int fallback) {
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "no pipe";
        return fallback;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        saveUntilKilled(file, fds[1]);
    }
    close(fds[1]);
    std::this_thread::sleep_for(wait);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
    const int last = lastReported(fds[0], fallback);
    close(fds[0]);
    return last;
}

// Checks the store holds one whole save, n, that is the last one reported or the one after.
int expectWholeSave(const fs::path& file, int reported) {
    const auto store = starmane_test::openStore(file);
    if (!store) return reported;
    const int counter = store->getInt("counter");
    EXPECT_TRUE(counter == reported || counter == reported + 1)
        << "counter " << counter << " after save " << reported << " was reported";
    for (int n = 1; n <= counter; ++n) {
        EXPECT_EQ(store->getInt(numberedKey("k", n), -1), n) << "k" << n;
    }
    EXPECT_FALSE(store->hasKey(numberedKey("k", counter + 1)));
    for (int slot = 0; slot < kSlots; ++slot) {
        EXPECT_EQ(store->getInt(numberedKey("slot", slot), 0), counter) << "slot" << slot;
    }
    return counter;
}

TEST(FileStoreCrashTest, KilledWhileSavingLeavesTheLastWholeSave) {
    const starmane_test::TempDir dir;
    const auto file = dir / "progress.db";
    const auto seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> waitMs(0, kLongestWaitMs);

    int counter = 0;
    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        const int reported =
            killWhileSaving(file, std::chrono::milliseconds(waitMs(random)), counter);
        counter = expectWholeSave(file, reported);
    }
    EXPECT_GT(counter, 0) << "no save ever completed";
}

}  // namespace
}  // namespace platform
