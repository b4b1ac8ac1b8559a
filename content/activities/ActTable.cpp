/*
 * Turns the act list in a JSON file into a table of acts, and refuses the whole file when one
 * entry is wrong. ActTable::load parses the file and lets readRow build each act from small
 * readers, which are told where they are reading so their errors can say so. They report a fault
 * by throwing through fail, and load catches that and returns its text. The shipped table is
 * loaded on first use and kept, together with its error, for the rest of the run.
 */
#include "content/activities/ActTable.h"

#include "content/ContentPaths.h"
#include "content/JsonFile.h"
#include "content/story/StoryContent.h"
#include "engine/core/Log.h"

#include <stdexcept>

namespace starmane::content {
namespace {

using nlohmann::json;

// Gift numbers within an act run from 1; a few are plenty.
constexpr int kMostGifts = 9;

// Being noreturn lets a reader such as giftItem end in this call without a value to return.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(engine::format("{}: {}", where, what));
}

// The name must be tested first, because operator[] on a const json may not be used with a key
// that is absent. The returned reference points into object, so it is good only as long as object
// is.
const json& member(const json& object, const char* name, const std::string& where) {
    if (!object.contains(name)) fail(where, engine::format("missing \"{}\"", name));
    return object[name];
}

// count is one past the highest number allowed. The integer test comes before get<int>, which
// would otherwise cut 1.5 down to 1.
int index(const json& object, const char* name, int count, const std::string& where) {
    const json& value = member(object, name, where);
    if (!value.is_number_integer() || value.get<int>() < 0 || value.get<int>() >= count) {
        fail(where, engine::format("\"{}\" must be a whole number from 0 to {}", name, count - 1));
    }
    return value.get<int>();
}

std::string text(const json& object, const char* name, const std::string& where) {
    const json& value = member(object, name, where);
    if (!value.is_string() || value.get<std::string>().empty()) {
        fail(where, engine::format("\"{}\" must be a non-empty text", name));
    }
    return value.get<std::string>();
}

// Parameters are numbers, words or yes/no; each is kept as its text.
ActParameters parameters(const json& row, const std::string& where) {
    ActParameters read;
    if (!row.contains("parameters")) return read;
    const json& given = row["parameters"];
    if (!given.is_object()) fail(where, "\"parameters\" must be an object");
    for (const auto& [key, value] : given.items()) {
        if (value.is_string()) {
            read.set(key, value.get<std::string>());
        } else if (value.is_number() || value.is_boolean()) {
            // dump writes 3 as "3" and true as "true", so a number and the same number given as
            // text end up alike.
            read.set(key, value.dump());
        } else {
            fail(where,
                 engine::format("parameter \"{}\" must be a number, a text or a yes/no", key));
        }
    }
    return read;
}

std::vector<std::string> terms(const json& row, const std::string& where) {
    const json& story = member(row, "story", where);
    if (!story.is_array() || story.size() != 2) fail(where, "\"story\" must list two terms");
    std::vector<std::string> read;
    for (const json& line : story) {
        if (!line.is_string() || line.get<std::string>().empty()) {
            fail(where, "\"story\" must list two non-empty terms");
        }
        read.push_back(line.get<std::string>());
    }
    return read;
}

std::array<float, 2> trail(const json& row, const std::string& where) {
    const json& given = member(row, "trail", where);
    // The array and size tests come first, so given[0] and given[1] are read only when both exist.
    if (!given.is_array() || given.size() != 2 || !given[0].is_number() || !given[1].is_number()) {
        fail(where, "\"trail\" must be two numbers");
    }
    // Checked before narrowing: a float cannot take a double beyond its range.
    const double from = given[0].get<double>();
    const double to = given[1].get<double>();
    // The limits themselves are allowed, so 0 and 1 pass, while 0.4 and 0.4 fail because the start
    // must lie before the end.
    if (!(from >= 0.0 && from < to && to <= 1.0)) {
        fail(where, "\"trail\" must go forward within 0 to 1");
    }
    return {static_cast<float>(from), static_cast<float>(to)};
}

WalkSpot place(const json& given, const char* name, const std::string& where) {
    if (!given.is_array() || given.size() != 2 || !given[0].is_number() || !given[1].is_number()) {
        fail(where, engine::format(
                        "\"{}\" must be two numbers: metres along the walk and across it", name));
    }
    return WalkSpot{given[0].get<float>(), given[1].get<float>()};
}

// A place that is absent is fine and gives nullopt, but one that is present and malformed is still
// an error.
std::optional<WalkSpot> walkSpot(const json& row, const char* name, const std::string& where) {
    if (!row.contains(name)) return std::nullopt;
    return place(row[name], name, where);
}

std::vector<WalkSpot> walkSpots(const json& row, const char* name, const std::string& where) {
    std::vector<WalkSpot> read;
    if (!row.contains(name)) return read;
    const json& given = row[name];
    if (!given.is_array()) fail(where, engine::format("\"{}\" must be a list of places", name));
    for (const json& one : given) read.push_back(place(one, name, where));
    return read;
}

// The kinds an act's gift may give: those a unicorn wears, by their stored names.
CharaterCustomization::Items giftItem(const json& gift, const std::string& where) {
    const std::string name = text(gift, "item", where);
    for (const auto kind : CharaterCustomization::ItemKinds) {
        if (CharaterCustomization::kindName(kind) == name) return kind;
    }
    fail(where, engine::format("gift \"item\" \"{}\" is no kind of item a unicorn wears", name));
}

std::optional<ActGift> gift(const json& row, const std::string& where) {
    if (!row.contains("gift")) return std::nullopt;
    const json& given = row["gift"];
    if (!given.is_object()) fail(where, "\"gift\" must be an object");
    ActGift read;
    const std::optional<WalkSpot> at = walkSpot(given, "at", where);
    // walkSpot accepts a missing place, but a gift box has to stand somewhere, so the absence is
    // turned into an error here.
    if (!at) fail(where, "missing \"at\" in \"gift\"");
    read.at = *at;
    // With kMostGifts at 9 the count is 10, which lets 0 to 9 through; the next line then refuses
    // 0, leaving 1 to 9.
    read.number = index(given, "number", kMostGifts + 1, where);
    if (read.number < 1) fail(where, "gift \"number\" must be 1 or more");
    read.item = giftItem(given, where);
    return read;
}

// The first bad field throws and ends the reading, so a load reports one fault at a time, in the
// order of these lines.
ActRow readRow(const json& row, const std::string& where) {
    if (!row.is_object()) fail(where, "an act must be an object");
    ActRow read;
    read.episode = index(row, "episode", kEpisodeCount, where);
    read.act = index(row, "act", kActsPerEpisode, where);
    read.kind = text(row, "kind", where);
    if (row.contains("plan") && row["plan"].is_string()) read.plan = row["plan"].get<std::string>();
    read.parameters = parameters(row, where);
    read.objective = text(row, "objective", where);
    read.story = terms(row, where);
    read.trail = trail(row, where);
    read.key = walkSpot(row, "key", where);
    read.gift = gift(row, where);
    read.shields = walkSpots(row, "shields", where);
    return read;
}

}  // namespace

