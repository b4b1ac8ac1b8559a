// The spider boss as it is played in its act: its crawls, volleys and rushes, its strikes, its
// fall and the walk out of the den.
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Graphic.h"
#include "game/activities/boss/EnemyFire.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/spider/SpiderBossLevelManager.h"
#include "game/activities/spider/SpiderController.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/state/GameConstants.h"
#include "tests/support/GamePlayTest.h"

#include <string>
#include <vector>

namespace starmane::testing {
namespace {

// Fixture that loads the spider's act and drives the fight directly: it places the unicorn,
// reports contacts and shots by hand and sets states where a test needs them. The hub is null
// until startFight has run.
class SpiderFightTest : public GamePlayTest {
  protected:
    // May be called again within one test. Each call loads the act anew and gives a fresh spider
    // to work with.
    void startFight() {
        store().setInt("CurrentTut", 3);
        hub = &loadAct(3, 9);
        hub->ActStart();
        stepSeconds(0.5);
        ASSERT_NE(spider(), nullptr);
    }
    // Null once the spider has gone after her fall, so tests that play past it must not
    // dereference the result.
    SpiderController* spider() const { return SpiderController::instance.get(); }
    SpiderBossLevelManager& den() const { return *SpiderBossLevelManager::instance.get(); }
    engine::SceneObject& unicorn() const { return *hub->currentPlayer; }

    // Puts the unicorn `metres` from the spider, on the way in, where webs and rushes reach it
    // but the spider's legs do not.
    void standAway(float metres) {
        // The direction is flattened before it is normalised, so the distance is purely horizontal
        // and the unicorn ends at the spider's own height. It holds for this moment only, since
        // the spider moves on.
        const engine::Vec3 at = spider()->transform().position();
        engine::Vec3 away = den().EntryBoundary->transform().position() - at;
        away.y = 0.f;
        unicorn().transform().setPosition(at + glm::normalize(away) * metres);
    }
    // Reports the contact straight to the spider, so a strike can be tried at any distance without
    // the physics bringing the two together.
    void touch() { spider()->triggerEnter(unicorn()); }
    // The unicorn's shot reaching the spider.
    engine::Handle<engine::SceneObject> shoot() {
        // The shot gets one step of life before its collision is reported by hand, so each call
        // also moves the fight on by a frame. A handle is returned because the hit may destroy the
        // shot.
        engine::SceneObject& shot = scene().instantiate(
            spider()->PlayerFire, spider()->transform().position() + engine::Vec3(0.f, 6.f, 0.f),
            engine::identityRotation());
        step();
        shot.getComponent<EnemyFire>()->collisionEnter(spider()->object());
        return shot.handle();
    }
    // Webs thrown so far, each counted once.
    int websThrown() {
        // Webs already gone stay in the list, so the total never falls. It has to be called often,
        // as a web that comes and goes between two calls is missed.
        for (EnemyFire* fire : scene().findComponents<EnemyFire>()) {
            if (fire->actor != Fire::Boss) continue;
            bool known = false;
            for (const auto& seen : webs_) known = known || seen.refersTo(&fire->object());
            if (!known) webs_.push_back(fire->object().handle());
        }
        return static_cast<int>(webs_.size());
    }

    GameManagerScript* hub = nullptr;

