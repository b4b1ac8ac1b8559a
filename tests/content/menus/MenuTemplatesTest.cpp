/*
 * Builds the templates held by the menu manager and checks what comes out: the widgets that
 * screens look up by path, the tag, and the texts shown for stored values and the chosen language.
 * The tests enter the menu scene first, since that is where the manager comes from, then either
 * instantiate a template directly or look at the screens the scene has opened. What a screen reads
 * while it is being built, such as gems, coins or language, has to be set before enterMenu().
 */
#include "content/menus/MenuTemplates.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <utility>
#include <vector>

namespace {

using starmane::MenuManagerScript;

class MenuTemplatesTest : public starmane::testing::GameScenesTest {};

// Every template the manager holds is configured and builds the widgets its screen binds by
// name; screens and dialogs carry the "UUI" tag, overlays do not.
TEST_F(MenuTemplatesTest, EveryHeldTemplateBuildsItsNamedWidgets) {
    MenuManagerScript& menus = enterMenu();
    // One row per template: the template itself, whether its root must carry the "UUI" tag, and
    // widget paths relative to that root.
    struct Case {
        // A reference into the manager, so the manager has to stay alive for as long as the table
        // is used.
        const engine::Template& held;
        bool screen;
        std::vector<std::string> widgets;
    };
    const std::vector<Case> cases{
        {menus.MainMenu,
         true,
         {"Menu/PlayButton", "Menu/PlayButton/AdLabel", "Menu/AdLabel1", "Menu/UnlockAllLevels",
          "Menu/Hand", "Menu/BoostButton", "Menu/BoostButton/BoostImage",
          "Menu/BoostButton/RemainingBoostText", "Menu/BoostButton/WatchAdForBoost",
          "Menu/BoostButton/RemaingBoosts/RewardRemaining", "Menu/BoostButton/BoostTutorial",
          "Menu/DailyGiftButton/WatchAdForGifts", "Menu/Tutorial"}},
        {menus.ActivitySelection,
         true,
         {"Panel/bar/Viewport/Content/Act9/levels9/levelPics",
          "Panel/bar/Viewport/Content/Act0/locks",
          "Panel/bar/Viewport/Content/Act0/locks/WatchUnclocks",
          "Panel/bar/Viewport/Content/Act0/levels0/Hand", "Panel/Stopper", "Panel/UnlockAllLevels",
          "Panel/CrossPromoAButton", "Panel/CrossPromoBButton", "Panel/BackButton"}},
        {menus.TopBar,
         false,
         {"panel/HeaderBase/ava", "panel/HeaderBase/GemsBase/gemsTxt1",
          "panel/HeaderBase/GemsBase/GemImage", "panel/HeaderBase/CoinsBase/coinsTxt2",
          "panel/HeaderBase/testButtons/GemsTesting", "panel/HeaderBase/testButtons/HealthTesting",
          "panel/Energy Widget(Clone)/Energy", "panel/HeaderBase/Tutorial"}},
        {menus.LoadingScreen, false, {"slider/Fill", "progressText"}},
        {menus.PauseScreen,
         true,
         {"Panel/Renderer", "Panel/Story", "Panel/HomeButton", "Panel/ProgressBox/Bar/Fill"}},
        {menus.Settings,
         true,
         {"Panel/soundon", "Panel/soundoff", "Panel/musicon", "Panel/musicff"}},
        {menus.ChracterSelection,
         true,
         {"Panel/StartLevelreal", "Panel/Pointer", "Panel/Buys1", "Panel/UnicornName",
          "Panel/PreviewFrame/Preview", "PreviewStage/Turntable/Unicorn",
          "Panel/bar/Viewport/Content/Row0/Unicorn1/Gems/pricesText",
          "Panel/bar/Viewport/Content/Row0/Unicorn0/SelectedButtons",
          "Panel/bar/Viewport/Content/Row6/Unicorn18/Unlocked"}},
        {menus.EpisodeSelection,
         true,
         {"Panel/Scroller/Viewport/Content/Slot0/EpData0/EpName",
          "Panel/Scroller/Viewport/Content/Slot1/EpData1/EpImage",
          "Panel/Scroller/Viewport/Content/Slot1/Locks2/EpNameLOCKED",
          "Panel/Scroller/Viewport/Content/Slot3/Locks3/EPPriceText4", "Panel/UnlockallEps",
          "Panel/EpTut"}},
        {menus.SpiningWheel,
         true,
         {"Panel/Wheel/Sector4/Middle/Prize", "Panel/Wheel/Sector5/Middle/Icon",
          "Panel/SpinButton/PriceTag", "Panel/WatchAdButton/AdLabel",
          "Panel/RemainingSpins/RemaininSpins", "Panel/DialogueBox/Card/ClaimButton",
          "Panel/BackButton"}},
        {menus.HealthShop,
         true,
         {"Panel/EnergyDialog/EnergyOffer3/EnergyPrices2",
          "Panel/DimondsDialog/GemCard3/GemsPrices3",
          "Panel/DimondsDialog/GemCard0/GemsSpawnPositions0", "Panel/EnergyButton/EnergyAdsLabel",
          "Panel/DimondsButton/GemsAdsLabel", "Panel/Tutorial", "Panel/CloseButton"}},
        // Its cards are made from the card template as it starts.
        {menus.FreeStuff, true, {"Panel/ParentObject", "Panel/CloseButton"}},
        {menus.UniornStableHud, false, {"HomeButton", "WaterButton", "FoodButton", "FoodSlider"}},
        // The act HUD's own template (its layout is the HUD's business).
        {menus.HUD_Main, false, {"Header/Avatar", "MiniMap", "AllControls/JoyStick"}},
        {menus.ObjectivePanel,
         true,
         {"Panel/GiftStatment", "Panel/ObjectiveRender", "Panel/Story", "Panel/PlayButton",
          "Panel/SkipButton/AdLabel", "Panel/PlayButton/Pointer"}},
        {menus.ActivityCompleted,
         true,
         {"Panel/SidePic/UnicornsPics", "Panel/SidePic/FillPercent", "Panel/RewardPanel/GemsText",
          "Panel/RewardPanel/DoubleCoinsButton/ClaimAdLabel", "Panel/NextLevelBUtton",
          "Panel/EndButton", "Panel/GoToChracter"}},
        {menus.StableCompleted,
         true,
         {"Panel/HealthCount", "Panel/HealthBits", "Panel/HealthBitsRemaing", "Panel/Bits",
          "Panel/ContinueButton/ButtonIcon", "Panel/ContinueButton/home",
          "Panel/ContinueButton/Next"}},
        {menus.DailyRewardMenu,
         true,
         {"Panel/Day7/unit", "Panel/Day1/sprite", "Panel/ClaimButton"}},
        {menus.BonuslevelMenu,
         true,
         {"Panel/HeadingText", "Panel/PlayButton", "Panel/VideoPlayButton", "Panel/CloseButton",
          "Panel/CutsceneRendererImage", "Panel/SideActivityPosterImage",
          "Panel/Run_BonusLevel_Render", "Panel/Watering_Bath_Render",
          "Panel/Hurdles_BonusLevel_Render", "Panel/Gems_BonusLevel_Render"}},
        {menus.UnicornEatMenu,
         true,
         {"Panel/FoodButtons0/Price/FoodItemText0", "Panel/FoodButtons2/Price/FoodItemText2",
          "Panel/FoodButtons1/Price/VideoBadge", "Panel/CloseButton", "EatingNook/Table/FoodItems1",
          "EatingNook/Table/FoodVfx", "EatingNook/NookCamera", "EatingNook/Unicorn_Imagination"}},
        {menus.ChestBoxMenu,
         true,
         {"Panel/Chests/Slot7/Chest7", "Panel/Keys/Key2", "Panel/GetButton/AdLabel"}},
        {menus.NoVideoAlert, true, {"Panel/descriptionText", "Panel/OkButton"}},
        {menus.TressureBox,
         true,
         {"Panel/Chest", "Panel/GemsGift", "Panel/OpenButton", "Panel/ClaimButton"}},
    };
    for (const Case& c : cases) {
        // Checked before instantiate, so that an unconfigured template ends the test here with a
        // clear message.
        ASSERT_TRUE(c.held) << "a held template is not configured";
        engine::SceneObject& root = scene().instantiate(c.held);
        EXPECT_NE(root.getComponent<engine::ui::Canvas>(), nullptr) << c.held.name();
        // Compared both ways: a screen without the tag fails, and so does an overlay such as
        // TopBar that has it.
        EXPECT_EQ(root.compareTag("UUI"), c.screen) << c.held.name();
        for (const std::string& path : c.widgets) {
            // Looked up with no frame in between, so the widgets have to exist as soon as
            // instantiate returns, before anything that happens on a later frame.
            EXPECT_NE(root.child(path), nullptr) << c.held.name() << ": " << path;
        }
        // Each root is removed, and a frame run, before the next is built, so that the screens do
        // not pile up in the scene.
        scene().destroy(root);
        step();
    }
    // Effects have no canvas or widget names to check; what counts is that they build something
    // and clean up after themselves.
    for (const engine::Template* effect :
         {&menus.LevelCompletedVFX, &menus.PopVFX, &menus.ConfettiVFX}) {
        ASSERT_TRUE(*effect);
        engine::SceneObject& made = scene().instantiate(*effect);
        // The handle turns false once the object is gone, whereas the reference must not be used
        // after that.
        const engine::Handle<engine::SceneObject> burst = made.handle();
        step();
        // Still alive after one frame, which rules out an effect that vanishes at once and makes
        // it valid to use the reference below.
        ASSERT_TRUE(burst);
        EXPECT_FALSE(made.transform().children().empty()) << effect->name();
        // Nothing here destroys the effect, so it has to do so itself within these four seconds.
        stepSeconds(4.0);
        EXPECT_FALSE(burst) << effect->name() << " removes itself";
    }
}

// The stable's alert stands over light hay, walls and a white window: its words lie on a dark
// pill.
TEST_F(MenuTemplatesTest, TheStablesAlertReadsOnADarkPill) {
    MenuManagerScript& menus = enterMenu();
    engine::SceneObject& hud = scene().instantiate(menus.UniornStableHud);
    const engine::SceneObject* pill = hud.child("Alert/Pill");
    ASSERT_NE(pill, nullptr);
    const auto* backing = pill->getComponent<engine::ui::Image>();
    ASSERT_NE(backing, nullptr);
    // Mostly opaque, so that the bright scenery behind cannot wash the pill out.
    EXPECT_GE(backing->color.a, 0.7f);
    // The three channels together stay under 0.6, an average below 0.2: a grey of 0.1 each gives
    // 0.3 and passes, one of 0.5 each gives 1.5 and fails.
    EXPECT_LT(backing->color.r + backing->color.g + backing->color.b, 0.6f);
    // Searched from the pill downwards, so a text placed elsewhere in the alert does not count.
    const auto* words = pill->getComponentInChildren<engine::ui::Text>();
    ASSERT_NE(words, nullptr);
    EXPECT_FALSE(words->text.empty());
}

TEST_F(MenuTemplatesTest, TheHeaderShowsTheStoredGemsAndCoins) {
    // Stored before the menu opens, so the header finds the amounts when it is built. Two
    // different numbers also show up labels that are swapped.
    store().setInt("GEMS_KEY", 42);
    store().setInt("COINS_KEY", 7);
    enterMenu();
    engine::SceneObject* header = scene().find("TopBar(Clone)");
    ASSERT_NE(header, nullptr);
    // The label holds the bare number, with no padding or unit around it.
    EXPECT_EQ(
        header->child("panel/HeaderBase/GemsBase/gemsTxt1")->getComponent<engine::ui::Text>()->text,
        "42");
    EXPECT_EQ(header->child("panel/HeaderBase/CoinsBase/coinsTxt2")
                  ->getComponent<engine::ui::Text>()
                  ->text,
              "7");
}

TEST_F(MenuTemplatesTest, ScreensAreBuiltInTheChosenLanguage) {
    auto* localization = engine::i18n::Localization::of(engine());
    ASSERT_NE(localization, nullptr);
    // Chosen before enterMenu(), so this covers screens built after the choice, not a switch while
    // one is open.
    ASSERT_TRUE(localization->setLanguage("es"));
    enterMenu();
    const engine::SceneObject* play = scene().findPath("MainMenu(Clone)/Menu/PlayButton/Label");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->getComponent<engine::ui::Text>()->text, localization->translate("Play"));
    // Needed beside the check above: if the translation were the same as the key, that one would
    // pass with the English word still on the button.
    EXPECT_NE(play->getComponent<engine::ui::Text>()->text, "Play");
}

TEST_F(MenuTemplatesTest, SettingsCloseBackToTheScreenBelow) {
    MenuManagerScript& menus = enterMenu();
    tap("MainMenu(Clone)/Menu/SettingsButton");
    // The manager's record has to follow the screen both ways, as a dialog that closed without
    // restoring it would leave Setting_Menu behind.
    EXPECT_EQ(menus.CurrentScreen, starmane::UnicornMenus::Setting_Menu);
    tap("Settings(Clone)/Panel/CloseButton");
    EXPECT_FALSE(exists("Settings(Clone)"));
    EXPECT_EQ(menus.CurrentScreen, starmane::UnicornMenus::Main_Menu);
}

}  // namespace
