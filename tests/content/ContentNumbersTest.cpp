// Hostile values in every shipped data file: each gives the file's own error (or, for a language
// file, the English fallback), never an abort.
#include "content/ContentPaths.h"
#include "content/activities/ActTable.h"
#include "content/ads/AdsContent.h"
#include "content/ads/CrossPromotions.h"
#include "content/scenes/SplashScene.h"
#include "content/story/StoryContent.h"
#include "content/ui/EnergyWidget.h"
#include "engine/i18n/Localization.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TempPath.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <sstream>

namespace starmane::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The loader's error for a file, or "" when it loaded.
template <class Loaded>
std::string errorOf(const std::variant<Loaded, std::string>& result) {
    // The pointer form of get_if gives null when the variant holds the loaded value, so a
    // successful load becomes "" and callers can test the outcome with empty().
    const auto* error = std::get_if<std::string>(&result);
    return error ? *error : std::string();
}

// One row for each loader under test. The loaders return different types, so load wraps each one
// with errorOf and hands back plain text, which lets a single loop drive them all.
struct DataFile {
    const char* path;   // under content/
    const char* field;  // the first value of this field is replaced
    std::function<std::string(const fs::path&)> load;
};

// One replacement for a field's value. The json text is pasted into the file as it is, so a text
// value has to bring its own quotes.
struct BadValue {
    const char* name;
    std::string json;
    bool parseError;  // the text is not JSON a double can hold
};

