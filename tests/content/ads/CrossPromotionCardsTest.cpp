/*
 * Checks the cross-promotion cards from their JSON file to the dialog the player sees. The loader
 * gives either a list of cards or an error text, so the tests look at which of the two came back
 * before reading it. The shipped file is tested as it stands, then with one fault edited into its
 * text at a time, and finally through the ad object that is built from it. The last two tests
 * redirect the content folder through an environment variable, which has to happen before the ads
 * are registered.
 */
#include "content/ContentPaths.h"
#include "content/ads/AdsContent.h"
#include "content/ads/CrossPromotions.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Tap.h"
#include "game/ads/CrossPromoManager.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TempPath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace starmane::testing {
namespace {

namespace fs = std::filesystem;

std::string shippedCards() {
    std::ifstream in(content::contentFile("ads/cross_promotions.json"));
    // An input that could not be opened yields an empty text here; the edits made with replaced()
    // then fail because they find nothing to replace.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Changes the first match only, so the searched text must be specific enough to hit the intended
// card. A text that isn't found fails the test, since the case would otherwise run on an unbroken
// file. EXPECT is used because ASSERT can't stand in a function that returns a value.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// One folder per test (ctest runs tests in parallel), removed afterwards.
class CardsFileTest : public SceneTest {
  protected:
    CardsFileTest() {
        dir_ = starmane::testing::testTempPath("cards");
        fs::create_directories(dir_ / "ads");
    }
    ~CardsFileTest() override {
        // Null means the variable was not set at all; it is then removed again rather than left as
        // an empty text.
        if (const char* before = previousContentDir_) {
            setenv("STARMANE_CONTENT_DIR", before, 1);
        } else {
            unsetenv("STARMANE_CONTENT_DIR");
        }
        fs::remove_all(dir_);
    }

    fs::path writeCards(const std::string& text) {
        const fs::path file = dir_ / "ads" / "cross_promotions.json";
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before anyone loads it. Opening it also truncates what an earlier case wrote.
        std::ofstream(file) << text;
        return file;
    }
    // The shipped content, with these cards.
    void useContentWithCards(const std::string& text) {
        // Copied before the variable changes, while contentFile is still asked under the
        // environment the test started with.
        fs::copy_file(content::contentFile("ads/ads.json"), dir_ / "ads" / "ads.json",
                      fs::copy_options::overwrite_existing);
        writeCards(text);
        setenv("STARMANE_CONTENT_DIR", dir_.c_str(), 1);
    }

  private:
    fs::path dir_;
    // Initialised before the constructor's body and before any test can call setenv, so it holds
    // the state from before the redirection.
    const char* previousContentDir_ = std::getenv("STARMANE_CONTENT_DIR");
};

TEST(CrossPromotionCardsTest, ShippedCardsAreOurOwnAppsEachWithItsOwnPage) {
    const auto loaded =
        content::loadCrossPromotions(content::contentFile("ads/cross_promotions.json"));
    ASSERT_TRUE(std::holds_alternative<std::vector<CrossPromoCreater>>(loaded))
        << std::get<std::string>(loaded);
    const auto& cards = std::get<std::vector<CrossPromoCreater>>(loaded);
    ASSERT_GE(cards.size(), 2u);
    std::set<std::string> bundles;
    for (const auto& card : cards) {
        // rfind from position 0 can match only at the very start, which makes this a prefix check.
        EXPECT_EQ(card.bundle_Id.rfind("studio.starmane.", 0), 0u) << card.bundle_Id;
        bundles.insert(card.bundle_Id);
    }
    // The set drops duplicates, so equal sizes mean that no two cards share an id.
    EXPECT_EQ(bundles.size(), cards.size());
    EXPECT_EQ(cards[0].game_Title, "Glimmerfin Reef");
    EXPECT_FLOAT_EQ(cards[0].ratings_Android, 4.6f);
    // The card's "#FFE066" read as bytes: FF is 255, E0 is 224 and 66 is 102, each divided by 255,
    // with full alpha.
    EXPECT_EQ(cards[0].icon_Color, engine::Color(1.f, 224.f / 255.f, 102.f / 255.f, 1.f));
}

// Card numbers in the messages count from 1, so a fault in cards[0] is reported as "card 1". Some
// edits include neighbouring text to reach the right card: the misspelt field is matched together
// with "PromoAcorn", as the field name alone would hit card 1 first.
TEST_F(CardsFileTest, EachFaultGivesAnErrorNamingFileCardAndCause) {
    const std::string shipped = shippedCards();
    const struct {
        const char* name;
        std::string text;
        const char* mentions;
    } cases[] = {
        {"not JSON", "{ \"cards\": [ oops", "not valid JSON"},
        {"no card list", "{ \"card\": [] }", "list \"cards\""},
        {"no card at all", "{ \"cards\": [] }", "at least one card"},
        {"card that is not an object", "{ \"cards\": [ 3 ] }", "card 1: must be an object"},
        {"missing title", replaced(shipped, "\"game_Title\": \"Acorn Airships\",", ""),
         "card 2: game_Title is missing"},
        {"empty description", replaced(shipped, "\"PromoLanternbugLullaby\"", "\"\""),
         "card 3: game_Discription must be a text"},
        {"description written out instead of named",
         replaced(shipped, "\"PromoGlimmerfinReef\"", "\"Swim with a little fish.\""),
         "card 1: game_Discription must name a term"},
        {"field spelt right where the file spells it otherwise",
         replaced(shipped, "\"game_Discription\": \"PromoAcorn",
                  "\"game_Description\": \"PromoAcorn"),
         "card 2: unknown field \"game_Description\""},
        {"package id with a space",
         replaced(shipped, "studio.starmane.lanternbuglullaby", "studio starmane"),
         "card 3: bundle_Id"},
        {"package id of one name", replaced(shipped, "studio.starmane.acornairships", "acorn"),
         "card 2: bundle_Id"},
        {"package id ending in a dot",
         replaced(shipped, "studio.starmane.acornairships", "studio.acorn."), "card 2: bundle_Id"},
        {"store number with letters", replaced(shipped, "9000000003", "90000x"),
         "card 3: ios_GameID"},
        {"rating above five", replaced(shipped, "\"ratings_IOS\": 4.7", "\"ratings_IOS\": 7"),
         "card 1: ratings_IOS"},
        {"rating as text",
         replaced(shipped, "\"ratings_Android\": 4.4", "\"ratings_Android\": \"4\""),
         "card 2: ratings_Android"},
        {"colour without #", replaced(shipped, "\"#FFE066\"", "\"FFE066\""), "card 1: icon_Color"},
        {"colour with a bad digit", replaced(shipped, "\"#3B2A6E\"", "\"#3B2A6G\""),
         "card 3: promo_Color"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = writeCards(c.text);
        const auto loaded = content::loadCrossPromotions(file);
        // Stops at the first faulty file that loads after all, since there is no error text to
        // read then.
        ASSERT_TRUE(std::holds_alternative<std::string>(loaded));
        const auto& error = std::get<std::string>(loaded);
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST_F(CardsFileTest, ABrokenCardsFileLeavesTheGameWithoutCrossPromotion) {
    // The single card is an object, but has none of its fields.
    useContentWithCards("{ \"cards\": [ {} ] }");
    ASSERT_EQ(content::registerAds(engine()), std::nullopt) << "the game still starts";
    engine::SceneObject* ads = scene().instantiate("AdController");
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->getComponent<CrossPromoManager>(), nullptr);
    auto* controller = ads->getComponent<AdController>();
    ASSERT_NE(controller, nullptr);
    controller->ShowCrossPromotionInstead();  // nothing to show, nothing breaks
    step();
}

// The card reads in the player's language: its description is a term of the texts.
TEST_F(CardsFileTest, TheShippedAdObjectPromotesWithTheCardDialog) {
    auto& words = engine::i18n::Localization::install(engine());
    // Loaded before the content folder is redirected, because the temporary folder receives only
    // the two ads files and no texts.
    ASSERT_TRUE(words.loadFolder(content::contentFile("i18n")).empty());
    ASSERT_TRUE(words.setLanguage("de"));
    useContentWithCards(shippedCards());
    ASSERT_EQ(content::registerAds(engine()), std::nullopt);
    engine::SceneObject* ads = scene().instantiate("AdController");
    ASSERT_NE(ads, nullptr);
    auto* controller = ads->getComponent<AdController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->showCrossPromotions);
    auto* manager = ads->getComponent<CrossPromoManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(controller->crossPromoManager.get(), manager);
    EXPECT_EQ(manager->GetCrossPromotions().size(), 3u);

    // The sequence is static and outlives a test, so it is set back to make the first card come up
    // whatever ran before.
    CrossPromoManager::seq_CrossPromo = 0;
    manager->ShowCrossPromotion();
    step();
    CrossPromotionDialog* dialog = manager->CPObbject1();
    ASSERT_NE(dialog, nullptr);
    // Every part is checked before the lines below read through it.
    ASSERT_TRUE(dialog->img_BG && dialog->img_Icon && dialog->txt_Title &&
                dialog->txt_Discription && dialog->txt_Ratings && dialog->btn_Get &&
                dialog->btn_Cross);
    EXPECT_EQ(dialog->txt_Title->text, "Glimmerfin Reef");
    EXPECT_EQ(dialog->txt_Discription->text, words.translate("PromoGlimmerfinReef"));
    // The comparison with translate() alone would also hold if both sides gave the same wrong
    // text; the German opening shows that the chosen language is in use.
    EXPECT_EQ(dialog->txt_Discription->text.rfind("Schwimm mit einem kleinen", 0), 0u)
        << dialog->txt_Discription->text;
    EXPECT_EQ(dialog->bundleId, "studio.starmane.glimmerfinreef");
    EXPECT_EQ(dialog->appID, "9000000001");
    const std::string panel = ads->name() + "/OrvoCrossPromotions/Panel/";
    EXPECT_TRUE(engine::ui::tapPath(scene(), panel + "btn_Cross"));
    step();
    // The tap on the cross and one step are enough for the manager to have no dialog left.
    EXPECT_EQ(manager->CPObbject1(), nullptr);
}

}  // namespace
}  // namespace starmane::testing
