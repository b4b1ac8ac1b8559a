#include "content/menus/MenuTemplates.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "nlohmann/json.hpp"
#include "tests/content/menus/GameScenesFixture.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

constexpr std::string_view kOpen = "<<";
constexpr std::string_view kClose = ">>";

// What is left of a text once every term marker is taken out: a literal shows as letters.
std::string withoutMarkers(std::string text) {
    for (std::size_t at = text.find(kOpen); at != std::string::npos; at = text.find(kOpen, at)) {
        const std::size_t end = text.find(kClose, at);
        if (end == std::string::npos) break;
        text.erase(at, end + kClose.size() - at);
    }
    return text;
}

// A letter of the game's languages: ASCII, or an accented Latin one (UTF-8 lead 0xC3, 0xC5).
bool isLetter(unsigned char c) {
    return std::isalpha(c) || c == 0xC3 || c == 0xC5;
}

// A word is two letters or more in a row; one letter alone is a mark ("X" closes a dialog).
bool hasWord(const std::string& text) {
    int run = 0;
    for (const unsigned char c : text) {
        if ((c & 0xC0) == 0x80) continue;  // the rest of a UTF-8 letter
        run = isLetter(c) ? run + 1 : 0;
        if (run >= 2) return true;
    }
    return false;
}

class ScreenTextsTest : public starmane::testing::GameScenesTest {
  protected:
    // A language in which every term reads as its marked name, so any text left with letters
    // after the markers are gone never came from a term.
    void switchToMarkerLanguage() {
        auto& localization = *engine::i18n::Localization::of(engine());
        nlohmann::json terms = nlohmann::json::object();
        for (const std::string& term : localization.terms("en")) {
            terms[term] = std::string(kOpen) + term + std::string(kClose);
        }
        const nlohmann::json table{{"language", "zz"}, {"name", "Markers"}, {"terms", terms}};
        ASSERT_EQ(localization.loadTable(table.dump(), "markers"), "");
        ASSERT_TRUE(localization.setLanguage("zz"));
    }

    // Texts that are names in no language's table: each language's own name in the language
    // list, and the titles of the promoted games.
    bool isName(const engine::ui::Text& text) {
        const std::string path = engine::ui::pathOf(text.object());
        if (path.find("CrossPromo") != std::string::npos) return true;
        const auto languages = engine::i18n::Localization::of(engine())->languages();
        return std::any_of(
            languages.begin(), languages.end(),
            [&text](const engine::i18n::Language& language) { return language.name == text.text; });
    }

    std::vector<std::string> literalsIn(const engine::SceneObject& root) {
        std::vector<std::string> found;
        for (const engine::ui::Text* text : root.getComponentsInChildren<engine::ui::Text>(true)) {
            if (hasWord(withoutMarkers(text->text)) && !isName(*text)) {
                found.push_back(engine::ui::pathOf(text->object()) + ": \"" + text->text + "\"");
            }
        }
        return found;
    }
};

// Every shipped screen, dialog and the act HUD show only texts that come from the term tables,
// so a player in German never meets an English word.
TEST_F(ScreenTextsTest, EveryScreenTemplateShowsOnlyTerms) {
    enterMenu();
    switchToMarkerLanguage();
    for (const engine::ContentName& name : starmane::content::menuTemplateNames().names) {
        const engine::Template held = engine().templates().find(name.name);
        ASSERT_TRUE(held) << name.name;
        engine::SceneObject& root = scene().instantiate(held);
        step();
        for (const std::string& literal : literalsIn(root)) {
            ADD_FAILURE() << name.name << " shows a literal: " << literal;
        }
        scene().destroy(root);
        step();
    }
}

}  // namespace
