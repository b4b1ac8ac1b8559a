// Hide-and-seek: friends hide behind snowdrifts or crystals, one at a time, and cheer when
// found.
#include "engine/animation/Animator.h"
#include "game/state/GameConstants.h"
#include "tests/activities/CollectActFixture.h"

namespace starmane::testing {
namespace {

// Places the unicorn near a hidden friend and checks the count, the energy bits, the friend's
// animation and the next friend's appearance, then lets the bot play both acts of this kind.
// Progress is read from the shared counter, whose targets become active one after another.
class HideAndSeekActTest : public CollectActFixture {};

TEST_F(HideAndSeekActTest, AFriendComeNearIsFoundStaysAndCheersAndTheNextOneHides) {
    startAct(2, 3);
    ASSERT_EQ(counter()->targets.size(), 3u);
    EXPECT_EQ(counter()->maxJumpCount, 3);
    EXPECT_EQ(scene().findWithTag("EndingPoint"), nullptr) << "no marker gives a friend away";
    engine::SceneObject& first = target(0);
    const auto second = target(1).handle();
    EXPECT_FALSE(second->activeSelf());
    const int bits = energyBits();
    // Two metres to the side is near enough: a friend is found by closeness, without being
    // touched.
    unicorn().transform().setPosition(first.transform().position() + engine::Vec3(2.f, 0.f, 0.f));
    stepSeconds(0.5);
    EXPECT_EQ(counter()->JumpsCount, 1);
    EXPECT_EQ(energyBits(), bits - 1);
    EXPECT_TRUE(first.activeInHierarchy()) << "a found friend stays";
    const auto* animator = first.getComponentInChildren<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->currentState(), "For_the_buck") << "and cheers";
    EXPECT_TRUE(second->activeSelf()) << "the next friend hides now";
    // Moves right onto the friend already found, closer than before. The count would go to 2 if a
    // found friend could be found again.
    unicorn().transform().setPosition(first.transform().position());
    stepSeconds(0.5);
    EXPECT_EQ(counter()->JumpsCount, 1) << "a friend is found once";
}

TEST_F(HideAndSeekActTest, TheBotSearchesTheSpotsInTurnAndFindsEveryone) {
    for (const auto& [episode, act] : {std::pair{2, 3}, std::pair{3, 5}}) {
        SCOPED_TRACE(episode);
        startAct(episode, act);
        const auto used = botPlays();
        EXPECT_TRUE(has(used, "hide and seek"));
        // The walk is the bot's plain way through an act; its absence shows that the search itself
        // won.
        EXPECT_FALSE(has(used, "walk"));
        EXPECT_EQ(counter()->JumpsCount, 3);
    }
}

TEST_F(HideAndSeekActTest, TheActSpeaksEveryLanguage) {
    expectTranslated({"Objective23", "StoryLine223", "Objective35", "StoryLine235",
                      "HideAndSeekHint", "HideAndSeekWon"});
}

}  // namespace
}  // namespace starmane::testing
