#pragma once

#include "engine/core/ContentNames.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Graphic.h"
#include "game/menus/MenuScreen.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace starmane {

// What the treasure box and the pause screen's progress box name in their content.
namespace treasure_box_names {
inline constexpr std::string_view ChestAnimator = "treasure chest";
inline constexpr std::string_view ProgressAnimator = "progress box";
inline constexpr engine::StateName ChestIdle{"Idle"};
inline constexpr engine::StateName ChestOpen{"Open"};
inline constexpr engine::ParameterName Claimed{"Claimed"};
inline constexpr engine::StateName Filling{"Fill"};
inline constexpr engine::StateName Full{"Full"};
engine::ContentNames declare();
}  // namespace treasure_box_names

// The gifts of the treasure box: a health bit for a player low on energy, else the next step of
// a cycle of a tail item, a hair item and gems.
namespace treasure_box {

enum class Gift { Gems, Energy, Hair, Tail };
struct Choice {
    Gift gift = Gift::Gems;
    // The item given (hair or tail), 0 for none.
    int item = 0;
    // "GiftCount" once the gift is claimed; a health bit leaves the cycle where it was.
    int nextStep = 0;
};

// The index of each gift's picture in `Gifts`.
int pictureOf(Gift gift);
// No energy in reserve and at most four bits in the unit in use.
bool lowOnEnergy();
// What the box gives at this step of the cycle ("GiftCount"): a stored step outside the cycle
// starts it over; a step whose items are all owned gives gems.
Choice choose(int giftCount, bool lowEnergy);

}  // namespace treasure_box

// The treasure box: a chest that opens on a tap and gives the gift of this step of the cycle.
// The step moves on when the gift is claimed, so a box left unclaimed offers it again.
class TressureBoxmanager : public MenuScreen {
  public:
    static inline engine::SingletonSlot<TressureBoxmanager> instance;

    // [0] gems, [1] energy, [2] hair, [3] tail.
    std::array<engine::Handle<engine::SceneObject>, 4> Gifts;
    engine::Handle<engine::ui::Text> Reward;
    // What each gift is called under its picture, in `Gifts` order.
    std::array<std::string, 4> GiftNames;
    engine::Handle<engine::ui::Button> Claimbutton;
    engine::Handle<engine::ui::Button> OpenButton;
    // Gems of the gems gift.
    int reward = 0;
    engine::Handle<engine::Animator> AnimChest;
    // Each item's picture, by item number.
    std::vector<engine::ui::Picture> Hairs;
    std::vector<engine::ui::Picture> Tails;
    engine::Handle<engine::ui::Image> HairsImage;
    engine::Handle<engine::ui::Image> TailImage;
    int selectedprop = 0;

    void OpenChest();
    // The chest's opening clip is over: the gift shows.
    void ShowReward();
    void Claim();
    // The gift shown, once the chest is open.
    const treasure_box::Choice* shownGift() const { return shown_ ? &choice_ : nullptr; }

    void created() override;
    void started() override;
    void destroyed() override;

  protected:
    UnicornMenus screenId() const override { return UnicornMenus::Other; }

  private:
    void give();

    treasure_box::Choice choice_;
    bool shown_ = false;
    bool claimed_ = false;
};

}  // namespace starmane
