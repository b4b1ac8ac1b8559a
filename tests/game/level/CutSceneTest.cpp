#include "tests/game/level/CutSceneFixture.h"

#include "game/state/GameConstants.h"

#include <string>
#include <vector>

namespace starmane::testing {
namespace {

class CutSceneTest : public CutSceneFixture {};

// Skipping at any moment, or not at all, hands over to the objective panel once: before the
// story starts, while each line shows, right before the timed end, during the timed end's fade
// and after the hand-over.
TEST_F(CutSceneTest, SkipAtAnyPhaseOpensTheObjectivePanelOnce) {
    for (const double skipAt : {-1.0, 0.1, 1.0, 3.0, 6.5, 9.9, 10.3, 11.5}) {
        *panelsShown = 0;
        build();
        step();
        stepSeconds(skipAt < 0 ? 0.0 : skipAt);
        if (skipAt >= 0) {
            ASSERT_NE(opening(), nullptr);
            opening()->SkipScene();
        }
        stepSeconds(14.0);
        // Made shown, hidden for the cut scene, shown again once.
        EXPECT_EQ(*panelsShown, 2) << "skip at " << skipAt;
        ASSERT_TRUE(hub->activitydisplayer) << "skip at " << skipAt;
        EXPECT_TRUE(hub->activitydisplayer->activeSelf()) << "skip at " << skipAt;
        EXPECT_FLOAT_EQ(fade->alpha(), 0.f) << "back from black, skip at " << skipAt;
        EXPECT_FALSE(hub->actWon());
        scene().destroyAll();
        step();
    }
}

TEST_F(CutSceneTest, TheStoryLinesAreTypedOnTheirDelays) {
    build();
    step();
    ASSERT_NE(storyText(), nullptr) << "the content's text takes the story";
    struct Moment {
        double at;
        std::string text;
        bool skipShown;
    };
    // Terms with no tables loaded read as "[Term]".
    const std::string first = "[StoryLine100]";
    const std::string second = "[StoryLine200]";
    double now = 0.0;
    for (const Moment& m :
         {Moment{0.4, "", false}, Moment{0.6, first, false}, Moment{2.4, first, false},
          Moment{2.6, first, true}, Moment{4.9, first, true}, Moment{5.1, "", true},
          Moment{6.1, second, true}}) {
        stepSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(storyText()->text, m.text) << "at " << m.at;
        EXPECT_EQ(opening()->SkipButton->object().activeSelf(), m.skipShown) << "at " << m.at;
    }
}

TEST_F(CutSceneTest, StoryStepsForOneAndTwoLines) {
    struct Case {
        bool two;
        float firstDelay, secondDelay;
        std::vector<double> delays;
    };
    for (const Case& c :
         {Case{false, 2.f, 2.f, {2.0, 2.0}}, Case{true, 2.f, 6.f, {2.0, 2.0, 3.0, 1.0}},
          // A second delay of 3 s or less adds no wait before the clearing.
          Case{true, 1.f, 3.f, {1.0, 2.0, 0.0, 1.0}}, Case{true, 0.f, 1.f, {0.0, 2.0, 0.0, 1.0}},
          Case{false, -1.f, 0.f, {0.0, 2.0}}}) {
        engine::SceneObject& holder = scene().createObject("Act");
        auto& level = holder.addComponent<Level>();
        level.hasTwoStoryLine = c.two;
        level.FirstStoryLineDelay = c.firstDelay;
        level.SecondStoryLineDelay = c.secondDelay;
        const auto steps = storyLineSteps(level, "one", "two");
        std::vector<double> delays;
        for (const StoryStep& s : steps) delays.push_back(s.delay);
        EXPECT_EQ(delays, c.delays) << c.two << " " << c.firstDelay << " " << c.secondDelay;
        EXPECT_TRUE(steps[1].offersSkip) << "skip 2 s after the first line";
        EXPECT_EQ(steps.back().text, c.two ? "two" : "one");
        scene().destroy(holder);
    }
    EXPECT_EQ(storyLineTerm(1, 2, 4), "StoryLine124");
}

// With no objective panel to hand over to, the act starts at once: a cut scene in front of it
// would hide an activity that already runs.
TEST_F(CutSceneTest, WithoutAnObjectivePanelTheActStartsAtOnceWithoutCutScene) {
    build({}, false);
    step();
    stepSeconds(1.0);
    EXPECT_EQ(opening(), nullptr);
    EXPECT_FALSE(hub->CutSceneMaker->activeSelf());
    EXPECT_FALSE(hub->activitydisplayer);
    EXPECT_EQ(*panelsShown, 0);
}

TEST_F(CutSceneTest, AnActWithoutCutSceneGoesStraightToThePanel) {
    ActSetup plain;
    plain.HasCutScene = false;
    build(plain);
    step();
    EXPECT_EQ(opening(), nullptr);
    EXPECT_EQ(*panelsShown, 1);
    ASSERT_TRUE(hub->currentActivityStatement);
    stepSeconds(0.3);
    const std::string typed = hub->currentActivityStatement->text;
    EXPECT_FALSE(typed.empty());
    EXPECT_EQ(std::string("[Objective00]").rfind(typed, 0), 0u) << "typed a letter at a time";
    EXPECT_FALSE(hub->PlayActivity->object().activeSelf());
    stepSeconds(2.0);
    EXPECT_EQ(hub->currentActivityStatement->text, "[Objective00]");
    EXPECT_TRUE(hub->PlayActivity->object().activeSelf()) << "Play once typed";
}

// The closing cut scene: its key is written only when it runs to its end, a skip (offered only
// once the key is set) opens the summary once.
TEST_F(CutSceneTest, TheClosingKeyIsWrittenOnlyOnANaturalEnd) {
    for (const bool skip : {false, true}) {
        store().setInt("CurrentActivity", 0);
        build();
        step();
        GameConstants::updateConstant("EndCutSceneEPISODE1", skip ? 1 : 0);
        *summariesShown = 0;
        hub->OnlevelComplitionBE();
        hub->OnlevelComplitionFECine();
        stepSeconds(5.5);  // the celebration hands over to the closing cut scene
        ASSERT_NE(closing(), nullptr);
        ASSERT_TRUE(closing()->activeAndEnabled());
        stepSeconds(1.0);
        EXPECT_EQ(closing()->SkipButton->object().activeSelf(), skip)
            << "skippable only after a full showing";
        if (skip) {
            GameConstants::updateConstant("EndCutSceneEPISODE1", 0);
            closing()->SkipScene();
            closing()->SkipScene();
        }
        stepSeconds(6.0);
        EXPECT_EQ(*summariesShown, 1) << "skip " << skip;
        EXPECT_EQ(GameConstants::getConstant("EndCutSceneEPISODE1"), skip ? 0 : 1)
            << "skip " << skip;
        scene().destroyAll();
        step();
    }
}

}  // namespace
}  // namespace starmane::testing
