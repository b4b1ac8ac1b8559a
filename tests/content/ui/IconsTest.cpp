/*
 * Checks that the game's things (gems, energy, keys, item kinds and so on) are drawn with
 * consistent pictures. Two plain tests look at the icon table itself: that its shapes are known to
 * the drawer and distinct, and that item kinds map to the right shapes. The fixture test then
 * enters the real menu and compares what the screens hold with that same table, first on the menu
 * itself and then on screens opened one after another. Its comparisons go through the expectShows
 * helpers where tint matters as well as shape, and compare sprites alone elsewhere.
 */
#include "content/economy/CalendarRewards.h"
#include "content/menus/MenuScreenBuilders.h"
#include "content/ui/Icons.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Shapes.h"
#include "game/economy/BoostTimer.h"
#include "game/economy/ChestBoxMenuListener.h"
#include "game/economy/ClaimRewardClicked.h"
#include "game/economy/FreeStuff.h"
#include "game/economy/SpinningWheelController.h"
#include "game/economy/TressureBoxmanager.h"
#include "game/economy/WheelPrizes.h"
#include "game/level/LevelComplete.h"
#include "game/menus/Header.h"
#include "game/menus/MenuManagerScript.h"
#include "game/state/UniversalHealthManger.h"
#include "platform/ui_draw/UiDrawer.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace starmane::testing {
namespace {

using content::Icon;
using content::icon;
using Items = CharaterCustomization::Items;

// Each thing is drawn by a shape of the kit of its own: never the star (the game's sparkle and
// rating), never a plain backing, and no two things alike.
TEST(IconsTest, EachThingHasAShapeOfItsOwn) {
    // Collects the shapes met so far; insert reports false in its second member when a shape is
    // already there, which is how two things sharing a picture are caught.
    std::set<std::string> shapes;
    for (const Icon thing : content::AllIcons) {
        const std::string& shape = icon(thing).sprite;
        // A name the drawer doesn't know fails here, so a misspelt shape is caught without drawing
        // anything.
        EXPECT_TRUE(platform::UiDrawer::knownSprite(shape)) << shape;
        for (const std::string_view plain :
             {engine::ui::shapes::Star, engine::ui::shapes::Circle, engine::ui::shapes::Rounded}) {
            EXPECT_NE(shape, plain);
        }
        EXPECT_TRUE(shapes.insert(shape).second) << shape << " shows two things";
    }
}

// The expected shapes are written out by hand instead of being taken from the icon table, so a
// wrong step in either lookup, kind to icon or icon to shape, shows up as a mismatch.
TEST(IconsTest, EachItemKindShowsItsOwnShape) {
    const std::vector<std::pair<Items, std::string_view>> kinds{
        {Items::Skins, engine::ui::shapes::Unicorn}, {Items::Wings, engine::ui::shapes::Wings},
        {Items::Hair, engine::ui::shapes::Mane},     {Items::Horns, engine::ui::shapes::Horn},
        {Items::Bands, engine::ui::shapes::Band},    {Items::Tails, engine::ui::shapes::Tail}};
    for (const auto& [kind, shape] : kinds) {
        EXPECT_EQ(icon(content::itemIcon(kind)).sprite, shape)
            << CharaterCustomization::kindName(kind);
    }
}

// Compares both shape and tint, since the right shape in another thing's colour would still be a
// different icon. The label in where tells the many calls apart when one fails.
void expectShows(const engine::ui::Picture& shown, Icon thing, const std::string& where) {
    EXPECT_EQ(shown.sprite, icon(thing).sprite) << where;
    EXPECT_EQ(shown.color, icon(thing).color) << where;
}

// The null check leaves this helper only, not the test that called it: a missing image is reported
// under its label and the remaining checks still run.
void expectShows(const engine::ui::Image* shown, Icon thing, const std::string& where) {
    ASSERT_NE(shown, nullptr) << where;
    expectShows(engine::ui::Picture{shown->sprite, shown->color}, thing, where);
}

// A path that leads nowhere gives null instead of being dereferenced, and expectShows turns that
// null into a labelled failure.
const engine::ui::Image* imageAt(const engine::SceneObject& root, const std::string& path) {
    const engine::SceneObject* found = root.child(path);
    return found ? found->getComponent<engine::ui::Image>() : nullptr;
}

class RewardIconsTest : public GameScenesTest {
  protected:
    // Puts a screen into the current scene and runs one step before handing it back, so checks see
    // it after a frame has passed. The caller destroys the returned root when done with it.
    engine::SceneObject& open(const engine::Template& screen) {
        engine::SceneObject& root = scene().instantiate(screen);
        step();
        return root;
    }
};

// Whatever pays or costs it, a thing shows its one icon: the calendar's days, the daily gifts,
// the free stuff, the wheel's prizes, the shop's offers, the treasure's gifts, the chests' keys
// and gems, and the header's counters.
TEST_F(RewardIconsTest, EveryRewardAndCurrencyShowsTheIconOfItsThing) {
    // Pairs a day's reward unit with the icon expected for it, in calendar order. Gems come twice,
    // and the single unicorn and the unicorn set share one icon, so days may repeat a picture
    // although icons themselves may not.
    const std::vector<std::pair<std::string, Icon>> days{{"Gems", Icon::Gem},
                                                         {"CalendarMane", Icon::Mane},
                                                         {"CalendarUnicorn", Icon::Unicorn},
                                                         {"Gems", Icon::Gem},
                                                         {"CalendarTail", Icon::Tail},
                                                         {"CalendarWings", Icon::Wings},
                                                         {"CalendarUnicornSet", Icon::Unicorn}};
    // Must stop the test on a mismatch, because the loop below indexes the calendar by the length
    // of the expected list.
    ASSERT_EQ(content::calendarDays().size(), days.size());
    for (std::size_t i = 0; i < days.size(); ++i) {
        const content::CalendarDay& day = content::calendarDays()[i];
        EXPECT_EQ(day.reward.unit, days[i].first);
        EXPECT_EQ(day.reward.sprite, icon(days[i].second).sprite) << day.reward.unit;
    }

    MenuManagerScript& menus = enterMenu();
    const Header* header = Header::Instance.get();
    ASSERT_NE(header, nullptr);
    expectShows(header->GemImage->getComponent<engine::ui::Image>(), Icon::Gem, "header");
    step(2);
    const auto* energy = UniversalHealthManger::Instance.get();
    ASSERT_NE(energy, nullptr);
    // With no bits the loop below would pass without checking anything.
    ASSERT_FALSE(energy->Bits.empty());
    for (const auto& bit : energy->Bits) {
        expectShows(bit->HealthBit.get(), Icon::Energy, "a full bit of energy");
    }

    const auto* giver = scene().findComponent<ClaimRewardClicked>();
    ASSERT_NE(giver, nullptr);
    // The order matters: gift i is compared with sprite i of the giver, so reordering either list
    // breaks the match.
    const std::vector<Icon> gifts{Icon::Gem,  Icon::Energy, Icon::Unicorn,
                                  Icon::Mane, Icon::Band,   Icon::Wings};
    ASSERT_EQ(giver->RewardSprites.size(), gifts.size());
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        EXPECT_EQ(giver->RewardSprites[i].sprite, icon(gifts[i]).sprite) << "gift " << i;
    }
    expectShows(giver->DefaultSprite, Icon::Gift, "gifts over");
    const auto* boost = scene().findComponent<BoostTimer>();
    ASSERT_NE(boost, nullptr);
    expectShows(boost->Boost, Icon::Boost, "boost");
    expectShows(boost->Timer, Icon::Timer, "boost wait");

