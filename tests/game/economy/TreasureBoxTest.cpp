// The treasure box over the game's own content: its gifts along the cycle, and the pause
// screen's progress box that opens it once per act.
#include "engine/animation/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/economy/BoxManager.h"
#include "game/economy/TressureBoxmanager.h"
#include "game/level/GameManagerScript.h"
#include "game/level/PauseScreen.h"
#include "game/menus/CharaterCustomization.h"
#include "game/state/GameConstants.h"
#include "game/state/UniversalHealthManger.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace starmane::testing {
namespace {

using Items = CharaterCustomization::Items;
using treasure_box::Gift;
using Box = TressureBoxmanager;

// Both are waits in seconds that must outlast what they are named for; a slower clip or a slower
// filling box needs them raised.
constexpr double kChestOpensIn = 1.3;
constexpr double kBoxFillsIn = 2.6;

class TreasureBoxTest : public GameScenesTest {
  protected:
    // The flag is static, so a box collected in one test would otherwise count as already given in
    // the next.
    TreasureBoxTest() { PauseScreen::RewardCollected = false; }

    // Writes the energy straight to the store. The tests use 2 units and 5 bits for a unicorn with
    // enough energy, and 0 units and 4 bits for a low one.
    void energy(int units, int bits) {
        store().setInt("IsHealth_FirstTime", 1);
        store().setInt("Unicon_Health", units);
        store().setInt("Unicon_Health_Bits", bits);
    }
    // Starts at 1, so item 0 is not bought here; the tests likewise expect item 1 to be the first
    // one given.
    void ownAll(Items kind) {
        for (int n = 1; n < CharaterCustomization::ItemCount; ++n) {
            CharaterCustomization::PurchasedItem(kind, n);
        }
    }

    Box& openBox() {
        MenuManagerScript* menus = MenuManagerScript::instance.get();
        EXPECT_NE(menus, nullptr);
        menus->open(menus->TressureBox);
        // The box is looked up through its static instance after a frame has run, not right after
        // the menu is told to open it.
        step();
        EXPECT_TRUE(Box::instance);
        return *Box::instance.get();
    }
    // Opens the chest and waits for its clip to show the gift.
    const treasure_box::Choice& openChest(Box& box) {
        tap(engine::ui::pathOf(box.OpenButton->object()));
        EXPECT_EQ(box.shownGift(), nullptr) << "the gift shows when the clip ends";
        stepSeconds(kChestOpensIn);
        EXPECT_NE(box.shownGift(), nullptr);
        // A stand-by result for when no gift shows: the expectation above reports the failure and
        // the caller still gets a valid reference. It is static because a reference to a local
        // would dangle.
        static const treasure_box::Choice none;
        return box.shownGift() ? *box.shownGift() : none;
    }
    // Goes through pictureOf, because the pictures are indexed by picture and not by the gift's
    // own value.
    static bool giftShown(const Box& box, Gift gift) {
        return box.Gifts[static_cast<std::size_t>(treasure_box::pictureOf(gift))]->activeSelf();
    }
};

// Each step of the cycle, the stored steps an older box left beyond it, low energy and owned
// items: what shows, what is given and where the cycle goes.
TEST_F(TreasureBoxTest, EachStepGivesItsGiftAndMovesTheCycleOnlyWhenClaimed) {
    // Steps outside 0 to 2 count as the first step and are not wrapped around: 7 gives a tail and
    // moves to 1, whereas 7 modulo 3 would be 1 and give a hair. Low energy puts the energy gift
    // first and leaves the step alone. Gems given because all items are owned still move the cycle
    // on.
    const struct {
        const char* name;
        int giftCount;
        bool lowEnergy;
        std::optional<Items> allOwned;
        Gift gift;
        int nextStep;
    } cases[] = {
        {"first step: a tail", 0, false, {}, Gift::Tail, 1},
        {"second step: a hair", 1, false, {}, Gift::Hair, 2},
        {"third step: gems", 2, false, {}, Gift::Gems, 0},
        {"a step left past the cycle", 3, false, {}, Gift::Tail, 1},
        {"a step far past it", 7, false, {}, Gift::Tail, 1},
        {"a negative step", -2, false, {}, Gift::Tail, 1},
        {"low energy: a bit, the cycle waits", 1, true, {}, Gift::Energy, 1},
        {"every tail owned: gems", 0, false, Items::Tails, Gift::Gems, 1},
        {"every hair owned: gems", 1, false, Items::Hair, Gift::Gems, 2},
    };
    enterMenu();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears purchases, gems and energy of the case before, so that item 1 is again the first
        // one to be given.
        store().deleteAll();
        energy(c.lowEnergy ? 0 : 2, c.lowEnergy ? 4 : 5);
        store().setInt("GiftCount", c.giftCount);
        if (c.allOwned) ownAll(*c.allOwned);
        const int gems = GameConstants::getGems();
        const int bits = UniversalHealthManger::GetHealthBits();
        Box& box = openBox();
        EXPECT_GE(box.reward, 5);
        EXPECT_LE(box.reward, 19);
        EXPECT_FALSE(box.Claimbutton->object().activeSelf());
        // Copied, since openChest returns a reference to the box's own choice and the box closes
        // on the claim further down.
        const treasure_box::Choice shown = openChest(box);
        EXPECT_EQ(shown.gift, c.gift);
        EXPECT_TRUE(giftShown(box, c.gift));
        EXPECT_TRUE(box.Claimbutton->object().activeSelf());
        EXPECT_EQ(store().getInt("GiftCount"), c.giftCount) << "nothing moves before the claim";
        // Read before the claim for the same reason: afterwards the box is gone and its amount
        // with it.
        const int reward = box.reward;
        if (c.gift == Gift::Gems) {
            EXPECT_EQ(box.Reward->text, "+" + std::to_string(reward) + " Gems");
        }
        tap(engine::ui::pathOf(box.Claimbutton->object()));
        EXPECT_FALSE(Box::instance) << "the box closes";
        EXPECT_EQ(store().getInt("GiftCount"), c.nextStep);
        EXPECT_EQ(GameConstants::getGems() - gems, c.gift == Gift::Gems ? reward : 0);
        EXPECT_EQ(UniversalHealthManger::GetHealthBits() - bits, c.gift == Gift::Energy ? 1 : 0);
        if (c.gift == Gift::Tail || c.gift == Gift::Hair) {
            const Items kind = c.gift == Gift::Tail ? Items::Tails : Items::Hair;
            EXPECT_TRUE(CharaterCustomization::IsItemPurchased(kind, 1));
        }
    }
}

