/*
 * Checks the coroutine sequences that components start: when they resume, what stops them and
 * which clock each kind of wait follows. A sequence runs at once up to its first wait and
 * afterwards only when a frame is stepped. Each one writes lines into the journal of its
 * component, and the tests empty that journal between steps to see what ran in which interval. The
 * number of running sequences then shows that ended or stopped ones were really removed.
 */
#include "tests/support/SceneTest.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// A component whose sequences write what they did into a journal.
class Runner : public Component {
  public:
    std::vector<std::string> journal;
    // Lets a sequence refer to itself. The test can assign it only after startSequence() has
    // returned, so a sequence that uses it must wait at least once beforehand.
    SequenceHandle last;

    // Writes count numbered lines, each followed by a wait, and then an end line: a count of 2
    // gives name0, name1 and name.end. The name is taken by value so that it lives in the
    // coroutine's frame across the waits.
    Sequence ticks(std::string name, double seconds, int count) {
        for (int i = 0; i < count; ++i) {
            journal.push_back(name + std::to_string(i));
            co_await wait(seconds);
        }
        journal.push_back(name + ".end");
    }
    Sequence realTicks(double seconds) {
        journal.push_back("real.begin");
        co_await waitReal(seconds);
        journal.push_back("real.end");
    }
    Sequence inlineParent() {
        journal.push_back("parent.begin");
        // Awaiting a sequence directly runs it as part of this one; the parent goes on only when
        // the child has ended.
        co_await ticks("child", 0.1, 2);
        journal.push_back("parent.end");
    }
    Sequence stopsItself() {
        // Gives the caller time to store the handle in last before it is used below.
        co_await nextFrame();
        journal.push_back("self.before");
        // Stopping does not cut the function short here. It runs on to the next co_await and is
        // never resumed from there.
        stopSequence(last);
        journal.push_back("self.runsToItsNextWait");
        co_await nextFrame();
        journal.push_back("self.never");
    }
    Sequence stopsEverything() {
        co_await nextFrame();
        stopAllSequences();
        journal.push_back("all.stopped");
        co_await nextFrame();
        journal.push_back("all.never");
    }
    // The flag is held by reference for as long as the sequence waits, so the caller's variable
    // must outlive it.
    Sequence waitsForFlag(const bool& flag) {
        co_await waitUntil([&flag] { return flag; });
        journal.push_back("flag.seen");
    }
    Sequence waitsForOther(SequenceHandle other) {
        co_await waitFor(other);
        journal.push_back("other.ended");
    }
    Sequence throws() {
        // Waits first so that the exception is thrown while a frame runs and not inside
        // startSequence().
        co_await nextFrame();
        throw std::runtime_error("boom");
    }
    Sequence countsPhysicsSteps(int& steps) {
        // Has no end of its own; it runs until something stops it from outside.
        while (true) {
            co_await nextPhysicsStep();
            ++steps;
        }
    }
};

class SequenceTest : public starmane::testing::SceneTest {
  protected:
    // Creates the component on first use, and again if the handle reads null. A test that destroys
    // the object must therefore look at runner_ itself, because calling this would quietly make a
    // new one.
    Runner& runner() {
        if (!runner_) runner_ = handleTo(scene().createObject("Runner").addComponent<Runner>());
        return *runner_;
    }
    std::vector<std::string> take() { return std::exchange(runner().journal, {}); }
    Handle<Runner> runner_;
};

using Lines = std::vector<std::string>;

TEST_F(SequenceTest, StartRunsAtOnceUpToTheFirstWait) {
    runner().startSequence(runner().ticks("t", 0.5, 2));
    EXPECT_EQ(take(), (Lines{"t0"}));
    // Just short of the 0.5 s wait; the next 0.1 s brings the total to 0.55 s and crosses it.
    stepSeconds(0.45);
    EXPECT_TRUE(take().empty());
    stepSeconds(0.1);
    EXPECT_EQ(take(), (Lines{"t1"}));
    stepSeconds(0.5);
    EXPECT_EQ(take(), (Lines{"t.end"}));
    EXPECT_EQ(engine().sequences().runningCount(), 0u);
}

TEST_F(SequenceTest, GameTimeFreezesAtTimeScaleZeroButRealTimeGoesOn) {
    runner().startSequence(runner().ticks("game", 0.2, 1));
    runner().startSequence(runner().realTicks(0.2));
    // Drops "game0" and "real.begin", which were written at the start, so that only the endings
    // are compared.
    take();
    time().setTimeScale(0.f);
    stepSeconds(1.0);
    EXPECT_EQ(take(), (Lines{"real.end"}));
    time().setTimeScale(1.f);
    // The game time wait has lost nothing to the frozen second: it still needs its full 0.2 s, and
    // 0.25 s covers that.
    stepSeconds(0.25);
    EXPECT_EQ(take(), (Lines{"game.end"}));
}

TEST_F(SequenceTest, ZeroSecondWaitStillYieldsOneFrame) {
    runner().startSequence(runner().ticks("z", 0.0, 1));
    EXPECT_EQ(take(), (Lines{"z0"}));
    step();
    EXPECT_EQ(take(), (Lines{"z.end"}));
}

