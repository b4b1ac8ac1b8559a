/*
 * Checks which item models show on a unicorn once a dresser component has read the store or drawn
 * a random set. Each unicorn gets one child object per kind and number; the dresser switches them
 * on and off, and shown() reads back the numbers left showing, one list per kind. Stored items are
 * set up before the unicorn is built, because the tests look at the result as soon as the building
 * ends. Later changes need Dress() or a switch of the object off and on.
 */
#include "engine/core/Scene.h"
#include "engine/render/models/Unicorn.h"
#include "game/menus/CharacterCustomizationListenerPlayerAndAI.h"
#include "game/menus/CharaterCustomization.h"
#include "game/menus/CustomizationShopListener.h"
#include "game/unicorn/UnicornSkins.h"
#include "tests/support/StoreTest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace starmane::testing {
namespace {

using Items = CharaterCustomization::Items;
using Wearer = CharacterCustomizationListenerPlayerAndAI::Wearer;

// Which models of each kind show, in kind order (Wings, Hair, Horns, Bands, Tails).
using Shown = std::vector<std::vector<int>>;

// Makes ItemCount children of root for each kind, named like "Wings0", and keeps their handles in
// number order. The position in Objects is therefore the item number that shown() reports.
std::vector<KindModels> models(engine::SceneObject& root) {
    std::vector<KindModels> kinds;
    for (const Items kind : CharaterCustomization::ItemKinds) {
        KindModels models{kind, {}};
        for (int n = 0; n < CharaterCustomization::ItemCount; ++n) {
            auto& model = root.scene().createObject(
                std::string(CharaterCustomization::kindName(kind)) + std::to_string(n), &root);
            models.Objects.push_back({{model.handle()}});
        }
        kinds.push_back(models);
    }
    return kinds;
}

// A kind with nothing showing still gets an empty list, so positions stay matched to kinds: in
// {{3}, {0}, {0}, {}, {5}} it is the bands that are missing.
Shown shown(const std::vector<KindModels>& kinds) {
    Shown all;
    for (const KindModels& kind : kinds) {
        std::vector<int> on;
        for (int n = 0; n < static_cast<int>(kind.Objects.size()); ++n) {
            if (kind.Objects[static_cast<std::size_t>(n)].shown()) on.push_back(n);
        }
        all.push_back(on);
    }
    return all;
}

class DressersTest : public StoreTest {
  protected:
    // The fields are filled in while the Construction guard is alive. The tests check the result
    // right after the return, without a step, so wearer, models and renderer must all be set
    // before the guard ends.
    CharacterCustomizationListenerPlayerAndAI& unicorn(Wearer wearer) {
        const engine::Scene::Construction building(scene());
        engine::SceneObject& root = engine::render::buildUnicorn(scene());
        auto& dresser = root.addComponent<CharacterCustomizationListenerPlayerAndAI>();
        dresser.wearer = wearer;
        dresser.ItemsObjects = models(root);
        dresser.S_Renderer = engine::handleTo(*root.getComponent<engine::render::UnicornModel>());
        return dresser;
    }

