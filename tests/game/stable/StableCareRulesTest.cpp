// The stable's rules that need no scene: the refill's bits, the panel's fill, a tub's fill pass
// and where the alert stands.
#include "content/sound/SoundRecipes.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/level/LevelComplete.h"
#include "game/stable/AlertEvaporationPosition.h"
#include "game/stable/StableCareNames.h"
#include "game/stable/StableCompleteListener.h"
#include "game/stable/UniCornStableHudManager.h"
#include "game/stable/WaterAndFoodEffect.h"
#include "tests/support/SceneTest.h"
#include "tests/support/StoreTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace starmane::testing {
namespace {

TEST(StableRefillTest, BitsUpToAFullUnitAWholeUnitMoreWhenFullNothingBeyond) {
    struct Case {
        int bits;
        int perUnit;
        int added;
    };
    // Below a full unit the missing bits are added: 3 - 1 = 2, and from -1 it is 3 + 1 = 4. At
    // exactly a full unit a whole one is added, so 5 of 5 gains 5. Above it, as with 4 of 3,
    // nothing is.
    for (const Case& c : {Case{1, 3, 2}, Case{0, 5, 5}, Case{3, 3, 3}, Case{5, 5, 5}, Case{4, 3, 0},
                          Case{7, 3, 0}, Case{-1, 3, 4}}) {
        EXPECT_EQ(UniCornStableHudManager::refillBits(c.bits, c.perUnit), c.added)
            << c.bits << " of " << c.perUnit;
    }
}

// The stable refers to its clips by name, so a name changed there or in the recipes but not in
// both fails here.
TEST(StableSoundsTest, TheUnicornDrinksAndEatsToClipsTheGameMakes) {
    for (const std::string_view clip : {stable_names::DrinkingClip, stable_names::EatingClip}) {
        const auto& recipes = content::soundRecipes();
        EXPECT_TRUE(
            std::any_of(recipes.begin(), recipes.end(),
                        [clip](const content::NamedSound& sound) { return sound.name == clip; }))
            << clip;
    }
}

TEST(StableRefillTest, ThePanelsFillIsBitsOverAUnitWithinZeroAndOne) {
    struct Case {
        int bits;
        int perUnit;
        float fill;
    };
    // The ratio is clamped at both ends: 6 / 3 = 2 becomes 1, and -1 / 3 becomes 0. A unit of 0
    // bits gives 0 instead of a division by zero.
    for (const Case& c : {Case{1, 4, 0.25f}, Case{2, 3, 2.f / 3.f}, Case{6, 3, 1.f},
                          Case{-1, 3, 0.f}, Case{2, 0, 0.f}}) {
        EXPECT_FLOAT_EQ(StableCompleteListener::bitFill(c.bits, c.perUnit), c.fill)
            << c.bits << " of " << c.perUnit;
    }
}

// A fill state that holds at its end keeps getting updates past both marks.
class CountingPass : public FillPass {
  public:
    // Neither count is reset on entering a state, so both run on over several passes of the same
    // object.
    int rises = 0;
    int fills = 0;

