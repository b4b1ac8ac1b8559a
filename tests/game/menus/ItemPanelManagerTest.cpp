/*
 * Builds an item panel in code, taps its cards and Buy buttons, and checks what the cards, the
 * preview and the saved state show afterwards. Ownership, the worn item, gems and video counts are
 * shared state outside the panel, so a test writes them before it opens one. A locked item takes
 * two steps: the first tap tries it on, and a second tap or its Buy button pays with gems or asks
 * for a video. The pending video request and the callback registrations are static and shared by
 * all panels, which is why the video tests check that both are empty after a payout.
 */
#include "game/menus/ItemPanelManager.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/menus/CharaterCustomization.h"
#include "game/state/GameConstants.h"
#include "tests/game/ads/AdsFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace starmane::testing {
namespace {

using Items = CharaterCustomization::Items;

// Items 2 and 4 take videos (2 and 3 of them); the others cost the panel's 100 gems.
constexpr int kVideoItem = 2;
constexpr int kVideosNeeded = 2;
constexpr int kOtherVideoItem = 4;

// Creates a child of root with one component of type T and returns a handle to that component, so
// a panel field can be filled in one expression.
template <class T>
engine::Handle<T> widget(engine::SceneObject& root, const std::string& name) {
    return engine::handleTo(root.scene().createObject(name, &root).addComponent<T>());
}

// Like widget, but for a bare object whose active flag is all that matters, such as a badge, a
// selection mark or a model.
engine::Handle<engine::SceneObject> mark(engine::SceneObject& root, const std::string& name) {
    return root.scene().createObject(name, &root).handle();
}

// A panel with every control the manager drives; each item's model is one object.
engine::Template itemPanel(Items kind) {
    // The template keeps the lambda and runs it at each instantiate, after this function has
    // returned, so kind is captured by value.
    return engine::Template(
        std::string(CharaterCustomization::kindName(kind)) + "Panel",
        [kind](engine::SceneObject& root) {
            auto& panel = root.addComponent<ItemPanelManager>();
            panel.ItemType = kind;
            panel.UnlockedText = "UNLOCKED";
            auto moves = std::make_shared<engine::AnimatorController>();
            // Idle is the state the animator is expected to be in until something is bought;
            // trample1 is the one a purchase with gems plays.
            moves->addState("Idle");
            moves->addState("trample1").loop = false;
            auto& animator = root.addComponent<engine::Animator>();
            animator.controller = moves;
            panel.PlayerAnim = engine::handleTo(animator);
            // The lists are parallel: each pass appends one entry to every one of them, so index n
            // means the same item in all. A list that missed an entry would shift the items after
            // it.
            for (int n = 0; n < CharaterCustomization::ItemCount; ++n) {
                const std::string i = std::to_string(n);
                // Item 2 gives 2, item 4 gives 3 and the rest give 0. WithAd follows from that
                // number, so item 5 gets false and 0 and is sold for gems.
                const int videos = n == kVideoItem ? kVideosNeeded : n == kOtherVideoItem ? 3 : 0;
                panel.adBasedProps.WithAd.push_back(videos > 0);
                panel.adBasedProps.adNumber.push_back(videos);
                panel.ItemButtons.push_back(widget<engine::ui::Button>(root, "Item" + i));
                panel.ItemPrice.push_back(widget<engine::ui::Text>(root, "ItemPrice" + i));
                panel.CoinsObject.push_back(mark(root, "CoinsObject" + i));
                panel.SelectedItem.push_back(mark(root, "SelectedItem" + i));
                panel.ItemObjects.push_back({{mark(root, "Model" + i)}});
                panel.Buy.push_back(widget<engine::ui::Button>(root, "Buy" + i));
            }
        });
}

// An empty handle counts as hidden, so it is tested before the object is reached.
bool shown(const engine::Handle<engine::SceneObject>& object) {
    return object && object->activeSelf();
}
bool shown(const engine::Handle<engine::ui::Button>& button) {
    return button && button->object().activeSelf();
}

// What an item's card and the preview show.
struct Looks {
    std::string label;
    bool badge, mark, model, buy;
    // Compares the label and all four flags, so one EXPECT_EQ checks a card and the preview
    // together.
    bool operator==(const Looks&) const = default;
};
// Lets a failed EXPECT_EQ print readable values. Flags that are off are left out: label UNLOCKED
// with mark and model set prints as {UNLOCKED mark model}.
std::ostream& operator<<(std::ostream& out, const Looks& l) {
    return out << "{" << l.label << (l.badge ? " badge" : "") << (l.mark ? " mark" : "")
               << (l.model ? " model" : "") << (l.buy ? " buy" : "") << "}";
}

class ItemPanelManagerTest : public AdsTest {
  protected:
    // Runs before any panel opens. The tests rely on it leaving item 0 owned and worn for both
    // wings and hair.
    ItemPanelManagerTest() { CharaterCustomization::StarterSet(); }

