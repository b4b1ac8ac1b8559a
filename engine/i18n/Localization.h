#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::i18n {

struct Language {
    std::string code;  // "en", "es" …
    std::string name;  // in the language itself: "English", "Español"
};

// The game's texts by term in every shipped language. Term tables are JSON files, one per
// language:
//
//   { "language": "es", "name": "Español", "terms": { "UNLOCKED": "DESBLOQUEADO", … } }
//
// A term missing from the current language falls back to English; one missing from English
// too reads as "[Term]", so it shows on screen and in tests. The chosen language is kept in
// the key-value store under "Language".
class Localization {
  public:
    static constexpr std::string_view english = "en";
    static constexpr std::string_view storeKey = "Language";

    explicit Localization(Engine& engine);

    // The engine's localization, created on first use and provided as a service.
    static Localization& install(Engine& engine);
    static Localization* of(const Engine& engine);

    // Loads every "*.json" in `folder`; a language may be split over several files, whose
    // terms add up (a term given twice is an error in the later file). A broken file is skipped
    // with an error naming the file and line (logged, and returned); the rest still load, so the
    // game starts in English whatever else is wrong. A missing English table is an error too.
    std::vector<std::string> loadFolder(const std::filesystem::path& folder);
    // One table from text; `source` names it in errors. Returns the error, empty when loaded.
    std::string loadTable(std::string_view json, std::string_view source);

    // The text of a term in the current language.
    std::string translate(std::string_view term) const;
    bool has(std::string_view term) const;
    // The current language's own table has the term (no fallback).
    bool isTranslated(std::string_view term) const { return lookup(current_, term) != nullptr; }
    static std::string missingMarker(std::string_view term);

    const std::string& language() const { return current_; }
    // The terms a language's tables give, in order (empty for a language not loaded).
    std::vector<std::string> terms(std::string_view language) const;
    // Every loaded language, English first, then by code.
    std::vector<Language> languages() const;
    // Switches, stores the choice (saved at once) and raises languageChanged; false (and no
    // change) for a language that is not loaded.
    bool setLanguage(std::string_view code);
    // The stored choice, if it is loaded; otherwise English. Raises languageChanged.
    void restoreLanguage();

    Event<const std::string&> languageChanged;

  private:
    struct Table {
        std::string name;
        std::map<std::string, std::string, std::less<>> terms;
    };
    const std::string* lookup(std::string_view language, std::string_view term) const;

    Engine& engine_;
    std::map<std::string, Table, std::less<>> tables_;
    std::string current_{english};
};

// The term's text in the engine's current language (its missing marker without a localization).
std::string translate(const Engine& engine, std::string_view term);

// Keeps its object's Text showing a term in the current language, live across changes.
class LocalizedText : public Component {
  public:
    std::string term;

    // Changes the term and shows it.
    void setTerm(std::string newTerm);
    void refresh();

    void activated() override;
    void deactivated() override;

  private:
    Subscription languageChanged_;
};

}  // namespace engine::i18n
