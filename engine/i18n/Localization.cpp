/*
 * Keeps the game's texts by language and term, and keeps on-screen labels in step with the chosen
 * language. loadFolder reads the JSON files and passes each to loadTable, which checks a whole
 * file before merging it into the shared tables. Lookups then try the current language, English
 * and last a visible marker. setLanguage and restoreLanguage change the current language and raise
 * languageChanged, on which active LocalizedText components fetch their text again. Tables must be
 * loaded before either is called, since a language without a table is not accepted.
 */
#include "engine/i18n/Localization.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/JsonText.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine::i18n {
namespace {

using Json = nlohmann::json;

std::size_t lineAt(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<std::size_t>(std::count(
                   text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// Where a key first appears in the text, for errors about its value.
std::size_t lineOfKey(std::string_view text, std::string_view key) {
    const std::string quoted = fmt::format("\"{}\"", key);
    const std::size_t at = text.find(quoted);
    return at == std::string_view::npos ? 1 : lineAt(text, at);
}

std::string problem(std::string_view source, std::size_t line, std::string_view what) {
    return fmt::format("{}:{}: {}", source, line, what);
}

std::string readFile(const std::filesystem::path& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ok = static_cast<bool>(in) || in.eof();
    return text.str();
}

}  // namespace

Localization::Localization(Engine& engine) : engine_(engine) {}

// Calling this again returns the same instance, with its loaded tables and subscribers intact.
Localization& Localization::install(Engine& engine) {
    if (Localization* existing = of(engine)) return *existing;
    return engine.services().emplace<Localization, Localization>(engine);
}

Localization* Localization::of(const Engine& engine) {
    return engine.service<Localization>();
}

std::string Localization::loadTable(std::string_view json, std::string_view source) {
    auto parsed = parseJsonText(json);
    if (auto* error = std::get_if<JsonTextError>(&parsed)) {
        std::string what = error->reason;
        // Keep the parser's own explanation, without its prefix and position.
        if (const auto colon = what.find(": "); colon != std::string::npos)
            what = what.substr(colon + 2);
        return problem(source, error->line, "not valid JSON: " + what);
    }
    const Json& document = std::get<Json>(parsed);
    if (!document.is_object())
        return problem(source, 1, "expected an object with \"language\" and \"terms\"");
    const auto code = document.find("language");
    if (code == document.end() || !code->is_string() || code->get<std::string>().empty())
        return problem(source, lineOfKey(json, "language"),
                       "\"language\" must be a language code such as \"en\"");
    const auto terms = document.find("terms");
    if (terms == document.end() || !terms->is_object())
        return problem(source, lineOfKey(json, "terms"), "\"terms\" must be an object of texts");

    // Terms gather here first, so a bad one halfway through leaves the shared tables untouched.
    Table table;
    for (const auto& [term, text] : terms->items()) {
        if (!text.is_string())
            return problem(source, lineOfKey(json, term),
                           fmt::format("term \"{}\" must be a text", term));
        table.terms.emplace(term, text.get<std::string>());
    }
    // A language may be split over several files (one per area of the game); they add up,
    // and a term given twice keeps its first text.
    Table& merged = tables_[code->get<std::string>()];
    // Every term is checked before any is merged: one duplicate turns the whole file away. A
    // language seen for the first time has no terms yet, so it cannot fail here and leave an empty
    // table behind.
    for (const auto& [term, text] : table.terms) {
        if (merged.terms.contains(term))
            return problem(source, lineOfKey(json, term),
                           fmt::format("term \"{}\" is already given by another file", term));
    }
    merged.terms.merge(table.terms);
    // The name is optional. A later file of the same language replaces it only by giving its own;
    // with none given so far, the code stands in.
    const auto name = document.find("name");
    if (name != document.end() && name->is_string()) merged.name = name->get<std::string>();
    if (merged.name.empty()) merged.name = code->get<std::string>();
    return {};
}

std::vector<std::string> Localization::loadFolder(const std::filesystem::path& folder) {
    std::vector<std::string> errors;
    std::vector<std::filesystem::path> files;
    std::error_code failure;
    // If the folder cannot be opened the loop has nothing to visit, and the failure is reported
    // below.
    for (const auto& entry : std::filesystem::directory_iterator(folder, failure)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (failure)
        errors.push_back(
            fmt::format("{}: cannot read the folder: {}", folder.string(), failure.message()));
    // Directory order is unspecified, and the first file to give a term wins. Sorting makes that
    // the same on every machine: "en.json" loads before "en_menu.json".
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        bool readable = false;
        const std::string text = readFile(file, readable);
        std::string error =
            readable ? loadTable(text, file.string()) : problem(file.string(), 1, "cannot be read");
        if (!error.empty()) errors.push_back(std::move(error));
    }
    // Checked after all files, so it also catches an English file that was there but turned away.
    if (!tables_.contains(english))
        errors.push_back(fmt::format("{}: no English term table (en.json)", folder.string()));
    for (const auto& error : errors) log::error("localization: {}", error);
    return errors;
}

std::vector<std::string> Localization::terms(std::string_view language) const {
    std::vector<std::string> names;
    if (const auto table = tables_.find(language); table != tables_.end()) {
        for (const auto& [term, text] : table->second.terms) names.push_back(term);
    }
    return names;
}

// The pointer leads into the table itself, so nothing is copied. A term with an empty text is
// still found, and translate returns that empty text without falling back.
const std::string* Localization::lookup(std::string_view language, std::string_view term) const {
    const auto table = tables_.find(language);
    if (table == tables_.end()) return nullptr;
    const auto text = table->second.terms.find(term);
    return text == table->second.terms.end() ? nullptr : &text->second;
}

std::string Localization::translate(std::string_view term) const {
    if (const std::string* text = lookup(current_, term)) return *text;
    if (const std::string* text = lookup(english, term)) return *text;
    return missingMarker(term);
}

bool Localization::has(std::string_view term) const {
    return lookup(current_, term) || lookup(english, term);
}

std::string Localization::missingMarker(std::string_view term) {
    return fmt::format("[{}]", term);
}

std::string translate(const Engine& engine, std::string_view term) {
    const Localization* localization = Localization::of(engine);
    return localization ? localization->translate(term) : Localization::missingMarker(term);
}

std::vector<Language> Localization::languages() const {
    std::vector<Language> all;
    for (const auto& [code, table] : tables_) all.push_back({code, table.name});
    // The map is already in code order and the partition is stable, so de, en, es becomes en, de,
    // es.
    std::stable_partition(all.begin(), all.end(),
                          [](const Language& l) { return l.code == english; });
    return all;
}

bool Localization::setLanguage(std::string_view code) {
    if (!tables_.contains(code)) {
        log::warn("localization: no term table for language \"{}\"", code);
        return false;
    }
    // The language must change before the event is raised, because subscribers call translate,
    // which reads it. Choosing the current language again still saves and raises.
    current_ = std::string(code);
    if (auto* store = engine_.service<KeyValueStore>()) {
        store->setString(storeKey, current_);
        store->save();
    }
    languageChanged.raise(current_);
    return true;
}

void Localization::restoreLanguage() {
    std::string stored(english);
    if (const auto* store = engine_.service<KeyValueStore>())
        stored = store->getString(storeKey, english);
    // The store is only read here: a stored language with no table gives English for now, but the
    // choice stays stored and works again once its table is loaded.
    current_ = tables_.contains(stored) ? stored : std::string(english);
    languageChanged.raise(current_);
}

void LocalizedText::setTerm(std::string newTerm) {
    term = std::move(newTerm);
    refresh();
}

void LocalizedText::refresh() {
    auto* text = object().getComponent<ui::Text>();
    const auto* localization = Localization::of(engine());
    // Without a Text or a term, whatever is on screen stays as it is.
    if (!text || term.empty()) return;
    text->text = localization ? localization->translate(term) : Localization::missingMarker(term);
}

// Refreshing here picks up language changes raised while the component was inactive. Localization
// must be installed by now, or there is nothing to subscribe to and later changes do not reach
// this label.
void LocalizedText::activated() {
    if (auto* localization = Localization::of(engine()))
        languageChanged_ =
            localization->languageChanged.subscribe([this](const std::string&) { refresh(); });
    refresh();
}

void LocalizedText::deactivated() {
    // The handler holds a bare pointer to this component, so the subscription must not outlast its
    // active time.
    languageChanged_.reset();
}

}  // namespace engine::i18n