    for (const FreeStuff& card : content::menus::freeStuffCards(engine())) {
        const std::string& shown = card.ItemIcon.sprite;
        // Three cases, tried in this order: a card for an item kind shows that kind's icon,
        // another card that can't be repeated shows the unicorn, and a repeatable one shows a
        // currency.
        if (const auto kind = free_stuff::itemKind(card.id)) {
            EXPECT_EQ(shown, icon(content::itemIcon(*kind)).sprite) << card.Item_pref_Id;
        } else if (!free_stuff::repeatable(card.id)) {
            EXPECT_EQ(shown, icon(Icon::Unicorn).sprite) << card.Item_pref_Id;
        } else {
            // The currency is told from the card's id: one containing "Energy", with that capital,
            // expects the energy icon, and any other expects the gem.
            const bool energy = card.Item_pref_Id.find("Energy") != std::string::npos;
            expectShows(card.ItemIcon, energy ? Icon::Energy : Icon::Gem, card.Item_pref_Id);
        }
    }

    engine::SceneObject& wheel = open(menus.SpiningWheel);
    const auto* controller = wheel.getComponent<SpinningWheelController>();
    ASSERT_NE(controller, nullptr);
    const std::vector<Icon> results{Icon::Gem, Icon::Spin, Icon::Energy};
    ASSERT_EQ(controller->rewardImages.size(), results.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
        expectShows(controller->rewardImages[i], results[i], "wheel result");
    }
    for (const WheelPrize& prize : wheelPrizes()) {
        // Any reward type other than coins or energy is expected to show the spin icon. The sector
        // number builds the path, so a prize in sector 3 is looked up at Sector3/Middle/Icon.
        const Icon thing = prize.rewardType == "coins"    ? Icon::Gem
                           : prize.rewardType == "energy" ? Icon::Energy
                                                          : Icon::Spin;
        expectShows(imageAt(*controller->spinningWheel,
                            "Sector" + std::to_string(prize.sector) + "/Middle/Icon"),
                    thing, std::string(prize.rewardType));
    }
    // The wheel goes before the next screen opens, and neither it nor its controller is used after
    // this.
    scene().destroy(wheel);

