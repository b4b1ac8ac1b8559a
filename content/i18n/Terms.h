#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace starmane::content {

// Installs the engine's localization, loads the term tables from the content folder's
// i18n/ and switches to the stored language. Returns the problems found (already logged);
// the game still starts, in English, whatever they are.
std::vector<std::string> loadTerms(engine::Engine& engine);

}  // namespace starmane::content
