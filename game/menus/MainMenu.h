#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"
#include "game/menus/MenuScreen.h"

namespace starmane {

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

}  // namespace starmane
