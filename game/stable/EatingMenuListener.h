#pragma once

#include "engine/core/ContentNames.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/Singleton.h"
#include "game/menus/MenuScreen.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace starmane {

// The treat chosen in the eating menu.
enum class FoodItem : std::int32_t { Open = 0, Cake = 1, CottonCandy = 2, LolliPop = 3 };
std::string_view foodItemName(FoodItem item);

// The eating menu between two acts: the unicorn dreams of sweets, the player treats it to
// lollipops or cotton candy for gems or to a cake for a rewarded video, the unicorn eats it
// while the energy fills bit by bit, and the next act loads; closing goes straight on. One
// treat per visit. Every wait is in real time, so the menu runs even with the game paused.
class EatingMenuListener : public MenuScreen {
  public:
    static inline engine::SingletonSlot<EatingMenuListener> Instance;

    // Button numbers of the treats, as the buttons pass them.
    static constexpr int LolliPopButton = 1;
    static constexpr int CakeButton = 2;
    static constexpr int CottonCandyButton = 3;
    // Energy bits each treat gives.
    static constexpr int LolliPopBits = 8;
    static constexpr int CakeBits = 40;
    static constexpr int CottonCandyBits = 16;
    // Real seconds between two bits.
    static constexpr double SecondsPerBit = 0.09;

    // The treat buttons, by button number less one; hidden when eating starts.
    std::vector<engine::Handle<engine::ui::Button>> FoodButtons;
    engine::Handle<engine::ui::Button> CloseButton;
    // What the buttons sit on (the tray and its heading), hidden with them.
    engine::Handle<engine::SceneObject> ChoicePanel;
    FoodItem selectedFoodItem = FoodItem::Open;
    // The treats shown while eaten: 0 lollipops, 1 cake, 2 cotton candy.
    std::vector<engine::Handle<engine::SceneObject>> FoodItems;
    // Gem prices at 0 (lollipops) and 2 (cotton candy); the cake's place is not read.
    std::array<int, 3> FoodItemPrices{20, 0, 40};
    // Price labels at 0 and 2.
    std::vector<engine::Handle<engine::ui::Text>> FoodItemText;
    engine::Handle<engine::SceneObject> FoodVfx;
    engine::Handle<engine::SceneObject> Unicorn;
    engine::Handle<engine::SceneObject> Unicorn_Imagination;

    void GetFoodItem_ButtonClicked(int ItemNo);
    // Asks for the cake's video; the treat and close buttons wait for its outcome.
    void GetFood_Cake_OnReward();
    // The cake's video paid: the cake is served, unless a treat was already had.
    void ReceiveVideoAdReward();
    // Leaves for the next act behind the loading screen, once.
    void Close_ButtonClicked();
    // Adds `BitsCount` energy bits, one every SecondsPerBit of real time.
    void IncreaseStaminabar(int BitsCount);
    // The eating scene of the chosen treat, once per visit; it ends by leaving.
    void StartEating();

    // While the cake's video is out, nothing else can be chosen.
    bool waitingForVideo() const { return videoPending_; }
    bool eating() const { return eating_; }

    // The animator states and sounds the menu plays.
    static engine::ContentNames declaredNames();

    void created() override;
    void destroyed() override;

  protected:
    UnicornMenus screenId() const override { return UnicornMenus::Eating_Menu; }

  private:
    void buyWithGems(FoodItem item, int price, int bits);
    void showTreat(FoodItem item);
    void hideTreats();
    void lockChoices(bool locked);
    void videoGaveUp();
    void restartEffect();
    engine::Animator* unicornAnimator() const;
    engine::Sequence eatingScene();
    engine::Sequence addBits(int count);

    bool videoPending_ = false;
    bool eating_ = false;
    bool closing_ = false;
};

}  // namespace starmane
