#pragma once

#include "engine/core/DateText.h"
#include "game/state/StoreKeys.h"

#include <optional>
#include <string_view>

namespace starmane {

// Moments kept in the progress store as text, in the store's invariant date form, so a store
// reads the same whatever the machine's locale.

// The moment under `key` if it holds a date; text that is not one counts as never written.
std::optional<engine::WallTime> readStoredDate(std::string_view key);
// The moment under `key`, or the key's default when there is none.
engine::WallTime readStoredDate(const TextKey& key);
void writeStoredDate(std::string_view key, engine::WallTime when);

}  // namespace starmane
