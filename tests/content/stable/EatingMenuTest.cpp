// The eating menu as a player meets it: the game's own template over the menu scene, its buttons
// tapped, the cake paid with the test ads, and the way on to the next act.
#include "engine/animation/Animator.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/level/GameManagerScript.h"
#include "game/level/LevelComplete.h"
#include "game/menus/MenuManagerScript.h"
#include "game/stable/EatingMenuListener.h"
#include "game/state/GameConstants.h"
#include "game/state/UniversalHealthManger.h"
#include "tests/content/menus/MenuWithAdsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace starmane::testing {
namespace {

using Menu = EatingMenuListener;

constexpr const char* kMenu = "UnicornEatMenu(Clone)";
// The eating scene's waits: 1 s, 2.5 s and 3 s of real time.
constexpr double kEatingSeconds = 6.5;

// Energy as one number: the bits of the units in reserve and of the unit in use.
int totalBits() {
    return UniversalHealthManger::GetHealthCount() *
               UniversalHealthManger::MaxHealthBitsAllowedPerCount() +
           UniversalHealthManger::GetHealthBits();
}

class EatingMenuTest : public MenuWithAdsTest {
  protected:
    // The eating menu opened over the menu scene, as the summary opens it.
    Menu& openMenu(bool withVideos = true) {
        MenuManagerScript& menus = enterMenu(withVideos);
        EXPECT_NE(menus.open(menus.UnicornEatMenu), nullptr);
        step();
        EXPECT_TRUE(Menu::Instance);
        return *Menu::Instance.get();
    }

    void setEnergy(int units, int bits) {
        store().setInt("Unicon_Health", units);
        store().setInt("Unicon_Health_Bits", bits);
        UniversalHealthManger::UpDateHealth();
    }

    engine::ui::TapResult press(const engine::Handle<engine::ui::Button>& button) {
        step();
        if (!button) return engine::ui::TapResult::failure("no button");
        engine::ui::TapResult result =
            engine::ui::tapPath(scene(), engine::ui::pathOf(button->object()));
        step();
        return result;
    }
    engine::ui::TapResult pressTreat(const Menu& menu, int number) {
        return press(menu.FoodButtons.at(static_cast<std::size_t>(number - 1)));
    }

    bool exists(const std::string& name) { return scene().find(name) != nullptr; }
    const std::string& activeScene() { return engine().scenes().activeSceneName(); }
};

TEST_F(EatingMenuTest, GemTreatsAreBoughtOnlyWithMoreGemsThanTheirPrice) {
    const struct {
        int button;
        std::size_t place;
        int bits;
    } treats[] = {{Menu::LolliPopButton, 0, Menu::LolliPopBits},
                  {Menu::CottonCandyButton, 2, Menu::CottonCandyBits}};
    for (const auto& treat : treats) {
        for (const int more : {-1, 0, 1}) {
            SCOPED_TRACE(::testing::Message() << "button " << treat.button << ", price + " << more);
            setEnergy(0, 2);
            Menu& menu = openMenu(false);
            const int price = menu.FoodItemPrices[treat.place];
            auto* label = menu.FoodItemText[treat.place].get();
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text, std::to_string(price));
            GameConstants::updateGems(price + more);
            const int before = totalBits();
            ASSERT_TRUE(pressTreat(menu, treat.button));
            stepSeconds(2.0);  // 16 bits take 1.44 s
            const bool bought = more > 0;
            EXPECT_EQ(menu.eating(), bought);
            EXPECT_EQ(GameConstants::getGems(), bought ? 1 : price + more);
            EXPECT_EQ(totalBits() - before, bought ? treat.bits : 0);
            EXPECT_EQ(menu.FoodItems[treat.place]->activeSelf(), bought);
            EXPECT_EQ(menu.CloseButton->object().activeInHierarchy(), !bought)
                << "a treat not bought leaves the choice open";
        }
    }
}