    // Steps one frame after creating the panel, so its start-up is done before a test reads or
    // taps it. Saved state the panel should open with must be written before this call. The
    // reference is dead once the panel's object is destroyed.
    ItemPanelManager& openPanel(Items kind = Items::Wings) {
        engine::SceneObject& root = scene().instantiate(itemPanel(kind));
        step();
        return *root.getComponent<ItemPanelManager>();
    }

    // Reads the widgets themselves and not the saved state, so a panel that saves a change but
    // fails to redraw is caught.
    static Looks looks(const ItemPanelManager& panel, int n) {
        const auto at = static_cast<std::size_t>(n);
        return {panel.ItemPrice[at]->text, shown(panel.CoinsObject[at]),
                shown(panel.SelectedItem[at]), panel.ItemObjects[at].shown(), shown(panel.Buy[at])};
    }

    // Taps the item's card as a finger would.
    static void tapItem(ItemPanelManager& panel, int n) {
        panel.ItemButtons[static_cast<std::size_t>(n)]->click();
    }

    static void own(Items kind, int n) { CharaterCustomization::PurchasedItem(kind, n); }
    static bool owns(Items kind, int n) { return CharaterCustomization::IsItemPurchased(kind, n); }
    static int worn(Items kind) { return CharaterCustomization::GetSelectedItem(kind); }
    // The key is the kind's name followed by the item number, such as Wings2. A missing key reads
    // as 0 videos.
    int watched(const std::string& key) { return store().getInt(key, 0); }
};

// Each state of an item as its card and the preview show it.
TEST_F(ItemPanelManagerTest, EachItemShowsItsState) {
    // With item 0 from the starters, wings 0, 1 and 3 are owned, 3 is worn and item 2 has one of
    // its two videos. That gives the table below one item for each state.
    own(Items::Wings, 1);
    own(Items::Wings, 3);
    CharaterCustomization::SetSelectedItem(Items::Wings, 3);
    store().setInt("Wings2", 1);
    ItemPanelManager& panel = openPanel();

    struct Case {
        const char* state;
        int item;
        Looks normal;
        Looks tryingOn5;  // while item 5 is tried on
    };
    for (const Case& c : {
             Case{"owned",
                  1,
                  {"UNLOCKED", false, false, false, false},
                  {"UNLOCKED", false, false, false, false}},
             Case{"worn",
                  3,
                  {"UNLOCKED", false, true, true, false},
                  {"UNLOCKED", false, true, false, false}},
             Case{"gem-priced",
                  0 + 5,
                  {"100", true, false, false, false},
                  {"100", true, false, true, true}},
             Case{"video-priced, one watched",
                  kVideoItem,
                  {"1 / 2", true, false, false, false},
                  {"1 / 2", true, false, false, false}},
             Case{"video-priced, none watched",
                  kOtherVideoItem,
                  {"0 / 3", true, false, false, false},
                  {"0 / 3", true, false, false, false}},
         }) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(looks(panel, c.item), c.normal);
        // Trying on 5 moves the model in the preview but not the selection mark: item 3 loses its
        // model and keeps its mark, because it is still the worn one.
        tapItem(panel, 5);
        EXPECT_EQ(looks(panel, c.item), c.tryingOn5);
        // Item 3 is owned and worn, so this tap ends the trying on. Without it the next case would
        // read its normal looks with item 5 still in the preview.
        tapItem(panel, 3);
    }
    EXPECT_FALSE(looks(panel, 0).model) << "owned by the starters, but not worn";
}

