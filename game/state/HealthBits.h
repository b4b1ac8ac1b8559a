#pragma once

#include <optional>
#include <string>

namespace starmane {

// How many bits make one unit of energy. Content configures it (the energy widget shows one
// icon per bit) and provides it as a service; without one the rules use the default.
struct HealthBitSettings {
    static constexpr int DefaultBitsPerUnit = 5;
    // More icons than this do not fit the header.
    static constexpr int MostBitsPerUnit = 12;

    int MaxHealthBitsAllowedPerCount = DefaultBitsPerUnit;

    // Why a configured count cannot be used (the rules divide by it), or nothing.
    static std::optional<std::string> check(long long bitsPerUnit);
};

// The screens an overdraft reaches: the pause screen's restart flag and the energy shop live
// with the level and the menus, which provide this service once they exist. Without it an
// overdraft only empties the energy.
class EnergyShopAccess {
  public:
    virtual ~EnergyShopAccess() = default;
    // The pause screen's FromRestart: the act is being played again from pause.
    virtual bool FromRestart() const = 0;
    virtual void clearFromRestart() = 0;
    // Sets the shop to its energy page and opens it over the current screen.
    virtual void openEnergyShop() = 0;
};

// One step of the energy rules on the stored bits b and count c, with M bits per unit: the
// first matching row of the normalization table wins.
struct EnergyStep {
    int bits = 0;
    int count = 0;
    // The overdraft row: the energy shop may open.
    bool overdrawn = false;
    // False for the rows that leave everything as it was (b < 0 with c >= 1, b >= 1 with c < 0).
    bool redraw = true;

    // What the count text shows: the unit in use is counted; exhausted energy shows 0.
    int shownCount() const { return bits >= 1 ? count + 1 : 0; }
};
EnergyStep normalizeEnergy(int bits, int count, int bitsPerUnit);

}  // namespace starmane
