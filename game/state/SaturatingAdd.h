#pragma once

#include <algorithm>
#include <limits>

namespace starmane {

// Adds to a stored count and keeps the sum within [floor, ceiling]: a count at its maximum
// stays there instead of wrapping round to a negative number, and none drops below its floor.
constexpr int saturatingAdd(int value, int delta, int floor = 0,
                            int ceiling = std::numeric_limits<int>::max()) {
    const long long sum = static_cast<long long>(value) + delta;
    return static_cast<int>(std::clamp<long long>(sum, floor, ceiling));
}

}  // namespace starmane