TEST_F(SequenceTest, InlineChildRunsWithinItsParent) {
    runner().startSequence(runner().inlineParent());
    EXPECT_EQ(take(), (Lines{"parent.begin", "child0"}));
    // The child's two waits of 0.1 s end at about 0.2 s, and the parent's last line follows in the
    // same interval without a wait of its own.
    stepSeconds(0.25);
    EXPECT_EQ(take(), (Lines{"child1", "child.end", "parent.end"}));
}

TEST_F(SequenceTest, StoppingFromInsideTakesEffectAtTheNextWait) {
    runner().last = runner().startSequence(runner().stopsItself());
    step();
    EXPECT_EQ(take(), (Lines{"self.before", "self.runsToItsNextWait"}));
    step(3);
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(runner().last.running());
}

TEST_F(SequenceTest, StopAllFromInsideAlsoStopsTheCaller) {
    runner().startSequence(runner().ticks("other", 0.1, 5));
    runner().startSequence(runner().stopsEverything());
    take();
    step(5);
    EXPECT_EQ(take(), (Lines{"all.stopped"}));
    // The count covers the "other" sequence too, which was stopped by the same call while in the
    // middle of its wait.
    EXPECT_EQ(engine().sequences().runningCount(), 0u);
}

TEST_F(SequenceTest, DeactivatingTheObjectStopsItsSequencesButDisablingDoesNot) {
    runner().startSequence(runner().ticks("a", 0.1, 100));
    take();
    runner().setEnabled(false);
    stepSeconds(0.25);
    EXPECT_FALSE(take().empty()) << "a disabled component's sequences keep running";
    // Unlike disabling the component, this ends the sequence for good: the running count falls to
    // zero rather than leaving it paused.
    runner().object().setActive(false);
    stepSeconds(0.5);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(engine().sequences().runningCount(), 0u);
}

TEST_F(SequenceTest, DestroyingTheObjectStopsItsSequences) {
    runner().startSequence(runner().ticks("a", 0.1, 100));
    scene().destroy(runner().object());
    step();
    EXPECT_FALSE(runner_);
    stepSeconds(0.5);
    EXPECT_EQ(engine().sequences().runningCount(), 0u);
}

TEST_F(SequenceTest, StartingOnAnInactiveObjectDoesNothing) {
    runner().object().setActive(false);
    // Not even the part before the first wait is run, so "x0" is missing and the handle reports
    // nothing running.
    EXPECT_FALSE(runner().startSequence(runner().ticks("x", 0.1, 1)).running());
    EXPECT_TRUE(take().empty());
}

TEST_F(SequenceTest, WaitUntilAndWaitForAnotherSequence) {
    bool flag = false;
    runner().startSequence(runner().waitsForFlag(flag));
    auto other = runner().startSequence(runner().ticks("o", 0.1, 1));
    runner().startSequence(runner().waitsForOther(other));
    take();
    // Three frames are too short for the 0.1 s wait and the flag is still false, so all three
    // sequences are held.
    step(3);
    EXPECT_TRUE(take().empty());
    flag = true;
    stepSeconds(0.2);
    // The flag is seen first, on a following frame; "o.end" needs the rest of its 0.1 s, and the
    // sequence waiting for it can only come after that.
    EXPECT_EQ(take(), (Lines{"flag.seen", "o.end", "other.ended"}));
}

TEST_F(SequenceTest, AnExceptionEndsOnlyThatSequence) {
    runner().startSequence(runner().throws());
    // Started after the throwing sequence and still waiting when it fails; its two waits of 0.05 s
    // fit well within the 0.2 s that follow.
    runner().startSequence(runner().ticks("ok", 0.05, 2));
    take();
    stepSeconds(0.2);
    EXPECT_EQ(take(), (Lines{"ok1", "ok.end"}));
    EXPECT_EQ(engine().sequences().runningCount(), 0u);
}

TEST_F(SequenceTest, PhysicsStepsFollowTheFixedStepAndStopAtTimeScaleZero) {
    int steps = 0;
    runner().startSequence(runner().countsPhysicsSteps(steps));
    stepSeconds(1.0);
    // A fixed step of 0.02 s gives 50 steps in a second of game time. At a time scale of 2 the
    // same real second holds 100, which the last check measures from the frozen count.
    EXPECT_NEAR(steps, 50, 1);
    time().setTimeScale(0.f);
    const int frozen = steps;
    stepSeconds(1.0);
    EXPECT_EQ(steps, frozen);
    time().setTimeScale(2.f);
    stepSeconds(1.0);
    EXPECT_NEAR(steps - frozen, 100, 2);
}

TEST_F(SequenceTest, LongFrameIsCappedAtTheMaximumDelta) {
    // Moves the clock by hand and ticks once, so that the engine sees a single frame of 5 s
    // instead of many short ones.
    clock().advance(5.0);
    engine().tick();
    EXPECT_FLOAT_EQ(time().delta(), time().maximumDelta());
    // Uncapped, 5 s at 50 steps per second would ask for 250 physics steps; the cap on the delta
    // limits the frame to 16. Real time is not capped and shows the full 5 s.
    EXPECT_EQ(time().physicsStepCount(), 16u);
    EXPECT_NEAR(time().realTime(), 5.0, 1e-9);
}

}  // namespace
