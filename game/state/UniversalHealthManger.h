#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Singleton.h"

#include <vector>

namespace engine {
class SceneObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace starmane {

// One bit icon of the energy widget: full while the bit is left, its first child (the empty
// look) shown over it once the bit is used. Every icon looks full while energy is unlimited.
class BitManager : public engine::Component {
  public:
    engine::Handle<engine::ui::Image> HealthBit;
    // The colour of a full bit: the energy's own.
    engine::Color fullColor{1.f};
    bool HideMe = false;
    bool DisplayMe = false;

    // The bit is left: drawn full from the next frame.
    void CheckHandler();
    // The bit is used: its empty look shows from the next frame.
    void DestroyBit();

    void frame() override;
    void deactivated() override;

  private:
    void showEmptyLook(bool show) const;
};

// Energy, counted in bits grouped into units: the count of whole units in reserve plus the
// bits left in the unit in use, kept in the progress store. The rules are static and work with
// or without a widget on screen; the most recently activated widget is `Instance` and is
// redrawn by every change. The widget shows the units, one icon per bit, a fill bar following
// the bits, and the header's currency, settings, add-gems and add-energy controls.
class UniversalHealthManger : public engine::Component {
  public:
    static inline engine::SingletonSlot<UniversalHealthManger> Instance;
    // Whether the settings, add-gems and add-energy buttons are shown with the widget.
    static inline bool ShowCoins = true;

    engine::Handle<engine::ui::Image> Healt;
    engine::Handle<engine::ui::Text> HealthCount;
    engine::Handle<engine::ui::Text> InfityHealth;
    engine::Handle<engine::ui::Text> HealthBits;
    std::vector<engine::Handle<BitManager>> Bits;
    engine::Handle<engine::SceneObject> Coins;
    engine::Handle<engine::ui::Button> SettingsButton;
    engine::Handle<engine::ui::Button> AddGems;
    engine::Handle<engine::ui::Button> AddEnergy;

    static int GetHealthCount();
    static int GetHealthBits();
    // Bits per unit, from the configured settings.
    static int MaxHealthBitsAllowedPerCount();
    // Spends one bit (none while unlimited). Spending with nothing left overdraws by one step,
    // which empties the energy and, outside an act or on a restart from pause, opens the shop.
    static void SubtractBit();
    // One more bit; while unlimited the unit in use stays full.
    static void AddBit();
    static void AddCount();
    static void UpDateHealth();
    static bool IsUnlimitedHealth();
    // No bit and no unit left to start an act with (never while unlimited).
    static bool OutOfEnergy();
    static void UnlimitedHealthPurchased();

    void ShowBitsTillRemaining(int BitsRemaing);

    void activated() override;
    void frame() override;
    void deactivated() override;

  private:
    void showHeaderControls();
    void showUnlimited();
    void redraw(int bits, int shownCount);
};

}  // namespace starmane
