#include "game/menus/CharacterCustomizationListenerPlayerAndAI.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/unicorn/UnicornSkins.h"

namespace starmane {

using Items = CharaterCustomization::Items;

void CharacterCustomizationListenerPlayerAndAI::Dress() {
    if (wearer == Wearer::Player) {
        dressPlayer();
    } else {
        dressComputer();
    }
}

void CharacterCustomizationListenerPlayerAndAI::dressPlayer() {
    // A level played before the character selection was ever opened still gets the starters.
    CharaterCustomization::StarterSet();
    const auto* switcher = CharaterCustomization::Instance.get();
    const bool capOn = switcher && switcher->Caps;
    for (const KindModels& kind : ItemsObjects) {
        const bool hidden = kind.Name == Items::Hair && capOn;
        for (int n = 0; n < static_cast<int>(kind.Objects.size()); ++n) {
            kind.Objects[static_cast<std::size_t>(n)].show(
                !hidden && CharaterCustomization::isWorn(kind.Name, n));
        }
    }
    // The body is the unicorn played with ("CHARACTERLOCK"), which the unicorn list chooses.
    if (auto* body = S_Renderer.get()) body->setLook(unicornSkinLook(chosenUnicorn()));
}

void CharacterCustomizationListenerPlayerAndAI::dressComputer() {
    drawn_ = engine().random().range(0, ComputerSets);
    for (const KindModels& kind : ItemsObjects) {
        const bool bald = kind.Name == Items::Hair && drawn_ % 2 != 0;
        showOnly(kind.Objects, bald ? -1 : drawn_);
    }
}

}  // namespace starmane
