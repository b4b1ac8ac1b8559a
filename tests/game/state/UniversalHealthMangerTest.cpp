/*
 * Tests the energy system, in which a player holds units made of M bits each. The state lives in
 * the key-value store as the bits of the open unit and the number of further units; static calls
 * change it, and a widget, if one is present, shows it. Most tests load a scene, write a state
 * into the store, call one operation and compare the store, the texts and the shop. Two tests run
 * one table of rules with and without a widget, because the stored result must not depend on it.
 * The last test covers loading the number of bits per unit from a file.
 */
#include "game/state/UniversalHealthManger.h"

#include "content/ui/EnergyWidget.h"
#include "engine/ui/Widgets.h"
#include "game/state/GameConstants.h"
#include "game/state/HealthBits.h"
#include "tests/platform/store/StoreFiles.h"
#include "tests/support/StoreTest.h"

#include <gmock/gmock.h>

#include <fstream>

namespace starmane::testing {
namespace {

namespace ui = engine::ui;
using ::testing::HasSubstr;

// Used for both the settings service and the number of icons in the widget, which have to agree.
// Some expected texts spell it out as 5.
constexpr int M = 5;

// Replaces the real shop: it counts openings and lets a test set the restart flag and see whether
// the code under test cleared it.
class FakeEnergyShop : public EnergyShopAccess {
  public:
    bool restart = false;
    int opened = 0;
    bool FromRestart() const override { return restart; }
    void clearFromRestart() override { restart = false; }
    void openEnergyShop() override { ++opened; }
};

class EnergyTest : public StoreTest {
  protected:
    EnergyTest() {
        // A static value outlives each test, so it is reset here before any scene starts.
        UniversalHealthManger::ShowCoins = true;
        engine().services().provide<EnergyShopAccess>(shop_);
        engine().services().provide<HealthBitSettings>(
            std::make_shared<HealthBitSettings>(HealthBitSettings{M}));
        // The setup function runs at every load and reads showCoins_ and withWidget_ at that
        // moment, so both must be set before the load.
        for (auto [name, index] : {std::pair{"MainMenu", 1}, std::pair{"GamePlay", 2}}) {
            engine().scenes().registerScene(name, index, [this](engine::Scene& scene) {
                // As the menu manager and the episode manager do when their scene starts.
                UniversalHealthManger::ShowCoins = showCoins_;
                if (withWidget_) placeWidget(scene);
            });
        }
    }

    // The step after the load lets the scene and its widget start; before it, the widget's texts
    // and Instance are not ready to be checked.
    void enter(const char* sceneName, bool withWidget = true) {
        withWidget_ = withWidget;
        engine().scenes().loadScene(sceneName);
        step();
    }
    void placeWidget(engine::Scene& scene) {
        auto& canvas = ui::widgets::canvas(scene);
        const engine::Template energy("Energy Widget", [](engine::SceneObject& root) {
            content::buildEnergyWidget(root, M);
        });
        scene.instantiate(energy, &canvas);
    }

    // Setting the first-time flag marks the starting grant as already made; otherwise the grant
    // could replace these numbers. The values go straight to the store, so a visible widget keeps
    // its old texts until an operation refreshes it.
    void setEnergy(int bits, int count) {
        store().setInt(keys::HealthFirstTime.name, 1);
        store().setInt(keys::UnicornHealthBits.name, bits);
        store().setInt(keys::UnicornHealth.name, count);
    }
    // The fallback of -99 occurs in no expected result, so a key that was never written cannot
    // pass for a real value such as 0 or -1.
    int bits() { return store().getInt(keys::UnicornHealthBits.name, -99); }
    int count() { return store().getInt(keys::UnicornHealth.name, -99); }

