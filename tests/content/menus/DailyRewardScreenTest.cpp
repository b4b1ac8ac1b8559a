#include "content/ContentCheck.h"
#include "content/economy/CalendarRewards.h"
#include "engine/core/DateText.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/ads/AdConstants.h"
#include "game/economy/DailyReward.h"
#include "game/economy/DailyRewardsInterface.h"
#include "game/menus/CharacterSelection.h"
#include "game/menus/Header.h"
#include "game/unicorn/UnicornPicture.h"
#include "game/unicorn/UnicornSkins.h"
#include "platform/ui_draw/UiDrawer.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace starmane::testing {
namespace {

using namespace std::chrono_literals;
using State = DailyRewardUI::State;

// The calendar screen of the game's menu scene, opened as a launch opens it.
class DailyRewardScreenTest : public GameScenesTest {
  protected:
    static constexpr const char* kPanel = "DailyRewardMenu(Clone)/Panel/";

    DailyRewardScreenTest() { AdConstants::resetForNewRun(); }
    void TearDown() override {
        GameScenesTest::TearDown();
        AdConstants::resetForNewRun();
    }

    DailyRewardsInterface& openOnEntry() {
        enterMenuWithCalendar();
        step();
        auto* screen = scene().findComponent<DailyRewardsInterface>();
        EXPECT_NE(screen, nullptr) << "the calendar opened by itself";
        return *screen;
    }

    std::vector<State> tiles(const DailyRewardsInterface& screen) {
        std::vector<State> states;
        for (const auto& tile : screen.dailyRewardsUI) states.push_back(tile->state());
        return states;
    }
    bool shown(const std::string& widget) {
        const engine::SceneObject* object = scene().findPath(kPanel + widget);
        return object && object->activeInHierarchy();
    }
    std::string text(const std::string& path) {
        const engine::SceneObject* object = scene().findPath(path);
        return object ? object->getComponent<engine::ui::Text>()->text : "(none)";
    }

    // A claim of `day` stored a day ago: the next day is due.
    void claimedYesterday(int day) {
        store().setString("LastRewardTime", engine::formatRoundTripDate(calendar().now() - 24h));
        store().setInt("LastReward", day);
    }
};

// A fresh install: day 1 glows with the claim button under it; the claim pays 50 gems that
// fly to the header, ticks the day and shows the wait for the next one.
TEST_F(DailyRewardScreenTest, AFreshInstallOpensOnDayOneAndTheClaimPaysWithFlyingGems) {
    DailyRewardsInterface& screen = openOnEntry();
    const std::vector<State> waiting(6, State::Future);
    std::vector<State> expected{State::Claimable};
    expected.insert(expected.end(), waiting.begin(), waiting.end());
    EXPECT_EQ(tiles(screen), expected);
    EXPECT_TRUE(shown("ClaimButton"));
    EXPECT_FALSE(shown("NextRewardText"));
    EXPECT_EQ(text(std::string(kPanel) + "Day1/DayText"), "DAY 1");
    EXPECT_EQ(text(std::string(kPanel) + "Day1/unit"), "50 Gems");
    const int gems = GameConstants::getGems();
    tap(std::string(kPanel) + "ClaimButton");
    EXPECT_EQ(GameConstants::getGems(), gems + 50);
    EXPECT_NE(scene().find("coin(Clone)"), nullptr) << "gems are flying";
    stepSeconds(4.0);
    EXPECT_EQ(text("TopBar(Clone)/panel/HeaderBase/GemsBase/gemsTxt1"), std::to_string(gems + 50));
    EXPECT_EQ(tiles(screen).front(), State::Claimed);
    EXPECT_TRUE(shown("Day1/Claimed"));
    EXPECT_FALSE(shown("ClaimButton"));
    EXPECT_TRUE(shown("NextRewardText"));
    EXPECT_THAT(text(std::string(kPanel) + "NextRewardText"),
                ::testing::StartsWith("Next reward in 23:59:5"))
        << "four seconds after the claim";
    tap(std::string(kPanel) + "CloseButton");
    EXPECT_FALSE(exists(kCalendar));
    EXPECT_EQ(MenuManagerScript::instance.get()->CurrentScreen, UnicornMenus::Main_Menu);
}

// While the screen is open the clock runs: the next day shows up when it comes, and a video
// brings it at once.
TEST_F(DailyRewardScreenTest, TheOpenScreenOffersTheNextDayWhenItComesOrAVideoBringsIt) {
    DailyRewardsInterface& screen = openOnEntry();
    tap(std::string(kPanel) + "ClaimButton");
    calendar().skip(24h);
    stepSeconds(1.0);
    EXPECT_TRUE(shown("ClaimButton"));
    EXPECT_EQ(tiles(screen)[1], State::Claimable);
    tap(std::string(kPanel) + "ClaimButton");
    EXPECT_FALSE(shown("ClaimButton"));
    screen.CollectReward_OnWatchingAd();
    EXPECT_FALSE(shown("WatchVideoButton"));
    EXPECT_TRUE(shown("ClaimButton"));
    EXPECT_EQ(tiles(screen)[2], State::Claimable);
    EXPECT_EQ(store().getInt("DebugTime"), 24);
}

// The seventh day gives unicorn 7 in its set: the header wears its face at once, the unicorn
// screen has it chosen, and the calendar no longer opens by itself.
TEST_F(DailyRewardScreenTest, DaySevenGivesUnicornSevenAndEndsTheCalendarsOpeningByItself) {
    claimedYesterday(6);
    DailyRewardsInterface& screen = openOnEntry();
    std::vector<State> expected(6, State::Claimed);
    expected.push_back(State::Claimable);
    EXPECT_EQ(tiles(screen), expected);
    tap(std::string(kPanel) + "ClaimButton");
    const Header* header = Header::Instance.get();
    ASSERT_NE(header, nullptr);
    const auto* face = picturedUnicorn(header->ava->object());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->look().coat, unicornSkinLook(DailyReward::SetUnicorn).coat);
    EXPECT_TRUE(exists("FlyingPrize")) << "the unicorn flies to the face";
    stepSeconds(1.5);
    EXPECT_FALSE(exists("FlyingPrize")) << "and lands";
    tap(std::string(kPanel) + "CloseButton");
    MenuManagerScript& menus = *MenuManagerScript::instance.get();
    menus.destroyOpenScreens();
    menus.open(menus.ChracterSelection);
    step(2);
    ASSERT_TRUE(CharacterSelection::Instance);
    EXPECT_EQ(CharacterSelection::Instance.get()->current, DailyReward::SetUnicorn);
    // The next launch, a day later: a day is due, but the calendar stays shut.
    calendar().skip(24h);
    AdConstants::resetForNewRun();
    enterMenuWithCalendar();
    EXPECT_FALSE(exists(kCalendar));
}

// Every text of the calendar is one the shipped terms have (the terms' own test checks each
// language has them all), and every picture is one the renderer draws.
TEST_F(DailyRewardScreenTest, TheCalendarsTermsAndPicturesExist) {
    EXPECT_THAT(content::checkNames(engine(), content::calendarNames()), ::testing::IsEmpty());
    for (const content::CalendarDay& day : content::calendarDays()) {
        EXPECT_TRUE(platform::UiDrawer::knownSprite(day.reward.sprite)) << day.reward.sprite;
        for (const engine::ui::Picture& beside : day.beside) {
            EXPECT_TRUE(platform::UiDrawer::knownSprite(beside.sprite)) << beside.sprite;
        }
    }
    EXPECT_EQ(content::calendarDays().size(), 7u);
}

}  // namespace
}  // namespace starmane::testing