// Ten thousand arrays inside each other, with as many closing brackets. This is well-formed JSON,
// so parseError is false for it; the danger is code that recurses once per level and runs out of
// stack.
std::string deepNesting() {
    return std::string(10'000, '[') + std::string(10'000, ']');
}

// Binary mode keeps the bytes as they are on disk, so the newlines counted later match the file. A
// file that can't be opened reads as "".
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The shipped text with the first value of `field` replaced, and the line it is on.
std::pair<std::string, int> withValue(const std::string& text, const std::string& field,
                                      const std::string& value) {
    // Group 1 is the value alone: a bare number such as -2.5e3, or a quoted text up to the next
    // quote. Arrays, objects, true and null don't match, so the field has to hold a number or a
    // text.
    const std::regex first("\"" + field + "\"\\s*:\\s*(-?[0-9.eE+]+|\"[^\"]*\")");
    std::smatch match;
    // An empty text tells the caller that the field wasn't found; the line number 0 means nothing
    // then.
    if (!std::regex_search(text, match, first)) return {"", 0};
    const auto at = static_cast<std::ptrdiff_t>(match.position(1));
    const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
    // The match covers the key as well as the value, so the key is written again here. Everything
    // before and after the match is kept.
    return {match.prefix().str() + "\"" + field + "\": " + value + match.suffix().str(), line};
}

class ContentNumbersTest : public SceneTest {
  protected:
    // The folder is cleared first because a run that was cut off may have left files in it.
    ContentNumbersTest() : dir_(testTempPath("content-numbers")) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~ContentNumbersTest() override { fs::remove_all(dir_); }

    // The name may include folders: "story/acts.json" ends up in dir_/story, which is made on
    // demand. A second write to the same name replaces the first.
    fs::path write(const std::string& name, const std::string& text) {
        const fs::path file = dir_ / name;
        fs::create_directories(file.parent_path());
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a loader opens the returned path.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    fs::path dir_;
};

// Six files times five values give thirty loads. Each one damages a single field of an otherwise
// shipped file, so the error can be traced to that field.
TEST_F(ContentNumbersTest, EveryDataFileRefusesHostileNumbersWithItsOwnError) {
    const std::vector<DataFile> files = {
        {"story/episodes.json", "LevelNumber",
         [](const fs::path& f) { return errorOf(content::loadGameData(f)); }},
        {"story/acts.json", "act",
         [](const fs::path& f) { return errorOf(content::ActTable::load(f)); }},
        {"ui/EnergyWidget.json", "MaxHealthBitsAllowedPerCount",
         [](const fs::path& f) { return errorOf(content::loadHealthBitSettings(f)); }},
        {"ads/ads.json", "RewardedAdLoadTimeOut",
         [](const fs::path& f) { return errorOf(content::loadAdsConfig(f)); }},
        {"scenes/splash.json", "loadingTime",
         [](const fs::path& f) { return errorOf(content::loadSplashConfig(f)); }},
        {"ads/cross_promotions.json", "ratings_Android",
         [](const fs::path& f) { return errorOf(content::loadCrossPromotions(f)); }},
    };
    // A double ends near 1.8e308, so 1e999 already fails in the parser. The values with parseError
    // false get through the parser and have to be refused by the loader's own checks on type and
    // range.
    const std::vector<BadValue> values = {
        {"too large", "1e999", true},
        {"too small", "-1e999", true},
        {"a text", "\"five\"", false},
        {"deep nesting", deepNesting(), false},
        // Holds in a double, but not in a float or an int.
        {"huge", "1e300", false},
    };
    for (const DataFile& file : files) {
        const std::string shipped = readText(content::contentFile(file.path));
        // The untouched file has to load first; otherwise an error below could have a cause other
        // than the replaced value.
        ASSERT_TRUE(file.load(content::contentFile(file.path)).empty()) << file.path;
        for (const BadValue& value : values) {
            SCOPED_TRACE(std::string(file.path) + " with " + value.name);
            const auto [text, line] = withValue(shipped, file.field, value.json);
            ASSERT_FALSE(text.empty()) << "no " << file.field << " in " << file.path;
            const fs::path broken = write(file.path, text);
            std::string error;
            // An exception that escapes the loader fails the test here; a refusal has to come back
            // as text.
            ASSERT_NO_THROW(error = file.load(broken));
            // The path looked for is that of the damaged copy, so an error about the shipped file
            // wouldn't pass.
            EXPECT_THAT(error, HasSubstr(broken.string()));
            // A line number is expected just for errors from the parser. Once the text is parsed,
            // the loader works on values that no longer know their line.
            if (value.parseError) {
                EXPECT_THAT(error, HasSubstr(":" + std::to_string(line) + ": not valid JSON"));
                EXPECT_THAT(error, HasSubstr("number overflow"));
            }
        }
    }
}

// One damaged language must cost that language alone: loadFolder still takes in English, reports
// one error for German, and lookups go on in English.
TEST_F(ContentNumbersTest, ABrokenLanguageFileLeavesTheGameInEnglish) {
    const std::string english = readText(content::contentFile("i18n/en.json"));
    const std::string german = readText(content::contentFile("i18n/de.json"));
    for (const std::string& value : {std::string("1e999"), std::string("-1e999"), deepNesting()}) {
        // The folder is emptied for each value, so both language files are written again and
        // nothing from the round before is loaded.
        fs::remove_all(dir_ / "i18n");
        write("i18n/en.json", english);
        // The first term's text.
        const std::regex firstTerm("(\"terms\"\\s*:\\s*\\{\\s*\"[^\"]+\"\\s*:\\s*)\"[^\"]*\"");
        const std::string broken = std::regex_replace(german, firstTerm, "$1" + value,
                                                      std::regex_constants::format_first_only);
        // regex_replace returns its input unchanged when nothing matches, and the test would then
        // load a healthy German file. This catches that.
        ASSERT_NE(broken, german);
        write("i18n/de.json", broken);

        // A new Localization for each value, so a language loaded in an earlier round can't answer
        // for this one.
        engine::i18n::Localization localization(engine());
        std::vector<std::string> errors;
        ASSERT_NO_THROW(errors = localization.loadFolder(dir_ / "i18n"));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr("de.json:"));
        // German was refused, so it can't be chosen, and the translation below has to come from
        // the English file.
        EXPECT_FALSE(localization.setLanguage("de"));
        EXPECT_EQ(localization.translate("EpisodeName0"), "Green Meadows");
    }
}

}  // namespace
}  // namespace starmane::testing