    engine::SceneObject& shop = open(menus.HealthShop);
    // One index serves both dialogs of the shop, offers 0 to 3 of energy and cards 0 to 3 of gems;
    // a card absent from either fails by its null image.
    for (int i = 0; i < 4; ++i) {
        expectShows(imageAt(shop, "Panel/EnergyDialog/EnergyOffer" + std::to_string(i) + "/Icon"),
                    Icon::Energy, "energy offer");
        expectShows(imageAt(shop, "Panel/DimondsDialog/GemCard" + std::to_string(i) + "/Icon"),
                    Icon::Gem, "gem offer");
    }
    scene().destroy(shop);

    engine::SceneObject& treasure = open(menus.TressureBox);
    const auto* box = treasure.getComponent<TressureBoxmanager>();
    ASSERT_NE(box, nullptr);
    // Listed in the order of the box's gifts, which are matched by position.
    const std::vector<Icon> treasures{Icon::Gem, Icon::Energy, Icon::Mane, Icon::Tail};
    for (std::size_t i = 0; i < treasures.size(); ++i) {
        expectShows(box->Gifts[i]->getComponent<engine::ui::Image>(), treasures[i], "treasure");
    }
    scene().destroy(treasure);

    engine::SceneObject& chests = open(menus.ChestBoxMenu);
    const auto* keys = chests.getComponent<ChestBoxMenuListener>();
    ASSERT_NE(keys, nullptr);
    // Keys are components, so the image is fetched from the object that carries them, unlike the
    // gems below, which are asked directly.
    for (const auto& key : keys->Keys) {
        expectShows(key->object().getComponent<engine::ui::Image>(), Icon::Key, "key");
    }
    for (const auto& gems : keys->GemsImg) {
        expectShows(gems->getComponent<engine::ui::Image>(), Icon::Gem, "chest's gems");
    }
    scene().destroy(chests);

    // The egg of the summary hatches a unicorn.
    engine::SceneObject& summary = open(menus.ActivityCompleted);
    const auto* egg = summary.getComponent<LevelComplete>();
    ASSERT_NE(egg, nullptr);
    // Guards the loop below, which an empty list would pass. The entries are sprite names without
    // a colour, so shape alone is compared.
    EXPECT_FALSE(egg->UnicornSprites.empty());
    for (const std::string& hatched : egg->UnicornSprites) {
        EXPECT_EQ(hatched, icon(Icon::Unicorn).sprite);
    }
}

}  // namespace
}  // namespace starmane::testing
