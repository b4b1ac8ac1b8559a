/*
 * Turns the story JSON into GameData and accepts only a complete file. loadGameData reads the root
 * and lets readList call readEpisode for each entry, which uses readList again for its acts. A
 * location string grows on the way down, so an error names the exact entry. Problems travel up as
 * exceptions and become the string side of the result, so a failed load hands out no partial data.
 */
#include "content/story/StoryContent.h"

#include "content/JsonFile.h"
#include "engine/core/Log.h"

namespace starmane::content {
namespace {

using nlohmann::json;

// Reads a required field of the expected JSON type; throws a message naming where it is.
template <class T>
T field(const json& object, const char* name, const std::string& where) {
    if (!object.is_object() || !object.contains(name)) {
        throw std::runtime_error(engine::format("{}: missing \"{}\"", where, name));
    }
    const json& value = object[name];
    // Any T other than std::string is checked as a whole number, so 3.0 is refused for an int, and
    // a bool or float field would need its own case.
    const bool typeOk =
        std::is_same_v<T, std::string> ? value.is_string() : value.is_number_integer();
    if (!typeOk)
        throw std::runtime_error(engine::format("{}: \"{}\" has the wrong type", where, name));
    return value.get<T>();
}

std::string nonEmpty(const json& object, const char* name, const std::string& where) {
    auto text = field<std::string>(object, name, where);
    if (text.empty()) throw std::runtime_error(engine::format("{}: \"{}\" is empty", where, name));
    return text;
}

LevelData readLevel(const json& level, const std::string& where) {
    LevelData data;
    data.LevelName = nonEmpty(level, "LevelName", where);
    data.LevelNumber = field<int>(level, "LevelNumber", where);
    data.LevelRenderer = field<std::string>(level, "LevelRenderer", where);
    data.LevelObjective = field<std::string>(level, "LevelObjective", where);
    data.LevelStory_Line1 = field<std::string>(level, "LevelStory_Line1", where);
    data.LevelStory_Line2 = field<std::string>(level, "LevelStory_Line2", where);
    return data;
}

template <class Read>
auto readList(const json& object, const char* name, int expected, const std::string& where,
              Read&& read) {
    // contains is false for a value that is not an object, so a root of the wrong kind ends in
    // this error too.
    if (!object.contains(name) || !object[name].is_array() ||
        object[name].size() != static_cast<std::size_t>(expected)) {
        throw std::runtime_error(
            engine::format("{}: \"{}\" must list exactly {} entries", where, name, expected));
    }
    // decltype only takes the return type of read; nothing is called or indexed here.
    std::vector<decltype(read(object[name][0], where, 0))> items;
    for (int i = 0; i < expected; ++i) {
        items.push_back(read(object[name][static_cast<std::size_t>(i)],
                             engine::format("{} {}[{}]", where, name, i), i));
    }
    return items;
}

EpisodesData readEpisode(const json& episode, const std::string& where, int index) {
    EpisodesData data;
    data.EpisodeName = nonEmpty(episode, "EpisodeName", where);
    data.EpisodeRenderer = field<std::string>(episode, "EpisodeRenderer", where);
    data.EpisodeNumber = field<int>(episode, "EpisodeNumber", where);
    // Numbers count from 0, so the four episodes carry 0 to 3 in file order.
    if (data.EpisodeNumber != index) {
        throw std::runtime_error(engine::format("{}: \"EpisodeNumber\" must be {}", where, index));
    }
    data.Levels = readList(
        episode, "Levels", kActsPerEpisode, where,
        [](const json& level, const std::string& at, int act) {
            LevelData read = readLevel(level, at);
            if (read.LevelNumber != act) {
                throw std::runtime_error(engine::format("{}: \"LevelNumber\" must be {}", at, act));
            }
            return read;
        });
    return data;
}

}  // namespace

GameDataOrError loadGameData(const std::filesystem::path& file) {
    JsonOrError parsed = readJsonFile(file);
    if (auto* error = std::get_if<std::string>(&parsed)) return *error;
    const json& root = std::get<json>(parsed);
    // Type checks come before each get because the JSON library's own exceptions are not
    // runtime_errors and would pass this catch.
    try {
        GameData data;
        data.EpisodeData = readList(root, "EpisodeData", kEpisodeCount, file.string(), readEpisode);
        return data;
    } catch (const std::runtime_error& e) {
        return std::string(e.what());
    }
}

}  // namespace starmane::content
