#include "content/Content.h"
#include "content/ContentPaths.h"
#include "content/menus/HealthShopScreen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/Autoplayer.h"
#include "game/economy/DailyRewardsInterface.h"
#include "game/economy/HealthShopListener.h"
#include "game/menus/ActivitySelection.h"
#include "game/menus/Header.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuManagerScript.h"
#include "game/state/GameConstants.h"
#include "game/state/UniversalHealthManger.h"
#include "platform/physics/InstallPhysics.h"
#include "tests/content/menus/MenuWithAdsFixture.h"
#include "tests/support/TempPath.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

namespace starmane::testing {
namespace {

using Shop = HealthShopListener;

// The shop of the game's menu scene with the ads stack: offers are bought by watching the
// test ad to its end.
class HealthShopTest : public MenuWithAdsTest {
  protected:
    HealthShopTest() { Shop::CurrentState = Shop::State::Dimonds; }

    // Two videos for every offer, so each has a step before its grant.
    void twoVideosEach() {
        HealthShopOffers offers;
        for (int HealthShopOffers::*videos :
             {&HealthShopOffers::VideoAdsfor3Health, &HealthShopOffers::VideoAdsfor10Health,
              &HealthShopOffers::VideoAdsforUnlimitedHealth, &HealthShopOffers::VideoAds_Gems_Card1,
              &HealthShopOffers::VideoAds_Gems_Card2, &HealthShopOffers::VideoAds_Gems_Card3,
              &HealthShopOffers::VideoAds_Gems_Card4}) {
            offers.*videos = 2;
        }
        engine().services().provide<HealthShopOffers>(std::make_shared<HealthShopOffers>(offers));
    }

    Shop& openShop(Shop::State page) {
        EXPECT_NE(Shop::Open(page), nullptr);
        step();
        EXPECT_TRUE(Shop::Instance);
        return *Shop::Instance.get();
    }

    void press(const engine::Handle<engine::ui::Button>& button) {
        ASSERT_TRUE(button);
        step();
        const engine::ui::TapResult result =
            engine::ui::tapPath(scene(), engine::ui::pathOf(button->object()));
        EXPECT_TRUE(result) << engine::ui::pathOf(button->object()) << ": " << result.reason;
        step();
    }

    // The test ad shown for the last request, watched to its end and closed; the payout
    // follows a quarter second later, and the next ad is loaded a while after that.
    void watchToTheEnd() {
        ASSERT_NE(ads().showing(), nullptr);
        stepSeconds(3.5);
        ads().closeShowing();
        stepSeconds(3.0);
    }

    static std::string text(const engine::Handle<engine::ui::Text>& label) {
        return label ? label->text : "(no label)";
    }

