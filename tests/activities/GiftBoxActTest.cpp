// The gift boxes some acts offer on the way: the first item of its kind the player does not
// own yet, given once and worn at once.
#include "content/activities/ActTable.h"
#include "engine/analytics/RecordingAnalytics.h"
#include "game/activities/chase/ChasePath.h"
#include "game/activities/collect/GiftProp.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/level/HUDScript.h"
#include "game/level/Level.h"
#include "game/menus/CharacterCustomizationListenerPlayerAndAI.h"
#include "game/menus/CharaterCustomization.h"
#include "game/state/GameConstants.h"
#include "tests/activities/CollectActFixture.h"

namespace starmane::testing {
namespace {

using Items = CharaterCustomization::Items;

// Checks when an act has a gift box, what the box hands over and how the act reacts.
// startWithGifts writes the saved data and the gift switch before ActStart, lets half a second
// pass and returns the box, or null if the act has none. The tests put the unicorn or its runner
// on the box and read the outcome from the store, the customization state, the recorded analytics
// and the HUD. Saved data outlive a new load within one test, so a second start meets what the
// first left behind.
class GiftBoxActTest : public CollectActFixture {
  protected:
    GiftBoxActTest() {
        // The events member has an initializer, so it is built before this body runs and can be
        // registered here. The fixture keeps its share of the recorder to read back what the game
        // sent.
        engine().services().provide<engine::EngineAnalytics>(events);
        // Runs before any act is loaded. The giving test relies on wings item 0 being owned from
        // the start, since it buys just item 1 itself.
        CharaterCustomization::StarterSet();
    }
    // The balloon act, whose gift is a pair of wings, with the gift switch as given.
    GiftProp* startWithGifts(bool offered) {
        store().setInt("CurrentTut", 3);
        hub = &loadAct(0, 6);
        // The router joins the scene after the load and gets its switch before ActStart, so the
        // act starts with the value the test asked for.
        scene().createObject("Router").addComponent<PluginCallBackManager>().IAPGiftsEnable =
            offered;
        hub->ActStart();
        stepSeconds(0.5);
        return hub->CurrentAct ? hub->CurrentAct->getComponentInChildren<GiftProp>() : nullptr;
    }
    std::shared_ptr<engine::RecordingEngineAnalytics> events =
        std::make_shared<engine::RecordingEngineAnalytics>();
};

TEST_F(GiftBoxActTest, ABoxWithNoGiftToGiveIsNotThere) {
    struct Case {
        const char* why;
        bool offered;
        bool taken;
        bool allOwned;
    };
    // The order matters because purchases are not undone between passes. The case that buys every
    // item comes last; placed earlier, it would leave the later cases without a box for the wrong
    // reason.
    for (const Case c :
         {Case{"gifts switched off", false, false, false}, Case{"taken before", true, true, false},
          Case{"every item owned", true, false, true}}) {
        SCOPED_TRACE(c.why);
        // The key joins episode 0, act 6 and gift number 1; the run in episode 1, act 8 uses
        // GIFT181 in the same way. Writing 0 clears the mark left by the case before.
        store().setInt("GIFT061", c.taken ? 1 : 0);
        for (int i = 0; i < CharaterCustomization::ItemCount; ++i) {
            if (c.allOwned) CharaterCustomization::PurchasedItem(Items::Wings, i);
        }
        startWithGifts(c.offered);
        step();
        // Passing true takes in inactive objects as well, so a box that is merely hidden also
        // fails.
        EXPECT_EQ(hub->CurrentAct->getComponentInChildren<GiftProp>(true), nullptr);
    }
}

TEST_F(GiftBoxActTest, TheFirstUnownedItemIsGivenWornAndRecordedOnceAndTheBoxGoes) {
    CharaterCustomization::PurchasedItem(Items::Wings, 1);
    GiftProp* box = startWithGifts(true);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GiftLvlNumber, hub->currentLevel()->YesGiftNumber);
    EXPECT_TRUE(hub->currentLevel()->YesGift);
    EXPECT_EQ(box->CurrentPropNum, 2) << "items 0 and 1 are owned";
    EXPECT_TRUE(box->CurrentProp->activeSelf());
    EXPECT_FALSE(box->Props[1]->activeSelf()) << "only the one it gives shows";
    // Taken while the box lives. The handle turns false once the object is destroyed, so the end
    // of the test can ask about the box without touching the pointer.
    const auto handle = box->object().handle();

