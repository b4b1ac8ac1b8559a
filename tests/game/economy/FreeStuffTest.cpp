/*
 * Checks the board of free rewards earned by watching videos, first the choice of cards on its
 * own, then the board opened from the main menu. A card's id is its place on the list: ids below 5
 * are gems and energy and can be earned repeatedly, while later ids are skins and items that can
 * be claimed once. The choice takes up to three from each group, with cards in progress first.
 * Board tests store progress or ownership before opening the board, since these decide which cards
 * are shown.
 */
#include "content/menus/MenuScreenBuilders.h"
#include "engine/core/Random.h"
#include "game/economy/FreeStufCardManager.h"
#include "game/economy/FreeStuff.h"
#include "game/economy/FreeStuffManager.h"
#include "game/menus/CharaterCustomization.h"
#include "game/state/GameConstants.h"
#include "game/state/UniversalHealthManger.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace starmane::testing {
namespace {

using Items = CharaterCustomization::Items;

// One false flag per card, used both for "nothing in progress" and for "nothing gone".
std::vector<bool> none(std::size_t n = free_stuff::CardCount) {
    return std::vector<bool>(n, false);
}

TEST(FreeStuffChoice, ThreeOfEachKindInProgressFirstWithoutRepeats) {
    // The fixed seed makes a failing run repeatable, while sharing one generator across the 50
    // rounds varies the random picks.
    engine::Random random(7);
    for (int round = 0; round < 50; ++round) {
        std::vector<bool> inProgress = none();
        inProgress[4] = true;
        inProgress[20] = true;
        inProgress[9] = true;
        const std::vector<int> cards = free_stuff::chooseCards(inProgress, none(), random);
        ASSERT_EQ(cards.size(), 6u);
        EXPECT_EQ(cards[0], 4);
        // Cards in progress lead their own group in order of id: 4 opens the repeatable three, and
        // 9 comes before 20 in the one-time three.
        EXPECT_EQ(cards[3], 9);
        EXPECT_EQ(cards[4], 20);
        EXPECT_EQ(std::set<int>(cards.begin(), cards.end()).size(), 6u);
        for (int i = 0; i < 3; ++i) EXPECT_LT(cards[static_cast<std::size_t>(i)], 5);
        for (int i = 3; i < 6; ++i) EXPECT_GE(cards[static_cast<std::size_t>(i)], 5);
    }
}

TEST(FreeStuffChoice, FewOneTimeCardsLeftShowsWhatRemains) {
    engine::Random random(3);
    for (int left : {0, 1, 2, 3, 5}) {
        SCOPED_TRACE(std::to_string(left) + " one-time cards left");
        std::vector<bool> gone = none();
        // Leaves only the one-time ids from 5 to 4 + left. With left = 2, cards 5 and 6 remain and
        // the board holds 3 + 2 = 5 cards; with left = 5, the limit of three applies and it holds
        // 6.
        for (int i = 5 + left; i < free_stuff::CardCount; ++i)
            gone[static_cast<std::size_t>(i)] = true;
        std::vector<bool> inProgress = none();
        // A claimed card in progress stays gone.
        inProgress[free_stuff::CardCount - 1] = true;
        const std::vector<int> cards = free_stuff::chooseCards(inProgress, gone, random);
        ASSERT_EQ(cards.size(), 3u + static_cast<std::size_t>(std::min(left, 3)));
        for (std::size_t i = 3; i < cards.size(); ++i) EXPECT_LT(cards[i], 5 + left);
        EXPECT_EQ(std::set<int>(cards.begin(), cards.end()).size(), cards.size());
    }
}

// The board as the main menu opens it, over the game's own content.
class FreeStuffBoardTest : public GameScenesTest {
  protected:
    // Goes through the menu's own button each time, then runs a frame before the board is read.
    FreeStuffManager& openBoard() {
        enterMenu();
        tap("MainMenu(Clone)/Menu/FreeStuffButton");
        auto* board = scene().findComponent<FreeStuffManager>();
        EXPECT_NE(board, nullptr);
        step();
        return *board;
    }
    static std::string counter(const FreeStufCardManager& card) {
        return card.CardAttributes.NumberOfVideosToWatch->text;
    }
    // Both halves must hold: the claim button is on and the video side is off.
    static bool claimShown(const FreeStufCardManager& card) {
        return card.Claim->object().activeSelf() && !card.VideoBase->object().activeSelf();
    }
    // Gives null when the card is not on the board. Part of the choice is random, so a test that
    // needs a certain card stores it as in progress first.
    FreeStufCardManager* shownCard(FreeStuffManager& board, int id) {
        for (FreeStufCardManager* card : board.shownCards()) {
            if (card->ID == id) return card;
        }
        return nullptr;
    }
};

TEST_F(FreeStuffBoardTest, ShowsSixCardsOfTheConfiguredList) {
    FreeStuffManager& board = openBoard();
    EXPECT_EQ(board.CardsDetails.size(), static_cast<std::size_t>(free_stuff::CardCount));
    EXPECT_EQ(board.shownCards().size(), 6u);
    std::set<std::string> keys;
    for (const FreeStuff& card : board.CardsDetails) {
        EXPECT_GE(card.NumberOfVideosToWatch, 1) << card.Item_pref_Id;
        keys.insert(card.Item_pref_Id);
        if (const auto kind = free_stuff::itemKind(card.id)) {
            // An item card's key ends in the item's number as a single digit, so "FreeHair3" gives
            // 3.
            const int number = card.Item_pref_Id.back() - '0';
            EXPECT_GE(number, 1);
            EXPECT_LT(number, CharaterCustomization::ItemCount);
        }
    }
    // Progress is stored under this key, so two cards with the same key would share one count.
    EXPECT_EQ(keys.size(), board.CardsDetails.size());
}

TEST_F(FreeStuffBoardTest, ARepeatableCardCountsPaysAndStartsOver) {
    // "FreeGems35" takes two videos and is in progress, so it is shown.
    store().setInt("FreeGems35", 1);
    // The goal has its own key beside the count; together they give the "1 / 2" below.
    store().setInt("NumberOfvideosToWatchFreeGems35", 2);
    FreeStuffManager& board = openBoard();
    FreeStufCardManager* card = shownCard(board, 1);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(counter(*card), "1 / 2");
    EXPECT_FALSE(claimShown(*card));
    card->SetNumberOfAdsWatched();
    EXPECT_EQ(counter(*card), "2 / 2");
    EXPECT_TRUE(claimShown(*card));
    // A reward arriving twice does not count past the goal.
    card->SetNumberOfAdsWatched();
    EXPECT_EQ(store().getInt("FreeGems35"), 2);
    const int gems = GameConstants::getGems();
    card->CardClikedListner();
    EXPECT_EQ(GameConstants::getGems() - gems, 35);
    // Claiming sets the count back to 0 and leaves the card on the board, ready to be earned
    // again.
    EXPECT_EQ(counter(*card), "0 / 2");
    EXPECT_FALSE(claimShown(*card));
    EXPECT_TRUE(card->object().activeSelf());
}

TEST_F(FreeStuffBoardTest, AClaimedOneTimeCardIsGoneForGood) {
    store().setInt("FreeHair3", 1);
    // With a goal of 1 and one video counted, the card opens ready to claim.
    store().setInt("NumberOfvideosToWatchFreeHair3", 1);
    FreeStuffManager& board = openBoard();
    // Items follow the skins in blocks of five per kind: 13 + 2 * 5 + 2 = 25, past the horns and
    // bands to the third hair.
    const int id = free_stuff::FirstItemCard + 2 * free_stuff::ItemCardsPerKind + 2;
    ASSERT_EQ(board.CardsDetails[static_cast<std::size_t>(id)].Item_pref_Id, "FreeHair3");
    FreeStufCardManager* card = shownCard(board, id);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(claimShown(*card));
    card->CardClikedListner();
    EXPECT_TRUE(CharaterCustomization::IsItemPurchased(Items::Hair, 3));
    EXPECT_FALSE(card->object().activeSelf());
    EXPECT_EQ(store().getInt("IsClaimed_FreeHair3"), 1);
    // Claiming again pays nothing more.
    card->ClaimTheReward();
    // One absence could be chance, as the choice is random, so the board is opened five more
    // times. Each opening gives its own board, and Back() must be called on the latest one.
    FreeStuffManager* current = &board;
    for (int open = 0; open < 5; ++open) {
        current->Back();
        step(2);
        current = &openBoard();
        EXPECT_EQ(shownCard(*current, id), nullptr);
    }
}

TEST_F(FreeStuffBoardTest, RewardsOwnedElsewhereAreNeverShown) {
    // Every unicorn and every item but the wings' first is owned: the one card left shows.
    for (int skin = 1; skin <= free_stuff::SkinCards; ++skin) {
        store().setInt("SKINS" + std::to_string(skin), 1);
    }
    for (Items kind : CharaterCustomization::ItemKinds) {
        for (int n = 1; n < CharaterCustomization::ItemCount; ++n) {
            if (kind != Items::Wings || n != 1) CharaterCustomization::PurchasedItem(kind, n);
        }
    }
    FreeStuffManager& board = openBoard();
    const std::vector<FreeStufCardManager*> shown = board.shownCards();
    // Three repeatable cards plus the single one-time card still to be had.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown.back()->pref, "FreeWings1");
}

TEST_F(FreeStuffBoardTest, ClaimsPayByTheirPlaceOnTheList) {
    struct Case {
        int id;
        std::string pref;
        int gems, energy;
        std::string owned;
    };
    // Ids 0 to 2 pay gems, 3 and 4 energy, and 5 to 12 skins; from 13 on come horns, bands, hair,
    // tails and wings, five of each. The last column matters only as empty or not: it marks the
    // rewards that are kept.
    const Case cases[] = {
        {0, "FreeGems10", 10, 0, ""},       {2, "FreeGems50", 50, 0, ""},
        {3, "FreeEnergy1", 0, 1, ""},       {4, "FreeEnergy3", 0, 3, ""},
        {5, "FreeSkin1", 0, 0, "SKINS1"},   {12, "FreeSkin8", 0, 0, "SKINS8"},
        {13, "FreeHorns1", 0, 0, "Horns1"}, {22, "FreeBands5", 0, 0, "Bands5"},
        {28, "FreeTails1", 0, 0, "Tails1"}, {37, "FreeWings5", 0, 0, "Wings5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pref);
        // Gems restart at zero for each row and are compared outright, while energy carries over
        // and is compared as a difference.
        store().setInt("GEMS_KEY", 0);
        const int energy = UniversalHealthManger::GetHealthCount();
        EXPECT_TRUE(free_stuff::grant(c.id, c.pref));
        EXPECT_EQ(GameConstants::getGems(), c.gems);
        EXPECT_EQ(UniversalHealthManger::GetHealthCount() - energy, c.energy);
        // Gems and energy never count as owned, so those cards can come back; a skin or item
        // counts as soon as it is granted.
        EXPECT_EQ(free_stuff::alreadyOwned(c.id, c.pref), !c.owned.empty());
    }
    // Refused because the id is one past the end of the list.
    EXPECT_FALSE(free_stuff::grant(free_stuff::CardCount, "FreeWings6"));
    // Id 20 is a valid place among the bands, but there is no item 9, so the grant is refused on
    // the number in the key.
    EXPECT_FALSE(free_stuff::grant(20, "FreeBands9"));
}

}  // namespace
}  // namespace starmane::testing