// A plain search, which load also uses on the table while it is being filled. The pointer leads
// into rows_, so it must not be kept beyond the table's life or across adding a row.
const ActRow* ActTable::row(int episode, int act) const {
    for (const ActRow& row : rows_) {
        if (row.episode == episode && row.act == act) return &row;
    }
    return nullptr;
}

std::variant<ActTable, std::string> ActTable::load(const std::filesystem::path& file) {
    JsonOrError parsed = readJsonFile(file);
    if (auto* error = std::get_if<std::string>(&parsed)) return *error;
    const json& root = std::get<json>(parsed);
    try {
        // The order matters: contains guards the lookup of "acts", and is_array guards the loop
        // below.
        if (!root.is_object() || !root.contains("acts") || !root["acts"].is_array()) {
            fail(file.string(), "\"acts\" must be a list");
        }
        ActTable table;
        for (std::size_t i = 0; i < root["acts"].size(); ++i) {
            const std::string where = engine::format("{} acts[{}]", file.string(), i);
            ActRow row = readRow(root["acts"][i], where);
            // Must come before the row is added, or the search would find the row itself and call
            // it a duplicate.
            if (table.row(row.episode, row.act)) {
                fail(where, engine::format("act ({}, {}) is listed twice", row.episode, row.act));
            }
            table.rows_.push_back(std::move(row));
        }
        // Duplicates were refused above, so once this loop passes the table holds exactly one row
        // for each episode and act.
        for (int episode = 0; episode < kEpisodeCount; ++episode) {
            for (int act = 0; act < kActsPerEpisode; ++act) {
                if (!table.row(episode, act)) {
                    fail(file.string(), engine::format("act ({}, {}) is missing", episode, act));
                }
            }
        }
        return table;
    } catch (const std::runtime_error& e) {
        return std::string(e.what());
    }
}

namespace {

struct Shipped {
    ActTable table;
    std::string error;
};

// The static is filled on the first call, whichever of shipped and shippedError makes it. A failed
// load is kept too: the table stays empty and the file is not tried again until the game is
// restarted.
const Shipped& shippedTable() {
    static const Shipped shipped = [] {
        auto loaded = ActTable::load(contentFile("story/acts.json"));
        if (auto* error = std::get_if<std::string>(&loaded)) return Shipped{{}, *error};
        return Shipped{std::move(std::get<ActTable>(loaded)), {}};
    }();
    return shipped;
}

}  // namespace

const ActTable& ActTable::shipped() {
    return shippedTable().table;
}

const std::string& ActTable::shippedError() {
    return shippedTable().error;
}

}  // namespace starmane::content
