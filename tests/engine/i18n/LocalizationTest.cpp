/*
 * Checks the term tables of the game's languages: looking up terms, choosing and remembering a
 * language, updating live texts, and reporting broken files. Most tests use two small tables
 * loaded by the fixture, with the chosen language kept in a store in memory. Tests about folders
 * write term files to a temporary place and load them into an engine of their own, so that the
 * fixture's tables cannot hide a failure. The last test reads the real tables from the source tree
 * and checks that they are complete.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/i18n/Localization.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStoreBackend.h"
#include "engine/ui/Text.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TempPath.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace starmane::testing {
namespace {

using engine::i18n::Localization;
using ::testing::HasSubstr;

// Holds one term, "OnlyEnglish", that the Spanish table lacks on purpose, so that falling back to
// English can be observed.
const char* const englishTable = R"({
  "language": "en",
  "name": "English",
  "terms": { "Play": "Play", "Objective24": "Find the gems", "OnlyEnglish": "Hello" }
})";
const char* const spanishTable = R"({
  "language": "es",
  "name": "Español",
  "terms": { "Play": "Jugar", "Objective24": "Encuentra las gemas" }
})";

class LocalizationTest : public SceneTest {
  protected:
    LocalizationTest() {
        // A store in memory lets setLanguage() save its choice without touching the disk or
        // carrying it over from one test to the next.
        engine().services().provide<engine::KeyValueStore>(std::make_shared<engine::KeyValueStore>(
            std::make_unique<engine::MemoryStoreBackend>()));
        localization().loadTable(englishTable, "en.json");
        localization().loadTable(spanishTable, "es.json");
    }
    // Called again for each access. The tests rely on repeated calls returning the same instance,
    // or the tables loaded in the constructor would not be seen later.
    Localization& localization() { return Localization::install(engine()); }
    engine::KeyValueStore& store() { return *engine().service<engine::KeyValueStore>(); }

    // A folder of term files, removed after the test.
    std::filesystem::path folderWith(
        const std::vector<std::pair<std::string, std::string>>& files) {
        const auto folder = testTempPath("i18n");
        // Clears anything left by an earlier run that was cut short, since loadFolder() would
        // otherwise read stale files too.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The stream is a temporary, so each file is flushed and closed at the end of the
        // statement, before any test loads it.
        for (const auto& [name, text] : files) std::ofstream(folder / name) << text;
        folders_.push_back(folder);
        return folder;
    }
    ~LocalizationTest() override {
        for (const auto& folder : folders_) std::filesystem::remove_all(folder);
    }

  private:
    std::vector<std::filesystem::path> folders_;
};

TEST_F(LocalizationTest, LooksUpTermsWithFallbackToEnglishAndAMarker) {
    struct Case {
        const char* language;
        const char* term;
        const char* expected;
    };
    const Case cases[] = {
        {"en", "Objective24", "Find the gems"}, {"es", "Objective24", "Encuentra las gemas"},
        {"es", "OnlyEnglish", "Hello"},  // not translated yet: English
        {"es", "Nowhere", "[Nowhere]"},  // in no table: visibly missing
        {"en", "Nowhere", "[Nowhere]"},
    };
    // The language is set anew for each case because translate() always answers for the current
    // one.
    for (const auto& c : cases) {
        ASSERT_TRUE(localization().setLanguage(c.language));
        EXPECT_EQ(localization().translate(c.term), c.expected) << c.language << " " << c.term;
    }
    EXPECT_FALSE(localization().has("Nowhere"));
    localization().setLanguage("es");
    // has() counts a term that only the English fallback supplies, while isTranslated() asks
    // whether the current language's own table holds it.
    EXPECT_TRUE(localization().has("OnlyEnglish"));
    EXPECT_FALSE(localization().isTranslated("OnlyEnglish"));
}

TEST_F(LocalizationTest, LanguageChoiceIsStoredAndRestored) {
    EXPECT_TRUE(localization().setLanguage("es"));
    EXPECT_EQ(store().getString("Language"), "es");
    EXPECT_FALSE(store().dirty());  // saved at once
    // An unknown code is refused and leaves the previous choice in place.
    EXPECT_FALSE(localization().setLanguage("xx"));
    EXPECT_EQ(localization().language(), "es");

    struct Case {
        const char* stored;
        const char* restored;
    };
    const Case cases[] = {{"es", "es"}, {"en", "en"}, {"klingon", "en"}, {"", "en"}};
    for (const auto& c : cases) {
        // Writes the stored value directly, bypassing the check in setLanguage(), as a settings
        // file with an unknown language would. Such values restore to English.
        store().setString("Language", c.stored);
        localization().restoreLanguage();
        EXPECT_EQ(localization().language(), c.restored) << c.stored;
    }
    const auto languages = localization().languages();
    ASSERT_EQ(languages.size(), 2u);
    EXPECT_EQ(languages[0].code, "en");
    EXPECT_EQ(languages[1].name, "Español");
}

TEST_F(LocalizationTest, LiveTextsFollowTheLanguage) {
    auto& label = scene().createObject("Label");
    auto& text = label.addComponent<engine::ui::Text>();
    auto& localized = label.addComponent<engine::i18n::LocalizedText>();
    // Setting the term fills in the text at once, without waiting for a frame.
    localized.setTerm("Play");
    EXPECT_EQ(text.text, "Play");
    localization().setLanguage("es");
    EXPECT_EQ(text.text, "Jugar");
    label.setActive(false);
    localization().setLanguage("en");
    EXPECT_EQ(text.text, "Jugar");  // inactive texts catch up when shown
    // Becoming active again makes the text look up its term, so it picks up the switch to English
    // that it missed.
    label.setActive(true);
    EXPECT_EQ(text.text, "Play");
    scene().destroy(label);
    // Destruction is deferred to the end of the frame, so this step has to run before the language
    // changes, or the component would still be there.
    step();
    localization().setLanguage("es");  // no one left to update; nothing breaks
}

TEST_F(LocalizationTest, BrokenTablesNameTheFileAndLine) {
    struct Case {
        const char* what;
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {"syntax", "{\n  \"language\": \"fr\",\n  \"terms\": { \"Play\": \"Jouer\" \n}",
         "bad.json:4: not valid JSON"},
        {"text for a term", "{\n \"language\": \"fr\",\n \"terms\": {\n  \"Play\": 3\n }\n}",
         "bad.json:4: term \"Play\" must be a text"},
        {"no language", "{ \"terms\": {} }", "bad.json:1: \"language\" must be"},
        {"terms not an object", "{\n \"language\": \"fr\",\n \"terms\": []\n}",
         "bad.json:3: \"terms\" must be"},
        {"not an object", "[1, 2]", "bad.json:1: expected an object"},
    };
    for (const auto& c : cases) {
        // loadTable() returns its error as text. Only the start of each message is compared, so
        // the wording after it may change.
        EXPECT_THAT(localization().loadTable(c.json, "bad.json"), HasSubstr(c.message)) << c.what;
    }
    // None of the rejected tables has registered its language, even though most of them name "fr"
    // correctly.
    EXPECT_FALSE(localization().setLanguage("fr"));
}

TEST_F(LocalizationTest, ABrokenFileInTheFolderIsReportedAndTheRestLoads) {
    std::vector<std::string> logged;
    engine::log::setListener([&](engine::log::Level level, std::string_view message) {
        if (level == engine::log::Level::Error) logged.emplace_back(message);
    });
    const auto folder =
        folderWith({{"en.json", englishTable},
                    {"fr.json", "{\n \"language\": \"fr\",\n \"terms\": { \"Play\": }\n}"},
                    {"notes.txt", "not a table"}});
    engine::Engine fresh;
    auto& loaded = Localization::install(fresh);
    const auto errors = loaded.loadFolder(folder);
    // Removed before the assertions, because a failing ASSERT returns from the test while the
    // listener still refers to the local vector.
    engine::log::setListener(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("fr.json:3: not valid JSON"));
    // The same problem is both returned to the caller and logged once as an error.
    EXPECT_EQ(logged.size(), 1u);
    // This engine was given no store by the test, so there is no saved choice and English is
    // selected.
    loaded.restoreLanguage();
    EXPECT_EQ(loaded.language(), "en");
    EXPECT_EQ(loaded.translate("Play"), "Play");

    const auto noEnglish = folderWith({{"es.json", spanishTable}});
    engine::Engine other;
    // A folder without English is an error in itself, since English is the fallback for all other
    // languages. ElementsAre() also requires that the valid Spanish table adds no second message.
    EXPECT_THAT(Localization::install(other).loadFolder(noEnglish),
                ::testing::ElementsAre(HasSubstr("no English term table")));
    // Contains() is used here because other messages may accompany the one about the unreadable
    // folder.
    EXPECT_THAT(Localization::install(other).loadFolder(folder / "missing"),
                ::testing::Contains(HasSubstr("cannot read the folder")));
}

TEST_F(LocalizationTest, ALanguageSplitOverFilesAddsUpAndATermGivenTwiceIsAnError) {
    // The error must name twice_en.json and not menus_en.json, so the files have to be taken in
    // the order of their names.
    const auto folder = folderWith(
        {{"en.json", englishTable},
         {"menus_en.json", "{ \"language\": \"en\", \"terms\": { \"Shop\": \"Shop\" } }"},
         {"twice_en.json",
          "{\n \"language\": \"en\",\n \"terms\": {\n  \"Shop\": \"Store\"\n }\n}"}});
    engine::Engine fresh;
    auto& loaded = Localization::install(fresh);
    EXPECT_THAT(
        loaded.loadFolder(folder),
        ::testing::ElementsAre(HasSubstr("twice_en.json:4: term \"Shop\" is already given")));
    loaded.restoreLanguage();
    // The first text given for a term stays; the rejected duplicate "Store" does not replace it.
    EXPECT_EQ(loaded.translate("Shop"), "Shop");
    EXPECT_EQ(loaded.translate("Play"), "Play");
    // menus_en.json gives no name for the language, and adding it must not erase the one from
    // en.json.
    EXPECT_EQ(loaded.languages().front().name, "English");
}

// The shipped tables: all load, and every language has every English term.
TEST(ShippedTerms, EveryLanguageLoadsAndTranslatesEveryTerm) {
    // Found relative to this source file, three folders up and into content/i18n, so the test
    // needs the source tree to be present when it runs.
    const auto folder = std::filesystem::path(__FILE__).parent_path() / "../../../content/i18n";
    engine::Engine engine;
    auto& localization = Localization::install(engine);
    EXPECT_THAT(localization.loadFolder(folder), ::testing::IsEmpty());
    const auto languages = localization.languages();
    ASSERT_GE(languages.size(), 2u);
    ASSERT_TRUE(localization.setLanguage("en"));
    // Story terms the screens look up by composed names must exist in English too.
    std::vector<std::string> story;
    // Builds 4 * (1 + 10 * 4) = 164 terms. Episode 2 with act 4 gives "24" and so, for example,
    // "Objective24".
    for (int episode = 0; episode < 4; ++episode) {
        story.push_back("EpisodeName" + std::to_string(episode));
        for (int act = 0; act < 10; ++act) {
            const std::string at = std::to_string(episode) + std::to_string(act);
            for (const char* prefix : {"LevelName", "Objective", "StoryLine1", "StoryLine2"})
                story.push_back(prefix + at);
        }
    }
    const auto english = localization.terms("en");
    // Needed as well as the loop below, which walks only the terms that English has and so could
    // not notice one missing from English itself.
    for (const auto& term : story) {
        EXPECT_TRUE(std::find(english.begin(), english.end(), term) != english.end()) << term;
    }
    for (const auto& language : languages) {
        ASSERT_TRUE(localization.setLanguage(language.code));
        for (const auto& term : english) {
            // Uses isTranslated() because has() would accept the English fallback and pass for
            // every language. It answers for the current language, hence the switch before the
            // loop.
            EXPECT_TRUE(localization.isTranslated(term)) << language.code << " " << term;
        }
    }
}

}  // namespace
}  // namespace starmane::testing
