/*
 * Plays the header's collect and spend effects as sequences, so a public call only starts one and
 * several may overlap. Each sequence launches its items through fly, spaced by rate, and fly
 * starts a landing sequence that destroys the item after its flight. The sequences share origin,
 * rate and the counter texts. rate is read at each wait and goes back to 0.2 when an effect ends,
 * so a caller's own value lasts only until then.
 */
#include "game/economy/CoinsCollectFxHeader.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/haptics/Haptics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuManagerScript.h"
#include "game/state/GameConstants.h"
#include "game/state/SoundManager.h"

#include <charconv>
#include <string>

namespace starmane {
namespace {

constexpr float kSlowFlight = 1.f;  // keys and fruits fly this much longer than a gem
constexpr float kDefaultRate = 0.2f;

engine::ui::RectTransform* rectOf(engine::SceneObject* object) {
    return object ? object->getComponent<engine::ui::RectTransform>() : nullptr;
}

engine::Vec2 flat(const engine::Vec3& offset) {
    return {offset.x, offset.y};
}

}  // namespace

void CoinsCollectFxHeader::created() {
    Instance.replace(*this);
    if (KeyText) KeyText->text = std::to_string(GameConstants::getConstant("KeyCounts"));
    if (KeyBase) KeyBase->setActive(false);
}

// Of the three gem rains only this one puts origin back on the header afterwards; the other two
// leave it where it was.
void CoinsCollectFxHeader::MultipleCoinsSpawn() {
    startSequence(gemRain(Feedback::Medium, amount, true));
}

void CoinsCollectFxHeader::CutScenePressed() {
    startSequence(gemRain(Feedback::None, amount, false));
}

void CoinsCollectFxHeader::SpawnCoin(int a) {
    startSequence(gemRain(Feedback::Pickup, a, false));
}

void CoinsCollectFxHeader::Detected() {
    startSequence(gemSpend());
}

void CoinsCollectFxHeader::SpawnKey(int a) {
    startSequence(keys(a));
}

void CoinsCollectFxHeader::SpawnFruit(int a) {
    startSequence(fruits(a));
}

int CoinsCollectFxHeader::shownGems() const {
    if (!Gems) return GameConstants::getGems();
    const std::string& text = Gems->text;
    int value = 0;
    // The whole text has to be consumed: "12" reads as 12, while "12 gems", "+5" and an empty text
    // fall back to the stored total.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Anything but a plain integer is a set-up fault; the true total is the safe reading.
    if (error != std::errc() || end != text.data() + text.size()) return GameConstants::getGems();
    return value;
}

engine::SceneObject& CoinsCollectFxHeader::originOrHeader() {
    // The header is stored in origin, not just returned, so later effects start there too until
    // origin is set again.
    if (!origin) origin = object().handle();
    return *origin;
}

engine::Sequence CoinsCollectFxHeader::gemRain(Feedback kind, int count, bool resetOrigin) {
    if (kind != Feedback::Pickup) playSound("win3");
    for (int i = 0; i <= count; ++i) {
        feedback(kind);
        // origin is looked up for each item, so changing it during the run moves the start of the
        // items still to come.
        fly({&coin, &originOrHeader(), destination, time});
        countGems(+1);
        co_await engine::wait(rate);
    }
    rate = kDefaultRate;
    // The steps count launched items, not gems earned, so the stored total replaces their sum
    // here.
    settleGems();
    if (resetOrigin) origin = object().handle();
}

engine::Sequence CoinsCollectFxHeader::gemSpend() {
    playSound("win3");
    for (int i = 0; i <= amount; ++i) {
        // Spending flies the other way, from the counter's point to Fall. Without a destination no
        // item is made, but the number still steps down.
        if (destination) fly({&coin, destination.get(), Fall, time});
        countGems(-1);
        co_await engine::wait(rate);
    }
    rate = kDefaultRate;
    settleGems();
}

engine::Sequence CoinsCollectFxHeader::keys(int count) {
    if (KeyBase) KeyBase->setActive(true);
    const float flight = time + kSlowFlight;
    for (int i = 0; i <= count; ++i) {
        feedback(Feedback::Pickup);
        fly({&Key, &originOrHeader(), Keyorigin, flight});
        co_await engine::wait(rate);
    }
    // The key number is not stepped per item. At the defaults it is refreshed 0.2 + 1.1 = 1.3
    // seconds after the last launch, near the end of that key's 1.5 second flight, and the panel
    // then stays up two more seconds.
    co_await engine::wait(1.1);
    if (KeyText) KeyText->text = std::to_string(GameConstants::getConstant("KeyCounts"));
    rate = kDefaultRate;
    co_await engine::wait(2.0);
    if (KeyBase) KeyBase->setActive(false);
}

// Unlike gems and keys, fruits change no counter text here.
engine::Sequence CoinsCollectFxHeader::fruits(int count) {
    const float flight = time + kSlowFlight;
    for (int i = 0; i <= count; ++i) {
        feedback(Feedback::Pickup);
        fly({&MagicalFruit, &originOrHeader(), MagicalFruitdestination, flight});
        co_await engine::wait(rate);
    }
    rate = kDefaultRate;
}

// One item: made at its start point, moved under the flying layer, tweened in real time to its
// target and destroyed when the flight is over.
void CoinsCollectFxHeader::fly(const Flight& flight) {
    engine::ui::RectTransform* from = rectOf(flight.from);
    engine::ui::RectTransform* to = rectOf(flight.to.get());
    // A missing template, start or target drops this item alone; the calling sequence keeps its
    // sounds, counting and waits.
    if (!flight.item->valid() || !from || !to) return;
    engine::Scene& scene = object().scene();
    engine::SceneObject* layer = parent ? parent.get() : &object();
    engine::SceneObject& item = scene.instantiate(*flight.item, layer);
    auto* rect = item.getComponent<engine::ui::RectTransform>();
    if (!rect) rect = &item.addComponent<engine::ui::RectTransform>();
    // Start and target are both handled in screen space, so they may sit under different parents
    // than the item.
    rect->setScreenPosition(from->screenPosition() + flat(offsetOrigin));
    engine::tween::Tweens::install(engine())
        .moveOnScreen(*rect, *to, flight.seconds, flat(offsetDestination))
        .ease(Easetype)
        .realTime();
    startSequence(landing(item.handle(), flight.seconds));
}

// Flights run in real time, so their items go in real time too, paused game or not.
engine::Sequence CoinsCollectFxHeader::landing(engine::Handle<engine::SceneObject> item,
                                               float seconds) {
    co_await engine::waitReal(seconds);
    // The item may already have been destroyed during the wait, so the handle is checked first.
    if (item) item->scene().destroy(*item);
}

void CoinsCollectFxHeader::feedback(Feedback kind) {
    if (kind == Feedback::None) return;
    auto* haptics = engine::Haptics::of(engine());
    const MenuManagerScript* menus = MenuManagerScript::instance.get();
    // While PlaySideActivity is set, pickups are silent and tap lightly. Medium feedback has no
    // sound of its own, because gemRain plays one for the whole run.
    const bool quiet = kind == Feedback::Pickup && menus && menus->PlaySideActivity;
    if (kind == Feedback::Pickup && !quiet) playSound("singlecoin");
    if (haptics) haptics->impact(quiet ? engine::Impact::Light : engine::Impact::Medium);
}

// Steps from the number on screen, so overlapping effects combine: at 50, a collect step gives 51
// and a spend step then returns it to 50.
void CoinsCollectFxHeader::countGems(int step) {
    if (Gems) Gems->text = std::to_string(shownGems() + step);
}

void CoinsCollectFxHeader::settleGems() {
    if (Gems) Gems->text = std::to_string(GameConstants::getGems());
}

void CoinsCollectFxHeader::playSound(const char* name) const {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(name);
}

}  // namespace starmane
