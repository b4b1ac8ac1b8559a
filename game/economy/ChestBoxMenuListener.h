#pragma once

#include "engine/core/ContentNames.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/Singleton.h"
#include "game/menus/MenuScreen.h"

#include <array>

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace starmane {

// What the chest box names in its content: the states of its chests', keys' and opening
// animators.
namespace chest_box_names {
inline constexpr std::string_view ChestAnimator = "chest";
inline constexpr std::string_view KeyAnimator = "key";
inline constexpr std::string_view BoxesAnimator = "chest boxes";
inline constexpr engine::StateName Closed{"Closed"};
inline constexpr engine::StateName Open{"Open"};
inline constexpr engine::StateName KeyIdle{"Idle"};
inline constexpr engine::StateName KeyUsed{"Use"};
inline constexpr engine::StateName Opening{"Opening"};
engine::ContentNames declare();
}  // namespace chest_box_names

// The chest box after a run bonus level won with three keys: eight chests hiding 10 to 90 gems
// each, one key per chest, and a rewarded video that gives the keys back for a second pass.
class ChestBoxMenuListener : public MenuScreen {
  public:
    static inline engine::SingletonSlot<ChestBoxMenuListener> instance;
    static constexpr int ChestCount = 8;
    static constexpr int KeyCount = 3;
    // The chests come in with their opening clip and can be tapped after it.
    static constexpr double OpeningSeconds = 3.3;
    // A chest's gems fly out once its lid is up.
    static constexpr double GemsFlySeconds = 1.0;

    std::array<engine::Handle<engine::Animator>, KeyCount> Keys;
    std::array<engine::Handle<engine::ui::Text>, ChestCount> ChestBoxGemText;
    std::array<engine::Handle<engine::ui::Button>, ChestCount> ChestBoxButton;
    engine::Handle<engine::ui::Button> GetButton;
    engine::Handle<engine::ui::Button> CloseButton;
    std::array<engine::Handle<engine::SceneObject>, ChestCount> GemsImg;
    engine::Handle<engine::SceneObject> ChestBG;
    engine::Handle<engine::SceneObject> ChestBoxVFX;
    engine::Handle<engine::Animator> ChestBoxesAnimation;
    engine::Handle<engine::SceneObject> TouchPlay;
    std::array<int, ChestCount> RandNum{};
    int index = 0;
    int OpenChestBox = 0;
    // Gems paid by every chest opened here, both passes.
    int totalGemsGot = 0;
    bool SecondAttemp = false;

    // Chest `chest` (0–7) tapped.
    void ChestTapped(int chest);
    void PlayVideoAdForKeysReward();
    void ClaimReward();
    void CloseButtonClicked();
    void EndLevel();

    // The chests can be tapped (their opening clip is over).
    bool chestsReady() const { return chestsReady_; }
    bool opened(int chest) const;

    void created() override;
    void started() override;
    void destroyed() override;

  protected:
    UnicornMenus screenId() const override { return UnicornMenus::ChestBox_Menu; }

  private:
    engine::Sequence opening();
    engine::Sequence gemsFly(int chest);
    void openChest(int chest);
    void afterThirdChest();
    void setChestsInteractable(bool interactable);
    // The "END" report, once whichever way the box is left.
    void reportEnd();

    std::array<bool, ChestCount> opened_{};
    bool chestsReady_ = false;
    bool ended_ = false;
};

}  // namespace starmane
