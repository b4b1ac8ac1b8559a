/*
 * Drives the screen where the player looks at, buys and picks a unicorn, using a template built
 * here with bare controls in place of the real layout. One fixture opens it through the menu
 * manager, for choosing, paying with gems, leaving and starting an act; the other puts it directly
 * on the ads stack for the unicorn paid for with videos. The tests act through the screen's own
 * methods and then compare the store, the gem count and the visible controls. Ownership, the
 * chosen unicorn and the one being looked at are separate values, and much of the checking is
 * about keeping them apart.
 */
#include "game/menus/CharacterSelection.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/models/Unicorn.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/menus/UnicornPreview.h"
#include "game/state/GameConstants.h"
#include "game/unicorn/UnicornSkins.h"
#include "tests/game/ads/AdsFixture.h"
#include "tests/game/menus/MenuTestScenes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace starmane::testing {
namespace {

// Unicorn n costs 100 × n gems, except unicorn 5, which takes three videos.
constexpr int kVideoUnicorn = 5;
constexpr int kVideosNeeded = 3;

// Unicorn 0 comes out at 0 and unicorn 3 at 300. The video unicorn gets a gem price of 500 in the
// list too, but its label shows the video count instead.
int price(int unicorn) {
    return 100 * unicorn;
}

// The second state is the move played when another unicorn is looked at. It does not loop, and its
// name has to match the one the preview plays.
std::shared_ptr<const engine::AnimatorController> idleAndShowOff() {
    auto moves = std::make_shared<engine::AnimatorController>();
    moves->addState("Idle");
    moves->addState("trample1").loop = false;
    return moves;
}

// The preview unicorn on its stage, as the screen's template makes it.
engine::Handle<UnicornPreview> previewStage(engine::SceneObject& root) {
    // The model is a child of the stage, while the preview and the animator sit on the stage
    // itself. The preview reaches both through handles, which must be set before the screen first
    // uses it.
    engine::SceneObject& stage = root.scene().createObject("PreviewStage", &root);
    engine::SceneObject& model = engine::render::buildUnicorn(root.scene(), {}, &stage);
    auto& preview = stage.addComponent<UnicornPreview>();
    auto& animator = stage.addComponent<engine::Animator>();
    animator.controller = idleAndShowOff();
    preview.body = engine::handleTo(*model.getComponent<engine::render::UnicornModel>());
    preview.anim = engine::handleTo(animator);
    return engine::handleTo(preview);
}

// Makes a named child of the screen carrying one component and returns a handle to that component.
template <class T>
engine::Handle<T> widget(engine::SceneObject& root, const std::string& name) {
    return engine::handleTo(root.scene().createObject(name, &root).addComponent<T>());
}

// A bare child object, for the parts of the screen that are only switched on and off.
engine::Handle<engine::SceneObject> mark(engine::SceneObject& root, const std::string& name) {
    return root.scene().createObject(name, &root).handle();
}

// A character selection with every control the screen drives, and no looks.
engine::Template characterScreen() {
    return engine::Template("CharacterSelection", [](engine::SceneObject& root) {
        root.setTag("UUI");
        auto& screen = root.addComponent<CharacterSelection>();
        // All lists run in parallel: entry i of each belongs to unicorn i, so every pass adds one
        // entry to every list. Leaving one out would shift the later unicorns onto the wrong
        // controls.
        for (int i = 0; i < keys::SkinCount; ++i) {
            const std::string n = std::to_string(i);
            screen.prices.push_back(price(i));
            screen.adBasedProps.WithAd.push_back(i == kVideoUnicorn);
            screen.adBasedProps.adNumber.push_back(i == kVideoUnicorn ? kVideosNeeded : 0);
            screen.names.push_back("Unicorn " + n);
            screen.UnicornButtons.push_back(widget<engine::ui::Button>(root, "Unicorn" + n));
            screen.Buys.push_back(widget<engine::ui::Button>(root, "Buys" + n));
            screen.pricesText.push_back(widget<engine::ui::Text>(root, "pricesText" + n));
            screen.Gems.push_back(mark(root, "Gems" + n));
            screen.SelectedButtons.push_back(mark(root, "SelectedButtons" + n));
            screen.Unlocked.push_back(mark(root, "Unlocked" + n));
        }
        screen.StartLevelreal = widget<engine::ui::Button>(root, "StartLevelreal");
        screen.BackButton = widget<engine::ui::Button>(root, "BackButton");
        screen.UnicornName = widget<engine::ui::Text>(root, "UnicornName");
        screen.preview = previewStage(root);
    });
}

// An empty handle counts as not shown, so a check that something is hidden also passes when it
// does not exist. Only the object's own switch is read, not those of its parents.
bool shown(const engine::Handle<engine::SceneObject>& object) {
    return object && object->activeSelf();
}

// The same for a component's handle, asking the object it sits on. For a handle to a scene object
// the plain overload above is the one chosen.
template <class T>
bool shown(const engine::Handle<T>& widget) {
    return widget && widget->object().activeSelf();
}

// The coat colour tells which unicorn's look the preview is wearing.
engine::Color coatOf(const CharacterSelection& screen) {
    return screen.preview->body->look().coat;
}

// Shared by both fixtures below: owning and choosing unicorns in the store.
struct Unicorns {
    // Refers to the fixture's store and keeps no copy, so a write here is seen by the screen and
    // the other way round. A unicorn with no entry counts as not owned, and a missing choice as
    // unicorn 0.
    engine::KeyValueStore& store;
    void own(int unicorn) { store.setInt("SKINS" + std::to_string(unicorn), 1); }
    bool owned(int unicorn) { return store.getInt("SKINS" + std::to_string(unicorn), 0) == 1; }
    void choose(int unicorn) { store.setInt("CHARACTERLOCK", unicorn); }
    int chosen() { return store.getInt("CHARACTERLOCK", 0); }
};

// The screen in the menu scene, with the scenes it leaves for.
class CharacterSelectionTest : public MenuTest {
  protected:
    // Records the scenes by name in the order they load, including those loaded while entering the
    // menu.
    CharacterSelectionTest() {
        loads_ = engine().scenes().sceneLoaded.subscribe(
            [this](const std::string& scene) { loaded.push_back(scene); });
    }