TEST_F(EatingMenuTest, TheCakeAddsFortyBitsInRealTimeWhilePausedAndTheMenuClosesOnTime) {
    setEnergy(0, 0);
    Menu& menu = openMenu();
    time().setTimeScale(0.f);
    const int before = totalBits();
    ASSERT_TRUE(pressTreat(menu, Menu::CakeButton));
    EXPECT_TRUE(menu.waitingForVideo());
    // Nothing else can be chosen while the video is out.
    EXPECT_FALSE(pressTreat(menu, Menu::LolliPopButton));
    EXPECT_FALSE(press(menu.CloseButton));
    ASSERT_NE(ads().showing(), nullptr);
    stepSeconds(3.5);
    ads().closeShowing();
    while (!menu.eating() && time().realTime() < 200.0) step();
    ASSERT_TRUE(menu.eating());
    const double served = time().realTime();
    EXPECT_EQ(menu.selectedFoodItem, FoodItem::Cake);
    EXPECT_TRUE(menu.FoodItems[1]->activeSelf());
    EXPECT_EQ(time().timeScale(), 0.f);
    stepSeconds(3.0);
    EXPECT_LT(totalBits() - before, Menu::CakeBits) << "one bit every 0.09 s";
    stepSeconds(0.7);
    EXPECT_EQ(totalBits() - before, Menu::CakeBits);
    const auto open = engine::handleTo(menu);
    while (open && time().realTime() < served + kEatingSeconds + 0.2) step();
    EXPECT_FALSE(open) << "the menu leaves after its waits";
    EXPECT_NEAR(time().realTime() - served, kEatingSeconds, 0.1);
    stepSeconds(2.5);
    EXPECT_EQ(activeScene(), "GamePlay");
    EXPECT_EQ(totalBits() - before, Menu::CakeBits);
}

// A cake video that ends without paying gives the choice back; a reward arriving after another
// treat was eaten serves nothing more.
TEST_F(EatingMenuTest, ACakeThatIsNotPaidGivesTheChoiceBackAndALateOneChangesNothing) {
    setEnergy(0, 0);
    Menu& menu = openMenu();
    GameConstants::updateGems(100);
    ASSERT_TRUE(pressTreat(menu, Menu::CakeButton));
    ASSERT_NE(ads().showing(), nullptr);
    ads().closeShowing();  // closed before its end: no reward
    stepSeconds(1.0);
    ASSERT_EQ(verdicts().cancelled.size(), 1u);
    EXPECT_FALSE(menu.waitingForVideo());
    EXPECT_FALSE(menu.eating());
    const int before = totalBits();
    ASSERT_TRUE(pressTreat(menu, Menu::LolliPopButton));
    EXPECT_EQ(menu.selectedFoodItem, FoodItem::LolliPop);
    // The cake's reward, late.
    PluginCallBackManager::currentRewardType = RewardTypes::EatCakeItem;
    AdController::gaveRewardMethod.raise();
    menu.ReceiveVideoAdReward();
    stepSeconds(2.0);
    EXPECT_EQ(menu.selectedFoodItem, FoodItem::LolliPop);
    EXPECT_FALSE(menu.FoodItems[1]->activeSelf()) << "no cake";
    EXPECT_EQ(totalBits() - before, Menu::LolliPopBits);
    EXPECT_EQ(GameConstants::getGems(), 80);
}

TEST_F(EatingMenuTest, WithoutAVideoTheCakeLeavesTheChoiceOpen) {
    makeController();  // nothing loaded yet
    Menu& menu = openMenu(false);
    ASSERT_TRUE(pressTreat(menu, Menu::CakeButton));
    stepSeconds(1.0);
    EXPECT_FALSE(menu.waitingForVideo());
    EXPECT_FALSE(menu.eating());
    EXPECT_TRUE(menu.CloseButton->isInteractable());
    EXPECT_TRUE(exists("NoVideoAlert(Clone)")) << "the no-video notice";
}

TEST_F(EatingMenuTest, TheAnalyticsNameTheOpeningThenTheTreat) {
    Menu& menu = openMenu(false);
    GameConstants::updateGems(41);
    ASSERT_TRUE(pressTreat(menu, Menu::CottonCandyButton));
    stepSeconds(2.0);
    EXPECT_EQ(reported("EatingFoodMenu"), (std::vector<std::string>{"Open", "CottonCandy"}));
}

TEST_F(EatingMenuTest, ClosingWithoutATreatLoadsTheNextAct) {
    store().setInt("CurrentActivity", 3);
    Menu& menu = openMenu(false);
    GameConstants::updateGems(500);
    ASSERT_TRUE(press(menu.CloseButton));
    stepSeconds(2.5);
    EXPECT_EQ(activeScene(), "GamePlay");
    ASSERT_TRUE(GameManagerScript::instance);
    EXPECT_EQ(GameManagerScript::instance.get()->currentActivity, 3);
    EXPECT_FALSE(Menu::Instance);
    EXPECT_EQ(GameConstants::getGems(), 500);
}

