/*
 * Plays one timeline against a fixed set of tracks and checks what they do as time passes. The
 * fixture puts a player and a signal receiver on one object, then adds a track that switches a
 * second object on and off, one that sends two signals, and one that feeds a float to a callback.
 * Results land in the fixture's fields, which the tests read after moving time, either by stepping
 * the scene or by calling advance directly.
 */
#include "engine/animation/Operations.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/timeline/Timeline.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace starmane::testing {
namespace {

using ::testing::ElementsAre;

// Records the operations it receives by name, in order, in a list owned by the fixture.
class Cue : public engine::Component, public engine::OperationReceiver {
  public:
    explicit Cue(std::vector<std::string>& heard) : heard_(heard) {}
    void created() override {
        bindOperation("ShowTitle", [this] { heard_.push_back("ShowTitle"); });
        bindOperation("EndScene", [this] { heard_.push_back("EndScene"); });
    }

  private:
    std::vector<std::string>& heard_;
};

class TimelineTest : public SceneTest {
  protected:
    TimelineTest() {
        auto& director = scene().createObject("Director");
        player_ = &director.addComponent<engine::TimelinePlayer>();
        director.addComponent<Cue>(heard_);
        shot_ = &scene().createObject("CloseUp");
        // Inactive before playback, which is the state the player has to restore when it stops.
        shot_->setActive(false);
        auto& activation = player_->addTrack<engine::ActivationTrack>();
        activation.target = shot_->handle();
        activation.spans = {{1.f, 2.f}, {3.f, 3.5f}};
        auto& signals = player_->addTrack<engine::SignalTrack>();
        signals.marks = {{0.f, "ShowTitle", director.handle()},
                         {4.f, "EndScene", director.handle()}};
        auto& needle = player_->addTrack<engine::ValueTrack>();
        // The value climbs 90 per second: at 0.5 s it is -90 + 45 = -45. Past the last key it
        // stays at 90.
        needle.keys = {{0.f, -90.f}, {2.f, 90.f}};
        needle.apply = [this](float value) { needle_ = value; };
        step();
    }

    engine::TimelinePlayer* player_ = nullptr;
    engine::SceneObject* shot_ = nullptr;
    std::vector<std::string> heard_;
    float needle_ = 0.f;
};

TEST_F(TimelineTest, ActivationSpansSignalsAndValuesFollowTime) {
    player_->play();
    struct Sample {
        double at;
        bool active;
        float needle;
        std::size_t signals;
    };
    const Sample samples[] = {
        {0.5, false, -45.f, 1}, {1.5, true, 45.f, 1},   {2.5, false, 90.f, 1},
        {3.25, true, 90.f, 1},  {3.75, false, 90.f, 1},
    };
    double at = 0.0;
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.at);
        // Sample times are absolute, so each pass steps by the difference from the one before. The
        // tolerance of 2 on the needle allows for about 0.02 s of drift at 90 per second.
        stepSeconds(sample.at - at);
        at = sample.at;
        EXPECT_EQ(shot_->activeSelf(), sample.active);
        EXPECT_NEAR(needle_, sample.needle, 2.f);
        EXPECT_EQ(heard_.size(), sample.signals);
    }
    bool ended = false;
    auto subscription = player_->stopped.subscribe([&] { ended = true; });
    // Reaches 4.25 s, past the last mark at 4, where playback has ended.
    stepSeconds(0.5);
    EXPECT_THAT(heard_, ElementsAre("ShowTitle", "EndScene"));
    EXPECT_TRUE(ended);
    EXPECT_FALSE(player_->isPlaying());
    EXPECT_FALSE(shot_->activeSelf());  // reverted to how it was before playing
}

TEST_F(TimelineTest, GameTimeFreezesAtTimeScaleZeroUnscaledTimeDoesNot) {
    for (bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled);
        heard_.clear();
        // Ends the previous pass's playback before the clock is switched, so the second play
        // begins again from 0.
        player_->stop();
        player_->unscaledTime = unscaled;
        time().setTimeScale(0.f);
        player_->play();
        // 1.5 s lies inside the first span, 1 to 2, so the shot is on if the player's clock has
        // moved and off if it is frozen at 0.
        stepSeconds(1.5);
        EXPECT_EQ(shot_->activeSelf(), unscaled);
        EXPECT_EQ(heard_.size(), 1u);  // the mark at 0 fires either way
        stepSeconds(3.0);
        EXPECT_EQ(heard_.size(), unscaled ? 2u : 1u);
        time().setTimeScale(1.f);
    }
}

TEST_F(TimelineTest, LoopingFiresEachMarkOncePerLap) {
    player_->wrap = engine::TimelineWrap::Loop;
    player_->duration = 5.f;
    player_->play();
    player_->advance(4.5f);
    // 4.5 + 6 = 10.5, which is two laps of 5 s and 0.5 s into a third. The step has to fire the
    // marks at 0 and 4 of the second lap and the mark at 0 of the third.
    player_->advance(6.f);  // one long step across a lap end
    EXPECT_THAT(heard_, ElementsAre("ShowTitle", "EndScene", "ShowTitle", "EndScene", "ShowTitle"));
    EXPECT_NEAR(player_->time(), 0.5f, 1e-4f);
    EXPECT_TRUE(player_->isPlaying());
}

TEST_F(TimelineTest, PauseHoldsAndJumpsSkipMarks) {
    player_->wrap = engine::TimelineWrap::Hold;
    player_->play();
    player_->advance(1.5f);
    player_->pause();
    player_->advance(10.f);
    EXPECT_NEAR(player_->time(), 1.5f, 1e-5f);
    player_->play();
    // Setting the time moves the playhead without firing the marks in between, and the next
    // advance starts after the mark at 4.
    player_->setTime(4.5f);
    player_->advance(10.f);
    EXPECT_THAT(heard_, ElementsAre("ShowTitle"));  // the jump went past EndScene
    EXPECT_TRUE(player_->isPlaying());              // holding its last frame
    EXPECT_NEAR(player_->time(), player_->length(), 1e-5f);
}

}  // namespace
}  // namespace starmane::testing