    unicorn().transform().setPosition(box->transform().position());
    step(3);
    EXPECT_TRUE(CharaterCustomization::IsItemPurchased(Items::Wings, 2));
    EXPECT_EQ(CharaterCustomization::GetSelectedItem(Items::Wings), 2) << "worn at once";
    const auto* dresser =
        unicorn().getComponentInChildren<CharacterCustomizationListenerPlayerAndAI>();
    ASSERT_NE(dresser, nullptr);
    // The list starts one below the enum value, hence the minus 1. The assertion on Name stops the
    // test if the entry found there is not the wings.
    const auto& wings = dresser->ItemsObjects[static_cast<std::size_t>(Items::Wings) - 1];
    ASSERT_EQ(wings.Name, Items::Wings);
    EXPECT_TRUE(wings.Objects[2].shown()) << "the unicorn wears them now";
    EXPECT_EQ(store().getInt("GIFT061"), 1);
    ASSERT_FALSE(events->events().empty());
    const auto& sent = events->events().back();
    EXPECT_EQ(sent.name, "GIFT EQUIPED");
    EXPECT_EQ(sent.values, (engine::AnalyticsValues{{"LEVEL6", "GIFT NUMBER1"}}));
    EXPECT_FALSE(hub->HUD->JoyStick->activeSelf()) << "the unicorn cheers for its gift";
    EXPECT_TRUE(hub->pauseLock);
    // Enters again while the box still stands. Item 2 is owned by now, so a second gift would be
    // item 3 and the selection would move off 2.
    box->triggerEnter(unicorn());
    EXPECT_EQ(CharaterCustomization::GetSelectedItem(Items::Wings), 2) << "given once";
    // Outlasts the cheer, which keeps the stick hidden and the pause lock held. The box is
    // destroyed in this time, so box must not be used afterwards.
    stepSeconds(2.1);
    EXPECT_TRUE(hub->HUD->JoyStick->activeSelf());
    EXPECT_FALSE(hub->pauseLock);
    EXPECT_FALSE(handle) << "the box went";

    EXPECT_EQ(startWithGifts(true), nullptr) << "gone on replay";
}

TEST_F(GiftBoxActTest, OnTheObstacleRunTheRunnerTakesTheGiftStopsAndCheers) {
    store().setInt("CurrentTut", 3);
    hub = &loadAct(1, 8);
    scene().createObject("Router").addComponent<PluginCallBackManager>().IAPGiftsEnable = true;
    hub->ActStart();
    stepSeconds(0.5);
    GiftProp* box = hub->CurrentAct->getComponentInChildren<GiftProp>();
    // The runner is inactive until the run begins, so the search has to include inactive objects.
    auto* runner = hub->CurrentAct->getComponentInChildren<ChasePath>(true);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(runner, nullptr);
    // Skips the walk into the start by waking the runner by hand. ContinueRun is set to true first
    // so that the gift can be seen to clear it.
    runner->object().setActive(true);
    runner->ContinueRun = true;
    runner->transform().setPosition(box->transform().position());
    step(3);
    EXPECT_TRUE(box->taken());
    EXPECT_TRUE(box->DiffrentPLayer.refersTo(&runner->object())) << "the runner took it";
    EXPECT_FALSE(runner->ContinueRun) << "and stopped to cheer";
    EXPECT_EQ(CharaterCustomization::GetSelectedItem(Items::Hair), box->CurrentPropNum);
    EXPECT_EQ(store().getInt("GIFT181"), 1);
}

TEST_F(GiftBoxActTest, EveryGiftActNumbersItsBoxAsItsRecord) {
    // Walks the shipped table instead of a fixed list, so a newly added row with a gift is covered
    // without a change here.
    for (const content::ActRow& row : content::ActTable::shipped().rows()) {
        if (!row.gift) continue;
        SCOPED_TRACE(::testing::Message() << row.episode << "/" << row.act);
        store().setInt("CurrentTut", 3);
        hub = &loadAct(row.episode, row.act);
        scene().createObject("Router").addComponent<PluginCallBackManager>().IAPGiftsEnable = true;
        hub->ActStart();
        stepSeconds(0.5);
        const auto* box = hub->CurrentAct->getComponentInChildren<GiftProp>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GiftLvlNumber, hub->currentLevel()->YesGiftNumber);
        EXPECT_EQ(box->ItemName, row.gift->item);
    }
}

}  // namespace
}  // namespace starmane::testing