  protected:
    void rise() override { ++rises; }
    void filled() override { ++fills; }
};

class FillPassTest : public SceneTest {};

TEST_F(FillPassTest, EachMarkActsOncePerPassEvenWhileTheStateHoldsAtItsEnd) {
    auto graph = std::make_shared<engine::AnimatorController>();
    graph->addParameter("Play", engine::ParameterType::Bool, 1.f);
    graph->addState("Fill");
    auto& animator = scene().createObject("Tub").addComponent<engine::Animator>();
    animator.controller = graph;
    step();
    CountingPass pass;
    // The second visit reuses the same pass, so stateEnter has to make both marks ready to act
    // again.
    for (int visit = 1; visit <= 2; ++visit) {
        animator.setBool("Play", true);
        pass.stateEnter(animator);
        pass.stateUpdate(animator, 0.1f);
        EXPECT_TRUE(animator.getBool("Play"));
        // The first mark lies above 0.1 and no later than 0.3: the update before left the flag
        // alone, this one clears it.
        pass.stateUpdate(animator, 0.3f);
        EXPECT_FALSE(animator.getBool("Play"));
        // The flag is raised again by hand so that a second clearing within the same pass would be
        // seen below.
        animator.setBool("Play", true);
        for (const float held : {0.96f, 1.f, 1.f, 1.f}) pass.stateUpdate(animator, held);
        EXPECT_TRUE(animator.getBool("Play")) << "cleared once per pass";
        EXPECT_EQ(pass.fills, visit) << "filled once per pass";
    }
    // Each visit makes six updates, 0.1, 0.3 and the four held ones, so two visits give 12.
    EXPECT_EQ(pass.rises, 12) << "the level rises on every update";
}

class AlertPlacementTest : public StoreTest {
  protected:
    // The three spots share the height 190 and differ only in x, so the position the alert ends at
    // tells which spot it took.
    engine::Handle<engine::ui::RectTransform> spot(engine::SceneObject& parent, const char* name,
                                                   float x) {
        auto& rect = scene().createObject(name, &parent).addComponent<engine::ui::RectTransform>();
        rect.anchoredPosition = {x, 190.f};
        return engine::handleTo(rect);
    }
};

TEST_F(AlertPlacementTest, RightOverASummaryWithItsAdTopCentreElsewhereAndStillWithoutASpot) {
    struct Case {
        const char* what;
        bool summary;
        bool summaryShowsAd;
        bool spotsSet;
        engine::Vec2 anchor;
        engine::Vec2 position;
    };
    // These starting values match none of the spots or their anchors, so an alert that moved
    // cannot pass for one that stayed.
    const engine::Vec2 untouched{0.25f, 0.75f};
    const engine::Vec2 where{3.f, 4.f};
    for (const Case& c :
         {Case{"no summary", false, false, true, {0.5f, 0.f}, {0.f, 190.f}},
          Case{"a summary with its ad", true, true, true, {1.f, 0.f}, {-400.f, 190.f}},
          Case{"a summary without it", true, false, true, untouched, where},
          Case{"no spot set", false, false, false, untouched, where}}) {
        SCOPED_TRACE(c.what);
        engine::SceneObject* summary = nullptr;
        if (c.summary) {
            summary = &scene().createObject("Summary");
            // The component's flag is the reverse of the table's: true there means the ad is not
            // shown.
            summary->addComponent<LevelComplete>().DontShowNative = !c.summaryShowsAd;
            step();
        }
        engine::SceneObject& hud = scene().createObject("Hud");
        engine::ui::RectTransform* element = nullptr;
        {
            // The HUD is switched off while it is put together, so its alert has its handles set
            // before it is first activated.
            engine::Scene::Construction building(scene());
            hud.setActive(false);
            auto& alert = hud.addComponent<AlertEvaporationPosition>();
            element =
                &scene().createObject("Alert", &hud).addComponent<engine::ui::RectTransform>();
            element->setAnchors(untouched, untouched);
            element->anchoredPosition = where;
            alert.MovePoint = engine::handleTo(*element);
            if (c.spotsSet) {
                alert.LeftPosition = spot(hud, "Left", 400.f);
                alert.MidPosition = spot(hud, "Mid", 0.f);
                alert.RightPosition = spot(hud, "Right", -400.f);
            }
        }
        // No step follows before the checks, so the alert has to take its place during this
        // activation.
        hud.setActive(true);
        EXPECT_EQ(element->anchorMin, c.anchor);
        EXPECT_EQ(element->anchorMax, c.anchor);
        EXPECT_EQ(element->anchoredPosition, c.position);
        scene().destroy(hud);
        // A summary left behind would be found by the next row, and the row without an ad could
        // then be judged by the previous row's summary.
        if (summary) scene().destroy(*summary);
        step();
    }
}

}  // namespace
}  // namespace starmane::testing