    // Needs a living widget: Instance reads null in scenes entered without one.
    UniversalHealthManger& widget() { return *UniversalHealthManger::Instance.get(); }
    std::string countText() { return widget().HealthCount->text; }
    std::string bitsText() { return widget().HealthBits->text; }
    // A wrong path gives false, just like a hidden object, so a check for hidden parts is only
    // worth something if the path is right. A hidden parent also makes the result false.
    bool shown(const char* path) {
        auto* object = widget().object().child(path);
        return object && object->activeInHierarchy();
    }
    // Bits drawn full, as a string of '1' (full) and '0' (used).
    std::string icons() {
        std::string look;
        for (const auto& bit : widget().Bits) {
            // The first child of an icon is the mark for a used bit, so an active child gives 0.
            // With two of five bits left the string is 11000.
            look += bit->object().transform().children().front()->activeSelf() ? '0' : '1';
        }
        return look;
    }
    float fill() { return widget().Healt->fillAmount(); }

    std::shared_ptr<FakeEnergyShop> shop_ = std::make_shared<FakeEnergyShop>();

    bool showCoins_ = true;

  private:
    bool withWidget_ = true;
};

enum class Op { Spend, AddBit, AddCount, Normalize };

// Maps a table entry to its static call, so that the same rows can run with and without a widget.
// Normalize only brings the stored numbers into order, without spending or granting.
void apply(Op op) {
    switch (op) {
        case Op::Spend:
            UniversalHealthManger::SubtractBit();
            break;
        case Op::AddBit:
            UniversalHealthManger::AddBit();
            break;
        case Op::AddCount:
            UniversalHealthManger::AddCount();
            break;
        case Op::Normalize:
            UniversalHealthManger::UpDateHealth();
            break;
    }
}

struct Row {
    const char* name;
    // units counts the full units behind the open one, so 3 bits and 2 units mean that three units
    // are in hand, one of them partly used.
    int bits, units;
    const char* scene;
    bool restart;
    Op op;
    int bitsAfter, unitsAfter;
    const char* bitsText;  // null: the texts stay as they were
    // Includes the open unit: 2 bits and 2 units show 3, while 0 bits and 0 units show 0.
    const char* countText;
    bool shopOpened;
    // The restart flag expected after the operation; an overdraft clears it, a plain spend does
    // not.
    bool restartAfter;
};

// Crossing a unit's edge moves one unit between the two numbers. Spending from 1 bit and 2 units
// gives 5 bits and 1 unit; adding a bit to 5 bits and 1 unit gives 1 bit and 2 units. An overdraft
// opens the shop in the menus or after a restart, but not in the middle of an act. States with a
// negative number are left as they are.
const Row kRows[] = {
    {"spend one of several bits", 3, 2, "MainMenu", false, Op::Spend, 2, 2, "2", "3", false, false},
    {"spending the last bit of a unit opens the next", 1, 2, "GamePlay", false, Op::Spend, M, 1,
     "5", "2", false, false},
    {"spending the very last bit leaves nothing", 1, 0, "MainMenu", false, Op::Spend, 0, 0, "0",
     "0", false, false},
    {"overdraft in the menus opens the shop", 0, 0, "MainMenu", false, Op::Spend, 0, 0, "0", "0",
     true, false},
    {"overdraft inside an act only empties", 0, 0, "GamePlay", false, Op::Spend, 0, 0, "0", "0",
     false, false},
    {"overdraft on a restart from pause opens the shop", 0, 0, "GamePlay", true, Op::Spend, 0, 0,
     "0", "0", true, false},
    {"overdraft in the menus clears the restart flag", 0, 0, "MainMenu", true, Op::Spend, 0, 0, "0",
     "0", true, false},
    {"a plain spend keeps the restart flag", 4, 1, "GamePlay", true, Op::Spend, 3, 1, "3", "2",
     false, true},
    {"a bit more", 2, 1, "MainMenu", false, Op::AddBit, 3, 1, "3", "2", false, false},
    {"a bit more than a full unit is a new unit", M, 1, "MainMenu", false, Op::AddBit, 1, 2, "1",
     "3", false, false},
    {"a unit more from empty opens it", 0, 0, "MainMenu", false, Op::AddCount, M, 0, "5", "1",
     false, false},
    {"no bits but units opens a unit", 0, 2, "MainMenu", false, Op::Normalize, M, 1, "5", "2",
     false, false},
    {"negative bits with units left is left alone", -1, 2, "MainMenu", false, Op::Normalize, -1, 2,
     nullptr, nullptr, false, false},
    {"bits with a negative count is left alone", 2, -1, "MainMenu", false, Op::Normalize, 2, -1,
     nullptr, nullptr, false, false},
};

TEST_F(EnergyTest, SpendingAndGrantingFollowTheRulesWithAWidget) {
    for (const Row& row : kRows) {
        enter(row.scene);
        // Written after the scene has started, so the widget's own startup cannot change the row's
        // numbers before the operation runs.
        setEnergy(row.bits, row.units);
        shop_->restart = row.restart;
        shop_->opened = 0;
        // Rows with null texts expect no refresh, so the texts from before the operation are kept
        // for comparison.
        const std::string bitsBefore = bitsText();
        const std::string countBefore = countText();
        apply(row.op);
        EXPECT_EQ(bits(), row.bitsAfter) << row.name;
        EXPECT_EQ(count(), row.unitsAfter) << row.name;
        EXPECT_EQ(bitsText(), row.bitsText ? row.bitsText : bitsBefore) << row.name;
        EXPECT_EQ(countText(), row.countText ? row.countText : countBefore) << row.name;
        EXPECT_EQ(shop_->opened, row.shopOpened ? 1 : 0) << row.name;
        EXPECT_EQ(shop_->restart, row.restartAfter) << row.name;
    }
}

TEST_F(EnergyTest, SpendingAndGrantingFollowTheRulesWithoutAWidget) {
    for (const Row& row : kRows) {
        enter(row.scene, false);
        // Guards the purpose of this test: a widget left over from an earlier scene would make it
        // repeat the previous one.
        ASSERT_EQ(UniversalHealthManger::Instance.get(), nullptr);
        setEnergy(row.bits, row.units);
        shop_->restart = row.restart;
        shop_->opened = 0;
        apply(row.op);
        EXPECT_EQ(bits(), row.bitsAfter) << row.name;
        EXPECT_EQ(count(), row.unitsAfter) << row.name;
        EXPECT_EQ(shop_->opened, row.shopOpened ? 1 : 0) << row.name;
    }
}

// The shop is an optional service. An overdraft in the menus, which would open it, must still
// leave both numbers at 0 and refresh the text.
TEST_F(EnergyTest, OverdraftWithoutAShopOnlyEmpties) {
    engine().services().remove<EnergyShopAccess>();
    enter("MainMenu");
    setEnergy(0, 0);
    UniversalHealthManger::SubtractBit();
    EXPECT_EQ(bits(), 0);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(countText(), "0");
}

// The grant is stored as 4 further units plus an open one with 5 bits, which the widget shows as
// 5. Entering a second scene must not grant again, so the spent bit stays spent.
TEST_F(EnergyTest, ANewPlayerGetsFiveUnitsOnce) {
    enter("MainMenu");
    EXPECT_EQ(count(), 4);
    EXPECT_EQ(bits(), M);
    EXPECT_EQ(store().getInt(keys::HealthFirstTime.name, 0), 1);
    EXPECT_EQ(countText(), "5");
    EXPECT_EQ(bitsText(), "5");

    UniversalHealthManger::SubtractBit();
    enter("GamePlay");
    EXPECT_EQ(count(), 4);
    EXPECT_EQ(bits(), M - 1);
}

// The first spend makes the grant itself and then takes a bit from it: 4 units and 5 - 1 = 4 bits.
// GetHealthCount returns the stored 4, not the 5 that a widget would show.
TEST_F(EnergyTest, TheGrantIsMadeEvenBeforeAnyWidgetWasShown) {
    enter("GamePlay", false);
    UniversalHealthManger::SubtractBit();
    EXPECT_EQ(count(), 4);
    EXPECT_EQ(bits(), M - 1);
    EXPECT_EQ(UniversalHealthManger::GetHealthCount(), 4);
}

// Starting the widget refills the open unit from 2 bits to 5 and leaves the 3 further units alone.
// Later spends and grants change neither number; in particular, extra bits do not roll over into
// new units.
TEST_F(EnergyTest, UnlimitedEnergyStaysFull) {
    store().setInt(keys::UltimateHealth.name, 1);
    setEnergy(2, 3);
    enter("MainMenu");
    EXPECT_EQ(bits(), M);
    EXPECT_FALSE(shown("Energy/HealthCount"));
    EXPECT_TRUE(shown("Energy/InfityHealth"));
    EXPECT_FALSE(shown("Energy/AddEnergy"));

    UniversalHealthManger::SubtractBit();
    UniversalHealthManger::AddBit();
    UniversalHealthManger::AddBit();
    EXPECT_EQ(bits(), M);
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(bitsText(), "5");
    // The bar moves towards its value over time, so it is given a few seconds before its fill is
    // compared.
    stepSeconds(5.0);
    EXPECT_EQ(icons(), "11111");
    EXPECT_NEAR(fill(), 1.f, 1e-3f);
}

// A purchase must survive a crash right after it, so the flag is looked for among the committed
// entries and not just in the running store. It also fills the open unit, from 1 bit to 5, and
// switches the widget to its unlimited look at once.
TEST_F(EnergyTest, BuyingUnlimitedEnergySavesItAndFillsTheUnit) {
    enter("MainMenu");
    setEnergy(1, 0);
    UniversalHealthManger::UnlimitedHealthPurchased();
    EXPECT_TRUE(UniversalHealthManger::IsUnlimitedHealth());
    const auto saved = committed();
    EXPECT_NE(std::find(saved.begin(), saved.end(),
                        engine::StoreEntry{std::string(keys::UltimateHealth.name), 1}),
              saved.end());
    EXPECT_EQ(bits(), M);
    EXPECT_EQ(countText(), "1");
    EXPECT_TRUE(shown("Energy/InfityHealth"));
    EXPECT_FALSE(shown("Energy/AddEnergy"));
}

TEST_F(EnergyTest, IconsAndBarFollowTheBits) {
    enter("MainMenu");
    setEnergy(2, 1);
    UniversalHealthManger::UpDateHealth();
    // The icons are redrawn by the step, not by UpDateHealth itself.
    step();
    EXPECT_EQ(icons(), "11000");
    stepSeconds(4.0);
    // Two of five bits give a fill of 0.4; the tolerance allows for a bar that approaches its
    // value gradually.
    EXPECT_NEAR(fill(), 2.f / M, 1e-3f);

    // A hidden widget forgets which bits were used; showing it again draws them again.
    widget().object().setActive(false);
    widget().object().setActive(true);
    step();
    EXPECT_EQ(icons(), "11000");
}

TEST_F(EnergyTest, HeaderControlsFollowShowCoinsAndTheTutorial) {
    struct Case {
        bool showCoins;
        int tutorial;
        bool buttonsShown;
        bool interactable;
    };
    // Two separate rules: showCoins decides whether the buttons are visible, and the tutorial
    // value whether they react. At tutorial 0 they are visible but locked, and at 1 they are
    // unlocked even while hidden. The coins stay visible in all three cases.
    for (const Case c :
         {Case{true, 0, true, false}, Case{true, 2, true, true}, Case{false, 1, false, true}}) {
        showCoins_ = c.showCoins;
        GameConstants::updateTutorial(c.tutorial);
        enter("MainMenu");
        EXPECT_TRUE(shown("Coins"));
        for (const auto* button :
             {&widget().SettingsButton, &widget().AddGems, &widget().AddEnergy}) {
            EXPECT_EQ((*button)->object().activeInHierarchy(), c.buttonsShown) << c.tutorial;
            EXPECT_EQ((*button)->interactable, c.interactable) << c.tutorial;
        }
    }
    widget().object().setActive(false);
    EXPECT_FALSE(UniversalHealthManger::ShowCoins);
}

// Destroying the widget must not leave a dangling Instance. Spending afterwards still works on the
// store alone, taking one bit from the new player's full unit.
TEST_F(EnergyTest, TheInstanceReadsNullOnceItsWidgetIsGone) {
    enter("MainMenu");
    ASSERT_NE(UniversalHealthManger::Instance.get(), nullptr);
    scene().destroy(widget().object());
    step();
    EXPECT_EQ(UniversalHealthManger::Instance.get(), nullptr);
    UniversalHealthManger::SubtractBit();
    EXPECT_EQ(bits(), M - 1);
}

TEST_F(EnergyTest, TheShippedWidgetShowsOneIconPerConfiguredBit) {
    ASSERT_EQ(content::registerEnergyAndReminders(engine()), std::nullopt);
    // Read after the registration, so the expected number comes from the settings then in force
    // and not from an assumed 5.
    const int bitsPerUnit = UniversalHealthManger::MaxHealthBitsAllowedPerCount();
    auto* made = scene().instantiate(content::kEnergyWidget, &ui::widgets::canvas(scene()));
    ASSERT_NE(made, nullptr);
    step();
    EXPECT_EQ(made->getComponent<UniversalHealthManger>()->Bits.size(),
              static_cast<std::size_t>(bitsPerUnit));
    // The new player's open unit is full, so the text equals the number of bits per unit.
    EXPECT_EQ(bitsText(), std::to_string(bitsPerUnit));
}

// The accepted range is 1 to 12, tested just outside both ends with 0 and 13. A number too large
// for a 32-bit int must be reported as written, not wrapped round into the range. Fractions,
// texts, a missing key and a list in place of an object share one message, while broken JSON has
// its own.
TEST(HealthBitSettingsFile, BadBitCountsAreRejectedAtLoad) {
    struct Case {
        const char* json;
        const char* error;  // empty: accepted
    };
    const Case cases[] = {
        {R"({"MaxHealthBitsAllowedPerCount": 5})", ""},
        {R"({"MaxHealthBitsAllowedPerCount": 1})", ""},
        {R"({"MaxHealthBitsAllowedPerCount": 0})", "must be 1 to 12, not 0"},
        {R"({"MaxHealthBitsAllowedPerCount": -3})", "must be 1 to 12, not -3"},
        {R"({"MaxHealthBitsAllowedPerCount": 13})", "must be 1 to 12, not 13"},
        {R"({"MaxHealthBitsAllowedPerCount": 99999999999})", "not 99999999999"},
        {R"({"MaxHealthBitsAllowedPerCount": "five"})", "must be a whole number"},
        {R"({"MaxHealthBitsAllowedPerCount": 2.5})", "must be a whole number"},
        {R"({})", "must be a whole number"},
        {R"([5])", "must be a whole number"},
        {R"({"MaxHealthBitsAllowedPerCount": )", "not valid JSON"},
    };
    starmane_test::TempDir dir;
    const auto file = dir / "EnergyWidget.json";
    for (const auto& c : cases) {
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the load. Opening it again also replaces the previous row's text.
        std::ofstream(file) << c.json;
        const auto loaded = content::loadHealthBitSettings(file);
        if (*c.error == '\0') {
            EXPECT_TRUE(std::holds_alternative<HealthBitSettings>(loaded)) << c.json;
            continue;
        }
        // Must stop on failure, because std::get throws if the result holds settings instead of an
        // error.
        ASSERT_TRUE(std::holds_alternative<std::string>(loaded)) << c.json;
        EXPECT_THAT(std::get<std::string>(loaded), HasSubstr(c.error));
        // The message has to name the file as well as the fault, so that whoever edits the
        // settings can find it.
        EXPECT_THAT(std::get<std::string>(loaded), HasSubstr("EnergyWidget.json"));
    }
}

}  // namespace
}  // namespace starmane::testing
