/*
 * Drives the character selection screen through taps on scene paths and checks what its panels,
 * its preview unicorn and the stored state show afterwards. Most tests start from openScreen,
 * which hands back the switcher; the path helpers then name a tab, an item card or a buy button,
 * and the shown-index helpers turn visibility into a list that can be compared whole. Setup that
 * bypasses the taps writes purchases, worn items and gems directly. The last test skips the
 * screen: it stores a choice first, loads the level, and checks that the unicorns there are
 * dressed from it.
 */
#include "content/customization/CustomizationPanels.h"
#include "content/customization/ItemCatalogue.h"
#include "engine/i18n/Localization.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/level/GameManagerScript.h"
#include "game/menus/CharacterCustomizationListenerPlayerAndAI.h"
#include "game/menus/CharacterSelection.h"
#include "game/menus/CharaterCustomization.h"
#include "game/menus/ItemPanelManager.h"
#include "game/menus/UnicornPreview.h"
#include "game/state/GameConstants.h"
#include "game/unicorn/UnicornSkins.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace starmane::testing {
namespace {

using Items = CharaterCustomization::Items;
using Wearer = CharacterCustomizationListenerPlayerAndAI::Wearer;

// The game's own character selection, its item panels driven by taps.
class CustomizationScreenTest : public GameScenesTest {
  protected:
    // Ends in a slash, so the helpers below append to it directly. The paths have to match the
    // object names in the scene exactly, "(Clone)" included.
    static constexpr const char* kPanel = "CharacterSelection(Clone)/Panel/";

    // Screens already open are destroyed first, so that the selection is the one the taps reach.
    // The reference comes from the static Instance and is good only while this screen exists.
    CharaterCustomization& openScreen() {
        MenuManagerScript& menus = enterMenu();
        menus.destroyOpenScreens();
        menus.open(menus.ChracterSelection);
        step(2);
        EXPECT_TRUE(CharaterCustomization::Instance);
        return *CharaterCustomization::Instance.get();
    }

    static std::string kindName(Items kind) {
        return std::string(CharaterCustomization::kindName(kind));
    }
    // The kind's enum value is the tab's number, and the first test relies on the same value being
    // the index into Panels.
    static std::string tab(Items kind) {
        return std::string(kPanel) + "Tabs/Tab" + std::to_string(static_cast<int>(kind));
    }
    // Cards lie three to a row, but their numbers run on across the rows: item 5 is Row1/Item5, as
    // 5 / 3 = 1, not Row1/Item2.
    static std::string card(Items kind, int n) {
        return std::string(kPanel) + kindName(kind) + "Panel/bar/Viewport/Content/Row" +
               std::to_string(n / 3) + "/Item" + std::to_string(n);
    }
    // Buy buttons hang directly under the kind's panel, outside the scrolled rows, so no row
    // number goes into the path.
    static std::string buy(Items kind, int n) {
        return std::string(kPanel) + kindName(kind) + "Panel/Buy" + std::to_string(n);
    }

    // Indices come back in ascending order, so comparing with a one-element list checks two things
    // at once: that panel is open and no other is.
    static std::vector<int> shownPanels(const CharaterCustomization& switcher) {
        std::vector<int> shown;
        for (int i = 0; i < static_cast<int>(switcher.Panels.size()); ++i) {
            if (switcher.Panels[static_cast<std::size_t>(i)]->activeSelf()) shown.push_back(i);
        }
        return shown;
    }