    static void ownAndWear(Items kind, int n) {
        CharaterCustomization::PurchasedItem(kind, n);
        CharaterCustomization::SetSelectedItem(kind, n);
    }
};

TEST_F(DressersTest, APlayersUnicornOnAFreshStoreWearsTheStarters) {
    // Nothing here calls StarterSet: building a player's unicorn has to hand out the starters
    // itself, which shows both in the models and in tails 0 being owned.
    const auto& dresser = unicorn(Wearer::Player);
    EXPECT_EQ(shown(dresser.ItemsObjects), (Shown{{0}, {0}, {0}, {0}, {0}}));
    EXPECT_TRUE(CharaterCustomization::IsItemPurchased(Items::Tails, 0));
}

// Only what is owned and worn shows: a worn number not owned shows nothing of its kind, one out of
// range the starter.
TEST_F(DressersTest, APlayersUnicornWearsItsOwnedWornItems) {
    // Starters come first so that number 0 of every kind is owned. Horn 9 falls back to 0, and
    // that horn can show only because it is owned.
    CharaterCustomization::StarterSet();
    ownAndWear(Items::Wings, 3);
    ownAndWear(Items::Tails, 5);
    CharaterCustomization::PurchasedItem(Items::Hair, 2);     // owned, not worn
    CharaterCustomization::SetSelectedItem(Items::Bands, 4);  // worn, not owned
    CharaterCustomization::SetSelectedItem(Items::Horns, 9);  // no such horn
    const auto& dresser = unicorn(Wearer::Player);
    EXPECT_EQ(shown(dresser.ItemsObjects), (Shown{{3}, {0}, {0}, {}, {5}}));
}

TEST_F(DressersTest, ACapHidesThePlayersMane) {
    CharaterCustomization::StarterSet();
    // The unicorn is given no reference to the switcher, so the dresser has to find the Caps flag
    // by itself; the switcher must exist, with the flag set, before the unicorn is built.
    auto& switcher = scene().createObject("Switcher").addComponent<CharaterCustomization>();
    step();
    switcher.Caps = true;
    auto& dresser = unicorn(Wearer::Player);
    EXPECT_EQ(shown(dresser.ItemsObjects), (Shown{{0}, {}, {0}, {0}, {0}}));
    switcher.Caps = false;
    // Dressing again reads the cleared flag; list 1 is Hair, the one kind the cap had emptied.
    dresser.Dress();
    EXPECT_EQ(shown(dresser.ItemsObjects)[1], std::vector<int>{0});
}

// The body is the unicorn played with, whatever "Item_Skins" says (only the starters write it).
TEST_F(DressersTest, APlayersUnicornHasTheChosenUnicornsBody) {
    CharaterCustomization::StarterSet();
    // Unicorn 7 is owned through "SKINS7" and chosen through "CHARACTERLOCK", while the worn skin
    // stays 0, so the two sources would give different bodies.
    store().setInt("SKINS7", 1);
    store().setInt("CHARACTERLOCK", 7);
    EXPECT_EQ(CharaterCustomization::GetSelectedItem(Items::Skins), 0);
    const auto& dresser = unicorn(Wearer::Player);
    EXPECT_EQ(dresser.S_Renderer->look().coat, unicornSkinLook(7).coat);
    EXPECT_EQ(dresser.S_Renderer->look().mane, unicornSkinLook(7).mane);
}

// A computer's unicorn draws one set for every kind; it wears a mane only on even draws. The same
// seed gives the same crowd.
TEST_F(DressersTest, AComputersUnicornWearsARandomSet) {
    std::set<int> drawn;
    // Seeds are tried until all four sets have turned up, 63 at most; the check after the loop
    // fails if one never does.
    for (std::uint64_t seed = 1; seed < 64 && drawn.size() < 4; ++seed) {
        engine().random().setSeed(seed);
        const auto& dresser = unicorn(Wearer::Computer);
        const int b = dresser.drawnSet();
        ASSERT_GE(b, 0);
        ASSERT_LT(b, 4);
        drawn.insert(b);
        const std::vector<int> set{b};
        // A draw of 2 expects {{2}, {2}, {2}, {2}, {2}}, and a draw of 3 expects {{3}, {}, {3},
        // {3}, {3}}.
        const std::vector<int> mane = b % 2 == 0 ? set : std::vector<int>{};
        EXPECT_EQ(shown(dresser.ItemsObjects), (Shown{set, mane, set, set, set})) << b;
        // The generator belongs to the engine and the first unicorn has already drawn from it, so
        // it is seeded again before the second one is built.
        engine().random().setSeed(seed);
        EXPECT_EQ(unicorn(Wearer::Computer).drawnSet(), b) << "seed " << seed;
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3}));
    EXPECT_FALSE(CharaterCustomization::IsItemPurchased(Items::Hair, 0))
        << "a computer's unicorn leaves the player's store alone";
}

// The shop stall's unicorn wears what the player wears and keeps its own body.
TEST_F(DressersTest, TheShopUnicornWearsThePlayersItems) {
    engine::render::UnicornLook look;
    // A coat set by the test, so that a dresser replacing the body would be noticed.
    look.coat = engine::Color(0.2f, 0.3f, 0.4f, 1.f);
    engine::SceneObject* root = nullptr;
    CustomizationShopListener* shop = nullptr;
    {
        const engine::Scene::Construction building(scene());
        root = &engine::render::buildUnicorn(scene(), look);
        shop = &root->addComponent<CustomizationShopListener>();
        shop->ItemsObjects = models(*root);
    }
    EXPECT_EQ(shown(shop->ItemsObjects), (Shown{{0}, {0}, {0}, {0}, {0}})) << "the starters";
    EXPECT_EQ(root->getComponent<engine::render::UnicornModel>()->look().coat, look.coat);
    ownAndWear(Items::Horns, 1);
    CharaterCustomization::SetSelectedItem(Items::Bands, 2);  // not owned
    // Switching the object off and on is what makes it read the store again. Horn 1 then shows,
    // and band 2, worn but not owned, leaves its list empty.
    root->setActive(false);
    root->setActive(true);
    EXPECT_EQ(shown(shop->ItemsObjects), (Shown{{0}, {0}, {1}, {}, {0}}));
}

}  // namespace
}  // namespace starmane::testing