    // Opens the screen through the menu manager, as a player would reach it, and gives it one
    // frame. The reference is good only until the screen closes.
    CharacterSelection& openScreen() {
        MenuManagerScript& menus = enterMenu();
        engine::SceneObject* root = menus.open(characterScreen());
        step();
        return *root->getComponent<CharacterSelection>();
    }

    Unicorns unicorns{store()};
    std::vector<std::string> loaded;

  private:
    engine::Subscription loads_;
};

TEST_F(CharacterSelectionTest, AFreshInstallOwnsUnicornZeroAndPlaysWithIt) {
    CharacterSelection& screen = openScreen();
    // Nothing is written to the store beforehand, so opening the screen is what records unicorn 0
    // as owned.
    EXPECT_TRUE(unicorns.owned(0));
    EXPECT_EQ(unicorns.chosen(), 0);
    EXPECT_TRUE(shown(screen.SelectedButtons[0]));
    EXPECT_TRUE(shown(screen.Unlocked[0]));
    EXPECT_FALSE(shown(screen.Gems[0])) << "no price on the unicorn everyone owns";
    EXPECT_TRUE(shown(screen.Gems[1]));
    EXPECT_EQ(screen.pricesText[1]->text, "100");
    EXPECT_EQ(screen.pricesText[kVideoUnicorn]->text, "0 / 3");
    // The buy buttons belong to a locked unicorn being looked at. The one looked at first is
    // owned, so none of them shows.
    for (const auto& buy : screen.Buys) EXPECT_FALSE(shown(buy));
}

// Looking at a locked unicorn previews it; only an owned one becomes the one played with.
TEST_F(CharacterSelectionTest, OnlyOwnedUnicornsAreChosen) {
    unicorns.own(2);
    CharacterSelection& screen = openScreen();

    // Looking moves current to 3 and dresses the preview, but the stored choice stays at 0.
    screen.ChangeSkin(3);
    EXPECT_EQ(screen.current, 3);
    EXPECT_EQ(unicorns.chosen(), 0) << "a locked unicorn is only looked at";
    EXPECT_TRUE(shown(screen.Buys[3]));
    EXPECT_EQ(coatOf(screen), unicornSkinLook(3).coat);
    EXPECT_EQ(screen.preview->anim->currentState(), "trample1");
    EXPECT_EQ(screen.UnicornName->text, "Unicorn 3");

    // Unicorn 2 is owned, so looking at it also chooses it, and the selection mark moves over from
    // unicorn 0.
    screen.ChangeSkin(2);
    EXPECT_EQ(unicorns.chosen(), 2);
    EXPECT_FALSE(shown(screen.Buys[3]));
    EXPECT_FALSE(shown(screen.Buys[2]));
    EXPECT_TRUE(shown(screen.SelectedButtons[2]));
    EXPECT_FALSE(shown(screen.SelectedButtons[0]));

    // The first index on either side of the valid range. Both are ignored and not pulled to the
    // nearest valid one, which would have changed the current unicorn to 0 or to the last.
    for (int outside : {-1, keys::SkinCount}) {
        screen.ChangeSkin(outside);
        EXPECT_EQ(screen.current, 2);
        EXPECT_EQ(unicorns.chosen(), 2);
    }
}

TEST_F(CharacterSelectionTest, AStoredChoiceOfALockedUnicornFallsBackToUnicornZero) {
    // Unicorn 4 exists but is locked; -3 and 99 do not exist at all.
    for (int stored : {4, -3, 99}) {
        unicorns.choose(stored);
        // Reading the choice already gives 0 before any screen is open; opening the screen then
        // writes that 0 to the store.
        EXPECT_EQ(chosenUnicorn(), 0) << stored;
        CharacterSelection& screen = openScreen();
        EXPECT_EQ(unicorns.chosen(), 0) << stored;
        EXPECT_EQ(screen.current, 0);
    }
}

TEST_F(CharacterSelectionTest, GoingBackPutsTheChosenUnicornBackOnThePreview) {
    unicorns.own(1);
    unicorns.choose(1);
    CharacterSelection& screen = openScreen();
    EXPECT_EQ(coatOf(screen), unicornSkinLook(1).coat);
    screen.ChangeSkin(4);
    EXPECT_EQ(coatOf(screen), unicornSkinLook(4).coat);
    // The preview is put right within this call, so the coat is read before the next step. After
    // that step the screen is gone and the reference must not be used.
    screen.LetsBack();
    EXPECT_EQ(coatOf(screen), unicornSkinLook(1).coat);
    step();
    EXPECT_EQ(count("ActivitySelection(Clone)"), 1);
    EXPECT_EQ(count("CharacterSelection(Clone)"), 0);
}

// Gems are spent only on a unicorn not yet owned, and only when the player holds its price.
TEST_F(CharacterSelectionTest, BuyingWithGems) {
    constexpr int unicorn = 3;
    struct Case {
        const char* name;
        int gems;
        bool ownedBefore;
        int gemsAfter;
    };
    // With a price of 300, 299 gems buy nothing, 300 leave 0 and 350 leave 50. An owned unicorn
    // costs nothing, so the 350 stay.
    for (const Case& c : {Case{"below the price", price(unicorn) - 1, false, price(unicorn) - 1},
                          Case{"at the price", price(unicorn), false, 0},
                          Case{"above the price", price(unicorn) + 50, false, 50},
                          Case{"already owned", price(unicorn) + 50, true, price(unicorn) + 50}}) {
        SCOPED_TRACE(c.name);
        // The store keeps its values across the cases, so ownership, choice and gems are all set
        // again each time.
        store().setInt("SKINS" + std::to_string(unicorn), c.ownedBefore ? 1 : 0);
        unicorns.choose(0);
        GameConstants::updateGems(c.gems);
        CharacterSelection& screen = openScreen();
        screen.ChangeSkin(unicorn);
        screen.BuySkin();
        // A purchase is recognised by the gems having changed; an owned unicorn is therefore not
        // bought but still ends up chosen.
        const bool bought = c.gemsAfter != c.gems;
        EXPECT_EQ(GameConstants::getGems(), c.gemsAfter);
        EXPECT_EQ(unicorns.owned(unicorn), c.ownedBefore || bought);
        EXPECT_EQ(unicorns.chosen(), c.ownedBefore || bought ? unicorn : 0);
        EXPECT_EQ(shown(screen.Buys[unicorn]), !c.ownedBefore && !bought);
        EXPECT_EQ(shown(screen.Gems[unicorn]), !c.ownedBefore && !bought);
        EXPECT_EQ(shown(screen.Unlocked[unicorn]), c.ownedBefore || bought);
    }
}

// The fifth act is preceded by a stable visit, which then goes on to the act.
TEST_F(CharacterSelectionTest, StartingGoesToTheActOrFirstToTheStable) {
    struct Case {
        int act;
        std::string scene;
        bool detour;
    };
    // Acts count from 0, so act 4 is the fifth. It leads to the stable with the flag for going on
    // to the act set, while act 3 loads the act directly.
    for (const Case& c : {Case{4, "HorseStable", true}, Case{3, "GamePlay", false}}) {
        GameConstants::updateCurrentAct(c.act);
        CharacterSelection& screen = openScreen();
        MenuManagerScript& menus = *MenuManagerScript::instance.get();
        screen.LetsStart();
        stepSeconds(3.0);
        EXPECT_EQ(activeScene(), c.scene) << "act " << c.act;
        EXPECT_EQ(menus.BoostSceneToGamePlay, c.detour) << "act " << c.act;
    }
}

TEST_F(CharacterSelectionTest, TheStartRunsOnceHoweverOftenItIsPressed) {
    CharacterSelection& screen = openScreen();
    // Opening the menu may have loaded scenes already; clearing the list leaves those the start
    // causes.
    loaded.clear();
    screen.StartLevelreal->click();
    EXPECT_FALSE(screen.StartLevelreal->interactable);
    // Calling the method directly goes past the disabled button, so the screen itself has to
    // refuse a second start, both in the same frame and in the next.
    screen.LetsStart();
    step();
    screen.LetsStart();
    // Long enough for the loading screen to be up and short enough for it to be still there. Two
    // accepted starts would show as two of them here, or as two loads further down.
    stepSeconds(0.35);
    EXPECT_EQ(count("LoadingScreen(Clone)"), 1);
    stepSeconds(3.0);
    EXPECT_EQ(loaded, std::vector<std::string>{"GamePlay"});
}

// The summary sends the player here to see unicorns: that changes no choice, and the request is
// answered once.
TEST_F(CharacterSelectionTest, OpeningFromTheSummaryKeepsTheChosenUnicorn) {
    struct Case {
        const char* name;
        bool wantToBuyOrClaim;
        bool justShow;
        int offered;
        int lookedAt;
    };
    // With 0 as the offered unicorn the screen opens on the chosen one, 3. With 6 it opens on 6,
    // which is locked, and the stored choice stays 3.
    for (const Case& c : {Case{"to claim, no unicorn named", true, false, 0, 3},
                          Case{"to claim a locked unicorn", true, false, 6, 6},
                          Case{"to show the unicorns", false, true, 0, 3}}) {
        SCOPED_TRACE(c.name);
        unicorns.own(3);
        unicorns.choose(3);
        // The request travels in static values, which have to be set before the menu is entered
        // because that is when they are read.
        GameConstants::WantToBuyOrClaim = c.wantToBuyOrClaim;
        GameConstants::JustShowUnicornScreen = c.justShow;
        GameConstants::UNICORNBUY = c.offered;
        reenterMenu();
        step();
        ASSERT_TRUE(CharacterSelection::Instance);
        EXPECT_EQ(CharacterSelection::Instance.get()->current, c.lookedAt);
        EXPECT_EQ(unicorns.chosen(), 3);
        EXPECT_FALSE(GameConstants::WantToBuyOrClaim);
        EXPECT_FALSE(GameConstants::JustShowUnicornScreen);
        // Both flags were cleared when the request was answered, so entering again is an ordinary
        // visit. A flag left set would bring the player back to this screen each time.
        reenterMenu();
        EXPECT_EQ(count("MainMenu(Clone)"), 1) << "the next entry opens the main menu";
    }
}

// The screen on the ads stack: rewarded videos for the video-priced unicorn.
class CharacterSelectionVideoTest : public AdsTest {
  protected:
    // Places the template straight into the scene, with no menu manager, so the video tests depend
    // only on the screen and the ads.
    CharacterSelection& openScreen() {
        engine::SceneObject& root = scene().instantiate(characterScreen());
        step();
        return *root.getComponent<CharacterSelection>();
    }

