#include "content/ads/CrossPromotions.h"
#include "content/menus/MenuTemplates.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "game/menus/EpisodeSelection.h"
#include "game/state/StoreKeys.h"
#include "nlohmann/json.hpp"
#include "platform/ui_draw/FontMetrics.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <algorithm>
#include <cctype>
#include <sstream>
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
    // list, and the promoted games' own titles and words.
    bool isName(const engine::ui::Text& text) {
        // (The promotion dialog's own title, over its panel, is a term.)
        const std::string path = engine::ui::pathOf(text.object());
        if (path.find("CrossPromo") != std::string::npos && !path.ends_with("/Panel/Title"))
            return true;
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

    // Texts too long for their place: more lines than the rect holds, or a word broken
    // between lines (the wrap breaks a word only when no line can hold it).
    std::vector<std::string> overflowsIn(const engine::SceneObject& root) {
        const platform::FontMetrics measurer;
        std::vector<std::string> found;
        for (const engine::ui::Text* text : root.getComponentsInChildren<engine::ui::Text>()) {
            const auto* rect = text->object().getComponent<engine::ui::RectTransform>();
            if (!rect || text->text.empty() || !text->object().activeInHierarchy()) continue;
            const float height = measurer.lineHeight(text->pixelFontSize()) *
                                 static_cast<float>(text->lines().size());
            std::string laidOut;
            for (const engine::ui::TextLine& line : text->lines()) laidOut += line.text + " ";
            if (height > rect->screenRect().height() + 0.5f ||
                words(laidOut) != words(text->text)) {
                found.push_back(engine::ui::pathOf(text->object()) + ": \"" + text->text + "\"");
            }
        }
        return found;
    }

    // Builds each screen in turn over the menu and hands it to `look` before taking it down.
    template <class Look>
    void eachScreen(const engine::ContentNames& screens, Look look) {
        for (const engine::ContentName& name : screens.names) {
            const engine::Template held = engine().templates().find(name.name);
            ASSERT_TRUE(held) << name.name;
            engine::SceneObject& root = scene().instantiate(held);
            step();
            look(name.name, root);
            scene().destroy(root);
            step();
        }
    }

    static std::vector<std::string> words(const std::string& text) {
        std::istringstream in(text);
        std::vector<std::string> all;
        for (std::string word; in >> word;) all.push_back(word);
        return all;
    }
};

// Every shipped screen, dialog and the act HUD show only texts that come from the term tables,
// so a player in German never meets an English word.
TEST_F(ScreenTextsTest, EveryScreenTemplateShowsOnlyTerms) {
    enterMenu();
    switchToMarkerLanguage();
    engine::ContentNames screens = starmane::content::menuTemplateNames();
    screens.add(engine::TemplateName(starmane::content::kCrossPromotionDialog));
    eachScreen(screens, [this](std::string_view name, const engine::SceneObject& root) {
        for (const std::string& literal : literalsIn(root)) {
            ADD_FAILURE() << name << " shows a literal: " << literal;
        }
    });
}

// In every language the menu and every screen over it keep their texts inside their places:
// a long German or French word shrinks its label instead of spilling over its neighbours.
TEST_F(ScreenTextsTest, EveryScreenFitsItsTextsInEveryLanguage) {
    platform::installFontMetrics(engine());
    enterMenu();
    auto& localization = *engine::i18n::Localization::of(engine());
    for (const char* language : {"en", "de", "es", "fr"}) {
        ASSERT_TRUE(localization.setLanguage(language));
        engine().scenes().loadScene("MainMenu");
        step(3);
        for (const engine::SceneObject* root : scene().rootObjects()) {
            for (const std::string& spilled : overflowsIn(*root)) {
                ADD_FAILURE() << language << ": the menu spills " << spilled;
            }
        }
        // The act and pause screens name the episode's own acts.
        for (const int episode : starmane::EpisodeSelection::playOrder) {
            starmane::GameConstants::updateConstant(starmane::keys::Episode.name, episode);
            eachScreen(starmane::content::menuTemplateNames(),
                       [&](std::string_view name, const engine::SceneObject& root) {
                           for (const std::string& spilled : overflowsIn(root)) {
                               ADD_FAILURE() << language << ", episode " << episode << ": " << name
                                             << " spills " << spilled;
                           }
                       });
        }
    }
}

// Every act's objective, in every language, fits the objective panel it is written into.
TEST_F(ScreenTextsTest, EveryObjectiveFitsTheObjectivePanelInEveryLanguage) {
    platform::installFontMetrics(engine());
    enterMenu();
    auto& localization = *engine::i18n::Localization::of(engine());
    engine::SceneObject& panel = scene().instantiate(engine().templates().find("ObjectivePanel"));
    const engine::Transform* story = panel.transform().find("Panel/Story");
    ASSERT_NE(story, nullptr);
    for (const char* language : {"en", "de", "es", "fr"}) {
        ASSERT_TRUE(localization.setLanguage(language));
        for (const std::string& term : localization.terms(language)) {
            if (term.rfind("Objective", 0) != 0 || term.size() != 11) continue;
            story->object().getComponent<engine::ui::Text>()->text = localization.translate(term);
            step();
            for (const std::string& spilled : overflowsIn(panel)) {
                ADD_FAILURE() << language << ": " << term << " spills " << spilled;
            }
        }
    }
}

}  // namespace