// A first tap tries a locked item on; a second buys it when the player holds its price.
TEST_F(ItemPanelManagerTest, BuyingWithGems) {
    constexpr int item = 5;
    struct Case {
        const char* name;
        int gems;
        bool ownedBefore;
        int gemsAfter;
    };
    // The price is 100, so 99 buys nothing, 100 leaves 0 and 101 leaves 1. An owned item costs
    // nothing, so 500 stays 500.
    for (const Case& c : {Case{"one short", 99, false, 99}, Case{"just enough", 100, false, 0},
                          Case{"one more", 101, false, 1}, Case{"already owned", 500, true, 500}}) {
        SCOPED_TRACE(c.name);
        // The cases share one store. The second case buys item 5, so without this reset and the
        // next one the third would start with it owned and worn.
        store().setInt("Char_CustomizationWings5", c.ownedBefore ? 1 : 0);
        CharaterCustomization::SetSelectedItem(Items::Wings, 0);
        GameConstants::updateGems(c.gems);
        ItemPanelManager& panel = openPanel();

        tapItem(panel, item);
        // True only when this round spent gems: 100 to 0 and 101 to 1 count, 99 to 99 and 500 to
        // 500 do not. An item owned beforehand is therefore not bought.
        const bool bought = c.gemsAfter != c.gems;
        // An owned item skips this block: its single tap already wears it, with no trying on and
        // no Buy button.
        if (!c.ownedBefore) {
            EXPECT_EQ(GameConstants::getGems(), c.gems) << "the first tap only tries it on";
            EXPECT_EQ(looks(panel, item).model, true);
            EXPECT_EQ(looks(panel, 0).model, false);
            EXPECT_TRUE(looks(panel, item).buy);
            EXPECT_EQ(worn(Items::Wings), 0);
            // Pays through the Buy button instead of a second tap on the card. With 99 gems the
            // click changes nothing and the item stays tried on.
            panel.Buy[item]->click();
        }
        EXPECT_EQ(GameConstants::getGems(), c.gemsAfter);
        EXPECT_EQ(owns(Items::Wings, item), c.ownedBefore || bought);
        // The condition groups as (ownedBefore or bought), then picks item or 0. Only the case
        // that is one gem short keeps the starter item worn.
        EXPECT_EQ(worn(Items::Wings), c.ownedBefore || bought ? item : 0);
        EXPECT_EQ(looks(panel, item).model, true) << "worn, or still tried on";
        EXPECT_EQ(looks(panel, item).buy, !c.ownedBefore && !bought);
        EXPECT_EQ(looks(panel, item).mark, c.ownedBefore || bought);
        // The animation belongs to the purchase: wearing an item owned beforehand leaves the
        // animator in Idle.
        EXPECT_EQ(panel.PlayerAnim->currentState(), bought ? "trample1" : "Idle");
        // Removes the panel before the next case builds its own, which then starts with a new
        // animator in Idle.
        scene().destroy(panel.object());
        step();
    }
}

// Choosing a mane takes a cap off the player's unicorn.
TEST_F(ItemPanelManagerTest, AnOwnedItemIsWornAtATap) {
    auto& switcher = scene().createObject("Switcher").addComponent<CharaterCustomization>();
    // The frame passes before Caps is set, so the switcher's start-up cannot overwrite the value.
    step();
    switcher.Caps = true;
    own(Items::Hair, 4);
    ItemPanelManager& panel = openPanel(Items::Hair);
    tapItem(panel, 4);
    EXPECT_EQ(worn(Items::Hair), 4);
    // The panel template holds no reference to the switcher, so the panel has to reach it by
    // itself when a mane is chosen.
    EXPECT_FALSE(switcher.Caps);
    EXPECT_EQ(looks(panel, 4), (Looks{"UNLOCKED", false, true, true, false}));
    EXPECT_EQ(looks(panel, 0), (Looks{"UNLOCKED", false, false, false, false}));
}

// The videos watched count up; the required number makes the item owned and worn.
TEST_F(ItemPanelManagerTest, BuyingWithVideos) {
    readyController();
    // The order matters, as the worn item is not reset between rounds. Starting from 0, one video
    // gives 1 of 2 and item 0 stays worn; starting from 1, it gives 2 of 2 and item 2 is worn.
    for (int before : {0, kVideosNeeded - 1}) {
        SCOPED_TRACE(before);
        store().setInt("Wings2", before);
        store().setInt("Char_CustomizationWings2", 0);
        ItemPanelManager& panel = openPanel();
        tapItem(panel, kVideoItem);
        // An ad asked for by a tap appears on a later frame, so without this step the check below
        // would pass even if the first tap had wrongly asked for one.
        step();
        EXPECT_EQ(ads().showing(), nullptr) << "the first tap only tries it on";
        tapItem(panel, kVideoItem);
        watchShowingVideo();
        const bool unlocked = before + 1 >= kVideosNeeded;
        EXPECT_EQ(watched("Wings2"), before + 1);
        EXPECT_EQ(owns(Items::Wings, kVideoItem), unlocked);
        EXPECT_EQ(worn(Items::Wings), unlocked ? kVideoItem : 0);
        // One video short, the item stays tried on with its Buy button, and its label has moved on
        // to 1 / 2.
        EXPECT_EQ(looks(panel, kVideoItem), unlocked ? (Looks{"UNLOCKED", false, true, true, false})
                                                     : (Looks{"1 / 2", true, false, true, true}));
        // Both must be gone after the payout, whether or not it unlocked the item; a leftover
        // would let a later video pay again.
        EXPECT_EQ(ItemPanelManager::pendingRequest(), nullptr);
        EXPECT_EQ(PluginCallBackManager::registrationCount(), 0u);
        scene().destroy(panel.object());
        stepSeconds(6.0);  // the next video loads
    }
}

