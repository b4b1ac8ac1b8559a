#include "game/state/UniversalHealthManger.h"

#include "engine/core/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/state/GameConstants.h"
#include "game/state/HealthBits.h"
#include "game/state/SaturatingAdd.h"

#include <string>

namespace starmane {
namespace {

using engine::ui::setText;

constexpr std::string_view kGamePlayScene = "GamePlay";

// Energy writes wait for the next save (focus loss or quit), like the other counters of play.
void write(const IntKey& key, int value) {
    // Without a store the value is dropped silently, so the rules can run before one exists.
    if (auto* store = GameConstants::store()) store->setInt(key.name, value);
}

// A new player starts with 5 units: 4 in reserve and a full one in use. Made at the first
// touch of energy, so a store never reaches the rules in its un-granted defaults.
void grantFirstTime() {
    // The flag makes the grant happen once per store. The values go through write() and not
    // AddBit() or AddCount(), which call this function themselves.
    if (GameConstants::read(keys::HealthFirstTime) != 0) return;
    write(keys::UnicornHealth, 4);
    write(keys::UnicornHealthBits, UniversalHealthManger::MaxHealthBitsAllowedPerCount());
    write(keys::HealthFirstTime, 1);
}

void addBits(int delta) {
    // Energy may be overdrawn by one step, never further.
    write(keys::UnicornHealthBits,
          saturatingAdd(GameConstants::read(keys::UnicornHealthBits), delta, -1));
}

// Outside an act, or when the act is being restarted from pause, an overdraft opens the shop.
void openShopAfterOverdraft() {
    engine::Engine* engine = engine::Engine::current();
    auto* shop = engine ? engine->service<EnergyShopAccess>() : nullptr;
    if (!shop) return;
    const bool inAct = engine->scenes().activeSceneName() == kGamePlayScene;
    // Inside an act an ordinary overdraft stops here. The restart mark is cleared only once the
    // shop has been opened for it.
    if (inAct && !shop->FromRestart()) return;
    shop->openEnergyShop();
    shop->clearFromRestart();
}

}  // namespace

// --- BitManager -----------------------------------------------------------------------------

void BitManager::CheckHandler() {
    if (auto* image = HealthBit.get()) image->setFillAmount(1.f);
    HideMe = false;
    DisplayMe = true;
}

// The last call before a frame wins: CheckHandler() clears HideMe, and when both flags are set
// frame() handles HideMe first and drops DisplayMe.
void BitManager::DestroyBit() {
    if (auto* image = HealthBit.get()) image->setFillAmount(1.f);
    HideMe = true;
}

void BitManager::frame() {
    if (HideMe) {
        showEmptyLook(true);
        HideMe = false;
        DisplayMe = false;
    }
    if (DisplayMe || UniversalHealthManger::IsUnlimitedHealth()) {
        showEmptyLook(false);
        if (auto* image = HealthBit.get()) image->color = fullColor;
        DisplayMe = false;
    }
}

// Queues the full look for the next time the icon runs; ShowBitsTillRemaining() has to mark the
// used bits again.
void BitManager::deactivated() {
    HideMe = false;
    DisplayMe = true;
}

void BitManager::showEmptyLook(bool show) const {
    const auto& children = transform().children();
    if (!children.empty()) children.front()->setActive(show);
}

// --- rules ----------------------------------------------------------------------------------

int UniversalHealthManger::GetHealthCount() {
    grantFirstTime();
    return GameConstants::read(keys::UnicornHealth);
}

int UniversalHealthManger::GetHealthBits() {
    grantFirstTime();
    return GameConstants::read(keys::UnicornHealthBits);
}

// frame() divides by this value, so a configured size has to be above 0. Without an engine or
// settings the default size applies.
int UniversalHealthManger::MaxHealthBitsAllowedPerCount() {
    engine::Engine* engine = engine::Engine::current();
    const auto* settings = engine ? engine->service<HealthBitSettings>() : nullptr;
    return settings ? settings->MaxHealthBitsAllowedPerCount
                    : HealthBitSettings::DefaultBitsPerUnit;
}

void UniversalHealthManger::SubtractBit() {
    grantFirstTime();
    if (!IsUnlimitedHealth()) addBits(-1);
    UpDateHealth();
}

void UniversalHealthManger::AddBit() {
    grantFirstTime();
    if (IsUnlimitedHealth()) {
        // Unlimited energy keeps its unit full; one more bit would spill into a new unit and
        // leave the bar at one bit.
        write(keys::UnicornHealthBits, MaxHealthBitsAllowedPerCount());
    } else {
        addBits(1);
    }
    UpDateHealth();
}

void UniversalHealthManger::AddCount() {
    grantFirstTime();
    write(keys::UnicornHealth, saturatingAdd(GameConstants::read(keys::UnicornHealth), 1));
    UpDateHealth();
}

void UniversalHealthManger::UpDateHealth() {
    grantFirstTime();
    const EnergyStep step =
        normalizeEnergy(GameConstants::read(keys::UnicornHealthBits),
                        GameConstants::read(keys::UnicornHealth), MaxHealthBitsAllowedPerCount());
    // When the step asks for no redraw, the stored pair is left untouched.
    if (!step.redraw) return;
    // The shop opens before the settled values are written, so the store still holds the overdrawn
    // pair during that call.
    if (step.overdrawn) openShopAfterOverdraft();
    write(keys::UnicornHealthBits, step.bits);
    write(keys::UnicornHealth, step.count);
    if (auto* widget = Instance.get()) widget->redraw(step.bits, step.shownCount());
}

bool UniversalHealthManger::IsUnlimitedHealth() {
    return GameConstants::read(keys::UltimateHealth) == 1;
}

bool UniversalHealthManger::OutOfEnergy() {
    return !IsUnlimitedHealth() && GetHealthBits() <= 0 && GetHealthCount() <= 0;
}

void UniversalHealthManger::UnlimitedHealthPurchased() {
    // Paid for with videos: saved at once, unlike the counters of play.
    GameConstants::updateExtraConstant(keys::UltimateHealth.name, 1);
    // The flag is already set here, so the UpDateHealth() below works with a full unit under the
    // unlimited rules.
    write(keys::UnicornHealthBits, MaxHealthBitsAllowedPerCount());
    if (auto* widget = Instance.get()) widget->showUnlimited();
    UpDateHealth();
}

// --- widget ---------------------------------------------------------------------------------

void UniversalHealthManger::ShowBitsTillRemaining(int BitsRemaing) {
    for (std::size_t i = 0; i < Bits.size(); ++i) {
        BitManager* bit = Bits[i].get();
        if (!bit) continue;
        // With 3 bits left and 5 icons, icons 0 to 2 are drawn full and 3 and 4 get the empty
        // look. An unset icon is skipped but still takes up its index.
        if (static_cast<int>(i) < BitsRemaing) {
            bit->CheckHandler();
            bit->object().setActive(true);
        } else {
            bit->DestroyBit();
        }
    }
}

void UniversalHealthManger::activated() {
    // Has to come before UpDateHealth(), which redraws whichever widget Instance holds.
    Instance.replace(*this);
    showHeaderControls();
    grantFirstTime();
    if (IsUnlimitedHealth()) {
        write(keys::UnicornHealthBits, MaxHealthBitsAllowedPerCount());
        showUnlimited();
    }
    // Redrawn on every activation: a hidden widget's icons forget which bits were used.
    UpDateHealth();
}

void UniversalHealthManger::frame() {
    auto* fill = Healt.get();
    if (!fill) return;
    // Full while unlimited, whatever the bits say.
    const float target = IsUnlimitedHealth()
                             ? 1.f
                             : static_cast<float>(GetHealthBits()) /
                                   static_cast<float>(MaxHealthBitsAllowedPerCount());
    // Closes a share of the gap each frame, twice the frame time: at 0.1 s, a bar at 1.0 heading
    // for 0.4 drops by 20% of 0.6, to 0.88.
    fill->setFillAmount(
        engine::lerpClamped(fill->fillAmount(), target, 2.f * engine().time().delta()));
}

// ShowCoins is shared by all widgets, so the next activation hides the three buttons unless
// something sets it again first.
void UniversalHealthManger::deactivated() {
    ShowCoins = false;
}

void UniversalHealthManger::showHeaderControls() {
    if (auto* coins = Coins.get()) coins->setActive(true);
    const bool tutorialDone = GameConstants::getTutorial() != 0;
    for (const auto* button : {&SettingsButton, &AddGems, &AddEnergy}) {
        if (auto* control = button->get()) {
            control->object().setActive(ShowCoins);
            control->interactable = tutorialDone;
        }
    }
}

void UniversalHealthManger::showUnlimited() {
    engine::setActive(HealthCount, false);
    engine::setActive(InfityHealth, true);
    if (auto* addEnergy = AddEnergy.get()) addEnergy->object().setActive(false);
}

void UniversalHealthManger::redraw(int bits, int shownCount) {
    setText(HealthCount, shownCount);
    setText(HealthBits, bits);
    ShowBitsTillRemaining(bits);
}

}  // namespace starmane
