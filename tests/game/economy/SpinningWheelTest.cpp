/*
 * Drives the spinning wheel through the main menu as a player would and checks what each spin
 * pays, costs and shows. A test first writes the wait, the gems and the first-spin mark to the
 * store, then opens the wheel, since those values decide whether the spin is free. To know a
 * result beforehand, the helpers repeat the random draws of a spin from the same seed, and that
 * seed is set right before the button is pressed. The prize is read back from the store, from the
 * wheel's fields and from the angle at which it rests.
 */
#include "engine/core/DateText.h"
#include "engine/core/Random.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/economy/SpinningWheelController.h"
#include "game/economy/WheelPrizes.h"
#include "game/state/GameConstants.h"
#include "game/state/UniversalHealthManger.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <set>
#include <string>

namespace starmane::testing {
namespace {

using namespace std::chrono_literals;

// The prize a seed draws: a spin draws its length first, then the prize.
int drawOf(std::uint64_t seed) {
    engine::Random probe(seed);
    // The value is thrown away, but the call has to stay: it moves the generator on by the spin's
    // first draw, so that the next call yields the same number as the prize draw. Dropping it or
    // changing its bounds would make the tests predict another prize.
    probe.range(5, 10);
    return probe.range(0, 100);
}

// The first seed whose spin draws a prize of `rewardType`.
std::uint64_t seedFor(std::string_view rewardType) {
    // The search has no upper limit, so it ends only for a reward type that some draw pays, such
    // as "coins", "energy" or "retry". A misspelt type would hang the test instead of failing it.
    for (std::uint64_t seed = 1;; ++seed) {
        if (prizeForDraw(drawOf(seed)).rewardType == rewardType) return seed;
    }
}

class SpinningWheelTest : public GameScenesTest {
  protected:
    SpinningWheelTest() {
        // The flag is static and outlives a single test, so it is reset here. Marking the first
        // spin as used keeps the gift of the first opening out of the tests, except for the one
        // that sets the mark back to 0.
        SpinningWheelController::freeAvailable = false;
        store().setInt("FirstSpin", 1);
        store().setInt("GEMS_KEY", 0);
    }

    engine::WallTime now() { return engine().wallClock().now(); }
    // The spin wait began `ago` before now.
    void waitBegan(std::chrono::seconds ago) {
        store().setString("PlayTime", engine::formatInvariantDate(now() - ago));
    }

    // Enters the menu afresh on each call, so one test can open the wheel many times under
    // different store values. Write those values before the call, and use the returned reference
    // only until the menu is entered again.
    SpinningWheelController& openWheel() {
        enterMenu();
        tap("MainMenu(Clone)/Menu/SpinWheelButton");
        auto* wheel = scene().findComponent<SpinningWheelController>();
        EXPECT_NE(wheel, nullptr);
        return *wheel;
    }

    static bool priceShown(const SpinningWheelController& wheel) {
        // The price is found by position, as the first child of the spin button, so reordering the
        // button's children would make this read another object.
        return wheel.spinBtn->object().transform().children().front()->activeSelf();
    }

    // Presses spin with the draws of `seed`, seeded right before the press.
    void pressSpin(std::uint64_t seed) {
        // The step comes before the seed, so that whatever draws during that frame cannot use up
        // numbers of the seeded sequence. Nothing may run between the seed and the press, or the
        // spin would no longer match drawOf.
        step();
        engine().random().setSeed(seed);
        const engine::ui::TapResult result =
            engine::ui::tapPath(scene(), "SpinWheel(Clone)/Panel/SpinButton");
        EXPECT_TRUE(result) << result.reason;
    }
    // Spins with `seed` and lets the wheel come to rest.
    void spin(SpinningWheelController& wheel, std::uint64_t seed) {
        pressSpin(seed);
        // A failed ASSERT leaves only this helper, and the calling test carries on. The 9.2
        // seconds must outlast the longest spin, which the second ASSERT checks.
        ASSERT_TRUE(wheel.spinning());
        stepSeconds(9.2);
        ASSERT_FALSE(wheel.spinning());
    }

    // Turns the wheel's local right axis by its rotation and measures where it points, which
    // avoids reading Euler angles. atan2 answers between -180 and 180 degrees, so negative results
    // are lifted by a full turn: a wheel at 200 degrees reads as -160 and becomes 200.
    static float restingAngle(const SpinningWheelController& wheel) {
        const engine::Vec3 across =
            wheel.spinningWheel->transform().localRotation() * engine::axis::right;
        const float degrees = glm::degrees(std::atan2(across.y, across.x));
        return degrees < 0.f ? degrees + 360.f : degrees;
    }

