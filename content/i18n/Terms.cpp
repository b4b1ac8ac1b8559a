/*
 * Sets up localization in order, tables first and the stored language after them, and returns load
 * problems instead of stopping.
 */
#include "content/i18n/Terms.h"

#include "content/ContentPaths.h"
#include "engine/i18n/Localization.h"

namespace starmane::content {

std::vector<std::string> loadTerms(engine::Engine& engine) {
    auto& localization = engine::i18n::Localization::install(engine);
    auto problems = localization.loadFolder(contentFile("i18n"));
    localization.restoreLanguage();
    return problems;
}

}  // namespace starmane::content