// While its video is awaited, the item's tap calls the request off: the video then pays nothing.
TEST_F(ItemPanelManagerTest, TappingTheItemWhoseVideoIsAwaitedCancelsIt) {
    readyController();
    ItemPanelManager& panel = openPanel();
    tapItem(panel, kVideoItem);
    tapItem(panel, kVideoItem);
    ASSERT_NE(ItemPanelManager::pendingRequest(), nullptr);
    // No frame passes between the second and the third tap, so the request is called off before
    // the game has moved on.
    tapItem(panel, kVideoItem);
    EXPECT_EQ(ItemPanelManager::pendingRequest(), nullptr);
    EXPECT_FALSE(PluginCallBackManager::isRegistered(panel));
    // Calling off the request does not stop the video itself. It is watched to the end here to
    // show that its reward finds nobody to pay.
    watchShowingVideo();
    EXPECT_EQ(watched("Wings2"), 0);
    EXPECT_FALSE(owns(Items::Wings, kVideoItem));
}

// Between the video's close and its payout the player may tap another item: the video still pays
// the item it was asked for.
TEST_F(ItemPanelManagerTest, AVideoPaysTheItemItWasAskedFor) {
    readyController();
    // One video short, so a single payout is enough to unlock item 2 and the result shows in
    // ownership as well as in the count.
    store().setInt("Wings2", kVideosNeeded - 1);
    ItemPanelManager& panel = openPanel();
    tapItem(panel, kVideoItem);
    tapItem(panel, kVideoItem);
    step();
    ASSERT_NE(ads().showing(), nullptr);
    // Long enough for the video to count as watched; closed earlier, it would pay nothing.
    stepSeconds(3.5);
    ads().closeShowing();
    // One frame after the close the payout has not arrived yet. The tap on item 5 falls into that
    // gap, and the half second below lets the payout come.
    step();
    tapItem(panel, 5);  // a gem item, tried on
    // Proves that the panel has moved on to item 5. A payout that went by CurrentIndex would now
    // credit the wrong item.
    EXPECT_EQ(panel.CurrentIndex, 5);
    stepSeconds(0.5);
    EXPECT_TRUE(owns(Items::Wings, kVideoItem));
    EXPECT_FALSE(owns(Items::Wings, 5));
    EXPECT_EQ(watched("Wings5"), 0);
    EXPECT_EQ(worn(Items::Wings), kVideoItem);
}

// One request for all panels: a later one replaces an earlier one, so a video pays one item once.
TEST_F(ItemPanelManagerTest, TwoPanelsRequestsPayOnce) {
    readyController();
    ItemPanelManager& wings = openPanel(Items::Wings);
    ItemPanelManager& hair = openPanel(Items::Hair);
    tapItem(wings, kVideoItem);
    tapItem(wings, kVideoItem);
    step();
    ASSERT_NE(ads().showing(), nullptr);
    ads().closeShowing();  // before its end: no reward, the request still waits
    stepSeconds(6.0);
    ASSERT_NE(ItemPanelManager::pendingRequest(), nullptr);
    tapItem(hair, kOtherVideoItem);
    tapItem(hair, kOtherVideoItem);
    // One and not two: the hair panel's request has displaced the registration of the wings panel,
    // although both panels are still open.
    EXPECT_EQ(PluginCallBackManager::registrationCount(), 1u);
    watchShowingVideo();
    // The wings request was replaced, so the video watched now counts for hair item 4 alone,
    // giving 1 of its 3.
    EXPECT_EQ(watched("Wings2"), 0);
    EXPECT_EQ(watched("Hair4"), 1);
    EXPECT_EQ(PluginCallBackManager::registrationCount(), 0u);
    EXPECT_EQ(ItemPanelManager::pendingRequest(), nullptr);
}

// A panel closed while trying an item on gives the preview its worn item back.
TEST_F(ItemPanelManagerTest, HidingThePanelEndsTheTryingOn) {
    ItemPanelManager& panel = openPanel();
    tapItem(panel, 5);
    ASSERT_TRUE(looks(panel, 5).model);
    // No step follows, so the panel must restore the preview while it is being deactivated and not
    // on a later frame.
    panel.object().setActive(false);
    EXPECT_FALSE(looks(panel, 5).model);
    EXPECT_FALSE(looks(panel, 5).buy);
    EXPECT_TRUE(looks(panel, 0).model);
}

}  // namespace
}  // namespace starmane::testing
