#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/models/Unicorn.h"
#include "game/menus/ItemModel.h"

#include <vector>

namespace starmane {

// Dresses a unicorn model as it becomes active. The player's unicorn (in menus, cut scenes and
// levels) wears the unicorn played with and the owned, worn item of every kind; a
// computer-controlled one wears a random set, the same number of every kind.
class CharacterCustomizationListenerPlayerAndAI : public engine::Component {
  public:
    // Who rides in this model; the unicorn builders set it.
    enum class Wearer { Player, Computer };
    Wearer wearer = Wearer::Player;

    // The models of each kind on this unicorn, in kind order, and its body, which the player's
    // unicorn paints in the chosen unicorn's look.
    std::vector<KindModels> ItemsObjects;
    engine::Handle<engine::render::UnicornModel> S_Renderer;

    // The set a computer-controlled unicorn draws: 0…3 (hair only on even ones).
    static constexpr int ComputerSets = 4;
    // The set drawn last, -1 before the first draw or for the player.
    int drawnSet() const { return drawn_; }

    void Dress();

    void activated() override { Dress(); }

  private:
    void dressPlayer();
    void dressComputer();
    int drawn_ = -1;
};

}  // namespace starmane
