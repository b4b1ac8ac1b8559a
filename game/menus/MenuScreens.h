#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Selectable.h"
#include "game/analytics/UnicornMenus.h"

#include <string>
#include <string_view>
#include <vector>

namespace starmane {

// What every menu screen does: it records itself as the current screen when it opens, and
// replaces itself with the next screen (made from the menu manager's template) rather than
// stacking. The navigation below is the way from the main menu to an act and to the stable;
// the screens' other controls come with their own features.
class MenuScreen : public engine::Component {
  public:
    void created() override;

  protected:
    virtual UnicornMenus screenId() const = 0;
    // Wires a button's clicks to `action`, for as long as this screen lives.
    template <class Action>
    void onClick(const engine::Handle<engine::ui::Button>& button, Action action) {
        if (button) button->onClick.subscribe(handleTo(*this), std::move(action));
    }
    // Medium haptic impact and the button sound, as every menu control starts.
    void buttonFeedback();
    // Opens the screen `pick` chooses from the menu manager and removes this one.
    template <class Pick>
    void replaceWith(Pick pick);
    void closeScreen();
};

// The hub of the menu scene.
class MainMenu : public MenuScreen {
  public:
    static inline engine::SingletonSlot<MainMenu> Instance;

    engine::Handle<engine::ui::Button> PlayButton;
    engine::Handle<engine::ui::Button> StableButton;
    engine::Handle<engine::ui::Button> ActsButton;
    engine::Handle<engine::ui::Button> SettingsButton;
    engine::Handle<engine::ui::Button> ShopButton;

    void Play();
    void CallEpisodeSelection();
    void HorseStableClicked();
    void opensettings();
    void openshop();

    void created() override;
    // The energy widget's own settings button steps aside while the menu, which has one, is up.
    void activated() override { showEnergySettingsButton(false); }
    void deactivated() override { showEnergySettingsButton(true); }

  protected:
    UnicornMenus screenId() const override { return UnicornMenus::Main_Menu; }

  private:
    static void showEnergySettingsButton(bool shown);
};

// The row of the four episodes, in play order.
class EpisodeSelection : public MenuScreen {
  public:
    static inline engine::SingletonSlot<EpisodeSelection> Instance;

    // Episode card buttons by slot; slot i holds episode playOrder[i].
    std::vector<engine::Handle<engine::ui::Button>> episodeButtons;
    // Lock overlays by episode; a shown lock covers its card.
    std::vector<engine::Handle<engine::SceneObject>> Locks;
    engine::Handle<engine::ui::Button> BackButton;
    static constexpr int playOrder[4] = {0, 2, 1, 3};

    void GoToActivity(int a);
    void BackScreen();
    // Hides the locks of the open episodes.
    void CheckLocks();

    void created() override;

  protected:
    UnicornMenus screenId() const override { return UnicornMenus::Episode_Selection; }
};

// The ten acts of the chosen episode.
class ActivitySelection : public MenuScreen {
  public:
    static inline engine::SingletonSlot<ActivitySelection> instance;

    std::vector<engine::Handle<engine::ui::Button>> levels;
    // Lock overlay per act; acts after the episode's highest unlocked one stay covered.
    std::vector<engine::Handle<engine::SceneObject>> locks;
    engine::Handle<engine::ui::Button> BackButton;

    void StartLevel(int a);
    void BackScreen();

    void created() override;

  protected:
    UnicornMenus screenId() const override { return UnicornMenus::Level_Selection; }
};

// Between the act selection and the act: picks the unicorn and starts.
class CharacterSelection : public MenuScreen {
  public:
    static inline engine::SingletonSlot<CharacterSelection> Instance;

    engine::Handle<engine::ui::Button> StartLevelreal;
    engine::Handle<engine::ui::Button> BackButton;

    void LetsStart();
    void LetsBack();

    void created() override;

  protected:
    UnicornMenus screenId() const override { return UnicornMenus::Character_Selection; }

  private:
    engine::Sequence startAct();
    bool starting_ = false;
};

// A dialog's close button: gives the screen record back to the screen below and removes the
// dialog (the object this sits on).
class DialogCloser : public engine::Component {
  public:
    engine::Handle<engine::ui::Button> button;
    UnicornMenus dialog = UnicornMenus::Other;

    void created() override;
};

// The pause screen's resume button: the level goes on and the screen goes away.
class ResumePlay : public engine::Component {
  public:
    engine::Handle<engine::ui::Button> button;

    void created() override;
};

// A button that leaves for a scene behind the loading screen: the stable HUD's and the pause
// menu's home buttons, the summary's home.
class SceneButton : public engine::Component {
  public:
    engine::Handle<engine::ui::Button> button;
    std::string scene;

    void created() override;

  private:
    bool leaving_ = false;
};

}  // namespace starmane