    // The default initialisers read the current values as the object is built, so declaring a
    // Holdings takes a snapshot at that very line.
    struct Holdings {
        int gems = GameConstants::getGems();
        int energy = UniversalHealthManger::GetHealthCount();
        int spins = SpinningWheelController::GetSpinners();
    };
};

TEST_F(SpinningWheelTest, EachSpinPaysThePrizeOfTheSectorItStopsOn) {
    std::set<std::string> paid;
    for (std::uint64_t seed : {seedFor("coins"), seedFor("energy"), seedFor("retry"),
                               std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{3}}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        waitBegan(1h);
        // A spin banked by a "retry" round would keep the next spin free, and the check that the
        // price shows again would then fail.
        store().setInt("U_FreeSpins", 0);
        SpinningWheelController& wheel = openWheel();
        const WheelPrize& drawn = prizeForDraw(drawOf(seed));
        const Holdings before;
        spin(wheel, seed);
        // Taken before the claim button is tapped, so the prize has to be paid by the spin itself
        // and not by the claim.
        const Holdings after;
        EXPECT_EQ(wheel.rewardType, drawn.rewardType);
        EXPECT_EQ(after.gems - before.gems, drawn.gems);
        EXPECT_EQ(after.energy - before.energy, drawn.rewardType == "energy" ? 1 : 0);
        EXPECT_EQ(after.spins - before.spins, drawn.rewardType == "retry" ? 1 : 0);
        const float angle = restingAngle(wheel);
        // The wheel stops at least 5 degrees away from either edge of the sector. With sectors of
        // 60 degrees, sector 2 allows 125 to 175; the extra 0.01 absorbs float rounding.
        EXPECT_GE(angle, static_cast<float>(drawn.sector * WheelSectorDegrees + 5) - 0.01f);
        EXPECT_LE(angle, static_cast<float>(drawn.sector * WheelSectorDegrees + 55) + 0.01f);
        EXPECT_TRUE(wheel.dialogueBox->activeSelf());
        EXPECT_EQ(wheel.rewardText->text, wheel.RewardName);
        // A free spin prize makes the next one free; otherwise its price shows again.
        step();
        EXPECT_EQ(priceShown(wheel), drawn.rewardType != "retry");
        tap("SpinWheel(Clone)/Panel/DialogueBox/Card/ClaimButton");
        EXPECT_FALSE(wheel.dialogueBox->activeSelf());
        paid.insert(std::string(drawn.rewardType));
    }
    // The three searched seeds guarantee one round for each kind of reward, whatever seeds 1 to 3
    // happen to draw.
    EXPECT_EQ(paid.size(), 3u);
}

TEST_F(SpinningWheelTest, TheWaitOfTwentyMinutesDecidesWhetherASpinIsFree) {
    // The limit is inclusive: 19:59 still costs, 20:00 is free. A wait of 75 minutes still gives a
    // single spin, not three, and a start one hour in the future, as after the clock was set back,
    // counts as not yet waited.
    const struct {
        std::chrono::seconds ago;
        bool free;
    } waits[] = {
        {0s, false}, {19min + 59s, false}, {20min, true}, {75min, true}, {-1h, false},
    };
    for (const auto& wait : waits) {
        SCOPED_TRACE(std::to_string(wait.ago.count()) + " s ago");
        waitBegan(wait.ago);
        SpinningWheelController& wheel = openWheel();
        step();
        EXPECT_EQ(SpinningWheelController::freeAvailable, wait.free);
        EXPECT_EQ(priceShown(wheel), !wait.free);
        EXPECT_EQ(wheel.watchAdbtn->object().activeSelf(), !wait.free);
        EXPECT_EQ(wheel.RemaininSpins->text, wait.free ? "1" : "0");
    }
    // The paid wait of 19:59 turns free a second later, on the open wheel.
    waitBegan(19min + 59s);
    SpinningWheelController& wheel = openWheel();
    stepSeconds(1.0);
    EXPECT_TRUE(SpinningWheelController::freeAvailable);
    EXPECT_FALSE(priceShown(wheel));
}

TEST_F(SpinningWheelTest, APaidSpinCostsFiftyGemsAndStartsTheWaitAgain) {
    const std::uint64_t seed = seedFor("coins");
    waitBegan(5min);
    store().setInt("GEMS_KEY", 60);
    SpinningWheelController& wheel = openWheel();
    spin(wheel, seed);
    // With a prize of 25 gems, for example, the count ends at 60 - 50 + 25 = 35.
    EXPECT_EQ(GameConstants::getGems(), 60 - 50 + wheel.reward);
    // The stored text carries whole seconds, so the wheel's finer time is rounded down before the
    // two are compared.
    EXPECT_EQ(engine::parseInvariantDate(store().getString("PlayTime")).value(),
              std::chrono::floor<std::chrono::seconds>(wheel.oldTime));
    // The start is compared after the spin has run for 9.2 seconds, so a limit much shorter than
    // 10 would reject a correct time.
    EXPECT_GT(wheel.oldTime, now() - 10s);
}

TEST_F(SpinningWheelTest, TooFewGemsOpenTheGemsShopAndChargeNothing) {
    waitBegan(5min);
    // One gem below the price of 50, the highest count that must be refused.
    store().setInt("GEMS_KEY", 49);
    SpinningWheelController& wheel = openWheel();
    const std::string waitStart = store().getString("PlayTime");
    tap("SpinWheel(Clone)/Panel/SpinButton");
    EXPECT_FALSE(wheel.spinning());
    EXPECT_TRUE(exists("Health Shop(Clone)"));
    EXPECT_EQ(GameConstants::getGems(), 49);
    // A refused spin must leave the wait alone, or the player would lose the minutes already
    // waited.
    EXPECT_EQ(store().getString("PlayTime"), waitStart);
}

TEST_F(SpinningWheelTest, TheFirstOpeningEverMakesTheFirstSpinFreeAFifthOfASecondLater) {
    store().setInt("FirstSpin", 0);
    // A wait that has just begun cannot make the spin free, so the free spin seen below can only
    // come from the first opening.
    waitBegan(0s);
    SpinningWheelController& wheel = openWheel();
    EXPECT_FALSE(SpinningWheelController::freeAvailable);
    stepSeconds(0.25);
    EXPECT_TRUE(SpinningWheelController::freeAvailable);
    EXPECT_FALSE(priceShown(wheel));
    EXPECT_EQ(store().getInt("FirstSpin"), 1);
    // Only the first opening ever.
    waitBegan(0s);
    openWheel();
    stepSeconds(0.25);
    EXPECT_FALSE(SpinningWheelController::freeAvailable);
}

TEST_F(SpinningWheelTest, AFreeSpinPrizeBanksASpinThatTheNextSpinUses) {
    // The finished wait pays for the first spin, which starts a new wait; the second spin can then
    // be free only through the banked one.
    waitBegan(1h);
    SpinningWheelController& wheel = openWheel();
    spin(wheel, seedFor("retry"));
    step();
    EXPECT_EQ(SpinningWheelController::GetSpinners(), 1);
    EXPECT_EQ(wheel.RemaininSpins->text, "1");
    EXPECT_TRUE(SpinningWheelController::freeAvailable);
    tap("SpinWheel(Clone)/Panel/DialogueBox/Card/ClaimButton");
    const int gems = GameConstants::getGems();
    spin(wheel, seedFor("coins"));
    EXPECT_EQ(SpinningWheelController::GetSpinners(), 0);
    EXPECT_EQ(GameConstants::getGems(), gems + wheel.reward) << "the banked spin was free";
}

// The prize is in the store as the wheel starts turning: leaving mid-spin loses nothing, and
// nothing is paid twice.
TEST_F(SpinningWheelTest, LeavingWhileTheWheelTurnsKeepsThePrize) {
    waitBegan(5min);
    store().setInt("GEMS_KEY", 60);
    SpinningWheelController& wheel = openWheel();
    pressSpin(seedFor("coins"));
    // Copied now, because the wheel must not be touched once the menu is entered again. The count
    // is already 60 - 50 plus the prize while the wheel still turns.
    const int reward = wheel.reward;
    EXPECT_GT(reward, 0);
    EXPECT_EQ(GameConstants::getGems(), 10 + reward);
    enterMenu();
    // Longer than a whole spin, so a payment left waiting for the wheel to stop would show up in
    // the count.
    stepSeconds(10.0);
    EXPECT_EQ(GameConstants::getGems(), 10 + reward);
}

TEST_F(SpinningWheelTest, TheBackButtonWaitsForTheWheelAndLeadsToTheMainMenu) {
    waitBegan(1h);
    SpinningWheelController& wheel = openWheel();
    pressSpin(1);
    EXPECT_FALSE(wheel.backBtn->interactable);
    EXPECT_FALSE(wheel.spinBtn->interactable);
    stepSeconds(9.2);
    tap("SpinWheel(Clone)/Panel/DialogueBox/Card/ClaimButton");
    tap("SpinWheel(Clone)/Panel/BackButton");
    EXPECT_FALSE(exists("SpinWheel(Clone)"));
    EXPECT_TRUE(exists("MainMenu(Clone)"));
}

}  // namespace
}  // namespace starmane::testing