    // The same kind of list for item models: {1} means that item 1 is on and the starter it
    // replaces is off, while an empty list would mean a bare unicorn.
    static std::vector<int> shownModels(const std::vector<ItemModel>& models) {
        std::vector<int> shown;
        for (int n = 0; n < static_cast<int>(models.size()); ++n) {
            if (models[static_cast<std::size_t>(n)].shown()) shown.push_back(n);
        }
        return shown;
    }
};

// Every panel opens by its tab and by the arrows, which go round; the header names its kind.
TEST_F(CustomizationScreenTest, EveryPanelOpensByItsTabAndTheArrows) {
    CharaterCustomization& switcher = openScreen();
    const auto& localization = *engine::i18n::Localization::of(engine());
    ASSERT_EQ(switcher.Panels.size(), 6u);
    EXPECT_EQ(shownPanels(switcher), std::vector<int>{0});
    for (const Items kind : CharaterCustomization::Kinds) {
        const int index = static_cast<int>(kind);
        tap(tab(kind));
        EXPECT_EQ(shownPanels(switcher), std::vector<int>{index});
        EXPECT_EQ(switcher.HeaderText->text,
                  localization.translate(content::customization::kindTerm(kind)));
        EXPECT_EQ(switcher.OpenedPanel, index);
    }
    // The loop above leaves the last panel, 5, open, and the arrows start from there: Next wraps 5
    // to 0, Previous wraps 0 back to 5, and one more gives 4.
    tap(std::string(kPanel) + "Tabs/NextButton");
    EXPECT_EQ(switcher.OpenedPanel, 0) << "after the tails come the unicorns";
    tap(std::string(kPanel) + "Tabs/PreviousButton");
    EXPECT_EQ(switcher.OpenedPanel, 5);
    tap(std::string(kPanel) + "Tabs/PreviousButton");
    EXPECT_EQ(switcher.OpenedPanel, 4);
}

// A locked item tried on shows on the preview unicorn in place of the worn one; a second tap
// buys it, the gems fly off the header, and the unicorn keeps it on.
TEST_F(CustomizationScreenTest, ALockedItemIsTriedOnThenBought) {
    GameConstants::updateGems(1000);
    CharaterCustomization& switcher = openScreen();
    ItemPanelManager& wings = *switcher.panelOf(Items::Wings);
    const int price = content::customization::gemPrice(Items::Wings);
    EXPECT_EQ(wings.price, price);
    // Before anything is tapped the preview wears item 0, the starter.
    EXPECT_EQ(shownModels(wings.ItemObjects), std::vector<int>{0});
    tap(tab(Items::Wings));
    tap(card(Items::Wings, 1));
    EXPECT_EQ(shownModels(wings.ItemObjects), std::vector<int>{1});
    // Trying on is free: the balance is still the 1000 set at the start, and the price goes only
    // with the next tap.
    EXPECT_EQ(GameConstants::getGems(), 1000);
    tap(buy(Items::Wings, 1));
    EXPECT_EQ(GameConstants::getGems(), 1000 - price);
    // Buying also puts the item on, with no separate step to select it.
    EXPECT_TRUE(CharaterCustomization::isWorn(Items::Wings, 1));
    step(3);
    EXPECT_NE(scene().find("coin(Clone)"), nullptr) << "gems fly from the header";
    EXPECT_EQ(wings.ItemPrice[1]->text,
              engine::i18n::Localization::of(engine())->translate("UNLOCKED"));

    // Another panel opened: the preview still wears the wings.
    tap(tab(Items::Horns));
    EXPECT_EQ(shownModels(wings.ItemObjects), std::vector<int>{1});
}

// Items are tried on the unicorn played with, not on a locked one looked at in the list.
TEST_F(CustomizationScreenTest, OpeningAnItemPanelShowsTheChosenUnicorn) {
    CharaterCustomization& switcher = openScreen();
    CharacterSelection& screen = *switcher.CharacterSelection.get();
    // Looks at unicorn 5 without buying or choosing it, so the preview and the chosen unicorn, 0,
    // now differ. Opening an item panel has to bring them together again and hide the buy button
    // of unicorn 5.
    screen.ChangeSkin(5);
    ASSERT_EQ(screen.preview->wornSkin(), 5);
    tap(tab(Items::Tails));
    EXPECT_EQ(screen.current, 0);
    EXPECT_EQ(screen.preview->wornSkin(), 0);
    EXPECT_FALSE(screen.Buys[5]->object().activeSelf());
}

// Each kind's panel scrolls its own list to its own worn item.
TEST_F(CustomizationScreenTest, ThePanelsListScrollsToItsWornItem) {
    CharaterCustomization& switcher = openScreen();
    // Item 5 is in the second row, so its list has to move to reach it. It is bought and worn
    // before the tab is tapped, since opening the panel is what scrolls the list.
    CharaterCustomization::PurchasedItem(Items::Horns, 5);
    CharaterCustomization::SetSelectedItem(Items::Horns, 5);
    // Lists short enough to scroll.
    for (const Items kind : {Items::Hair, Items::Horns, Items::Bands}) {
        // Hair and Bands are shortened along with Horns, so that their zero offsets below show
        // they were left alone, not that they had no room to scroll.
        switcher.panelOf(kind)
            ->bar->object()
            .getComponent<engine::ui::RectTransform>()
            ->sizeDelta.y = 120.f;
    }
    tap(tab(Items::Horns));
    EXPECT_GT(switcher.panelOf(Items::Horns)->bar->scrollOffset().y, 0.f);
    EXPECT_EQ(switcher.panelOf(Items::Hair)->bar->scrollOffset().y, 0.f);
    EXPECT_EQ(switcher.panelOf(Items::Bands)->bar->scrollOffset().y, 0.f);
}

// Every kind has its items on the preview, each made of pieces, and every item has a price.
TEST_F(CustomizationScreenTest, EveryKindHasItsItemsOnThePreview) {
    CharaterCustomization& switcher = openScreen();
    for (const Items kind : CharaterCustomization::ItemKinds) {
        SCOPED_TRACE(kindName(kind));
        const ItemPanelManager& panel = *switcher.panelOf(kind);
        // An assertion that stops the test, because the loop below indexes ItemObjects up to
        // ItemCount.
        ASSERT_EQ(panel.ItemObjects.size(),
                  static_cast<std::size_t>(CharaterCustomization::ItemCount));
        int videoPriced = 0;
        for (int n = 0; n < CharaterCustomization::ItemCount; ++n) {
            const ItemModel& model = panel.ItemObjects[static_cast<std::size_t>(n)];
            ASSERT_FALSE(model.parts.empty());
            for (const auto& part : model.parts) {
                EXPECT_FALSE(
                    part->getComponentsInChildren<engine::render::MeshRenderer>(true).empty())
                    << n;
            }
            // 0 means the item is not offered for videos; an item that is offered takes 2 or 3 of
            // them. The count after the loop makes sure each kind has at least one such offer.
            const int videos = content::customization::videosFor(kind, n);
            if (videos > 0) {
                ++videoPriced;
                EXPECT_GE(videos, 2);
                EXPECT_LE(videos, 3);
            }
        }
        EXPECT_EQ(content::customization::videosFor(kind, 0), 0) << "the starter is no offer";
        EXPECT_GE(videoPriced, 1);
        EXPECT_EQ(shownModels(panel.ItemObjects), std::vector<int>{0});
    }
}

// In the level the player's unicorn has the chosen unicorn's body and its worn items; the crowd's
// unicorns are dressed as computers' unicorns.
TEST_F(CustomizationScreenTest, TheLevelsUnicornsAreDressed) {
    // The starter set goes in first and the exceptions on top of it: unicorn 4 unlocked and
    // chosen, hair 3 bought and worn. All of it is stored before the scene loads, so the level's
    // unicorns are made with these choices in place.
    CharaterCustomization::StarterSet();
    store().setInt("SKINS4", 1);
    store().setInt("CHARACTERLOCK", 4);
    CharaterCustomization::PurchasedItem(Items::Hair, 3);
    CharaterCustomization::SetSelectedItem(Items::Hair, 3);
    GameConstants::updateConstant("EPISODE", 0);
    GameConstants::updateCurrentAct(0);
    engine().scenes().loadScene("GamePlay");
    step(2);
    const GameManagerScript* hub = GameManagerScript::instance.get();
    ASSERT_NE(hub, nullptr);
    // The opening cut scene plays first; the act's unicorn comes out after it.
    for (int second = 0;
         second < 30 && !(hub->currentPlayer && hub->currentPlayer->activeInHierarchy());
         ++second) {
        // Waits a second at a time and stops as soon as the unicorn is active, so the test doesn't
        // depend on the cut scene's exact length. After 30 seconds the wait gives up and the
        // assertion below fails.
        stepSeconds(1.0);
    }
    ASSERT_TRUE(hub->currentPlayer && hub->currentPlayer->activeInHierarchy());
    const auto* dresser =
        hub->currentPlayer->getComponentInChildren<CharacterCustomizationListenerPlayerAndAI>();
    ASSERT_NE(dresser, nullptr);
    EXPECT_EQ(dresser->wearer, Wearer::Player);
    // Skin 4 is the one stored under CHARACTERLOCK above, so a matching coat shows that the stored
    // choice reached the level.
    EXPECT_EQ(dresser->S_Renderer->look().coat, unicornSkinLook(4).coat);
    for (const KindModels& kind : dresser->ItemsObjects) {
        // Exactly one model per kind may show: 3 for hair, and the starter 0 for the kinds left
        // untouched.
        EXPECT_EQ(shownModels(kind.Objects), std::vector<int>{kind.Name == Items::Hair ? 3 : 0})
            << kindName(kind.Name);
    }
    int computers = 0;
    for (const auto* other : scene().findComponents<CharacterCustomizationListenerPlayerAndAI>()) {
        // Counted by the wearer field, which leaves out the player's own unicorn. The check is a
        // lower bound, so adding more computer unicorns to the scene doesn't break it.
        computers += other->wearer == Wearer::Computer ? 1 : 0;
    }
    EXPECT_GE(computers, 4) << "the crowd of the first act, and the cut scene's friends";
}

}  // namespace
}  // namespace starmane::testing
