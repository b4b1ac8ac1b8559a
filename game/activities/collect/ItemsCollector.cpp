/*
 * Gives each collectable kind its own way of being taken, with one component serving them all.
 * SelectItem picks the path: rings alternate between two faces and are taken through
 * GreenCollision(), balloons and snowmen go to Pop(), and the rest are taken by the player's
 * touch. Keys and fruit have their own bookkeeping here, while other targets report through
 * reachTarget() with the counter in CT. taken_ is shared by these paths and is set before the
 * effects, so an item counts once.
 */
#include "game/activities/collect/ItemsCollector.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/haptics/Haptics.h"
#include "game/activities/collect/CollectNames.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/economy/CoinsCollectFxHeader.h"
#include "game/menus/MenuManagerScript.h"
#include "game/state/GameConstants.h"
#include "game/state/PickupSounds.h"

#include <algorithm>

namespace starmane {
namespace {

// Keys held at most through the story's pickups.
constexpr int kMostKeys = 3;

bool playingSideActivity() {
    const MenuManagerScript* menus = MenuManagerScript::instance.get();
    return menus && menus->PlaySideActivity;
}

void playSound(const engine::Component& from, engine::SoundName sound) {
    if (ActivityContext* context = ActivityContext::of(from)) context->playSound(sound);
}

}  // namespace

void ItemsCollector::started() {
    if (SelectItem != items::Rings) return;
    showFace(green());
    startSequence(ringCycle());
}

float ItemsCollector::secondsToChange() const {
    const double shown = engine().time().time() - faceShownAt_;
    // With a change time of 3 s and a face shown for 1.2 s, 1.8 s are left. The floor of 0 covers
    // a late change and a ring with no time.
    return std::max(0.f, RingColorChangeTime - static_cast<float>(shown));
}

void ItemsCollector::showFace(bool greenFace) {
    if (greenring) greenring->setActive(greenFace);
    if (Redring) Redring->setActive(!greenFace);
    // Restarts the clock that secondsToChange() reads, so each change of face has to go through
    // here.
    faceShownAt_ = engine().time().time();
}

engine::Sequence ItemsCollector::ringCycle() {
    // A ring with no time of its own keeps the face it shows.
    if (RingColorChangeTime <= 0.f) co_return;
    while (!taken_) {
        co_await engine::wait(RingColorChangeTime);
        // The ring may be taken during the wait, so the flag is read again before the face turns.
        if (taken_) co_return;
        const bool turnGreen = !green();
        showFace(turnGreen);
        playSound(*this, turnGreen ? collect_names::GreenLight : collect_names::RedLight);
    }
}

void ItemsCollector::GreenCollision() {
    if (taken_ || SelectItem != items::Rings) return;
    taken_ = true;
    // Ends ringCycle(), so a taken ring neither turns again nor plays another light sound.
    stopAllSequences();
    reachTarget(*this, CT.get(), *this,
                {.costsHealthBit = false,
                 .sparkles = false,
                 .alwaysRemoved = true,
                 .sound = pickupSound(PickupKind::Ring)});
}

void ItemsCollector::triggerEnter(engine::SceneObject& other) {
    // Sorts out the kinds that do not go by the Player tag; balloons and snowmen answer only to
    // the volume tagged as the face. What passes this switch shares the test below.
    switch (SelectItem) {
        case items::Rings:
            return;  // the green face reports the pass
        case items::PopBaloon:
        case items::SnowMan:
            if (other.compareTag(collect_names::FaceTag)) Pop();
            return;
        default:
            break;
    }
    if (taken_ || !other.compareTag("Player")) return;
    taken_ = true;
    switch (SelectItem) {
        case items::Key:
            takeKey();
            break;
        case items::MagicalFruit:
            takeFruit();
            break;
        case items::Gems:
            reachTarget(*this, CT.get(), *this, {.sound = pickupSound(PickupKind::Gem)});
            break;
        default:
            reachTarget(*this, CT.get(), *this);
            break;
    }
}

void ItemsCollector::takeKey() {
    playPickupSound(PickupKind::Key);
    // A key from a side activity still raises the count below but leaves GotKey as it was.
    if (!playingSideActivity()) GameConstants::updateConstant(keys::GotKey.name, 1);
    const int held = GameConstants::getConstant(keys::KeyCounts.name);
    // Holding 2 makes 3; holding 3 stays at 3, yet the key still flies to the header and
    // disappears.
    if (held < kMostKeys) GameConstants::updateConstant(keys::KeyCounts.name, held + 1);
    if (CoinsCollectFxHeader* header = CoinsCollectFxHeader::Instance.get()) header->SpawnKey(0);
    object().scene().destroy(object());
}

void ItemsCollector::takeFruit() {
    for (FruitSupply* supply : object().scene().findComponents<FruitSupply>()) {
        // Only the first supply found is told, so one fruit is not counted by several.
        supply->gotFruit();
        break;
    }
    if (auto* haptics = engine::Haptics::of(engine())) haptics->impact(engine::Impact::Light);
    if (pickEffect)
        object().scene().instantiate(pickEffect, transform().position(),
                                     engine::identityRotation());
    playPickupSound(PickupKind::MagicFruit);
    // The fruit stays for another 0.1 s, but taken_ is already set, so a touch in that time does
    // nothing.
    object().scene().destroy(object(), 0.1);
}

}  // namespace starmane