    // "Skins5" counts the videos watched and "SKINS5" marks ownership. The two keys differ only in
    // case and must not be mixed up.
    int watched() { return store().getInt("Skins" + std::to_string(kVideoUnicorn), 0); }

    Unicorns unicorns{store()};
};

// Each paid video counts one; the third makes the unicorn owned and chosen.
TEST_F(CharacterSelectionVideoTest, BuyingWithVideosGrantsAtTheRequiredCount) {
    readyController();
    struct Case {
        int before;
        bool ownedAfter;
    };
    // Starting from 0, 1 and 2 of the three videos, one more gives 1, 2 and 3, and only the last
    // grants the unicorn.
    for (const Case& c :
         {Case{0, false}, Case{kVideosNeeded - 2, false}, Case{kVideosNeeded - 1, true}}) {
        SCOPED_TRACE(c.before);
        // Ownership and count are both reset, since the case before may have granted the unicorn,
        // and an owned one would ask for no video.
        store().setInt("SKINS" + std::to_string(kVideoUnicorn), 0);
        store().setInt("Skins" + std::to_string(kVideoUnicorn), c.before);
        unicorns.choose(0);
        CharacterSelection& screen = openScreen();
        screen.ChangeSkin(kVideoUnicorn);
        screen.BuySkin();
        watchShowingVideo();
        EXPECT_EQ(watched(), c.before + 1);
        EXPECT_EQ(unicorns.owned(kVideoUnicorn), c.ownedAfter);
        EXPECT_EQ(unicorns.chosen(), c.ownedAfter ? kVideoUnicorn : 0);
        EXPECT_EQ(screen.pricesText[kVideoUnicorn]->text, std::to_string(c.before + 1) + " / 3");
        // The payment has to take the screen's registration with it, otherwise a later video would
        // pay this request again.
        EXPECT_FALSE(PluginCallBackManager::isRegistered(screen));
        scene().destroy(screen.object());
        stepSeconds(6.0);  // the next video loads
    }
}

TEST_F(CharacterSelectionVideoTest, AnOwnedUnicornAsksForNoVideo) {
    readyController();
    unicorns.own(kVideoUnicorn);
    CharacterSelection& screen = openScreen();
    screen.ChangeSkin(kVideoUnicorn);
    screen.BuySkin();
    step();
    EXPECT_EQ(ads().showing(), nullptr);
    // Besides no video showing, no request may be left waiting, as it would be paid by the next
    // video from anywhere else.
    EXPECT_EQ(PluginCallBackManager::registrationCount(), 0u);
}

TEST_F(CharacterSelectionVideoTest, AVideoThatEndsAfterTheScreenClosedPaysNothing) {
    readyController();
    CharacterSelection& screen = openScreen();
    screen.ChangeSkin(kVideoUnicorn);
    screen.BuySkin();
    EXPECT_TRUE(PluginCallBackManager::isRegistered(screen));
    // The screen goes while its request is still open, and the video is then watched to the end
    // regardless. The registration has to end with the screen, or the reward would reach a
    // destroyed object.
    scene().destroy(screen.object());
    watchShowingVideo();
    EXPECT_EQ(watched(), 0);
    EXPECT_FALSE(unicorns.owned(kVideoUnicorn));
    EXPECT_EQ(PluginCallBackManager::registrationCount(), 0u);
}

// A video closed before its end pays nothing and leaves the request waiting; pressing again
// replaces it, so the next video pays once.
TEST_F(CharacterSelectionVideoTest, PressingAgainAfterAnUnfinishedVideoPaysOnce) {
    readyController();
    CharacterSelection& screen = openScreen();
    screen.ChangeSkin(kVideoUnicorn);
    screen.BuySkin();
    step();
    ASSERT_NE(ads().showing(), nullptr);
    // Closed after a single frame, well before its end, so no reward is due.
    ads().closeShowing();
    stepSeconds(6.0);
    EXPECT_EQ(watched(), 0);
    screen.BuySkin();
    // One registration and not two: the second press takes the place of the request still waiting.
    // With both kept, the next video would count twice.
    EXPECT_EQ(PluginCallBackManager::registrationCount(), 1u);
    watchShowingVideo();
    EXPECT_EQ(watched(), 1);
    EXPECT_EQ(PluginCallBackManager::registrationCount(), 0u);
}

}  // namespace
}  // namespace starmane::testing