    int openCount(const std::string& name) {
        int found = 0;
        for (const engine::SceneObject* root : scene().rootObjects()) {
            found += root->name() == name && !root->destroyPending() ? 1 : 0;
        }
        return found;
    }
};

// Each counted offer at one video short of its number and at its number: the label with its
// five spaces, the grant, the counter back to 0 and written for the next launch.
TEST_F(HealthShopTest, EachCountedOfferGrantsAtItsNumberAndStartsAgain) {
    twoVideosEach();
    struct Case {
        RewardTypes offer;
        Shop::State page;
        engine::Handle<engine::ui::Button> (*button)(const Shop&);
        engine::Handle<engine::ui::Text> (*label)(const Shop&);
        std::function<int()> granted;
        int expected;
    };
    const auto units = [] { return GameConstants::read(keys::UnicornHealth); };
    const auto gems = [] { return GameConstants::getGems(); };
    const Case cases[] = {
        {RewardTypes::HealthBits3, Shop::State::Energy,
         [](const Shop& s) { return s.EnergyOffers[1]; },
         [](const Shop& s) { return s.EnergyPrices[0]; }, units, 3},
        {RewardTypes::HealthBits10, Shop::State::Energy,
         [](const Shop& s) { return s.EnergyOffers[2]; },
         [](const Shop& s) { return s.EnergyPrices[1]; }, units, 10},
        {RewardTypes::GemsCard1, Shop::State::Dimonds, [](const Shop& s) { return s.GemCards[0]; },
         nullptr, gems, 100},
        {RewardTypes::GemsCard2, Shop::State::Dimonds, [](const Shop& s) { return s.GemCards[1]; },
         [](const Shop& s) { return s.GemsPrices[0]; }, gems, 250},
        {RewardTypes::GemsCard3, Shop::State::Dimonds, [](const Shop& s) { return s.GemCards[2]; },
         [](const Shop& s) { return s.GemsPrices[1]; }, gems, 600},
        {RewardTypes::GemsCard4, Shop::State::Dimonds, [](const Shop& s) { return s.GemCards[3]; },
         [](const Shop& s) { return s.GemsPrices[2]; }, gems, 1500},
        {RewardTypes::HealthUnlimited, Shop::State::Energy,
         [](const Shop& s) { return s.EnergyOffers[3]; },
         [](const Shop& s) { return s.EnergyPrices[2]; },
         [] { return GameConstants::read(keys::UltimateHealth); }, 1},
    };
    enterMenu();
    for (const Case& c : cases) {
        const std::string counter(rewardTypeName(c.offer));
        Shop& shop = openShop(c.page);
        const int before = c.granted();
        press(c.button(shop));
        watchToTheEnd();
        EXPECT_EQ(GameConstants::getConstant(counter), 1) << counter;
        EXPECT_EQ(c.granted(), before) << counter << ": one video short";
        if (c.label) {
            EXPECT_EQ(text(c.label(shop)), "     1 / 2") << counter;
        }
        // Closed and opened again, the shop shows what was counted.
        shop.CloseDialoge();
        step();
        Shop& again = openShop(c.page);
        if (c.label) {
            EXPECT_EQ(text(c.label(again)), "     1 / 2") << counter;
        }
        press(c.button(again));
        watchToTheEnd();
        EXPECT_EQ(c.granted(), before + c.expected) << counter;
        EXPECT_EQ(GameConstants::getConstant(counter), 0) << counter;
        if (c.label) {
            EXPECT_EQ(text(c.label(again)), "     0 / 2") << counter;
        }
        bool written = false;
        for (const engine::StoreEntry& entry : committed()) written |= entry.key == counter;
        EXPECT_TRUE(written) << counter << " waits for a save";
        again.CloseDialoge();
        step();
    }
}

// A player with unlimited energy opening the energy page lands on the gems page with the
// energy tab disabled; buying unlimited energy moves there at once.
TEST_F(HealthShopTest, UnlimitedEnergyLeavesTheEnergyPage) {
    twoVideosEach();
    enterMenu();
    const auto onGemsPage = [](const Shop& shop) {
        return shop.DimondsDialog->activeSelf() && !shop.EnergyDialog->activeSelf() &&
               !shop.EnergyButton->object().getComponent<engine::ui::Button>()->interactable;
    };
    Shop& shop = openShop(Shop::State::Energy);
    EXPECT_TRUE(shop.EnergyDialog->activeSelf());
    for (int video = 0; video < 2; ++video) {
        press(shop.EnergyOffers[3]);
        watchToTheEnd();
    }
    EXPECT_TRUE(UniversalHealthManger::IsUnlimitedHealth());
    EXPECT_TRUE(onGemsPage(shop));
    shop.CloseDialoge();
    step();
    EXPECT_TRUE(onGemsPage(openShop(Shop::State::Energy)));
}

// The shop counts only payouts that reach it open: none after it closed, none without a video
// (the notice says so, whether or not the card asks first).
TEST_F(HealthShopTest, APayoutAfterCloseOrWithoutAVideoCountsNothing) {
    twoVideosEach();
    enterMenu();
    Shop& shop = openShop(Shop::State::Dimonds);
    press(shop.GemCards[1]);
    ASSERT_NE(ads().showing(), nullptr);
    shop.CloseDialoge();
    watchToTheEnd();
    EXPECT_EQ(GameConstants::getConstant("GemsCard2"), 0);
}

TEST_F(HealthShopTest, WithoutAVideoTheNoticeOpensAndNothingCounts) {
    twoVideosEach();
    ads().settings().fillRate = 0.f;
    enterMenu();
    Shop& shop = openShop(Shop::State::Dimonds);
    for (const auto* card : {&shop.GemCards[1], &shop.GemCards[2]}) {
        press(*card);
        stepSeconds(1.0);
        EXPECT_EQ(openCount("NoVideoAlert(Clone)"), 1);
        press(scene().find("NoVideoAlert(Clone)")->getComponentInChildren<DialogCloser>()->button);
    }
    EXPECT_EQ(GameConstants::getConstant("GemsCard2"), 0);
    EXPECT_EQ(GameConstants::getConstant("GemsCard3"), 0);
}

// The grants reach the store whatever is on screen: without the header there is just nothing
// for the gems to fly to.
TEST_F(HealthShopTest, GrantsReachTheStoreWithoutTheHeader) {
    HealthShopOffers oneVideo;
    oneVideo.VideoAdsfor3Health = 1;
    oneVideo.VideoAds_Gems_Card2 = 1;
    engine().services().provide<HealthShopOffers>(std::make_shared<HealthShopOffers>(oneVideo));
    MenuManagerScript& menus = enterMenu();
    ASSERT_TRUE(menus.mainHeader);
    scene().destroy(*menus.mainHeader);
    step();
    const int gems = GameConstants::getGems();
    const int units = GameConstants::read(keys::UnicornHealth);
    Shop& shop = openShop(Shop::State::Dimonds);
    press(shop.GemCards[1]);
    watchToTheEnd();
    shop.EnergyButtonClicked();
    press(shop.EnergyOffers[1]);
    watchToTheEnd();
    EXPECT_EQ(GameConstants::getGems(), gems + 250);
    EXPECT_EQ(GameConstants::read(keys::UnicornHealth), units + 3);
}

// The one-unit offer is the energy manager's own video, paid by the router.
TEST_F(HealthShopTest, TheOneEnergyOfferAddsAUnit) {
    enterMenu();
    const int units = GameConstants::read(keys::UnicornHealth);
    Shop& shop = openShop(Shop::State::Energy);
    press(shop.EnergyOffers[0]);
    watchToTheEnd();
    EXPECT_EQ(GameConstants::read(keys::UnicornHealth), units + 1);
}

// The ways in: the menu's shop button, the header's add buttons and an overdraft on the main
// menu, each on its page; every way into an act stops at the shop without energy. Closing
// gives the screen record back and leaves the gems page for the next opener.
TEST_F(HealthShopTest, OpenersOpenTheRightPageOverTheScreen) {
    MenuManagerScript& menus = enterMenu();
    const auto openedOn = [this](Shop::State page) {
        step();
        const Shop* shop = Shop::Instance.get();
        return shop && openCount("Health Shop(Clone)") == 1 &&
               shop->EnergyDialog->activeSelf() == (page == Shop::State::Energy) &&
               openCount("MainMenu(Clone)") == 1;
    };
    const auto close = [this, &menus] {
        ASSERT_TRUE(Shop::Instance);
        press(Shop::Instance.get()->CloseButton);
        EXPECT_FALSE(Shop::Instance);
        EXPECT_EQ(menus.CurrentScreen, UnicornMenus::Main_Menu);
        EXPECT_EQ(menus.PreviousScreen, UnicornMenus::Shop_Menu);
        EXPECT_EQ(Shop::CurrentState, Shop::State::Dimonds);
    };
    MainMenu& menu = *MainMenu::Instance.get();
    press(menu.ShopButton);
    EXPECT_TRUE(openedOn(Shop::State::Energy));
    EXPECT_EQ(menus.CurrentScreen, UnicornMenus::Shop_Menu);
    close();
    Header& header = *Header::Instance.get();
    press(header.AddHealthButton);
    EXPECT_TRUE(openedOn(Shop::State::Energy));
    press(header.AddCoinsButton);
    EXPECT_TRUE(openedOn(Shop::State::Dimonds));
    close();

    store().setInt("Unicon_Health", 0);
    store().setInt("Unicon_Health_Bits", 0);
    press(menu.PlayButton);
    EXPECT_TRUE(openedOn(Shop::State::Energy)) << "an overdraft on the main menu";
    close();
    MainMenu::Instance.get()->CallEpisodeSelection();
    step();
    ASSERT_TRUE(ActivitySelection::instance);
    ActivitySelection::instance.get()->StartLevel(0);
    step();
    EXPECT_EQ(openCount("Health Shop(Clone)"), 1);
    EXPECT_EQ(openCount("CharacterSelection(Clone)"), 0);
    EXPECT_EQ(openCount("ActivitySelection(Clone)"), 1);
}

// The bot in the shop: out of energy with a video to watch, it watches the one for a unit;
// otherwise it closes the shop.
TEST_F(HealthShopTest, TheBotWatchesForEnergyOnlyWhenOutOfItAndAdsFill) {
    const struct {
        bool outOfEnergy;
        float fill;
        int unitsGained;
    } cases[] = {{true, 1.f, 1}, {false, 1.f, 0}, {true, 0.f, 0}};
    ads().settings().autoClose = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outOfEnergy ? "out of energy" : "with energy");
        ads().settings().fillRate = c.fill;
        enterMenu();
        stepSeconds(1.0);
        if (c.outOfEnergy) {
            store().setInt("Unicon_Health", 0);
            store().setInt("Unicon_Health_Bits", 0);
        }
        const auto bits = [] {
            return UniversalHealthManger::GetHealthCount() *
                       UniversalHealthManger::MaxHealthBitsAllowedPerCount() +
                   UniversalHealthManger::GetHealthBits();
        };
        const int before = bits();
        openShop(Shop::State::Energy);
        autoplay::Autoplayer bot(engine(), autoplay::Autoplayer::gameStrategies(engine()), {});
        const double start = time().realTime();
        while (Shop::Instance && time().realTime() - start < 30.0) step();
        EXPECT_FALSE(Shop::Instance) << "the shop is closed";
        EXPECT_EQ(bits(),
                  before + c.unitsGained * UniversalHealthManger::MaxHealthBitsAllowedPerCount());
        EXPECT_FALSE(bot.stuck()) << bot.record().stuck;
    }
}

