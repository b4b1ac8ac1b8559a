#include "game/state/StoredDates.h"

#include "game/state/GameConstants.h"

namespace starmane {

std::optional<engine::WallTime> readStoredDate(std::string_view key) {
    return engine::parseInvariantDate(GameConstants::readText(key));
}

engine::WallTime readStoredDate(const TextKey& key) {
    if (auto stored = readStoredDate(key.name)) return *stored;
    // The defaults are dates too (a test holds them to it); the epoch only if one is not.
    return engine::parseInvariantDate(key.fallback).value_or(engine::WallTime{});
}

void writeStoredDate(std::string_view key, engine::WallTime when) {
    GameConstants::writeText(key, engine::formatInvariantDate(when));
}

}  // namespace starmane
