#pragma once

// Parsing JSON data text. Only the sources that read data files include this header, so the
// JSON library stays out of the engine's public headers.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

struct JsonTextError {
    std::size_t line = 1;  // of the character at which the text stopped being usable
    std::string reason;    // the parser's own explanation, e.g. "number overflow parsing '1e999'"
};

// Every way the parser can fail comes back as an error, never as an exception: bad syntax,
// and numbers that no double holds (1e999).
std::variant<nlohmann::json, JsonTextError> parseJsonText(std::string_view text);

}  // namespace engine