// The offers file: every number named, whole, from 1 up; anything else is an error naming it.
TEST(HealthShopOffersFile, LoadsTheShippedFileAndRejectsNumbersItCannotUse) {
    const auto shipped =
        content::loadHealthShopOffers(content::contentFile("menus/health_shop.json"));
    ASSERT_TRUE(std::holds_alternative<HealthShopOffers>(shipped))
        << std::get<std::string>(shipped);
    EXPECT_EQ(std::get<HealthShopOffers>(shipped).GemsAmount_Card1, 100);
    EXPECT_EQ(std::get<HealthShopOffers>(shipped).VideoAds_Gems_Card1, 1);
    const std::string all =
        R"("VideoAdsfor3Health": 2, "VideoAdsfor10Health": 5, "VideoAds_Gems_Card1": 1,
           "VideoAds_Gems_Card2": 3, "VideoAds_Gems_Card3": 6, "VideoAds_Gems_Card4": 12,
           "GemsAmount_Card1": 100, "GemsAmount_Card2": 250, "GemsAmount_Card3": 600,
           "GemsAmount_Card4": 1500)";
    const struct {
        std::string json;
        std::string named;
    } broken[] = {
        {"{" + all + "}", "VideoAdsforUnlimitedHealth"},
        {"{" + all + R"(, "VideoAdsforUnlimitedHealth": 0})", "VideoAdsforUnlimitedHealth"},
        {"{" + all + R"(, "VideoAdsforUnlimitedHealth": -3})", "VideoAdsforUnlimitedHealth"},
        {"{" + all + R"(, "VideoAdsforUnlimitedHealth": "20"})", "VideoAdsforUnlimitedHealth"},
        {"{" + all + R"(, "VideoAdsforUnlimitedHealth": 99999999999})",
         "VideoAdsforUnlimitedHealth"},
        {"{" + all + R"(, "VideoAdsforUnlimitedHealth": 20, "GemsAmount_Card5": 9})",
         "GemsAmount_Card5"},
        {"[1, 2]", "object"},
    };
    const std::filesystem::path file = testTempPath("health_shop", ".json");
    for (const auto& c : broken) {
        std::ofstream(file) << c.json;
        const auto loaded = content::loadHealthShopOffers(file);
        ASSERT_TRUE(std::holds_alternative<std::string>(loaded)) << c.json;
        EXPECT_NE(std::get<std::string>(loaded).find(c.named), std::string::npos)
            << std::get<std::string>(loaded);
    }
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace starmane::testing