TEST_F(TreasureBoxTest, AnUnclaimedBoxOffersTheSameGiftAgain) {
    enterMenu();
    energy(2, 5);
    store().setInt("GiftCount", 2);
    Box& first = openBox();
    EXPECT_EQ(openChest(first).gift, Gift::Gems);
    const int gems = GameConstants::getGems();
    // Removes the box without a claim, as if the player had left it. The step must stay at 2, or
    // the gems would be skipped.
    scene().destroy(first.object());
    step();
    EXPECT_EQ(store().getInt("GiftCount"), 2);
    Box& second = openBox();
    EXPECT_EQ(openChest(second).gift, Gift::Gems);
    // Claiming twice pays once.
    second.Claim();
    second.Claim();
    EXPECT_EQ(GameConstants::getGems() - gems, second.reward);
    // One claim moves step 2 to 0. A second claim that counted would have moved it on to 1.
    EXPECT_EQ(store().getInt("GiftCount"), 0);
}

// A pause fills the progress box in real time and opens the treasure box; later pauses of the
// same act find it given; after a win the next act has its own.
TEST_F(TreasureBoxTest, OneBoxPerActOverSeveralPausesAndAgainAfterTheNextWin) {
    enterMenu();
    store().setInt("EPISODE", 0);
    store().setInt("CurrentActivity", 2);
    engine().scenes().loadScene("GamePlay");
    step(2);
    GameManagerScript* hub = GameManagerScript::instance.get();
    ASSERT_NE(hub, nullptr);
    // Steps on while the game stays paused; each caller has to unpause before the next pause.
    const auto pauseFor = [&](double seconds) {
        hub->GamePause();
        stepSeconds(seconds);
    };
    // Pauses for 1.6 seconds, too short for the box; the further second makes 2.6, by which it
    // must be open.
    pauseFor(kBoxFillsIn - 1.0);
    EXPECT_FALSE(Box::instance) << "not before the box is full";
    stepSeconds(1.0);
    ASSERT_TRUE(Box::instance);
    EXPECT_EQ(time().timeScale(), 0.f) << "the box fills over a paused act";
    Box& box = *Box::instance.get();
    openChest(box);
    box.Claim();
    step();
    hub->GameUnPause();
    step();
    for (int pause = 0; pause < 2; ++pause) {
        // Waits a second longer than the filling takes, so a box that still came would be seen.
        pauseFor(kBoxFillsIn + 1.0);
        EXPECT_FALSE(Box::instance) << "one box per act";
        auto* progress = scene().findComponent<BoxManager>();
        ASSERT_NE(progress, nullptr);
        EXPECT_TRUE(progress->Collected->activeSelf());
        hub->GameUnPause();
        step();
    }
    hub->CelebrationStart();
    step();
    EXPECT_FALSE(PauseScreen::RewardCollected) << "the next act's box waits";
}

}  // namespace
}  // namespace starmane::testing