// A unicorn without an animator has nothing to show, but the treat bought still ends in the way
// on, never in a menu without buttons.
TEST_F(EatingMenuTest, WithoutAnAnimatorTheEatingStillEndsInTheNextAct) {
    Menu& menu = openMenu(false);
    auto* animator = menu.Unicorn->getComponentInChildren<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    scene().destroy(*animator);
    step();
    GameConstants::updateGems(30);
    ASSERT_TRUE(pressTreat(menu, Menu::LolliPopButton));
    EXPECT_TRUE(menu.eating());
    EXPECT_FALSE(menu.FoodVfx->activeSelf());
    stepSeconds(kEatingSeconds + 2.5);
    EXPECT_EQ(activeScene(), "GamePlay");
}

// The summary's rotation through a real act: the third summary in a row opens the menu over the
// hidden act, and eating leads to the next act; with unlimited energy the act follows at once.
class EatingAfterSummaryTest : public GameScenesTest {
  protected:
    EatingAfterSummaryTest() { LevelComplete::FromLC = false; }

    void winActAndGoOn(int turn = 2) {
        enterMenu();
        store().setInt("EPISODE", 0);
        store().setInt("CurrentActivity", 0);
        store().setInt("levelTurn", turn);
        engine().scenes().loadScene("GamePlay");
        step(2);
        GameManagerScript* hub = GameManagerScript::instance.get();
        ASSERT_NE(hub, nullptr);
        stepSeconds(0.5);
        hub->OnlevelComplitionBE();
        hub->OnlevelComplitionFE();
        stepSeconds(5.5);
        tap(std::string(kSummary) + "RewardPanel/GemsSkipButton");
        stepSeconds(4.5);
        tap(std::string(kSummary) + "NextLevelBUtton");
        stepSeconds(1.0);
    }

    static constexpr const char* kSummary = "ActivityCompleted(Clone)/Panel/";
};

TEST_F(EatingAfterSummaryTest, TheThirdSummaryOpensTheMenuAndEatingLeadsToTheNextAct) {
    winActAndGoOn();
    ASSERT_TRUE(exists(kMenu));
    EXPECT_FALSE(LevelComplete::instance);
    GameManagerScript* hub = GameManagerScript::instance.get();
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(hub->currentPlayer->activeSelf()) << "the act's unicorn is hidden";
    EXPECT_FALSE(hub->cam->activeSelf()) << "and so is its camera";
    EXPECT_FALSE(LoadingMenu::Instance) << "no loading screen over the menu";
    ASSERT_GT(GameConstants::getGems(), 20);
    tap(std::string(kMenu) + "/Panel/FoodButtons0");
    stepSeconds(kEatingSeconds + 2.5);
    EXPECT_EQ(activeScene(), "GamePlay");
    ASSERT_TRUE(GameManagerScript::instance);
    EXPECT_EQ(GameManagerScript::instance.get()->currentActivity, 1);
    EXPECT_FALSE(exists(kMenu));
}

TEST_F(EatingAfterSummaryTest, WithUnlimitedEnergyTheThirdSummaryGoesStraightOn) {
    UniversalHealthManger::UnlimitedHealthPurchased();
    winActAndGoOn();
    EXPECT_FALSE(exists(kMenu));
    stepSeconds(2.0);
    ASSERT_TRUE(GameManagerScript::instance);
    EXPECT_EQ(GameManagerScript::instance.get()->currentActivity, 1);
}

// With the dressing room between acts switched on, it is where the summary leads, except on the
// turns of the bonus offer and of the eating menu.
TEST_F(EatingAfterSummaryTest, TheDressingRoomDetourGivesWayToTheBonusOfferAndTheEatingMenu) {
    scene().createObject("Router").addComponent<PluginCallBackManager>().InLevelCustomisation =
        true;
    const struct {
        int turn;  // the stored turn before the summary
        bool offered, eating;
        const char* scene;
    } cases[] = {
        {0, true, false, "GamePlay"}, {1, false, false, "MainMenu"}, {2, false, true, "GamePlay"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turn);
        store().setInt("FIRSTTIME10", 0);  // the egg shows again and waits for Next
        const int offers = store().getInt("SideActivityTurn");
        winActAndGoOn(c.turn);
        // The first offer, the run, is not in the game yet and is passed by.
        EXPECT_EQ(store().getInt("SideActivityTurn") != offers, c.offered);
        EXPECT_EQ(exists(kMenu), c.eating);
        stepSeconds(2.0);
        EXPECT_EQ(activeScene(), c.scene);
    }
}

}  // namespace
}  // namespace starmane::testing