  private:
    std::vector<engine::Handle<engine::SceneObject>> webs_;
};

TEST_F(SpiderFightTest, WalkingInWakesTheSpiderOnceAndShutsTheWayIn) {
    startFight();
    EXPECT_EQ(spider()->state, SpiderStates::off) << "asleep until the unicorn comes in";
    auto* boundary = den().EntryBoundary->getComponent<engine::BoxCollider>();
    EXPECT_FALSE(boundary->enabled()) << "the way in is open";
    const ActivityContext& fight = *ActivityContext::of(*spider());
    EXPECT_FALSE(hub->HUD->Shoot->activeSelf()) << "no shot at her from outside";
    SpiderLevelTrigger* trigger = scene().findComponent<SpiderLevelTrigger>();
    ASSERT_NE(trigger, nullptr);
    trigger->triggerEnter(unicorn());
    // The second entry must do nothing. Another change to Moving would have left Moving, not off,
    // as the previous state.
    trigger->triggerEnter(unicorn());
    EXPECT_EQ(spider()->state, SpiderStates::Moving);
    EXPECT_EQ(spider()->PreviousState, SpiderStates::off) << "woken once";
    EXPECT_TRUE(boundary->enabled()) << "the way in shuts behind the unicorn";
    EXPECT_TRUE(hub->HUD->Shoot->activeSelf());
    EXPECT_TRUE(fight.hudPart("SpiderHealth")->activeSelf()) << "her bar shows";
    // The trigger is looked for only after a frame has passed, by which time it must have been
    // removed.
    step();
    EXPECT_EQ(scene().findComponent<SpiderLevelTrigger>(), nullptr);
}

TEST_F(SpiderFightTest, SixCrawlsSpitVolleysOfThreeThreeFiveFiveSevenSevenWebsThenARush) {
    startFight();
    standAway(12.f);
    spider()->LevelTrigger();
    // A rush of -1 means that none has followed the volley yet, which works because scene times
    // are not negative.
    struct Volley {
        std::vector<double> webs;
        double rush = -1.0;
    };
    std::vector<Volley> volleys;
    int webs = websThrown();
    // Runs until a seventh volley opens, so the sixth has had its full time to end in a rush. The
    // frame limit stops a fight that stalls.
    for (int frame = 0; frame < 60 * 240 && volleys.size() <= 6; ++frame) {
        step();
        // Comes before the web count, so a web thrown in the very frame its volley opens is filed
        // under that volley and not the one before.
        if (spider()->ProjectileFireCount > static_cast<int>(volleys.size())) volleys.push_back({});
        if (const int now = websThrown(); now > webs) {
            ASSERT_FALSE(volleys.empty()) << "a web outside a volley";
            volleys.back().webs.push_back(time().time());
            webs = now;
        }
        // A rush that starts within reach strikes in the frame it starts.
        const bool rush = spider()->state == SpiderStates::ChaseAttack ||
                          (spider()->state == SpiderStates::CloseAttack &&
                           spider()->PreviousState == SpiderStates::ChaseAttack);
        // Only the first rush after a volley is timed. The later frames of the same rush find the
        // value already set.
        if (rush && !volleys.empty() && volleys.back().rush < 0.0) {
            volleys.back().rush = time().time();
        }
    }
    ASSERT_GE(volleys.size(), 6u);
    const std::size_t expected[] = {3, 3, 5, 5, 7, 7};
    for (std::size_t v = 0; v < 6; ++v) {
        SCOPED_TRACE("volley " + std::to_string(v + 1));
        const Volley& volley = volleys[v];
        ASSERT_EQ(volley.webs.size(), expected[v]);
        for (std::size_t w = 1; w < volley.webs.size(); ++w) {
            // The leeway of 0.05 seconds covers about three frames, as waits can end only on a
            // frame.
            EXPECT_NEAR(volley.webs[w] - volley.webs[w - 1], 1.5, 0.05);
        }
        // The expected gap is 0.98 seconds, shorter than the 1.5 seconds between webs.
        EXPECT_NEAR(volley.rush - volley.webs.back(), 1.5 - 0.52, 0.1)
            << "the rush comes after the last web's wait";
    }
}

TEST_F(SpiderFightTest, AStrikeGoesBackToWhatItBrokeIntoAndOnAfterAHitsReaction) {
    startFight();
    standAway(12.f);
    struct Case {
        const char* name;
        SpiderStates before;
        SpiderStates after;
    };
    // Only a web is resumed as it was. A strike out of the rush goes back to crawling, and one out
    // of a hit's reaction goes on to the rush that would have followed it.
    const Case cases[] = {
        {"the rush", SpiderStates::ChaseAttack, SpiderStates::Moving},
        {"a web", SpiderStates::WebAttack, SpiderStates::WebAttack},
        {"the crawl", SpiderStates::Moving, SpiderStates::Moving},
        {"a hit's reaction", SpiderStates::GetHit, SpiderStates::ChaseAttack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spider()->ChangeState(c.before);
        // Read after the change of state, because entering GetHit may itself count a hit. Only
        // what the strike adds is compared.
        const int hits = spider()->SpiderHitCount;
        touch();
        EXPECT_EQ(spider()->state, SpiderStates::CloseAttack);
        stepSeconds(0.25);
        EXPECT_EQ(spider()->state, c.after);
        EXPECT_EQ(spider()->SpiderHitCount, hits) << "a strike counts no hit";
    }
    // At its last hit it strikes no more: the reaction runs out into its fall.
    spider()->SpiderHitCount = spider()->TotalHits - 1;
    // With one hit left, this reaction brings the count to TotalHits. The contact that follows
    // must then leave the state alone, where the same contact in the last case above led to a
    // strike.
    spider()->ChangeState(SpiderStates::GetHit);
    touch();
    EXPECT_EQ(spider()->state, SpiderStates::GetHit);
    stepSeconds(0.9);
    EXPECT_EQ(spider()->state, SpiderStates::Dead);
    EXPECT_EQ(spider()->SpiderHitCount, spider()->TotalHits);
}

TEST_F(SpiderFightTest, AContactDuringAStrikeStrikesNoMoreAndAShotBreaksIntoIt) {
    startFight();
    standAway(12.f);
    spider()->ChangeState(SpiderStates::Moving);
    touch();
    touch();
    // A second strike would have made CloseAttack the previous state, and the spider would have
    // lost what to go back to.
    EXPECT_EQ(spider()->PreviousState, SpiderStates::Moving) << "one strike";
    stepSeconds(0.25);
    EXPECT_EQ(spider()->state, SpiderStates::Moving);

    // A rush that starts within reach strikes at once; a shot then stops that strike.
    standAway(4.f);
    spider()->ChangeState(SpiderStates::ChaseAttack);
    // Four metres is within reach, so the rush becomes a strike inside the same call, before a
    // frame has passed. From twelve metres the rush has to travel first.
    ASSERT_EQ(spider()->state, SpiderStates::CloseAttack);
    shoot();
    EXPECT_EQ(spider()->state, SpiderStates::GetHit);
    EXPECT_EQ(spider()->SpiderHitCount, 1);
    // A strike is over within 0.25 seconds, so one still running would have changed the state by
    // now.
    stepSeconds(0.5);
    EXPECT_EQ(spider()->state, SpiderStates::GetHit) << "the strike did not go on";
    stepSeconds(0.4);
    EXPECT_NE(spider()->state, SpiderStates::GetHit);
}

TEST_F(SpiderFightTest, AHitDuringTheCrawlStopsItAndTheRushFollowsAlone) {
    startFight();
    standAway(12.f);
    spider()->LevelTrigger();
    stepSeconds(0.2);
    ASSERT_EQ(spider()->state, SpiderStates::Moving);
    shoot();
    // Taken after the shot, whose own step has already moved the scene on, so any later movement
    // belongs to the reaction.
    const engine::Vec3 stopped = spider()->transform().position();
    stepSeconds(0.7);
    EXPECT_LT(glm::distance(spider()->transform().position(), stopped), 1e-3f)
        << "no crawl during the hit's reaction";
    // Together with the 0.7 seconds above this makes 0.82, just past the end of the reaction,
    // while the rush is still new.
    stepSeconds(0.12);
    ASSERT_EQ(spider()->state, SpiderStates::ChaseAttack);
    // Each frame of the rush heads for where the unicorn stood, not for a crawl spot.
    const engine::Vec3 target = spider()->PlayerCurrentPosition;
    for (int frame = 0; frame < 60 && spider()->state == SpiderStates::ChaseAttack; ++frame) {
        engine::Vec3 before = spider()->transform().position();
        step();
        engine::Vec3 moved = spider()->transform().position() - before;
        engine::Vec3 toward = target - before;
        moved.y = 0.f;
        toward.y = 0.f;
        // A frame with almost no movement has no usable direction, and normalising a zero vector
        // would give no valid number.
        if (glm::length(moved) < 1e-4f) continue;
        // A dot product of 0.999 allows about 2.6 degrees between the step and the way to the
        // target. Heights were dropped above, so only the heading counts.
        EXPECT_GT(glm::dot(glm::normalize(moved), glm::normalize(toward)), 0.999f) << frame;
    }
}

TEST_F(SpiderFightTest, ItFallsAtTotalHitsEvenWhenAWebOrAStrikeCutsTheLastReactionShort) {
    for (const bool web : {true, false}) {
        SCOPED_TRACE(web ? "a web" : "a strike");
        startFight();
        standAway(12.f);
        ASSERT_EQ(spider()->TotalHits, 8);
        // With 8 hits in all the count starts at 6. The first shot makes it 7 and leaves 1/8 of
        // the bar, the second makes it 8 and empties it.
        spider()->SpiderHitCount = spider()->TotalHits - 2;
        shoot();
        EXPECT_NEAR(spider()->SpiderHealthBar->fillAmount(), 1.f / 8.f, 1e-4f);
        // Longer than a hit's reaction, so the second shot meets a spider that has recovered.
        stepSeconds(1.0);
        shoot();
        EXPECT_NEAR(spider()->SpiderHealthBar->fillAmount(), 0.f, 1e-4f);
        step();
        if (web) {
            spider()->ChangeState(SpiderStates::WebAttack);  // the volley's next
        } else {
            touch();
        }
        stepSeconds(1.0);
        ASSERT_TRUE(spider()->dead());
        EXPECT_FALSE(spider()->SpiderHealthBg->activeSelf());
        const engine::Handle<engine::SceneObject> late = shoot();
        EXPECT_EQ(spider()->SpiderHitCount, 8) << "later shots only blast";
        // The shot may be gone already or only marked for removal, depending on when the frame
        // ends, and both count as used up.
        EXPECT_TRUE(!late || late->destroyPending());
        EXPECT_TRUE(spider()->dead());
    }
}

TEST_F(SpiderFightTest, TheDoorOpensAndTheWalkOutWinsTheActOnce) {
    startFight();
    // Door and exit are fetched before the fall, so the shut rotation is known when the open one
    // is compared with it.
    const auto door = den().DoorHandle;
    const engine::Quat shut = door->transform().localRotation();
    auto* exit = den().DoorCollider->getComponent<engine::BoxCollider>();
    ASSERT_TRUE(exit->enabled());
    spider()->SpiderHitCount = spider()->TotalHits - 1;
    shoot();
    stepSeconds(7.5);
    EXPECT_EQ(spider(), nullptr) << "the spider is gone";
    EXPECT_FALSE(exit->enabled()) << "the way out lets the unicorn through";
    ASSERT_TRUE(door);
    EXPECT_GT(glm::angle(glm::inverse(shut) * door->transform().localRotation()), 1.f);
    // Nothing steers the unicorn here: the walk out has to run by itself and reach the win within
    // the frame limit.
    for (int i = 0; i < 60 * 30 && !hub->actWon(); ++i) step();
    ASSERT_TRUE(hub->actWon());
    // The act number is noted right after the win, so a second win during the following seconds
    // would show as a change.
    const int next = GameConstants::getCurrentAct();
    stepSeconds(3.0);
    EXPECT_EQ(GameConstants::getCurrentAct(), next) << "won once";
}

}  // namespace
}  // namespace starmane::testing
