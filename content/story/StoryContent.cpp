/*
 * Loads the episodes and their acts from JSON into GameData, and later writes the translated texts
 * into them. loadGameData goes down through readList, readEpisode and readLevel, which throw at
 * the first fault, and turns that exception into the error string of its result. tellTheStory
 * works on data already loaded, and can run again to replace the texts.
 */
#include "content/story/StoryContent.h"

#include "content/JsonFile.h"
#include "content/activities/ActTable.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"

namespace starmane::content {
namespace {

using nlohmann::json;

// Reads a required field of the expected JSON type; throws a message naming where it is.
template <class T>
T field(const json& object, const char* name, const std::string& where) {
    if (!object.is_object() || !object.contains(name)) {
        throw std::runtime_error(engine::format("{}: missing \"{}\"", where, name));
    }
    // On a const json, operator[] with an absent key is undefined behaviour, so the check above
    // has to come first.
    const json& value = object[name];
    // Whatever T is not a string is checked as an integer, so T must be one of these two kinds. A
    // value of 3.0 or "3" is refused for an int.
    const bool typeOk =
        std::is_same_v<T, std::string> ? value.is_string() : value.is_number_integer();
    if (!typeOk)
        throw std::runtime_error(engine::format("{}: \"{}\" has the wrong type", where, name));
    return value.get<T>();
}

// Used for the names alone; the two renderer fields go through field directly and may be empty.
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
    return data;
}

template <class Read>
auto readList(const json& object, const char* name, int expected, const std::string& where,
              Read&& read) {
    // For a root that is no object, contains returns false, so that case ends in this error too.
    if (!object.contains(name) || !object[name].is_array() ||
        object[name].size() != static_cast<std::size_t>(expected)) {
        throw std::runtime_error(
            engine::format("{}: \"{}\" must list exactly {} entries", where, name, expected));
    }
    // The element type is what read returns; inside decltype the call is not evaluated, so an
    // empty list is not touched.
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
    // Numbers count from 0 and must match the position: the third episode in the list has to say
    // 2.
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

void tellTheStory(GameData& data, const ActTable& acts, const engine::i18n::Localization* terms) {
    // Without a localization the text becomes the marker for a missing term, so it is visible on
    // screen that nothing was translated.
    const auto text = [terms](const std::string& term) {
        return terms ? terms->translate(term) : engine::i18n::Localization::missingMarker(term);
    };
    for (const ActRow& row : acts.rows()) {
        // Rows beyond the loaded data are skipped: with four episodes loaded, a row for episode 4
        // changes nothing.
        if (row.episode >= static_cast<int>(data.EpisodeData.size())) continue;
        auto& levels = data.EpisodeData[static_cast<std::size_t>(row.episode)].Levels;
        if (row.act >= static_cast<int>(levels.size())) continue;
        LevelData& level = levels[static_cast<std::size_t>(row.act)];
        level.LevelObjective = text(row.objective);
        // A line the row does not have is set to empty, which also clears an earlier text; lines
        // after the second are not used.
        level.LevelStory_Line1 = row.story.empty() ? std::string() : text(row.story.front());
        level.LevelStory_Line2 = row.story.size() < 2 ? std::string() : text(row.story[1]);
    }
}

GameDataOrError loadGameData(const std::filesystem::path& file) {
    JsonOrError parsed = readJsonFile(file);
    if (auto* error = std::get_if<std::string>(&parsed)) return *error;
    const json& root = std::get<json>(parsed);
    try {
        GameData data;
        data.EpisodeData = readList(root, "EpisodeData", kEpisodeCount, file.string(), readEpisode);
        return data;
    } catch (const std::runtime_error& e) {
        return std::string(e.what());
    }
}

}  // namespace starmane::content
