#include "engine/data/JsonText.h"

#include <algorithm>

namespace engine {
namespace {

using Json = nlohmann::json;

// The library's document builder, which also keeps where parsing failed: its own exceptions
// carry a position for syntax errors but not for numbers out of range.
class PositionedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
  public:
    explicit PositionedBuilder(Json& root) : json_sax_dom_parser(root, false) {}

    template <class Exception>
    bool parse_error(std::size_t position, const std::string&, const Exception& error) {
        position_ = position;
        // Without the library's "[json.exception.parse_error.101] " tag.
        const std::string_view what = error.what();
        const auto tagEnd = what.find("] ");
        reason_ = tagEnd == std::string_view::npos ? what : what.substr(tagEnd + 2);
        return false;
    }

    std::size_t position() const { return position_; }
    const std::string& reason() const { return reason_; }

  private:
    std::size_t position_ = 0;
    std::string reason_;
};

std::size_t lineAt(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<std::size_t>(std::count(
                   text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

}  // namespace

std::variant<Json, JsonTextError> parseJsonText(std::string_view text) {
    Json document;
    PositionedBuilder builder(document);
    if (Json::sax_parse(text.begin(), text.end(), &builder)) return document;
    // The position counts the characters read, the last of them the one that failed.
    const std::size_t last = builder.position() > 0 ? builder.position() - 1 : 0;
    return JsonTextError{lineAt(text, last), builder.reason()};
}

}  // namespace engine
