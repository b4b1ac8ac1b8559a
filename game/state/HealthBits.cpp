/*
 * Checks the configured unit size and corrects stored energy by one step per call, as a pure
 * calculation the caller must store and draw.
 */
#include "game/state/HealthBits.h"

#include "engine/core/Log.h"
#include "game/state/SaturatingAdd.h"

namespace starmane {

std::optional<std::string> HealthBitSettings::check(long long bitsPerUnit) {
    if (bitsPerUnit >= 1 && bitsPerUnit <= MostBitsPerUnit) return std::nullopt;
    return engine::format("bits per unit of energy must be 1 to {}, not {}", MostBitsPerUnit,
                          bitsPerUnit);
}

EnergyStep normalizeEnergy(int bits, int count, int bitsPerUnit) {
    // With 5 bits per unit, bits 0 and count 2 become 5 and 1.
    if (bits == 0 && count > 0) return {bitsPerUnit, count - 1};  // open the next unit
    if (bits > bitsPerUnit) return {1, saturatingAdd(count, 1)};  // a full unit spills over
    if (bits >= 1 && count >= 0) return {bits, count};
    if (bits < 0 && count < 1) return {0, 0, true};
    if (bits == 0 && count <= 0) return {0, 0};
    return {bits, count, false, false};
}

}  // namespace starmane
