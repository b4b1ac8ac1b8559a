#pragma once

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/Singleton.h"
#include "engine/core/Template.h"
#include "game/menus/MenuScreen.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class ScrollView;
class Text;
}  // namespace engine::ui

namespace starmane {

class UnicornPreview;

// The price table of the goods a screen sells for rewarded videos. A good's watched count is
// stored under its kind's name followed by its index ("Skins3"); it is granted once the count
// reaches the required number.
struct AdBasedProps {
    std::vector<bool> WithAd;   // per index: paid with videos instead of gems
    std::vector<int> adNumber;  // per index: videos required

    bool paidWithVideos(int a) const;
    // The configured number of videos, at least 1: a good is never given for no video.
    int required(int a) const;
    int GetAdsNeeded(std::string_view PropName, int a) const;
    // Stores `Num` as the watched count; true when it has reached the required number.
    bool setAdsNeeded(std::string_view PropName, int a, int Num) const;
    // The label: watched, " / ", required.
    std::string getAdsNeededString(std::string_view PropName, int a) const;
};

// Between the act selection and the act: the player looks at the unicorns on the preview,
// buys locked ones with gems or rewarded videos, chooses an owned one and starts the act.
class CharacterSelection : public MenuScreen {
  public:
    static inline engine::SingletonSlot<CharacterSelection> Instance;
    // The kind name the unicorns' video counters are stored under.
    static constexpr std::string_view SkinVideos = "Skins";

    AdBasedProps adBasedProps;
    // The start button, and the tutorial's pointer at it (shown, with the button pulsing,
    // until the tutorial was played).
    engine::Handle<engine::ui::Button> StartLevelreal;
    engine::Handle<engine::SceneObject> Pointer;
    engine::Handle<engine::ui::Button> BackButton;
    // Per unicorn: its gem price, name, list entry (tapping it looks at the unicorn), price
    // badge and label, buy button (shown while a locked unicorn is looked at), selected mark
    // and owned mark.
    std::vector<int> prices;
    std::vector<std::string> names;
    std::vector<engine::Handle<engine::ui::Button>> UnicornButtons;
    std::vector<engine::Handle<engine::SceneObject>> Gems;
    std::vector<engine::Handle<engine::ui::Text>> pricesText;
    std::vector<engine::Handle<engine::ui::Button>> Buys;
    std::vector<engine::Handle<engine::SceneObject>> SelectedButtons;
    std::vector<engine::Handle<engine::SceneObject>> Unlocked;
    // The unicorn list, the looked-at unicorn's name, the preview and its change effect.
    engine::Handle<engine::ui::ScrollView> bar;
    engine::Handle<engine::ui::Text> UnicornName;
    engine::Handle<UnicornPreview> preview;
    engine::Template vfx;

    // The screen is the in-level shop's: no act to start, and back returns to play.
    bool GamePlayCustomization = false;

    // The unicorn being looked at.
    int current = 0;

    // Looks at unicorn `a`; an owned one becomes the one played with.
    void ChangeSkin(int a);
    // Buys the unicorn looked at: with gems when the player has enough, else by asking for a
    // rewarded video. An owned unicorn costs nothing.
    void BuySkin();
    // A video paid out for `unicorn`: one more watched; enough of them make it owned.
    void AddAndCheckAd2(int unicorn);
    // Brings every mark, badge, price and buy button in line with the store.
    void SetUI();
    // Scrolls a panel's list to what is worn: 0 the unicorn list, else the item panel of that
    // kind (CharaterCustomization::Items).
    void SetSlider(int index);
    // Back from looking at a locked unicorn to the one played with (the item panels dress it).
    void ShowChosenUnicorn();
    void LetsStart();
    void LetsBack();

    void created() override;
    void started() override;
    void destroyed() override;

  protected:
    UnicornMenus screenId() const override { return UnicornMenus::Character_Selection; }

  private:
    int priceOf(int unicorn) const;
    void lookAt(int unicorn);
    void select(int unicorn);
    void grant(int unicorn);
    void buyWithGems(int unicorn);
    void buyWithVideos(int unicorn);
    void reportOpening();
    void showTutorialStart();
    engine::Sequence scrollTo(int unicorn);
    engine::Sequence startAct();
    bool starting_ = false;
};

}  // namespace starmane
